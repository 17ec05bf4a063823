#include "platform/host.h"

#include <type_traits>

#include <qcoro/qcorotimer.h>

namespace zelvo {

namespace {

// A task that fails when awaited, as a call toward a host that is not there.
template <class T>
QCoro::Task<T> missingTask() {
  // The co_return below makes this function a coroutine, so the exception is stored in the task
  // and comes out at co_await. In a plain function it would already be thrown at the call, outside
  // a try block that surrounds only the wait.
  throw HostError(QStringLiteral("no host is installed"));
  if constexpr (std::is_void_v<T>) {
    co_return;
  } else {
    co_return T{};
  }
}

// Converts to a task of whatever type the calling function returns, so each override below can use
// the same return statement and T is deduced from its signature.
struct Missing {
  template <class T>
  operator QCoro::Task<T>() const {
    return missingTask<T>();
  }
};

// What host() answers before a host is installed: calls that answer fail, the others do
// nothing.
class MissingHost final : public ProfileStore,
                          public Desktop,
                          public Networking,
                          public Dialogs,
                          public WindowControl,
                          public SystemInfo {
 public:
  QCoro::Task<std::optional<QString>> userId() override { return Missing{}; }
  QCoro::Task<QString> userName() override { return Missing{}; }
  QCoro::Task<int> avatar() override { return Missing{}; }
  QCoro::Task<std::optional<QString>> language() override { return Missing{}; }
  QCoro::Task<std::optional<QString>> receivedFolder() override { return Missing{}; }
  QCoro::Task<bool> isTrustedDevice(QString) override { return Missing{}; }
  QCoro::Task<bool> addTrustedDevice(TrustedPeer) override { return Missing{}; }
  QCoro::Task<QVariant> storedValue(QString) override { return Missing{}; }
  QCoro::Task<bool> setStoredValue(QString, QVariant) override { return Missing{}; }
  QCoro::Task<bool> verifyUpgradeFeed(QString) override { return Missing{}; }

  QCoro::Task<std::optional<QString>> folder(Folder) override { return Missing{}; }
  QCoro::Task<std::optional<QByteArray>> resource(QString) override { return Missing{}; }
  QCoro::Task<bool> open(QString) override { return Missing{}; }
  QCoro::Task<bool> showInFolder(QString) override { return Missing{}; }
  QCoro::Task<bool> openInstaller(QString) override { return Missing{}; }
  QCoro::Task<bool> openNetworkSettings() override { return Missing{}; }

  QCoro::Task<QList<NetworkAdapter>> adapters() override { return Missing{}; }
  QCoro::Task<std::optional<HotspotStart>> startHotspot(QString, QString) override {
    return Missing{};
  }
  QCoro::Task<void> stopHotspot() override { return Missing{}; }
  QCoro::Task<WifiHotspotState> hotspotState() override { return Missing{}; }
  QCoro::Task<QStringList> scanWifi(QString) override { return Missing{}; }
  QCoro::Task<bool> joinWifi(QString, QString, QString) override { return Missing{}; }
  QCoro::Task<void> leaveWifi() override { return Missing{}; }
  QCoro::Task<QStringList> connectedSsids() override { return Missing{}; }
  QCoro::Task<bool> noWirelessAdapter() override { return Missing{}; }

  QCoro::Task<ConfirmAnswer> confirm(ConfirmRequest) override { return Missing{}; }
  // A void call has no task that could carry the failure, so it does nothing, like the other void
  // overrides here.
  void closeConfirm(QString) override {}
  QCoro::Task<bool> alert(QString, QString) override { return Missing{}; }
  QCoro::Task<std::optional<QString>> input(QString, QString, QString) override {
    return Missing{};
  }
  void showSettings() override {}
  void showMainMenu(bool) override {}
  QCoro::Task<int> showMenu(QPointF, QStringList) override { return Missing{}; }
  QCoro::Task<std::optional<QStringList>> openFiles(QList<FileFilter>, QString, bool) override {
    return Missing{};
  }

  void setContentSize(QSize) override {}
  QCoro::Task<std::optional<QSize>> windowSize() override { return Missing{}; }
  void setTopMargin(int) override {}
  void show() override {}
  void command(WindowCommand) override {}

  QCoro::Task<QString> appVersion() override { return Missing{}; }
  QCoro::Task<QString> osVersion() override { return Missing{}; }
  QCoro::Task<QString> deviceCategory() override { return Missing{}; }
  QCoro::Task<QSize> screenSize() override { return Missing{}; }
  QCoro::Task<QString> releaseChannel() override { return Missing{}; }
  QCoro::Task<QString> promotionChannel() override { return Missing{}; }
  QCoro::Task<QString> nation() override { return Missing{}; }
  QCoro::Task<bool> wifiDirect() override { return Missing{}; }
};

// Returns a reference to the pointer itself, so that HostInstallation can assign through it. As a
// function-local static it is ready even when first used during the start-up of another source
// file.
Host*& installed() {
  static Host* current = nullptr;
  return current;
}

}  // namespace

Host::Host(Parts parts, QObject* parent) : QObject(parent), parts_(parts) {}

// A null member means "keep", so a part can be exchanged but not removed. That matters because the
// accessors dereference the pointers without a check.
void Host::replace(const Parts& parts) {
  if (parts.profile) parts_.profile = parts.profile;
  if (parts.desktop) parts_.desktop = parts.desktop;
  if (parts.network) parts_.network = parts.network;
  if (parts.dialogs) parts_.dialogs = parts.dialogs;
  if (parts.window) parts_.window = parts.window;
  if (parts.system) parts_.system = parts.system;
  if (parts.fileCache) parts_.fileCache = parts.fileCache;
}

Host& host() {
  if (Host* current = installed()) return *current;
  // Never destroyed: a page may still call during exit.
  static MissingHost* const parts = new MissingHost;
  // One object fills six parts, each pointer converting to a different base class. The file cache
  // is the one current when this line first runs, and it stays with this fallback from then on.
  // Signals connected to the fallback stay connected to it and don't move to a host installed
  // later.
  static Host* const none = new Host({parts, parts, parts, parts, parts, parts, &fileCache()});
  return *none;
}

// The former host is read before the body overwrites it. The new host is held by pointer only, so
// it must outlive this object.
HostInstallation::HostInstallation(Host& host)
    : previous_(installed()), fileCache_(host.fileCache()) {
  installed() = &host;
}

// Installations must end in reverse order. If A is installed, then B, and A ends first, the end of
// B brings A's host back although A's installation is over.
HostInstallation::~HostInstallation() { installed() = previous_; }

QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password,
                                                      std::chrono::milliseconds retryDelay) {
  // Named tasks and no co_await in a condition: g++ 12 mishandles temporaries there.
  auto first = host().network().startHotspot(name, password);
  // Only an empty answer counts as a refusal. A HostError leaves the coroutine here, without a
  // retry.
  std::optional<HotspotStart> answer = co_await std::move(first);
  if (answer) co_return answer;
  const bool wifiDirect = co_await host().system().wifiDirect();
  // With Wi-Fi Direct the refusal stands, and the empty answer goes back without a wait.
  if (wifiDirect) co_return answer;
  // Without Wi-Fi Direct the hosted network often refuses while the radio is still settling.
  co_await QCoro::sleepFor(retryDelay);
  // host() is asked again because another host may have been installed during the wait. Name and
  // password were copied into the first call, not moved, so they are still intact here.
  auto again = host().network().startHotspot(name, password);
  co_return co_await std::move(again);
}

// Nullopt means that the host answered without a language. With no host installed, language()
// fails instead, and the HostError passes through to the caller.
QCoro::Task<std::optional<LocaleCode>> ProfileStore::currentLocale() {
  const std::optional<QString> code = co_await language();
  if (!code) co_return std::nullopt;
  co_return LocaleCode::forCode(*code);
}

}  // namespace zelvo
