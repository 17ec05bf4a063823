/*
 * Answers the shell method channel on a Linux desktop. The first install() fills the channel's
 * table; calls then land in a constant, a synchronous lambda over the settings store or the
 * resources, or a coroutine that awaits the network object or runs execute(). Handlers capture
 * shared pointers to the network and the store, or a weak one to the host, never a bare this.
 * Requests written in Windows terms (registry paths, explorer.exe, folder codes) are matched
 * against a few fixed forms and mapped to local means; an unknown form gets false, null or an
 * error and starts nothing.
 */
#include "host/shell_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <chrono>

#include "base/logging.h"
#include "common/channel_names.h"
#include "host/command_runner.h"
#include "host/network_host.h"
#include "host/settings_store.h"

namespace zelvo {

using namespace std::chrono_literals;

namespace {

using T = ArgType;

// The closing slash matters to the prefix test in loadResourceData: without it a cleaned path such
// as ":/resources2/x" would pass too.
const QString kResourcePrefix = QStringLiteral(":/resources/");

// Wraps each text in its own QVariant, so the answer travels as a QVariantList and not as a
// QStringList; no texts give an empty list, not null.
QVariant stringList(const QStringList& texts) {
  QVariantList list;
  for (const QString& t : texts) list.append(t);
  return list;
}

// registry: the trailing boolean picks the hive on Windows; the program always sends true and
// this host keeps a single store.
std::optional<PlatformError> checkRegistryCall(const QString& method, const QVariantList& args) {
  // Looks only at the first and the last argument, so one check serves both the three arguments of
  // regReadKey and the four of regWriteKey. An empty value name passes. The list must not be
  // empty.
  if (args.first().toString().isEmpty())
    return invalidArguments(method, QStringLiteral("the key path is empty"));
  if (!args.last().toBool())
    return invalidArguments(method, QStringLiteral("the last argument must be true"));
  return std::nullopt;
}

}  // namespace

// Only stores its parts. Filling the table waits for install(), because weak_from_this() gives
// nothing until a shared_ptr owns the object.
ShellHost::ShellHost(HostPaths paths, SystemFacts facts, std::shared_ptr<SettingsStore> settings,
                     std::shared_ptr<CommandRunner> runner, std::shared_ptr<NetworkHost> network,
                     MethodChannelMessenger& messenger)
    : paths_(std::move(paths)),
      facts_(std::move(facts)),
      settings_(std::move(settings)),
      runner_(std::move(runner)),
      network_(std::move(network)),
      channel_(channel_names::kShell, messenger) {}

// registered_ is never reset, so installing again after uninstall() does not run registerMethods()
// over entries that were changed through channel() in between.
void ShellHost::install() {
  if (!registered_) registerMethods();
  channel_.install();
}

void ShellHost::uninstall() { channel_.uninstall(); }

QCoro::Task<MethodResult> ShellHost::call(const QString& method, const QVariant& arguments) const {
  return channel_.call(method, arguments);
}

// The code is compared at 64 bits, so a large number cannot wrap into a known one: 4294967301
// finds no case, though cut to 32 bits it would be 5, kPersonal.
std::optional<QString> ShellHost::specialFolder(const HostPaths& paths, qint64 code) {
  switch (code) {
    case kPersonal:
      return paths.documents;
    case kLocalAppData:
      return paths.localAppData;
    case kCommonDocuments:
      return paths.commonDocuments;
    case kCommonPictures:
      return paths.commonPictures;
    default:
      return std::nullopt;
  }
}

// Each text is encoded as one part, so a key has three parts whatever the texts hold: the
// separators inside a registry path do not become levels of the store.
QString ShellHost::registryKey(const QString& keyPath, const QString& valueName) {
  return SettingsStore::key({QStringLiteral("registry"), SettingsStore::keyPart(keyPath),
                             SettingsStore::keyPart(valueName)});
}

// The text must match as a whole: `/select,"/tmp/a b.txt"` gives /tmp/a b.txt, while an empty pair
// of quotes, a missing quote or a further switch after the closing quote gives nothing.
std::optional<QString> ShellHost::selectParameterPath(const QString& parameters) {
  static const QRegularExpression form(QStringLiteral("^/select,\"([^\"]+)\"$"));
  const QRegularExpressionMatch m = form.match(parameters);
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1);
}

void ShellHost::registerMethods() {
  registered_ = true;
  // The table belongs to a member of this object, so a strong pointer in it would be a cycle that
  // keeps the host alive for good.
  const std::weak_ptr<ShellHost> weak = weak_from_this();
  Q_ASSERT_X(!weak.expired(), "ShellHost", "must be owned by a shared_ptr");
  // Local copies for the lambdas to capture: a handler then keeps what it uses alive by itself and
  // needs no access to the host.
  const std::shared_ptr<NetworkHost> network = network_;
  const std::shared_ptr<SettingsStore> settings = settings_;

  channel_.onConstant(QStringLiteral("appVersion"), {}, facts_.appVersion);
  channel_.onConstant(QStringLiteral("osVersion"), {}, facts_.osVersion);
  channel_.onConstant(QStringLiteral("deviceCategory"), {}, facts_.deviceCategory);
  // There is no screen to measure, so both sizes are answered as zero.
  channel_.onConstant(QStringLiteral("screenWidth"), {}, 0);
  channel_.onConstant(QStringLiteral("screenHeight"), {}, 0);
  channel_.onConstant(QStringLiteral("releaseChannel"), {}, QStringLiteral("release"));
  channel_.onConstant(QStringLiteral("promotionChannel"), {}, QString());
  channel_.onConstant(QStringLiteral("nation"), {}, facts_.nation);
  channel_.onConstant(QStringLiteral("supportWifiDirect"), {}, false);

  // The handlers that wait take the network as a parameter: a handler may be replaced in the
  // table while one of its calls runs.
  using Network = std::shared_ptr<NetworkHost>;
  // A coroutine's frame copies its parameters, but a lambda's captures stay in the closure object,
  // which dies with its table entry. So the inner coroutines capture nothing, and this wrapper
  // passes the network by value; the frame then owns it across every co_await. Keep captures out
  // of the lambdas given to it.
  const auto onNetwork = [network](auto coroutine) {
    return [network, coroutine](QVariantList args) { return coroutine(network, std::move(args)); };
  };
  channel_.on(QStringLiteral("adapters"), {},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                co_return MethodResult::success(co_await n->adapters());
              }));
  channel_.on(QStringLiteral("connectedWlanNetworkSSID"), {},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                co_return MethodResult::success(stringList(co_await n->connectedSsids()));
              }));
  // The handlers index their arguments without a size check, so the types declared here must cover
  // every index used in the body.
  channel_.on(
      QStringLiteral("scanWifi"), {T::Text},
      onNetwork([](Network n, QVariantList args) -> QCoro::Task<MethodResult> {
        co_return MethodResult::success(stringList(co_await n->scanWifi(args[0].toString())));
      }));
  channel_.on(QStringLiteral("joinWifi"), {T::Text, T::Text, T::Text},
              onNetwork([](Network n, QVariantList args) -> QCoro::Task<MethodResult> {
                co_return MethodResult::success(co_await n->joinWifi(
                    args[0].toString(), args[1].toString(), args[2].toString()));
              }));
  channel_.on(QStringLiteral("leaveWifi"), {},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                // Awaited before answering, so the answer comes after the work has ended. It
                // carries no value, as with stopWifi.
                co_await n->leaveJoinedNetwork();
                co_return MethodResult::success();
              }));
  channel_.on(QStringLiteral("startWifi"), {T::Text, T::Text},
              onNetwork([](Network n, QVariantList args) -> QCoro::Task<MethodResult> {
                co_return MethodResult::success(
                    co_await n->startWifi(args[0].toString(), args[1].toString()));
              }));
  channel_.on(QStringLiteral("stopWifi"), {},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                co_await n->stopWifi();
                co_return MethodResult::success();
              }));
  // The Bool belongs to the declared form of the call; the answer does not depend on it.
  channel_.on(QStringLiteral("isNotWirelessAdapter"), {T::Bool},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                co_return MethodResult::success(co_await n->isNotWirelessAdapter());
              }));
  channel_.on(QStringLiteral("wifiHotspotState"), {},
              onNetwork([](Network n, QVariantList) -> QCoro::Task<MethodResult> {
                const NetworkHost::HotspotState state = co_await n->hotspotState();
                // Two names differ from the struct's: device goes out as "adapter" and
                // otherConnection as "network".
                co_return MethodResult::success(
                    QVariantMap{{QStringLiteral("active"), state.active},
                                {QStringLiteral("ssid"), state.ssid},
                                {QStringLiteral("adapter"), state.device},
                                {QStringLiteral("network"), state.otherConnection},
                                {QStringLiteral("sharesConnection"), state.sharesConnection}});
              }));

  channel_.onSync(QStringLiteral("regReadKey"), {T::Text, T::Text, T::Bool},
                  [settings](const QVariantList& args) {
                    const QString method = QStringLiteral("regReadKey");
                    if (auto error = checkRegistryCall(method, args))
                      return MethodResult::failure(*error);
                    // A value that was never written is a success holding null, as the store's
                    // value() gives for an absent key; an error comes only from the argument
                    // check.
                    return MethodResult::success(
                        settings->value(registryKey(args[0].toString(), args[1].toString())));
                  });
  channel_.onSync(QStringLiteral("regWriteKey"), {T::Text, T::Text, T::TextOrInteger, T::Bool},
                  [settings](const QVariantList& args) {
                    const QString method = QStringLiteral("regWriteKey");
                    if (auto error = checkRegistryCall(method, args))
                      return MethodResult::failure(*error);
                    // Integers of any width become qint64, the type the store gives back after a
                    // restart. Texts pass unchanged: "12" stays a text and is not turned into a
                    // number.
                    const QVariant value = args[2].typeId() == QMetaType::QString
                                               ? args[2]
                                               : QVariant(args[2].toLongLong());
                    // When the store refuses or cannot write, the call still succeeds and carries
                    // false.
                    return MethodResult::success(settings->setValue(
                        registryKey(args[0].toString(), args[1].toString()), value));
                  });
  channel_.onSync(QStringLiteral("specialFolderPath"), {T::Integer},
                  [paths = paths_](const QVariantList& args) {
                    const std::optional<QString> path = specialFolder(paths, args[0].toLongLong());
                    // A code with no folder here, such as 2, is answered with null and not with an
                    // error.
                    return MethodResult::success(path ? QVariant(*path) : QVariant());
                  });
  channel_.onSync(QStringLiteral("loadResourceData"), {T::Text}, [](const QVariantList& args) {
    // Only below the resources folder, whatever the name holds.
    const QString path = QDir::cleanPath(kResourcePrefix + args[0].toString());
    // cleanPath() has resolved every ".." by now, so the prefix can be trusted to tell the folder:
    // "a/../b.png" becomes ":/resources/b.png" and passes, "../i18n/x" becomes ":/i18n/x" and does
    // not. An empty name fails as well, because cleaning drops the closing slash.
    if (!path.startsWith(kResourcePrefix)) return MethodResult::success();
    QFile file(path);
    // A missing resource gets the same null answer as a name outside the folder.
    if (!file.open(QIODevice::ReadOnly)) return MethodResult::success();
    return MethodResult::success(file.readAll());
  });
  // Four arguments are declared, the last two of which may be null; execute() reads the first
  // three.
  channel_.on(QStringLiteral("execute"), {T::Text, T::Text, T::TextOrNull, T::TextOrNull},
              HostChannel::bind(weak, &ShellHost::execute));

  // A host without a screen: the window methods do nothing and answer nothing.
  channel_.onConstant(QStringLiteral("syscommand"), {T::Integer}, QVariant());
  channel_.onConstant(QStringLiteral("setWindowSize"), {T::Integer, T::Integer}, QVariant());
  channel_.onConstant(QStringLiteral("windowSize"), {}, QVariant());
  channel_.onConstant(QStringLiteral("showWindow"), {}, QVariant());
  channel_.onConstant(QStringLiteral("showOpenFileDialog2"),
                      {T::TextList, T::Integer, T::TextOrNull, T::Bool}, QVariant());
}

std::optional<QUrl> ShellHost::webAddress(const QString& text) {
  if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return std::nullopt;
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return std::nullopt;
  return url;
}

// True means that xdg-open was started, not that it found a program for the target. The target
// must not begin with "-"; the callers see to that with an absolute path or an http(s) address.
bool ShellHost::xdgOpen(const QString& target) {
  const QString opener = runner_->findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    qCInfo(lcHost) << "xdg-open is not installed";
    return false;
  }
  return runner_->startDetached(opener, {target});
}

// A relative path is resolved against the process's working directory: "a.pdf" with /tmp as that
// directory is opened as /tmp/a.pdf.
bool ShellHost::openWithDesktop(const QString& path) {
  // Absolute, so the path never reads as an option.
  return xdgOpen(QFileInfo(path).absoluteFilePath());
}

// Does not look at the scheme itself, so pass only addresses that came from webAddress().
bool ShellHost::openWebAddress(const QUrl& address) {
  // Encoded in full: the browser gets exactly the address that was checked.
  return xdgOpen(address.toString(QUrl::FullyEncoded));
}

bool ShellHost::openInstaller(const QString& path) {
  // This platform's installer is a Debian package. The desktop's handler for it is a package
  // installer that shows the package and asks the user; the Windows switches have no meaning
  // there and are not passed on. Only a real file, not a link that could change under us.
  const QFileInfo info(path);
  // isFile() follows links, so isSymLink() has to be asked separately. suffix() is the text after
  // the last dot: "app.DEB" passes, "app.deb.exe" does not, and a folder named "x.deb" fails
  // isFile().
  if (path.isEmpty() || info.isSymLink() || !info.isFile() ||
      info.suffix().compare(QLatin1String("deb"), Qt::CaseInsensitive) != 0)
    return false;
  return openWithDesktop(path);
}

// Asks the file manager over D-Bus to select the item, and opens the containing folder when
// dbus-send is missing or fails. The path is taken by value so that the coroutine's frame owns it.
// runner_ is used again after the await, so the host must live until the end.
QCoro::Task<bool> ShellHost::showInFileManager(QString path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const QString dbusSend = runner_->findExecutable(QStringLiteral("dbus-send"));
  if (!dbusSend.isEmpty()) {
    // dbus-send splits array items at ",", so commas must stay encoded in the URL.
    QString url = QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
    // FullyEncoded leaves commas alone, as they are legal in a URL path; "a,b.txt" is sent as
    // "a%2Cb.txt".
    url.replace(QLatin1Char(','), QStringLiteral("%2C"));
    // With --print-reply dbus-send waits for the reply, so an absent service shows as a failed run
    // and the folder is opened instead. The last, empty string is the startup id that ShowItems
    // takes after the list of URLs.
    const QStringList args{QStringLiteral("--session"),
                           QStringLiteral("--print-reply"),
                           QStringLiteral("--dest=org.freedesktop.FileManager1"),
                           QStringLiteral("--type=method_call"),
                           QStringLiteral("/org/freedesktop/FileManager1"),
                           QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
                           QStringLiteral("array:string:") + url,
                           QStringLiteral("string:")};
    const CommandResult result = co_await runner_->run(dbusSend, args, 5s);
    if (result.succeeded()) co_return true;
    qCInfo(lcHost) << "no file manager took ShowItems; opening the folder instead";
  }
  // absolutePath() leaves out the last element: for /tmp/a/b.txt the folder /tmp/a is opened.
  co_return openWithDesktop(QFileInfo(absolute).absolutePath());
}

// Goes from the most specific request to the most general, and the first form that matches gives
// the final answer. A refusal is a success holding false, not a channel error. A null parameters
// argument reads as an empty text, so isEmpty() covers both.
QCoro::Task<MethodResult> ShellHost::execute(QVariantList arguments) {
  const QString operation = arguments[0].toString();
  const QString file = arguments[1].toString();
  const QString parameters = arguments[2].toString();

  if (operation == QStringLiteral("cplopen")) {
    // NCPA.cpl is the network connections panel of Windows; NetworkManager's connection editor
    // takes its place here.
    if (file.compare(QStringLiteral("NCPA.cpl"), Qt::CaseInsensitive) != 0 || !parameters.isEmpty())
      co_return MethodResult::success(false);
    const QString editor = runner_->findExecutable(QStringLiteral("nm-connection-editor"));
    co_return MethodResult::success(!editor.isEmpty() && runner_->startDetached(editor, {}));
  }
  // Operations are compared with case, so "Open" is refused, while the file names beside them are
  // compared without it.
  if (operation != QStringLiteral("open")) co_return MethodResult::success(false);

  if (file.compare(QStringLiteral("explorer.exe"), Qt::CaseInsensitive) == 0) {
    const std::optional<QString> path = selectParameterPath(parameters);
    // Other uses of explorer.exe, such as a bare folder as parameter, end here with false, and so
    // does a path that no longer exists.
    if (!path || !QFileInfo::exists(*path)) co_return MethodResult::success(false);
    co_return MethodResult::success(co_await showInFileManager(*path));
  }
  // Must come before the refusal of other parameters below, which would catch it. Only the exact
  // text counts: "/silent" alone goes on and is refused there.
  if (parameters == kInstallerParameters) co_return MethodResult::success(openInstaller(file));
  // A web page goes to the browser; other schemes (file:, javascript:, a program's own) stay
  // refused, so a text handed in cannot start something the user did not mean.
  if (const std::optional<QUrl> web = webAddress(file)) {
    if (!parameters.isEmpty()) co_return MethodResult::success(false);
    co_return MethodResult::success(openWebAddress(*web));
  }
  // Any other parameters would start a program with arguments: nothing is started.
  if (!parameters.isEmpty() || file.isEmpty() || !QFileInfo::exists(file))
    co_return MethodResult::success(false);
  // Reached only with an existing path and no parameters; the desktop chooses the program.
  co_return MethodResult::success(openWithDesktop(file));
}

}  // namespace zelvo
