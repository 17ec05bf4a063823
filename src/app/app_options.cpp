#include "app/app_options.h"

namespace zelvo {

AppOptions::Parsed AppOptions::parse(const QStringList& arguments) {
  AppOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    QString* target = nullptr;
    QString value;
    bool inlineValue = false;
    for (const auto& [name, field] :
         {std::pair{QStringLiteral("--profile"), &options.profile},
          std::pair{QStringLiteral("--receive-dir"), &options.receiveDir},
          std::pair{QStringLiteral("--name"), &options.name}}) {
      if (a == name) {
        target = field;
      } else if (a.startsWith(name + QLatin1Char('='))) {
        target = field;
        value = a.mid(name.size() + 1);
        inlineValue = true;
      }
    }
    if (target) {
      if (!inlineValue) {
        if (i + 1 >= arguments.size()) return {std::nullopt, a + QStringLiteral(" needs a value")};
        value = arguments[++i];
      }
      if (value.isEmpty()) return {std::nullopt, a + QStringLiteral(" needs a value")};
      *target = value;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      options.help = true;
    } else if (a == QLatin1String("--hidden")) {
      options.hidden = true;
    } else if (a == QLatin1String("--version")) {
      options.version = true;
    } else if (a.startsWith(QLatin1String("--"))) {
      return {std::nullopt, QStringLiteral("unknown option ") + a};
    } else {
      options.hostArguments << a;
    }
  }
  return {options, {}};
}

QString AppOptions::helpText() {
  return QStringLiteral(
      "Usage: zelvo [--profile DIR] [--receive-dir DIR] [--name NAME] [--hidden]\n"
      "             [/installation] [/waitfile:PATH]\n"
      "\n"
      "The windowed Zelvo client. One instance runs per profile: a second start hands its\n"
      "arguments to the running one (\"/waitfile:PATH\" queues a file to send) and exits.\n"
      "\n"
      "  --profile DIR      keep settings, history and default folders under DIR\n"
      "  --receive-dir DIR  receive files into DIR\n"
      "  --name NAME        the name peers see\n"
      "  --hidden           start in the tray without showing the window (where there is a\n"
      "                     tray; otherwise the window shows)\n"
      "  /installation      open with the guide\n"
      "  --help, --version\n");
}

}  // namespace zelvo
