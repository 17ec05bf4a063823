/*
 * Serves the program's questions to its host when there is no screen: profile, trust and stored
 * values come from the three shared objects given at construction, and confirm boxes are answered
 * by a prompt or a fixed policy. Stored values and the update feed's key live under the same
 * program key path, so verifyUpgradeFeed reads its key from the store that setStoredValue writes
 * to. Profile edits go through changeProfile, which announces them.
 */
#include "host/business_host.h"

#include "base/logging.h"
#include "base/variant_type.h"
#include "host/feed_signature.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "platform/host.h"

namespace zelvo {

BusinessHost::BusinessHost(std::shared_ptr<Profile> profile,
                           std::shared_ptr<TrustedDevices> trusted,
                           std::shared_ptr<SettingsStore> settings)
    : profile_(std::move(profile)), trusted_(std::move(trusted)), settings_(std::move(settings)) {}

ConfirmAnswer BusinessHost::confirmAnswer(ConfirmPolicy policy, const ConfirmRequest& request) {
  switch (policy) {
    case ConfirmPolicy::Accept:
      return {ConfirmChoice::First, false};
    case ConfirmPolicy::Refuse:
      return {ConfirmChoice::Second, false};
    case ConfirmPolicy::AcceptAndTrust:
      // Without a tick box there is nothing to tick.
      return {ConfirmChoice::First, !request.tickBoxText.isEmpty()};
    case ConfirmPolicy::Dismiss:
      return {};
  }
  // Reached only with a value outside the enum, which is then answered like Dismiss.
  return {};
}

QCoro::Task<std::optional<QString>> BusinessHost::userId() { co_return profile_->userId(); }

QCoro::Task<QString> BusinessHost::userName() { co_return profile_->userName(); }

QCoro::Task<int> BusinessHost::avatar() { co_return profile_->avatar(); }

QCoro::Task<std::optional<QString>> BusinessHost::language() { co_return profile_->language(); }

QCoro::Task<std::optional<QString>> BusinessHost::receivedFolder() {
  co_return profile_->receivedPath();
}

QCoro::Task<bool> BusinessHost::isTrustedDevice(QString peerId) {
  co_return trusted_->contains(peerId);
}

QCoro::Task<bool> BusinessHost::addTrustedDevice(TrustedPeer peer) {
  co_return trusted_->add(TrustedDevice{peer.id, peer.name, peer.avatar, peer.decidedAtMs});
}

QCoro::Task<QVariant> BusinessHost::storedValue(QString name) {
  co_return settings_->value(ShellHost::registryKey(ShellHost::kProgramKeyPath, name));
}

QCoro::Task<bool> BusinessHost::setStoredValue(QString name, QVariant value) {
  // A text is stored unchanged. Anything else must pass as a qint64 and is normalised to that
  // type, so the store receives just two kinds of value from here; other types throw before
  // anything is written.
  if (value.typeId() != QMetaType::QString) {
    if (!variantIs<qint64>(value))
      throw HostError(QStringLiteral("a stored value is a text or an integer"));
    value = QVariant(value.toLongLong());
  }
  co_return settings_->setValue(ShellHost::registryKey(ShellHost::kProgramKeyPath, name), value);
}

QCoro::Task<bool> BusinessHost::verifyUpgradeFeed(QString feed) {
  co_return verifyUpgradeFeed(settings_.get(), feed);
}

bool BusinessHost::verifyUpgradeFeed(const SettingsStore* settings, const QString& feed) {
  const QVariant key = settings ? settings->value(ShellHost::registryKey(
                                      ShellHost::kProgramKeyPath, FeedSignature::kPublicKeyValue))
                                : QVariant();
  // A missing store, a missing value, a value that is not a text and a blank text all count as no
  // key, and the feed is refused without looking at its signature.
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

QCoro::Task<ConfirmAnswer> BusinessHost::confirm(ConfirmRequest request) {
  if (confirmPrompt_) {
    // The copy keeps the function and its captures alive while the answer is awaited, even if
    // setConfirmPrompt replaces or clears the member meanwhile.
    const ConfirmPrompt prompt = confirmPrompt_;
    auto asking = prompt(std::move(request));
    co_return co_await std::move(asking);
  }
  co_return confirmAnswer(confirmPolicy_, request);
}

// This and the boxes below answer at once with false, no text, 0 or no files, so a caller never
// waits for a user who is not there.
QCoro::Task<bool> BusinessHost::alert(QString, QString) { co_return false; }

QCoro::Task<std::optional<QString>> BusinessHost::input(QString, QString, QString) {
  co_return std::nullopt;
}

QCoro::Task<int> BusinessHost::showMenu(QPointF, QStringList) { co_return 0; }

QCoro::Task<std::optional<QStringList>> BusinessHost::openFiles(QList<FileFilter>, QString, bool) {
  co_return std::nullopt;
}

bool BusinessHost::changeProfile(const std::function<bool(Profile&)>& change) {
  // An empty function and a change that returns false end alike, with no event. A change that took
  // returns true even when no event target is set.
  if (!change || !change(*profile_)) return false;
  if (events_) Q_EMIT events_->settingsChanged();
  return true;
}

}  // namespace zelvo
