#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>

#include "commands.h"
#include "options.h"

namespace {

QCoro::Task<void> run(zelvo::cli::Options options) {
  const int code = co_await zelvo::cli::runCommand(std::move(options));
  QCoreApplication::exit(code);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own event loop instead of glib's: it wakes itself once per burst of posted events where
  // glib writes its wake-up descriptor for every one, and a busy receive posts several per file.
  if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zelvo-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));

  // Events go to stdout; the library's chatter only when asked for with QT_LOGGING_RULES.
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*.debug=false\nzelvo.*.info=false"));

  const zelvo::cli::ParseResult parsed = zelvo::cli::parseArguments(app.arguments().mid(1));
  if (!parsed.options) {
    std::fprintf(stderr, "zelvo-cli: %s\nRun zelvo-cli --help for usage.\n",
                 parsed.error.toUtf8().constData());
    return zelvo::cli::kExitUsage;
  }
  const zelvo::cli::Options& options = *parsed.options;
  if (options.help) {
    std::fputs(zelvo::cli::helpText(options.command).toUtf8().constData(), stdout);
    return zelvo::cli::kExitOk;
  }
  QTimer::singleShot(0, [options] { run(options); });
  const int code = app.exec();
  // Waiters that the last completions resumed (a goodbye's second close waiting for the first)
  // run to their end before the process does, instead of staying suspended forever.
  QCoreApplication::sendPostedEvents();
  return code;
}
