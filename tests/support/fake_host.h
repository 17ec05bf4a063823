#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include "base/one_shot.h"
#include "platform/host.h"

namespace zelvo::test {

class FakeHost;

namespace detail {

// What the fake keeps of every call: the order of all calls and the moment of each.
struct CallLog {
  QStringList names;
  QElapsedTimer clock;
  // Forget the calls of each method.
  std::vector<std::function<void()>> clearers;
};

}  // namespace detail

// One host method of the fake: answers as scripted and keeps the arguments of every call. A
// method without a script fails as a host that lacks it would.
template <class R, class... A>
class FakeMethod {
 public:
  using Arguments = std::tuple<std::decay_t<A>...>;
  using Script = std::function<QCoro::Task<R>(A...)>;
  struct Call {
    Arguments arguments;
    qint64 atMs = 0;  // since the host was made
  };

  FakeMethod(std::shared_ptr<detail::CallLog> log, const char* name)
      : log_(std::move(log)), name_(QString::fromLatin1(name)) {
    log_->clearers.push_back([this] { calls_.clear(); });
  }
  ~FakeMethod() {
    // Calls still held are answered, so that nobody waits for them forever.
    for (OneShot<bool>& gate : *held_) gate.complete(false);
  }
  FakeMethod(const FakeMethod&) = delete;
  FakeMethod& operator=(const FakeMethod&) = delete;

  // Every later call answers `value` (nothing, for a method without a value).
  template <class... V>
  void answer(V... value) {
    static_assert(sizeof...(V) == (std::is_void_v<R> ? 0 : 1));
    script_ = [value...](A...) { return ready(value...); };
  }
  // Successive calls take the values in order; the last one repeats.
  template <class V = R>
  void answerInTurn(QList<V> values) {
    auto next = std::make_shared<qsizetype>(0);
    script_ = [values, next](A...) {
      const qsizetype index = std::min(*next, values.size() - 1);
      ++*next;
      return ready(values.value(index));
    };
  }
  void fail(QString message = QStringLiteral("scripted failure")) {
    script_ = [message](A...) { return failing(message); };
  }
  // The answer comes after `delay` on a timer.
  template <class... V>
  void answerAfter(std::chrono::milliseconds delay, V... value) {
    script_ = [delay, value...](A...) { return later(delay, value...); };
  }
  // Calls wait until release() answers the oldest one.
  template <class... V>
  void hold(V... value) {
    script_ = [held = held_, value...](A...) {
      OneShot<bool> gate;
      held->append(gate);
      return onRelease(gate, value...);
    };
  }
  // Answers the oldest held call; false when none waits.
  bool release() {
    if (held_->isEmpty()) return false;
    held_->takeFirst().complete(true);
    return true;
  }
  int heldCount() const { return static_cast<int>(held_->size()); }
  void script(Script script) { script_ = std::move(script); }

  const QList<Call>& calls() const { return calls_; }
  int count() const { return static_cast<int>(calls_.size()); }
  // The arguments of call `index` (oldest first).
  const Arguments& arguments(qsizetype index = 0) const { return calls_.at(index).arguments; }
  // The only argument of call `index`, for methods with one.
  const auto& argument(qsizetype index = 0) const { return std::get<0>(arguments(index)); }

  QCoro::Task<R> operator()(A... arguments) {
    log_->names.append(name_);
    calls_.append(Call{Arguments(arguments...), log_->clock.elapsed()});
    if (!script_) return failing(QStringLiteral("unimplemented: ") + name_);
    // The call holds its script: a test's coroutine lambda keeps its captures in it, and the
    // script may be replaced while the call is suspended.
    return run(std::make_shared<Script>(script_), std::move(arguments)...);
  }

 private:
  // Parameters, not captures: a coroutine lambda's captures live in the script, which may be
  // replaced while these answers are outstanding.
  template <class... V>
  static QCoro::Task<R> ready(V... value) {
    if constexpr (std::is_void_v<R>) {
      co_return;
    } else {
      co_return R(value...);
    }
  }
  // The call is made into a named task first: g++ 12 destroys temporaries passed to a coroutine
  // inside a co_await expression twice.
  static QCoro::Task<R> run(std::shared_ptr<Script> script, A... arguments) {
    QCoro::Task<R> task = (*script)(std::move(arguments)...);
    if constexpr (std::is_void_v<R>) {
      co_await std::move(task);
    } else {
      co_return co_await std::move(task);
    }
  }
  static QCoro::Task<R> failing(QString message) {
    throw HostError(message);
    if constexpr (std::is_void_v<R>) {
      co_return;
    } else {
      co_return R{};
    }
  }
  template <class... V>
  static QCoro::Task<R> later(std::chrono::milliseconds delay, V... value) {
    co_await QCoro::sleepFor(delay);
    if constexpr (std::is_void_v<R>) {
      co_return;
    } else {
      co_return R(value...);
    }
  }
  template <class... V>
  static QCoro::Task<R> onRelease(OneShot<bool> gate, V... value) {
    co_await gate.get();
    if constexpr (std::is_void_v<R>) {
      co_return;
    } else {
      co_return R(value...);
    }
  }

  std::shared_ptr<detail::CallLog> log_;
  QString name_;
  Script script_;
  std::shared_ptr<QList<OneShot<bool>>> held_ = std::make_shared<QList<OneShot<bool>>>();
  QList<Call> calls_;
};

// A host method that answers nothing at once (a window command, a menu that opens): the fake
// keeps its calls.
template <class... A>
class FakeAction {
 public:
  using Arguments = std::tuple<std::decay_t<A>...>;

  FakeAction(std::shared_ptr<detail::CallLog> log, const char* name)
      : log_(std::move(log)), name_(QString::fromLatin1(name)) {
    log_->clearers.push_back([this] { calls_.clear(); });
  }

  // Runs on every call, after it is counted.
  void onCall(std::function<void(A...)> action) { action_ = std::move(action); }

  const QList<Arguments>& calls() const { return calls_; }
  int count() const { return static_cast<int>(calls_.size()); }
  const Arguments& arguments(qsizetype index = 0) const { return calls_.at(index); }
  const auto& argument(qsizetype index = 0) const { return std::get<0>(arguments(index)); }

  void operator()(A... arguments) {
    log_->names.append(name_);
    calls_.append(Arguments(arguments...));
    if (action_) action_(arguments...);
  }

 private:
  std::shared_ptr<detail::CallLog> log_;
  QString name_;
  std::function<void(A...)> action_;
  QList<Arguments> calls_;
};

// A host for unit tests: every part of the program's Host, each method answering as the test
// scripts it through `fake` and keeping its calls. Made, it is the installed host (and file
// cache); destroyed, the one before comes back.
class FakeHost : public ProfileStore,
                 public Desktop,
                 public Networking,
                 public Dialogs,
                 public WindowControl,
                 public SystemInfo,
                 public FileCache {
 private:
  std::shared_ptr<detail::CallLog> log_ = [] {
    auto log = std::make_shared<detail::CallLog>();
    log->clock.start();
    return log;
  }();

 public:
  // The scripts and calls of every method, by the method's name.
  struct Methods {
    explicit Methods(const std::shared_ptr<detail::CallLog>& log) : log(log) {}
    std::shared_ptr<detail::CallLog> log;

    FakeMethod<std::optional<QString>> userId{log, "userId"};
    FakeMethod<QString> userName{log, "userName"};
    FakeMethod<int> avatar{log, "avatar"};
    FakeMethod<std::optional<QString>> language{log, "language"};
    FakeMethod<std::optional<QString>> receivedFolder{log, "receivedFolder"};
    FakeMethod<bool, QString> isTrustedDevice{log, "isTrustedDevice"};
    FakeMethod<bool, TrustedPeer> addTrustedDevice{log, "addTrustedDevice"};
    FakeMethod<QVariant, QString> storedValue{log, "storedValue"};
    FakeMethod<bool, QString, QVariant> setStoredValue{log, "setStoredValue"};
    FakeMethod<bool, QString> verifyUpgradeFeed{log, "verifyUpgradeFeed"};

    FakeMethod<std::optional<QString>, Folder> folder{log, "folder"};
    FakeMethod<std::optional<QByteArray>, QString> resource{log, "resource"};
    FakeMethod<bool, QString> open{log, "open"};
    FakeMethod<bool, QString> showInFolder{log, "showInFolder"};
    FakeMethod<bool, QString> openInstaller{log, "openInstaller"};
    FakeMethod<bool> openNetworkSettings{log, "openNetworkSettings"};

    FakeMethod<QList<NetworkAdapter>> adapters{log, "adapters"};
    FakeMethod<std::optional<HotspotStart>, QString, QString> startHotspot{log, "startHotspot"};
    FakeMethod<void> stopHotspot{log, "stopHotspot"};
    FakeMethod<WifiHotspotState> hotspotState{log, "hotspotState"};
    FakeMethod<QStringList, QString> scanWifi{log, "scanWifi"};
    FakeMethod<bool, QString, QString, QString> joinWifi{log, "joinWifi"};
    FakeMethod<void> leaveWifi{log, "leaveWifi"};
    FakeMethod<QStringList> connectedSsids{log, "connectedSsids"};
    FakeMethod<bool> noWirelessAdapter{log, "noWirelessAdapter"};

    FakeMethod<ConfirmAnswer, ConfirmRequest> confirm{log, "confirm"};
    FakeAction<QString> closeConfirm{log, "closeConfirm"};
    FakeMethod<bool, QString, QString> alert{log, "alert"};
    FakeMethod<std::optional<QString>, QString, QString, QString> input{log, "input"};
    FakeAction<> showSettings{log, "showSettings"};
    FakeAction<bool> showMainMenu{log, "showMainMenu"};
    FakeMethod<int, QPointF, QStringList> showMenu{log, "showMenu"};
    FakeMethod<std::optional<QStringList>, QList<FileFilter>, QString, bool> openFiles{log,
                                                                                       "openFiles"};

    FakeAction<QSize> setContentSize{log, "setContentSize"};
    FakeMethod<std::optional<QSize>> windowSize{log, "windowSize"};
    FakeAction<int> setTopMargin{log, "setTopMargin"};
    FakeAction<> show{log, "show"};
    FakeAction<WindowCommand> command{log, "command"};

    FakeMethod<QString> appVersion{log, "appVersion"};
    FakeMethod<QString> osVersion{log, "osVersion"};
    FakeMethod<QString> deviceCategory{log, "deviceCategory"};
    FakeMethod<QSize> screenSize{log, "screenSize"};
    FakeMethod<QString> releaseChannel{log, "releaseChannel"};
    FakeMethod<QString> promotionChannel{log, "promotionChannel"};
    FakeMethod<QString> nation{log, "nation"};
    FakeMethod<bool> wifiDirect{log, "wifiDirect"};

    FakeMethod<void, QString> deleteCache{log, "deleteCache"};
    FakeMethod<std::optional<QString>, QString> writeContact{log, "writeContact"};
    FakeMethod<std::optional<Result<QString>>, CachedAsset, QString> writeAsset{log, "writeAsset"};
  };

  FakeHost();
  ~FakeHost() override;
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  Methods fake{log_};

  // The program's view of this host, whose signals are the host's events.
  Host& events() { return host_; }

  // The names of every call, oldest first.
  QStringList callNames() const { return log_->names; }
  // Forgets every call made so far.
  void clearCalls() {
    log_->names.clear();
    for (const auto& clear : log_->clearers) clear();
  }

  // ProfileStore
  QCoro::Task<std::optional<QString>> userId() override { return fake.userId(); }
  QCoro::Task<QString> userName() override { return fake.userName(); }
  QCoro::Task<int> avatar() override { return fake.avatar(); }
  QCoro::Task<std::optional<QString>> language() override { return fake.language(); }
  QCoro::Task<std::optional<QString>> receivedFolder() override { return fake.receivedFolder(); }
  QCoro::Task<bool> isTrustedDevice(QString id) override { return fake.isTrustedDevice(id); }
  QCoro::Task<bool> addTrustedDevice(TrustedPeer peer) override {
    return fake.addTrustedDevice(peer);
  }
  QCoro::Task<QVariant> storedValue(QString name) override { return fake.storedValue(name); }
  QCoro::Task<bool> setStoredValue(QString name, QVariant value) override {
    return fake.setStoredValue(name, value);
  }
  QCoro::Task<bool> verifyUpgradeFeed(QString feed) override {
    return fake.verifyUpgradeFeed(feed);
  }

  // Desktop
  QCoro::Task<std::optional<QString>> folder(Folder which) override { return fake.folder(which); }
  QCoro::Task<std::optional<QByteArray>> resource(QString name) override {
    return fake.resource(name);
  }
  QCoro::Task<bool> open(QString target) override { return fake.open(target); }
  QCoro::Task<bool> showInFolder(QString path) override { return fake.showInFolder(path); }
  QCoro::Task<bool> openInstaller(QString path) override { return fake.openInstaller(path); }
  QCoro::Task<bool> openNetworkSettings() override { return fake.openNetworkSettings(); }

  // Networking
  QCoro::Task<QList<NetworkAdapter>> adapters() override { return fake.adapters(); }
  QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password) override {
    return fake.startHotspot(name, password);
  }
  QCoro::Task<void> stopHotspot() override { return fake.stopHotspot(); }
  QCoro::Task<WifiHotspotState> hotspotState() override { return fake.hotspotState(); }
  QCoro::Task<QStringList> scanWifi(QString adapter) override { return fake.scanWifi(adapter); }
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) override {
    return fake.joinWifi(adapter, ssid, password);
  }
  QCoro::Task<void> leaveWifi() override { return fake.leaveWifi(); }
  QCoro::Task<QStringList> connectedSsids() override { return fake.connectedSsids(); }
  QCoro::Task<bool> noWirelessAdapter() override { return fake.noWirelessAdapter(); }

  // Dialogs
  QCoro::Task<ConfirmAnswer> confirm(ConfirmRequest request) override {
    return fake.confirm(request);
  }
  void closeConfirm(QString name) override { fake.closeConfirm(name); }
  QCoro::Task<bool> alert(QString message, QString button) override {
    return fake.alert(message, button);
  }
  QCoro::Task<std::optional<QString>> input(QString prompt, QString hint, QString button) override {
    return fake.input(prompt, hint, button);
  }
  void showSettings() override { fake.showSettings(); }
  void showMainMenu(bool transferPageShown) override { fake.showMainMenu(transferPageShown); }
  QCoro::Task<int> showMenu(QPointF at, QStringList itemIds) override {
    return fake.showMenu(at, itemIds);
  }
  QCoro::Task<std::optional<QStringList>> openFiles(QList<FileFilter> filters, QString firstFolder,
                                                    bool multiple) override {
    return fake.openFiles(filters, firstFolder, multiple);
  }

  // WindowControl
  void setContentSize(QSize size) override { fake.setContentSize(size); }
  QCoro::Task<std::optional<QSize>> windowSize() override { return fake.windowSize(); }
  void setTopMargin(int margin) override { fake.setTopMargin(margin); }
  void show() override { fake.show(); }
  void command(WindowCommand command) override { fake.command(command); }

  // SystemInfo
  QCoro::Task<QString> appVersion() override { return fake.appVersion(); }
  QCoro::Task<QString> osVersion() override { return fake.osVersion(); }
  QCoro::Task<QString> deviceCategory() override { return fake.deviceCategory(); }
  QCoro::Task<QSize> screenSize() override { return fake.screenSize(); }
  QCoro::Task<QString> releaseChannel() override { return fake.releaseChannel(); }
  QCoro::Task<QString> promotionChannel() override { return fake.promotionChannel(); }
  QCoro::Task<QString> nation() override { return fake.nation(); }
  QCoro::Task<bool> wifiDirect() override { return fake.wifiDirect(); }

  // FileCache
  QCoro::Task<void> deleteCache(QString path) override { return fake.deleteCache(path); }
  QCoro::Task<std::optional<QString>> writeContact(QString id) override {
    return fake.writeContact(id);
  }
  QCoro::Task<std::optional<Result<QString>>> writeAsset(CachedAsset kind, QString id) override {
    return fake.writeAsset(kind, id);
  }

 private:
  Host host_;
  HostInstallation installation_{host_};
};

// Forgets what the program fetched once from the host (identity, start-up network facts).
void resetHostStateForTesting();

// A fixture with a scripted host that the program uses.
class FakeHostTest : public ::testing::Test {
 protected:
  FakeHostTest();
  ~FakeHostTest() override;

  FakeHost host;
};

// Runs a task to its end; its value, or the exception it failed with.
template <class T>
struct Outcome {
  std::optional<T> value;
  std::exception_ptr error;

  bool failed() const { return error != nullptr; }
  // The exception as E, if it is one.
  template <class E>
  std::optional<E> errorAs() const {
    if (!error) return std::nullopt;
    try {
      std::rethrow_exception(error);
    } catch (const E& e) {
      return e;
    } catch (...) {
    }
    return std::nullopt;
  }
};

template <class T>
requires(!std::is_void_v<T>) QCoro::Task<Outcome<T>> catching(QCoro::Task<T> task) {
  Outcome<T> outcome;
  try {
    outcome.value.emplace(co_await std::move(task));
  } catch (...) {
    outcome.error = std::current_exception();
  }
  co_return outcome;
}

inline QCoro::Task<Outcome<bool>> catching(QCoro::Task<void> task) {
  Outcome<bool> outcome;
  try {
    co_await std::move(task);
    outcome.value = true;
  } catch (...) {
    outcome.error = std::current_exception();
  }
  co_return outcome;
}

// Runs the event loop until the task ends. QCoro::waitFor never returns for a task that throws,
// so failing tasks go through here.
template <class T>
auto runCatching(QCoro::Task<T> task) {
  return QCoro::waitFor(catching(std::move(task)));
}

}  // namespace zelvo::test
