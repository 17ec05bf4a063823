#include "host/shell_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <chrono>

#include "base/logging.h"
#include "host/command_runner.h"
#include "host/network_host.h"
#include "host/settings_store.h"

namespace zelvo {

using namespace std::chrono_literals;

namespace {

// The closing slash matters to the prefix test in loadResourceData: without it a cleaned path such
// as ":/resources2/x" would pass too.
const QString kResourcePrefix = QStringLiteral(":/resources/");

}  // namespace

ShellHost::ShellHost(HostPaths paths, SystemFacts facts, std::shared_ptr<CommandRunner> runner,
                     std::shared_ptr<NetworkHost> network)
    : paths_(std::move(paths)),
      facts_(std::move(facts)),
      runner_(std::move(runner)),
      network_(std::move(network)) {}

std::optional<QString> ShellHost::folderPath(const HostPaths& paths, Folder folder) {
  switch (folder) {
    case Folder::Documents:
      return paths.documents;
    case Folder::LocalAppData:
      return paths.localAppData;
    case Folder::SharedDocuments:
      return paths.commonDocuments;
    case Folder::SharedPictures:
      return paths.commonPictures;
  }
  return std::nullopt;
}

// Each text is encoded as one part, so a key has three parts whatever the texts hold: the
// separators inside a registry path do not become levels of the store.
QString ShellHost::registryKey(const QString& keyPath, const QString& valueName) {
  return SettingsStore::key({QStringLiteral("registry"), SettingsStore::keyPart(keyPath),
                             SettingsStore::keyPart(valueName)});
}

// Copies: QCoro moves a value that co_return names out of its place.
QCoro::Task<QString> ShellHost::appVersion() { co_return QString(facts_.appVersion); }
QCoro::Task<QString> ShellHost::osVersion() { co_return QString(facts_.osVersion); }
QCoro::Task<QString> ShellHost::deviceCategory() { co_return QString(facts_.deviceCategory); }
QCoro::Task<QSize> ShellHost::screenSize() { co_return QSize(0, 0); }
QCoro::Task<QString> ShellHost::releaseChannel() { co_return QStringLiteral("release"); }
QCoro::Task<QString> ShellHost::promotionChannel() { co_return QString(); }
QCoro::Task<QString> ShellHost::nation() { co_return QString(facts_.nation); }
QCoro::Task<bool> ShellHost::wifiDirect() { co_return false; }

QCoro::Task<std::optional<QString>> ShellHost::folder(Folder which) {
  co_return folderPath(paths_, which);
}

QCoro::Task<std::optional<QByteArray>> ShellHost::resource(QString name) {
  // Only below the resources folder, whatever the name holds.
  const QString path = QDir::cleanPath(kResourcePrefix + name);
  if (!path.startsWith(kResourcePrefix)) co_return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
  co_return file.readAll();
}

QCoro::Task<std::optional<QSize>> ShellHost::windowSize() { co_return std::nullopt; }

// ---- Wi-Fi: the network host's own, held by copy so a call outlives this object. Calls with
// arguments are made into named tasks first (g++ 12 and temporaries inside co_await).

QCoro::Task<QList<NetworkAdapter>> ShellHost::adapters() {
  const std::shared_ptr<NetworkHost> network = network_;
  co_return co_await network->adapters();
}

QCoro::Task<std::optional<HotspotStart>> ShellHost::startHotspot(QString name, QString password) {
  const std::shared_ptr<NetworkHost> network = network_;
  auto starting = network->startWifi(name, password);
  co_return co_await std::move(starting);
}

QCoro::Task<void> ShellHost::stopHotspot() {
  const std::shared_ptr<NetworkHost> network = network_;
  co_await network->stopWifi();
}

QCoro::Task<WifiHotspotState> ShellHost::hotspotState() {
  const std::shared_ptr<NetworkHost> network = network_;
  const NetworkHost::HotspotState state = co_await network->hotspotState();
  co_return WifiHotspotState{state.active, state.ssid, state.device, state.otherConnection,
                             state.sharesConnection};
}

QCoro::Task<QStringList> ShellHost::scanWifi(QString adapter) {
  const std::shared_ptr<NetworkHost> network = network_;
  auto scanning = network->scanWifi(adapter);
  co_return co_await std::move(scanning);
}

QCoro::Task<bool> ShellHost::joinWifi(QString adapter, QString ssid, QString password) {
  const std::shared_ptr<NetworkHost> network = network_;
  auto joining = network->joinWifi(adapter, ssid, password);
  co_return co_await std::move(joining);
}

QCoro::Task<void> ShellHost::leaveWifi() {
  const std::shared_ptr<NetworkHost> network = network_;
  co_await network->leaveJoinedNetwork();
}

QCoro::Task<QStringList> ShellHost::connectedSsids() {
  const std::shared_ptr<NetworkHost> network = network_;
  co_return co_await network->connectedSsids();
}

QCoro::Task<bool> ShellHost::noWirelessAdapter() {
  const std::shared_ptr<NetworkHost> network = network_;
  co_return co_await network->isNotWirelessAdapter();
}

// ---- the desktop's handlers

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

QCoro::Task<bool> ShellHost::open(QString target) {
  // A web page goes to the browser; other schemes (file:, javascript:, a program's own) stay
  // refused, so a text handed in cannot start something the user did not mean.
  if (const std::optional<QUrl> web = webAddress(target)) co_return openWebAddress(*web);
  if (target.isEmpty() || !QFileInfo::exists(target)) co_return false;
  co_return openWithDesktop(target);
}

QCoro::Task<bool> ShellHost::showInFolder(QString path) {
  // A quote could not be told from the end of the path where the address was made.
  if (path.isEmpty() || path.contains(QLatin1Char('"')) || !QFileInfo::exists(path))
    co_return false;
  auto showing = showInFileManager(path);
  co_return co_await std::move(showing);
}

QCoro::Task<bool> ShellHost::openInstaller(QString path) {
  // This platform's installer is a Debian package. The desktop's handler for it is a package
  // installer that shows the package and asks the user. Only a real file, not a link that could
  // change under us.
  const QFileInfo info(path);
  if (path.isEmpty() || info.isSymLink() || !info.isFile() ||
      info.suffix().compare(QLatin1String("deb"), Qt::CaseInsensitive) != 0)
    co_return false;
  co_return openWithDesktop(path);
}

QCoro::Task<bool> ShellHost::openNetworkSettings() {
  const QString editor = runner_->findExecutable(QStringLiteral("nm-connection-editor"));
  co_return !editor.isEmpty() && runner_->startDetached(editor, {});
}

}  // namespace zelvo
