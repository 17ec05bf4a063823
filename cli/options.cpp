/*
 * Turns the words of the command line into an Options value and supplies the usage texts. Parsing
 * takes two passes: the first sorts the words into command, flags, plain arguments and
 * option/value pairs, the second applies the pairs once the command is known. That is why an
 * option may stand before the command it belongs to. Afterwards the arguments are checked against
 * the form the command wants. The first problem ends parsing with a message and no options;
 * whether paths, addresses or keys exist is not looked at here.
 */
#include "options.h"

#include <QHash>

namespace zelvo::cli {

namespace {

// A first word that is not in this list is refused. A new command also needs a branch in the
// checks at the end of parseArguments if it takes arguments, because the last branch there refuses
// them, and a branch in helpText, which otherwise answers with the general text.
const QStringList kCommands = {
    QStringLiteral("serve"),   QStringLiteral("send"),    QStringLiteral("discover"),
    QStringLiteral("trust"),   QStringLiteral("history"), QStringLiteral("config"),
    QStringLiteral("hotspot"), QStringLiteral("qr"),      QStringLiteral("feed-sign")};

// Writes to *out only on success, so a default already there survives a bad value. toInt refuses
// empty text, trailing letters and numbers too large for an int: "5s" and "3000000000" both fail,
// and so does "0" with a minimum of 1.
bool parseCount(const QString& text, int minimum, int* out) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < minimum) return false;
  *out = value;
  return true;
}

}  // namespace

// Expects the arguments without the program name. For `--limit 5 history` the first pass keeps the
// pair (--limit, 5) and then finds the command; the second pass sees that history accepts --limit
// and sets limit to 5. With `serve` in place of `history` the same pair ends in "--limit does not
// apply to serve".
ParseResult parseArguments(const QStringList& arguments) {
  Options o;
  // The empty optional is what callers test for failure; the message is meaningful only then.
  auto fail = [](QString message) { return ParseResult{std::nullopt, std::move(message)}; };
  // Options taking a value, by the commands that accept them (empty: every command).
  const QHash<QString, QStringList> valued = {
      {QStringLiteral("--profile"), {}},
      {QStringLiteral("--receive-dir"), {}},
      {QStringLiteral("--name"), {}},
      {QStringLiteral("--accept"), {QStringLiteral("serve")}},
      {QStringLiteral("--send"), {QStringLiteral("serve")}},
      {QStringLiteral("--to"), {QStringLiteral("send")}},
      {QStringLiteral("--from"), {QStringLiteral("send")}},
      {QStringLiteral("--seconds"), {QStringLiteral("discover")}},
      {QStringLiteral("--limit"), {QStringLiteral("history")}},
  };
  // Pairs keep the order they were given in. Applied in that order, a repeated option overwrites
  // the earlier value, except --send, which collects every path.
  QList<QPair<QString, QString>> given;
  bool onlyPositional = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    // After a bare "--" every word is a plain argument, so `send --to ADDRESS -- --json` sends a
    // file called "--json".
    if (onlyPositional || !arg.startsWith(QLatin1String("--"))) {
      // The first plain word is the command and later ones are its arguments. Words after "--"
      // never become the command: `-- send` leaves it empty and ends in "no command given".
      if (o.command.isEmpty() && !onlyPositional) {
        if (!kCommands.contains(arg)) return fail(QStringLiteral("unknown command: %1").arg(arg));
        o.command = arg;
      } else {
        o.positional << arg;
      }
      continue;
    }
    if (arg == QLatin1String("--")) {
      onlyPositional = true;
      continue;
    }
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      o.help = true;
      continue;
    }
    if (arg == QLatin1String("--json")) {
      o.json = true;
      continue;
    }
    if (arg == QLatin1String("--no-digests")) {
      o.checkDigests = false;
      continue;
    }
    QString name = arg;
    QString value;
    bool hasValue = false;
    // Splits at the first "=", so the value may contain more of them: "--profile=a=b" gives the
    // name "--profile" and the value "a=b". indexOf returns -1 when there is none, and the value
    // is then taken from the next word.
    if (const int eq = arg.indexOf(QLatin1Char('=')); eq > 0) {
      name = arg.left(eq);
      value = arg.mid(eq + 1);
      hasValue = true;
    }
    // Tested before a value is fetched, so a mistyped option at the end is reported as unknown and
    // not as lacking a value. Flags written with a value, such as "--json=1", also end here, since
    // the comparisons above want the exact word.
    if (!valued.contains(name)) return fail(QStringLiteral("unknown option: %1").arg(name));
    if (!hasValue) {
      if (i + 1 >= arguments.size()) return fail(QStringLiteral("%1 needs a value").arg(name));
      // The next word is taken as it is, even if it begins with "--". Moving the index on keeps
      // the loop from reading that word a second time as an argument.
      value = arguments[++i];
    }
    given.append({name, value});
  }
  // Comes before the checks below, so help works without a command and despite a bad or misplaced
  // value: `serve --limit x --help` still shows the help for serve. The collected pairs are not
  // applied in this case. Unknown commands and options have already failed in the loop.
  if (o.help) return {o, {}};
  if (o.command.isEmpty()) return fail(QStringLiteral("no command given"));
  for (const auto& [name, value] : given) {
    // The first pass let in only names that are keys here, so the lookup finds one. The hash is
    // const, so the operator returns a copy instead of inserting, and the reference keeps that
    // copy alive.
    const QStringList& commands = valued[name];
    if (!commands.isEmpty() && !commands.contains(o.command))
      return fail(QStringLiteral("%1 does not apply to %2").arg(name, o.command));
    if (name == QLatin1String("--profile"))
      o.profile = value;
    else if (name == QLatin1String("--receive-dir"))
      o.receiveDir = value;
    else if (name == QLatin1String("--name")) {
      // Not every text option is checked for emptiness at this point: `--to=` passes and is caught
      // by the check for send below.
      if (value.isEmpty()) return fail(QStringLiteral("--name must not be empty"));
      o.name = value;
    } else if (name == QLatin1String("--accept"))
      o.accept = value;
    else if (name == QLatin1String("--send"))
      o.sendPaths << value;
    else if (name == QLatin1String("--to"))
      o.to = value;
    else if (name == QLatin1String("--from"))
      o.from = value;
    else if (name == QLatin1String("--seconds")) {
      if (!parseCount(value, 1, &o.seconds))
        return fail(QStringLiteral("--seconds wants a whole number of at least 1"));
    } else if (name == QLatin1String("--limit")) {
      if (!parseCount(value, 1, &o.limit))
        return fail(QStringLiteral("--limit wants a whole number of at least 1"));
    }
  }
  // From here on the command is known to be one of kCommands, and each branch checks the number
  // and form of its arguments.
  if (o.command == QLatin1String("serve")) {
    static const QStringList policies = {QStringLiteral("ask"), QStringLiteral("trusted"),
                                         QStringLiteral("all")};
    // The default "ask" passes too, so serve without --accept is accepted.
    if (!policies.contains(o.accept))
      return fail(QStringLiteral("--accept wants ask, trusted or all"));
    if (!o.positional.isEmpty())
      return fail(QStringLiteral("serve takes no arguments: %1").arg(o.positional.first()));
  } else if (o.command == QLatin1String("send")) {
    // Covers both a missing --to and an empty one, since the field starts out empty.
    if (o.to.isEmpty()) return fail(QStringLiteral("send needs --to ADDRESS"));
    if (o.positional.isEmpty()) return fail(QStringLiteral("send needs at least one PATH"));
  } else if (o.command == QLatin1String("trust")) {
    // value(0) gives an empty string when there is no argument, and extra is then -1. The empty
    // action matches none of the names, so a bare `trust` ends in the last branch.
    const QString action = o.positional.value(0);
    const int extra = o.positional.size() - 1;
    if (action == QLatin1String("list")) {
      if (extra != 0) return fail(QStringLiteral("trust list takes no arguments"));
    } else if (action == QLatin1String("add")) {
      // A name with spaces must arrive as one word: `trust add ID "My Phone"` has extra 2 and
      // passes, while without the quotes extra is 3 and the usage is shown.
      if (extra < 1 || extra > 2) return fail(QStringLiteral("usage: trust add ID [NAME]"));
    } else if (action == QLatin1String("remove")) {
      if (extra != 1) return fail(QStringLiteral("usage: trust remove ID"));
    } else {
      return fail(QStringLiteral("trust wants list, add or remove"));
    }
  } else if (o.command == QLatin1String("config")) {
    const QString action = o.positional.value(0);
    const int extra = o.positional.size() - 1;
    if (action == QLatin1String("list")) {
      if (extra != 0) return fail(QStringLiteral("config list takes no arguments"));
    } else if (action == QLatin1String("get")) {
      if (extra != 1) return fail(QStringLiteral("usage: config get KEY"));
    } else if (action == QLatin1String("set")) {
      // An empty VALUE still counts as an argument, so `config set KEY ""` has extra 2 and passes;
      // that is how a URL or key is removed.
      if (extra != 2) return fail(QStringLiteral("usage: config set KEY VALUE"));
    } else {
      return fail(QStringLiteral("config wants list, get or set"));
    }
  } else if (o.command == QLatin1String("hotspot")) {
    static const QStringList actions = {QStringLiteral("start"), QStringLiteral("stop"),
                                        QStringLiteral("status"), QStringLiteral("allow-sharing")};
    // The size is tested first, so first() is not called on an empty list.
    if (o.positional.size() != 1 || !actions.contains(o.positional.first()))
      return fail(QStringLiteral("usage: hotspot start | stop | status | allow-sharing"));
  } else if (o.command == QLatin1String("feed-sign")) {
    if (o.positional.size() != 2) return fail(QStringLiteral("usage: feed-sign KEY FILE"));
  } else if (!o.positional.isEmpty()) {
    // Reached by discover, history and qr: `qr x` gives "qr takes no arguments: x". Both markers
    // are filled in one call, so a "%1" or "%2" typed by the user is shown unchanged.
    return fail(QStringLiteral("%1 takes no arguments: %2").arg(o.command, o.positional.first()));
  }
  return {o, {}};
}

// The texts are fixed strings, not built from the parser's tables. A changed option, action or
// default has to be changed here as well.
QString helpText(const QString& command) {
  const QString global = QStringLiteral(
      "Global options:\n"
      "  --profile DIR      keep settings, history and folders under DIR\n"
      "  --receive-dir DIR  store received files below DIR\n"
      "  --name NAME        the name peers see\n"
      "  --json             print one JSON object per line for every event\n"
      "  --no-digests       take files from another PC without checking their digest\n"
      "  --help             this text\n");
  // The three policies repeat the list that parseArguments checks for serve.
  if (command == QLatin1String("serve"))
    return QStringLiteral(
               "Usage: zelvo-cli serve [--accept ask|trusted|all] [--send PATH]...\n"
               "Waits for peers on port 55283 and in LAN discovery, and receives what they send.\n"
               "  --accept ask      ask on the terminal for untrusted peers (refuse without one)\n"
               "  --accept trusted  only let in trusted peers\n"
               "  --accept all      let in every peer\n"
               "  --send PATH       offer PATH (a file or folder) to every peer once connected\n"
               "SIGINT or SIGTERM says goodbye to the peer and exits 0.\n\n") +
           global;
  if (command == QLatin1String("send"))
    return QStringLiteral(
               "Usage: zelvo-cli send --to ADDRESS [--from LOCAL_ADDRESS] PATH...\n"
               "Connects to a peer and sends the files (folders with every file below them) as\n"
               "one session. Exits 0 only when every file arrived.\n\n") +
           global;
  // The 5 repeats the default of Options::seconds.
  if (command == QLatin1String("discover"))
    return QStringLiteral(
               "Usage: zelvo-cli discover [--seconds N]\n"
               "Lists the peers LAN discovery finds within N seconds (default 5).\n\n") +
           global;
  if (command == QLatin1String("trust"))
    return QStringLiteral(
               "Usage: zelvo-cli trust list | add ID [NAME] | remove ID\n"
               "Shows or changes the peers that may connect without being asked.\n\n") +
           global;
  if (command == QLatin1String("config"))
    return QStringLiteral(
               "Usage: zelvo-cli config list | get KEY | set KEY VALUE\n"
               "Shows or changes the settings the windowed client shares with zelvo-cli.\n"
               "Keys:\n"
               "  profile/userName      the name peers see\n"
               "  profile/avatar        the avatar number (0 or more)\n"
               "  profile/language      the language code (en, de, zh-hans, ...)\n"
               "  profile/receivedPath  the folder for received files (absolute)\n"
               "  web/address           the maker's web address (default https://zelvo.example)\n"
               "  statistics/enabled    send anonymous usage statistics: true or false (default\n"
               "                        false); false also deletes what was collected\n"
               "  statistics/url        the collection URL (http or https); no default\n"
               "  statistics/publicKey  the service's RSA public key, base64 "
               "SubjectPublicKeyInfo;\n"
               "                        no default\n"
               "  upgrade/url           the update feed URL (http or https; without a path\n"
               "                        /pc/ZelvoSubscription.xml); no default\n"
               "  upgrade/publicKey     the feed signer's Ed25519 public key, base64\n"
               "                        SubjectPublicKeyInfo (zelvo-cli feed-sign prints it)\n"
               "  desktop/keepRunning   keep zelvo running in the tray when its window is closed:\n"
               "                        true or false (default false)\n"
               "  desktop/startAtLogin  start zelvo hidden at login (writes or removes\n"
               "                        ~/.config/autostart/zelvo.desktop): true or false\n"
               "  desktop/notifications desktop notifications while the window is hidden or\n"
               "                        not active: true or false (default true)\n"
               "Statistics are stored and sent only while enabled with a URL and key set.\n"
               "Updates are looked for only while upgrade/url and upgrade/publicKey are set.\n"
               "An empty VALUE removes web/address or any URL or key.\n\n") +
           global;
  // The four actions repeat the list that parseArguments checks for hotspot.
  if (command == QLatin1String("hotspot"))
    return QStringLiteral(
               "Usage: zelvo-cli hotspot start | stop | status | allow-sharing\n"
               "The PC's own Wi-Fi hotspot, for phones without a shared network (through\n"
               "NetworkManager). Its name carries the user name and avatar; the password is\n"
               "derived from the name, so the phone app can join without being told it.\n"
               "  start          start it, or replace the running one with a new name; a Wi-Fi\n"
               "                 adapter that is on a network leaves it for the hotspot\n"
               "  stop           stop it; the adapter goes back to the network it left\n"
               "  status         up with its name and password, or down and why\n"
               "  allow-sharing  agree that devices on the hotspot can reach this PC's other\n"
               "                 networks through it (NetworkManager's hotspot always routes);\n"
               "                 until then start leaves it off\n"
               "start exits 1 when the hotspot is not up.\n\n") +
           global;
  if (command == QLatin1String("qr"))
    return QStringLiteral(
               "Usage: zelvo-cli qr\n"
               "Prints the text of the QR code a phone scans to connect (this PC's name, its\n"
               "addresses, its Wi-Fi network and a running hotspot) and draws the code in the\n"
               "terminal, black on white whatever the terminal's colours. With --json only the\n"
               "text: {\"event\":\"qr\",\"payload\":...}.\n\n") +
           global;
  if (command == QLatin1String("feed-sign"))
    return QStringLiteral(
               "Usage: zelvo-cli feed-sign KEY FILE\n"
               "Signs the update feed FILE in place with the Ed25519 private key in the PEM file\n"
               "KEY (openssl genpkey -algorithm ed25519 -out KEY), replacing an earlier\n"
               "signature, and prints the public key to set as upgrade/publicKey.\n"
               "See docs/upgrade.md.\n\n") +
           global;
  // The 50 repeats the default of Options::limit.
  if (command == QLatin1String("history"))
    return QStringLiteral(
               "Usage: zelvo-cli history [--limit N]\n"
               "Prints the latest N transfers (default 50).\n\n") +
           global;
  // Reached with an empty command, as for `zelvo-cli --help`, and for a name that matched no
  // branch above.
  return QStringLiteral(
             "Usage: zelvo-cli [GLOBAL OPTIONS] COMMAND [OPTIONS]\n"
             "Commands:\n"
             "  serve     receive from phones and PCs\n"
             "  send      send files to a peer\n"
             "  discover  list peers on the local network\n"
             "  trust     list, add or remove trusted peers\n"
             "  history   show past transfers\n"
             "  config    show or change settings (name, folders, usage statistics, updates)\n"
             "  hotspot   start, stop or show the PC's own Wi-Fi hotspot\n"
             "  qr        print and draw the QR code a phone scans to connect\n"
             "  feed-sign sign an update feed (for the maker)\n"
             "Run zelvo-cli COMMAND --help for the options of a command.\n\n") +
         global;
}

}  // namespace zelvo::cli
