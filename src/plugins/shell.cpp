/*
 * Asks the host for machine facts and has it carry out Wi-Fi, registry, window, dialog and
 * resource operations over one method channel. Facts go through FetchOnce members, which hold on
 * to the first answer, while operations send a new request on each call and convert its answer.
 * Requests whose result nobody awaits go through invokeDetached instead of call(). The channel,
 * the facts and the retry delay share one process-wide State, which resetForTesting() puts back to
 * its starting values.
 */
#include "plugins/shell.h"

#include <memory>

#include <qcoro/qcorotimer.h>

#include "base/fetch_once.h"
#include "common/channel_names.h"

namespace zelvo {

// Both regReadKey() and regWriteKey() pass this path, so changing it would cut the program off
// from the values it has already stored.
const QString Shell::kRegistryKey = QStringLiteral("SOFTWARE\\Zelvo Technologies\\Zelvo");

namespace {

QCoro::Task<ChannelAnswer> call(const char* method, QVariantList arguments = {}) {
  return channel_call::invoke(Shell::channel(), QString::fromLatin1(method), std::move(arguments));
}

// Makes one request for a fact, replacing a null answer with nullDefault. An exception from the
// call or the conversion passes through to FetchOnce.
template <class T>
QCoro::Task<T> fetchFact(const char* method, T nullDefault) {
  const ChannelAnswer answer = co_await call(method);
  co_return answer.template as<T>(nullDefault);
}

// The closure keeps the bare `method` pointer until the fact is first read, so the name must be a
// string literal or otherwise live as long as the fact.
template <class T>
FetchOnce<T> fact(const char* method, T nullDefault) {
  return FetchOnce<T>([method, nullDefault] { return fetchFact<T>(method, nullDefault); });
}

// Building this sends no request, since the members just store how to ask. It can therefore be
// created before the channel exists.
struct Facts {
  FetchOnce<QString> appVersion = fact<QString>("appVersion", {});
  FetchOnce<QString> osVersion = fact<QString>("osVersion", {});
  FetchOnce<QString> deviceCategory = fact<QString>("deviceCategory", {});
  FetchOnce<int> screenWidth = fact<int>("screenWidth", 0);
  FetchOnce<int> screenHeight = fact<int>("screenHeight", 0);
  FetchOnce<QString> releaseChannel = fact<QString>("releaseChannel", {});
  FetchOnce<QString> promotionChannel = fact<QString>("promotionChannel", {});
  FetchOnce<QString> nation = fact<QString>("nation", {});
  FetchOnce<bool> supportWifiDirect = fact<bool>("supportWifiDirect", false);
};

struct State {
  // Not owned: a messenger given to resetForTesting() must stay alive until the next reset.
  MethodChannelMessenger* messenger = nullptr;
  std::unique_ptr<MethodChannelMapper> mapper;
  std::unique_ptr<Facts> facts = std::make_unique<Facts>();
  std::chrono::milliseconds startWifiRetryDelay = Shell::kStartWifiRetryDelay;
};

// Never destroyed: the mapper must not outlive the shared messenger during exit.
State& state() {
  static State* const instance = new State;
  return *instance;
}

Facts& facts() { return *state().facts; }

// One attempt at starting the network, used for both the first try and the retry in startWifi().
// Null becomes nullopt, whereas an error answer throws and so is not retried.
QCoro::Task<std::optional<QVariantMap>> startWifiOnce(QString name, QString password) {
  co_return (co_await call("startWifi", channel_call::args(name, password)))
      .asOptional<QVariantMap>();
}

// Reads one dimension. A missing or null member gives nullopt, a double or integer gives its value
// (800 becomes 800.0), and another type, such as the text "800", fails the task instead of being
// converted.
std::optional<double> sizeMember(const ChannelAnswer& answer, const QVariantMap& map,
                                 const QString& key) {
  const QVariant value = map.value(key);
  if (ChannelAnswer::isNullVariant(value)) return std::nullopt;
  if (value.typeId() == QMetaType::Double) return value.toDouble();
  // The method codec may carry a whole number as an integer; it is the same size.
  if (variantIs<qint64>(value)) return static_cast<double>(value.toLongLong());
  answer.wrongType("number for the window size");
}

}  // namespace

MethodChannelMapper& Shell::channel() {
  State& s = state();
  // Created on first use, with the messenger that State names at that moment. The returned
  // reference is valid until resetForTesting() drops the mapper.
  if (!s.mapper) {
    MethodChannelMessenger& messenger =
        s.messenger ? *s.messenger : MethodChannelMessenger::shared();
    s.mapper = std::make_unique<MethodChannelMapper>(channel_names::kShell, messenger);
  }
  return *s.mapper;
}

void Shell::resetForTesting(MethodChannelMessenger* messenger) {
  State& s = state();
  s.mapper.reset();
  s.messenger = messenger;
  // Without new facts, later reads would still give the answers fetched through the previous
  // messenger.
  s.facts = std::make_unique<Facts>();
  s.startWifiRetryDelay = kStartWifiRetryDelay;
}

void Shell::setStartWifiRetryDelayForTesting(std::chrono::milliseconds delay) {
  state().startWifiRetryDelay = delay;
}

// ---- facts

QCoro::Task<QString> Shell::appVersion() { return facts().appVersion.get(); }
QCoro::Task<QString> Shell::osVersion() { return facts().osVersion.get(); }
QCoro::Task<QString> Shell::deviceCategory() { return facts().deviceCategory.get(); }
QCoro::Task<int> Shell::screenWidth() { return facts().screenWidth.get(); }
QCoro::Task<int> Shell::screenHeight() { return facts().screenHeight.get(); }
QCoro::Task<QString> Shell::releaseChannel() { return facts().releaseChannel.get(); }
QCoro::Task<QString> Shell::promotionChannel() { return facts().promotionChannel.get(); }
QCoro::Task<QString> Shell::nation() { return facts().nation.get(); }
QCoro::Task<bool> Shell::supportWifiDirect() { return facts().supportWifiDirect.get(); }

// ---- operations

QCoro::Task<QVariantMap> Shell::adapters() {
  co_return (co_await call("adapters")).as<QVariantMap>({});
}

QCoro::Task<std::optional<QVariantMap>> Shell::startWifi(QString name, QString password) {
  std::optional<QVariantMap> answer = co_await startWifiOnce(name, password);
  // The order matters: supportWifiDirect() is asked only after a null answer, so a network that
  // starts at once costs no further request. With Wi-Fi Direct the null is returned without a
  // wait.
  if (answer || co_await supportWifiDirect()) co_return answer;
  // Without Wi-Fi Direct the hosted network often refuses while the radio is still settling.
  co_await QCoro::sleepFor(state().startWifiRetryDelay);
  co_return co_await startWifiOnce(name, password);
}

QCoro::Task<void> Shell::stopWifi() { co_await call("stopWifi"); }

QCoro::Task<WifiHotspotState> Shell::wifiHotspotState() {
  const ChannelAnswer answer = co_await call("wifiHotspotState");
  // A null answer becomes an empty map, in which each lookup below finds nothing, so the result
  // has false flags and empty texts.
  const QVariantMap map = answer.as<QVariantMap>({});
  const auto text = [&](const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    if (ChannelAnswer::isNullVariant(value)) return QString();
    // Checked before toString(), which would otherwise turn a number into text and hide the host's
    // mistake.
    if (!variantIs<QString>(value)) answer.wrongType("text in the hotspot state");
    return value.toString();
  };
  const auto flag = [&](const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    if (!ChannelAnswer::isNullVariant(value) && !variantIs<bool>(value))
      answer.wrongType("boolean in the hotspot state");
    // A missing or null value gets this far too, and toBool() gives false for it.
    return value.toBool();
  };
  const bool active = flag("active");
  // The values are matched to the fields by position. Three of them are texts, so swapping two
  // would still compile and mix up the network name, the adapter and the other network.
  co_return WifiHotspotState{active, text("ssid"), text("adapter"), text("network"),
                             flag("sharesConnection")};
}

QCoro::Task<QStringList> Shell::scanWifi(QString adapterKey) {
  co_return (co_await call("scanWifi", channel_call::args(adapterKey))).asStringList();
}

QCoro::Task<bool> Shell::joinWifi(QString adapterKey, QString ssid, QString password) {
  co_return (co_await call("joinWifi", channel_call::args(adapterKey, ssid, password)))
      .as<bool>(false);
}

QCoro::Task<void> Shell::leaveWifi() { co_await call("leaveWifi"); }

QCoro::Task<QStringList> Shell::connectedWlanNetworkSSID() {
  co_return (co_await call("connectedWlanNetworkSSID")).asStringList();
}

QCoro::Task<bool> Shell::isNotWirelessAdapter() {
  co_return (co_await call("isNotWirelessAdapter", channel_call::args(false))).as<bool>(false);
}

QCoro::Task<QVariant> Shell::regReadKey(QString valueName) {
  const ChannelAnswer answer =
      co_await call("regReadKey", channel_call::args(kRegistryKey, valueName, true));
  // Gives the caller a single form of null, an invalid QVariant, whatever form the answer carried
  // it in.
  co_return answer.isNull() ? QVariant() : answer.value();
}

QCoro::Task<bool> Shell::regWriteKey(QString valueName, QVariant value) {
  co_return (co_await call("regWriteKey", channel_call::args(kRegistryKey, valueName, value, true)))
      .as<bool>(false);
}

QCoro::Task<std::optional<QString>> Shell::specialFolderPath(int csidl) {
  co_return (co_await call("specialFolderPath", channel_call::args(csidl))).asOptional<QString>();
}

QCoro::Task<bool> Shell::execute(QString operation, QString file,
                                 std::optional<QString> parameters) {
  // Absent parameters travel as null and an empty text travels as a text, so the host can tell the
  // two apart. The last argument of the call is null in either case.
  const QVariant params = parameters ? QVariant(*parameters) : QVariant::fromValue(nullptr);
  co_return (co_await call("execute", channel_call::args(operation, file, params,
                                                         QVariant::fromValue(nullptr))))
      .as<bool>(false);
}

void Shell::syscommand(int code) {
  channel_call::invokeDetached(channel(), QStringLiteral("syscommand"), {code});
}

void Shell::setWindowSize(int width, int height) {
  channel_call::invokeDetached(channel(), QStringLiteral("setWindowSize"), {width, height});
}

void Shell::showWindow() { channel_call::invokeDetached(channel(), QStringLiteral("showWindow")); }

QCoro::Task<std::optional<WindowSize>> Shell::windowSize() {
  const ChannelAnswer answer = co_await call("windowSize");
  const std::optional<QVariantMap> map = answer.asOptional<QVariantMap>();
  if (!map) co_return std::nullopt;
  // Both members are read before either is tested, so a height of the wrong type fails the task
  // even when the width is missing. A map with just a width of 800 gives nullopt, not a size with
  // a zero height.
  const std::optional<double> width = sizeMember(answer, *map, QStringLiteral("width"));
  const std::optional<double> height = sizeMember(answer, *map, QStringLiteral("height"));
  if (!width || !height) co_return std::nullopt;
  co_return WindowSize{*width, *height};
}

// The filters are wrapped into one list argument, so the flags, folder and multiple-choice flag
// keep their positions however many filters there are.
QCoro::Task<std::optional<QStringList>> Shell::showOpenFileDialog2(QStringList filters, int flags,
                                                                   QString firstFolder,
                                                                   bool multiple) {
  co_return (
      co_await call("showOpenFileDialog2", channel_call::args(channel_call::toVariantList(filters),
                                                              flags, firstFolder, multiple)))
      .asOptionalStringList();
}

QCoro::Task<std::optional<QByteArray>> Shell::loadResourceData(QString name) {
  co_return (co_await call("loadResourceData", channel_call::args(name))).asOptional<QByteArray>();
}

// ---- constants

QCoro::Task<std::optional<QString>> SpecialFolder::path() const {
  // Not a coroutine itself: the code is copied into the call, so the task does not depend on this
  // object staying alive.
  return Shell::specialFolderPath(code_);
}

void WindowCommand::send() const { Shell::syscommand(code_); }

}  // namespace zelvo
