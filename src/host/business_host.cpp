/*
 * Answers the business channel's calls for a host without a screen and sends events the other way
 * through the same messenger. install() fills the channel's table once: handlers read the profile,
 * the trusted devices and the settings, boxes and menus get constant answers, and "confirm" goes
 * to a prompt if one is set, else to the policy. A shared_ptr must own the object before install()
 * first runs, because the handler for "confirm" is bound to a weak pointer to it.
 */
#include "host/business_host.h"

#include "base/logging.h"
#include "common/channel_names.h"
#include "host/feed_signature.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"

namespace zelvo {

namespace {

using T = ArgType;

}  // namespace

BusinessHost::BusinessHost(std::shared_ptr<Profile> profile,
                           std::shared_ptr<TrustedDevices> trusted,
                           MethodChannelMessenger& messenger,
                           std::shared_ptr<SettingsStore> settings)
    : profile_(std::move(profile)),
      trusted_(std::move(trusted)),
      settings_(std::move(settings)),
      channel_(channel_names::kBusiness, messenger) {}

void BusinessHost::install() {
  // registered_ stays true after uninstall(), so installing again reuses the table and registers
  // nothing twice.
  if (!registered_) registerMethods();
  channel_.install();
}

void BusinessHost::uninstall() { channel_.uninstall(); }

QCoro::Task<MethodResult> BusinessHost::call(const QString& method,
                                             const QVariant& arguments) const {
  return channel_.call(method, arguments);
}

// The numbers follow the scheme of ConfirmPrompt, where a ticked box adds 1000. AcceptAndTrust
// with the tick box text "Trust" gives 1 + 1000 = 1001; with an empty text it gives 1.
int BusinessHost::confirmAnswer(ConfirmPolicy policy, const ConfirmRequest& request) {
  switch (policy) {
    case ConfirmPolicy::Accept:
      return 1;
    case ConfirmPolicy::Refuse:
      return 2;
    case ConfirmPolicy::AcceptAndTrust:
      // Without a tick box there is nothing to tick.
      return request.tickBoxText.isEmpty() ? 1 : 1001;
    case ConfirmPolicy::Dismiss:
      return 0;
  }
  // Reached only by a value outside the enum, which then counts as dismissed.
  return 0;
}

void BusinessHost::registerMethods() {
  registered_ = true;
  // weak_from_this() is empty until a shared_ptr owns the object, so this cannot run from the
  // constructor. The channel is a member of the host: a handler with a strong pointer to the host
  // would form a cycle, and the host would never be freed.
  const std::weak_ptr<BusinessHost> weak = weak_from_this();
  Q_ASSERT_X(!weak.expired(), "BusinessHost", "must be owned by a shared_ptr");
  // Each handler holds the shared pieces it needs, never the host itself.
  const std::shared_ptr<Profile> profile = profile_;
  const std::shared_ptr<TrustedDevices> trusted = trusted_;

  channel_.onSync(QStringLiteral("userid"), {}, [profile](const QVariantList&) {
    return MethodResult::success(profile->userId());
  });
  channel_.onSync(QStringLiteral("username"), {}, [profile](const QVariantList&) {
    return MethodResult::success(profile->userName());
  });
  channel_.onSync(QStringLiteral("avatar"), {}, [profile](const QVariantList&) {
    return MethodResult::success(profile->avatar());
  });
  channel_.onSync(QStringLiteral("language"), {}, [profile](const QVariantList&) {
    return MethodResult::success(profile->language());
  });
  channel_.onSync(QStringLiteral("receivedPath"), {}, [profile](const QVariantList&) {
    return MethodResult::success(profile->receivedPath());
  });
  channel_.onSync(QStringLiteral("queryTrustedDevice"), {T::Text},
                  [trusted](const QVariantList& args) {
                    return MethodResult::success(trusted->contains(args[0].toString()));
                  });
  channel_.onSync(QStringLiteral("addTrustedDevice"), {T::Text, T::Text, T::Integer, T::Integer},
                  [trusted](const QVariantList& args) {
                    // The arguments fill the device by position. Changing their order here, in the
                    // declared types or in TrustedDevice has to be done in all three, or values of
                    // the same type are swapped without an error.
                    const TrustedDevice device{args[0].toString(), args[1].toString(),
                                               args[2].toLongLong(), args[3].toLongLong()};
                    return MethodResult::success(trusted->add(device));
                  });

  // The first list has the four arguments that confirm() reads by index; the second has the two
  // that it reads as possibly absent.
  channel_.on(QStringLiteral("confirm"),
              ArgSpec({T::Text, T::Text, T::Text, T::Text}, {T::Text, T::Text}),
              HostChannel::bind(weak, &BusinessHost::confirm));
  // Without a screen there is no box to take down.
  channel_.onConstant(QStringLiteral("closeConfirm"), {T::Text}, QVariant());
  channel_.onConstant(QStringLiteral("alert"), {T::Text, T::Text}, 0);
  channel_.onConstant(QStringLiteral("input"), {T::Text, T::Text, T::Text}, QVariant());
  channel_.onConstant(QStringLiteral("showSettings"), {}, QVariant());
  channel_.onConstant(QStringLiteral("showMainMenu"), {T::Bool}, QVariant());
  // The tap position may arrive as a fraction of a pixel.
  channel_.onConstant(QStringLiteral("showCustomMenu"),
                      {T::Number, T::Number, T::Integer, T::Integer, T::TextList}, 0);
  channel_.onConstant(QStringLiteral("setFlutterViewMargin"),
                      {T::Integer, T::Integer, T::Integer, T::Integer}, QVariant());
  // The captured shared_ptr keeps the store alive for as long as the handler exists. It may be
  // null, which verifyUpgradeFeed() accepts and answers with false.
  const std::shared_ptr<SettingsStore> settings = settings_;
  channel_.onSync(
      QStringLiteral("verifyUpgradeConfig"), {T::Text}, [settings](const QVariantList& args) {
        return MethodResult::success(verifyUpgradeFeed(settings.get(), args[0].toString()));
      });
}

// Every doubtful case ends in false: no settings, no stored key, a key of only spaces, a key
// stored as another type, or a signature that does not match. The key is looked up on each call
// and not kept here.
bool BusinessHost::verifyUpgradeFeed(const SettingsStore* settings, const QString& feed) {
  const QVariant key = settings ? settings->value(ShellHost::registryKey(
                                      ShellHost::kProgramKeyPath, FeedSignature::kPublicKeyValue))
                                : QVariant();
  // The type is checked before the text because toString() would also turn a stored number into a
  // non-empty text.
  if (key.typeId() != QMetaType::QString || key.toString().trimmed().isEmpty()) {
    qCInfo(lcHost) << "no update feed key is set: the feed is not trusted";
    return false;
  }
  // The text arrived decoded from UTF-8; encoding it again gives the bytes that were signed
  // (a feed that was not valid UTF-8 comes back different and fails).
  const bool verified = FeedSignature::verify(feed.toUtf8(), key.toString());
  if (!verified) qCWarning(lcHost) << "the update feed's signature does not verify";
  return verified;
}

// The arguments are taken by value: the coroutine's frame then owns them, while a reference could
// dangle once the call is suspended.
QCoro::Task<MethodResult> BusinessHost::confirm(QVariantList arguments) {
  // value() gives an invalid QVariant past the end of the list, and that converts to empty text. A
  // call with four arguments therefore has no tick box, and AcceptAndTrust answers it with 1.
  const ConfirmRequest request{arguments[0].toString(),       arguments[1].toString(),
                               arguments[2].toString(),       arguments[3].toString(),
                               arguments.value(4).toString(), arguments.value(5).toString()};
  if (confirmPrompt_) {
    // setConfirmPrompt() may replace the member while the answer is awaited. The local copy keeps
    // the running function and its captures alive until then.
    const ConfirmPrompt prompt = confirmPrompt_;
    co_return MethodResult::success(co_await prompt(request));
  }
  co_return MethodResult::success(confirmAnswer(confirmPolicy_, request));
}

QCoro::Task<bool> BusinessHost::changeProfile(std::function<bool(Profile&)> change) {
  // An empty function or one that returns false ends here, and no event is raised.
  if (!change || !change(*profile_)) co_return false;
  const MethodResult result = co_await raiseSettingsChanged();
  // The profile has already changed at this point, so a failed event is only logged and the result
  // stays true.
  if (!result.ok()) qCWarning(lcHost) << "onSettingsChanged failed:" << result.error->toString();
  co_return true;
}

QCoro::Task<MethodResult> BusinessHost::raiseSettingsChanged() {
  return channel_.messenger().callProgram(channel_names::kBusiness,
                                          QStringLiteral("onSettingsChanged"), QVariantList{});
}

QCoro::Task<MethodResult> BusinessHost::raise(const QString& method, QVariantList arguments) {
  return channel_.messenger().callProgram(channel_names::kBusiness, method, QVariant(arguments));
}

QCoro::Task<MethodResult> BusinessHost::raiseAlreadyRunning(QStringList arguments) {
  QVariantList list;
  for (const QString& a : arguments) list.append(a);
  // The list is wrapped once more so that it travels as one argument: for "a" and "b" the program
  // receives [["a", "b"]], not two separate texts.
  return channel_.messenger().callProgram(
      channel_names::kBusiness, QStringLiteral("alreadyRunning"), QVariantList{QVariant(list)});
}

}  // namespace zelvo
