// zelvo: the windowed client. One instance per profile; the window, its pages and the windowed
// host on the composition root zelvo-cli shares.
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <memory>

#include <qcoro/qcorotask.h>

#include "app/app_options.h"
#include "app/app_root.h"
#include "app/single_instance.h"
#include "app/stop_signals.h"
#include "app/window/event_loop.h"
#include "app/window/window_client.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "host/business_host.h"
#include "host/host.h"
#include "l10n/app_localizations.h"
#include "ui/host/main_window.h"
#include "ui/theme.h"

namespace {

using namespace zelvo;

// Runs the event loop until `task` is done (the window is gone by then).
void finish(QCoro::Task<void> task) {
  bool done = false;
  [](QCoro::Task<void> task, bool& done) -> QCoro::Task<void> {
    co_await std::move(task);
    done = true;
    // exit(), not quit(): quit() first asks the windows to close, and the main window turns that
    // into a question to the program.
    QCoreApplication::exit(0);
  }(std::move(task), done);
  if (!done) QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const AppOptions::Parsed parsed = AppOptions::parse(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "zelvo: %s\nRun zelvo --help for usage.\n",
                 parsed.error.toUtf8().constData());
    return 2;
  }
  const AppOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(AppOptions::helpText().toUtf8().constData(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("zelvo %s\n", ZELVO_VERSION);
    return 0;
  }

  const HostPaths paths = HostPaths::fromProfileOption(options.profile);
  chooseWindowEventLoop();
  {
    // Before any window exists: a second start only hands its arguments over.
    QCoreApplication probe(argc, argv);
    if (SingleInstance(paths.profileDir).forward(options.hostArguments)) return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvo"));
  QApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("zelvo"));
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*.debug=false"));
  theme::apply(app);

  SingleInstance instance(paths.profileDir);
  if (instance.listen()) qCInfo(lcPages) << "waiting for a second start on" << instance.name();

  AppRoot root(paths);
  if (auto refused = root.applyChoices(options.name, options.receiveDir)) {
    std::fprintf(stderr, "zelvo: %s\n", refused->toUtf8().constData());
    return 2;
  }

  // The host's language, or the system's, before anything is drawn.
  logFailure(l10n::followHostLanguage(), lcPages(), "language:");

  WindowClient client(root, options.hostArguments);

  QObject::connect(&instance, &SingleInstance::argumentsReceived, &app,
                   [&client, &root](const QStringList& args) {
                     qCInfo(lcPages) << "second start with" << args.size() << "arguments";
                     // Also from the tray, where the window may be hidden.
                     client.presence().openWindow();
                     for (const QStringList& request : AppOptions::waitFileRequests(args)) {
                       Q_EMIT root.host().host().alreadyRunning(request);
                     }
                   });

  // Before the first frame; a start at login stays in the tray where there is one.
  if (!options.hidden || !client.presence().startHidden()) client.show();

  // A desktop session's logout (SIGTERM) or Ctrl-C ends the program as Quit does: the event loop
  // stops, then every open connection says goodbye below.
  StopSignals stopSignals;
  QObject::connect(&stopSignals, &StopSignals::stopRequested, &app, [](int signal) {
    qCInfo(lcPages) << "stopping on signal" << signal;
    // Not quit(): that asks the window to close, and a transfer page would ask the user first.
    QCoreApplication::exit(0);
  });

  const int code = QApplication::exec();
  finish(client.shutDown());
  finish(root.stop());
  return code;
}
