/*
 * Carries calls in both directions between the program and its host over one method channel.
 * Outgoing methods hand their arguments to call(), await the answer and convert it, putting a
 * default or nullopt in place of null. Incoming events are registered as closures that check the
 * arguments before they run the handler. Both directions reach the channel through channel(),
 * which keeps it in a process-wide State. currentLocale() builds on language() and looks the code
 * up in a fixed table.
 */
#include "plugins/business_plugin.h"

#include <array>
#include <memory>

#include "common/channel_names.h"

namespace zelvo {

namespace {

struct State {
  // Not owned: whoever passes a messenger to resetForTesting() must keep it alive until the next
  // reset. Null selects the shared messenger.
  MethodChannelMessenger* messenger = nullptr;
  std::unique_ptr<MethodChannelMapper> mapper;
};

// Never destroyed: the mapper must not outlive the shared messenger during exit.
State& state() {
  static State* const instance = new State;
  return *instance;
}

// The shared path of the outgoing methods. It is a plain function that returns the task of
// invoke(), so the channel is looked up, and created if need be, before there is anything to
// await.
QCoro::Task<ChannelAnswer> call(const char* method, QVariantList arguments = {}) {
  return channel_call::invoke(BusinessPlugin::channel(), QString::fromLatin1(method),
                              std::move(arguments));
}

struct LocaleRow {
  const char* code;
  const char* language;
  const char* script;
  const char* country;
};

// The size must equal the number of rows: a surplus row does not compile, but a missing one would
// silently leave a last row of null pointers. Codes are unique, so the order of the rows does not
// affect a lookup.
constexpr std::array<LocaleRow, 39> kLocales{{
    {"ar", "ar", "", ""},          {"bg", "bg", "", ""},          {"cs", "cs", "", ""},
    {"da", "da", "", ""},          {"de", "de", "", ""},          {"el", "el", "", ""},
    {"en", "en", "", ""},          {"es", "es", "", ""},          {"et", "et", "", ""},
    {"fi", "fi", "", ""},          {"fr", "fr", "", ""},          {"he", "he", "", ""},
    {"pt", "pt", "", ""},          {"hr", "hr", "", ""},          {"hu", "hu", "", ""},
    {"id", "id", "", ""},          {"it", "it", "", ""},          {"ja", "ja", "", ""},
    {"ko", "ko", "", ""},          {"lt", "lt", "", ""},          {"lv", "lv", "", ""},
    {"ms", "ms", "", ""},          {"nb", "nb", "", ""},          {"nl", "nl", "", ""},
    {"pl", "pl", "", ""},          {"pt-br", "pt", "", "BR"},     {"ro", "ro", "", ""},
    {"ru", "ru", "", ""},          {"sk", "sk", "", ""},          {"sl", "sl", "", ""},
    {"sr", "sr", "", ""},          {"sv", "sv", "", ""},          {"th", "th", "", ""},
    {"tr", "tr", "", ""},          {"uk", "uk", "", ""},          {"vi", "vi", "", ""},
    {"zh-hans", "zh", "Hans", ""}, {"zh-hant", "zh", "Hant", ""}, {"zh-hk", "zh", "", "HK"},
}};

// Registers a handler that the host calls without arguments.
void setEvent(const char* method, BusinessPlugin::EventHandler handler) {
  // The name is copied into the closure because the closure outlives this call and needs it to
  // report a wrong argument count.
  const QString name = QString::fromLatin1(method);
  BusinessPlugin::channel().set(
      name, [name, handler = std::move(handler)](const QVariantList& arguments) {
        channel_call::requireArgumentCount(channel_names::kBusiness, name, arguments, 0);
        handler();
      });
}

// Always throws, so a caller may convert the argument right after its check without an else
// branch.
[[noreturn]] void badArgument(const QString& method, const QString& what) {
  throw ChannelCallError(channel_names::kBusiness, method,
                         QString::fromLatin1(ChannelCallError::kBadArguments), what);
}

}  // namespace

QLocale LocaleCode::toQLocale() const {
  // The parts are joined in the order language, script, country, which is the form QLocale parses.
  // {"zh", "Hans", ""} gives "zh_Hans" and {"pt", "", "BR"} gives "pt_BR"; an empty part adds no
  // underscore.
  QString name = language;
  if (!script.isEmpty()) name += QLatin1Char('_') + script;
  if (!country.isEmpty()) name += QLatin1Char('_') + country;
  return QLocale(name);
}

MethodChannelMapper& BusinessPlugin::channel() {
  State& s = state();
  // The messenger is chosen at the moment the mapper is created, and later calls return that same
  // mapper. A reference obtained here dangles after resetForTesting(), so fetch it again instead
  // of storing it.
  if (!s.mapper) {
    MethodChannelMessenger& messenger =
        s.messenger ? *s.messenger : MethodChannelMessenger::shared();
    s.mapper = std::make_unique<MethodChannelMapper>(channel_names::kBusiness, messenger);
  }
  return *s.mapper;
}

void BusinessPlugin::resetForTesting(MethodChannelMessenger* messenger) {
  State& s = state();
  s.mapper.reset();
  s.messenger = messenger;
}

// ---- program → host

QCoro::Task<std::optional<QString>> BusinessPlugin::userid() {
  // asOptional keeps a null answer apart from an empty text, while the methods that end in
  // as<T>(x) merge null with the value x.
  co_return (co_await call("userid")).asOptional<QString>();
}

QCoro::Task<QString> BusinessPlugin::username() {
  co_return (co_await call("username")).as<QString>(QStringLiteral("zelvo"));
}

QCoro::Task<int> BusinessPlugin::avatar() { co_return (co_await call("avatar")).as<int>(1); }

QCoro::Task<std::optional<QString>> BusinessPlugin::language() {
  co_return (co_await call("language")).asOptional<QString>();
}

QCoro::Task<std::optional<QString>> BusinessPlugin::receivedPath() {
  co_return (co_await call("receivedPath")).asOptional<QString>();
}

// Parameters of these coroutines are taken by value so that the coroutine frame owns them while it
// is suspended; a reference could dangle once the caller's expression has ended.
QCoro::Task<bool> BusinessPlugin::queryTrustedDevice(QString peerId) {
  co_return (co_await call("queryTrustedDevice", channel_call::args(peerId))).as<bool>(false);
}

QCoro::Task<bool> BusinessPlugin::addTrustedDevice(QString peerId, QString peerName,
                                                   qint64 peerAvatar, qint64 decidedAtMs) {
  co_return (co_await call("addTrustedDevice",
                           channel_call::args(peerId, peerName, peerAvatar, decidedAtMs)))
      .as<bool>(false);
}

QCoro::Task<int> BusinessPlugin::confirm(QString title, QString message, QString okText,
                                         QString cancelText, QString checkText, QString extra) {
  co_return (co_await call("confirm", channel_call::args(title, message, okText, cancelText,
                                                         checkText, extra)))
      .as<int>(0);
}

QCoro::Task<void> BusinessPlugin::closeConfirm(QString prompt) {
  co_await call("closeConfirm", channel_call::args(prompt));
}

QCoro::Task<int> BusinessPlugin::alert(QString message, QString buttonText) {
  co_return (co_await call("alert", channel_call::args(message, buttonText))).as<int>(0);
}

QCoro::Task<std::optional<QString>> BusinessPlugin::input(QString prompt, QString hint,
                                                          QString buttonText) {
  co_return (co_await call("input", channel_call::args(prompt, hint, buttonText)))
      .asOptional<QString>();
}

QCoro::Task<void> BusinessPlugin::showSettings() { co_await call("showSettings"); }

QCoro::Task<void> BusinessPlugin::showMainMenu(bool transferPageShown) {
  co_await call("showMainMenu", channel_call::args(transferPageShown));
}

QCoro::Task<int> BusinessPlugin::showCustomMenu(int x, int y, QStringList itemIds) {
  // 120 and 30 are the host's own menu metrics; the program only passes them.
  co_return (co_await call("showCustomMenu",
                           channel_call::args(x, y, 120, 30, channel_call::toVariantList(itemIds))))
      .as<int>(0);
}

QCoro::Task<void> BusinessPlugin::setFlutterViewMargin(int left, int top, int right, int bottom) {
  co_await call("setFlutterViewMargin", channel_call::args(left, top, right, bottom));
}

QCoro::Task<bool> BusinessPlugin::verifyUpgradeConfig(QString feed) {
  co_return (co_await call("verifyUpgradeConfig", channel_call::args(feed))).as<bool>(false);
}

QCoro::Task<std::optional<LocaleCode>> BusinessPlugin::currentLocale() {
  // An error answer leaves here as an exception, so nullopt stands for a null answer or an unknown
  // code and not for a failed call.
  const std::optional<QString> code = co_await language();
  if (!code) co_return std::nullopt;
  co_return localeForCode(*code);
}

std::optional<LocaleCode> BusinessPlugin::localeForCode(const QString& code) {
  // "pt-br" gives {"pt", "", "BR"}, while "PT-BR" or "pt_BR" runs through the whole table and
  // gives nullopt. There is no fallback to the bare language.
  for (const LocaleRow& row : kLocales) {
    if (code == QLatin1String(row.code)) {
      return LocaleCode{QString::fromLatin1(row.language), QString::fromLatin1(row.script),
                        QString::fromLatin1(row.country)};
    }
  }
  return std::nullopt;
}

// ---- host → program

void BusinessPlugin::onMainMenuClickedConnectPC(EventHandler handler) {
  setEvent("onMainMenuClickedConnectPC", std::move(handler));
}

void BusinessPlugin::onMainMenuClicked(EventHandler handler) {
  setEvent("onMainMenuClicked", std::move(handler));
}

void BusinessPlugin::onCloseMainWindow(EventHandler handler) {
  setEvent("onCloseMainWindow", std::move(handler));
}

void BusinessPlugin::onUpgradeCheck(EventHandler handler) {
  setEvent("onUpgradeCheck", std::move(handler));
}

void BusinessPlugin::onSettingsChanged(EventHandler handler) {
  setEvent("onSettingsChanged", std::move(handler));
}

void BusinessPlugin::onFeedbackCommited(
    std::function<void(QString feedback, QString email)> handler) {
  const QString name = QStringLiteral("onFeedbackCommited");
  channel().set(name, [name, handler = std::move(handler)](const QVariantList& arguments) {
    channel_call::requireArgumentCount(channel_names::kBusiness, name, arguments, 2);
    // The types are checked first because QVariant::toString() also converts other types: a number
    // 5 would otherwise reach the handler as the text "5".
    if (arguments[0].typeId() != QMetaType::QString || arguments[1].typeId() != QMetaType::QString)
      badArgument(name, QStringLiteral("feedback and e-mail must be texts"));
    handler(arguments[0].toString(), arguments[1].toString());
  });
}

void BusinessPlugin::alreadyRunning(std::function<void(QStringList arguments)> handler) {
  const QString name = QStringLiteral("alreadyRunning");
  channel().set(name, [name, handler = std::move(handler)](const QVariantList& arguments) {
    channel_call::requireArgumentCount(channel_names::kBusiness, name, arguments, 1);
    // The exact type is required, so even a variant holding a QStringList is refused here.
    if (arguments[0].typeId() != QMetaType::QVariantList)
      badArgument(name, QStringLiteral("the argument must be a list of texts"));
    // The texts are gathered before the handler runs, so a list such as ["a", 1] throws at its
    // second element and none of it is delivered. An empty list passes and gives the handler an
    // empty QStringList.
    QStringList texts;
    for (const QVariant& element : arguments[0].toList()) {
      if (element.typeId() != QMetaType::QString)
        badArgument(name, QStringLiteral("the argument must be a list of texts"));
      texts.append(element.toString());
    }
    handler(std::move(texts));
  });
}

}  // namespace zelvo
