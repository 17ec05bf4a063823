#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/dialogs.h"
#include "platform/profile_store.h"

namespace zelvo {

class Host;
class Profile;
class SettingsStore;
class TrustedDevices;

// How a headless host answers a confirm box.
enum class ConfirmPolicy {
  Accept,          // the first button
  Refuse,          // the second button
  AcceptAndTrust,  // the first button, with the tick box ticked when the box offers one
  Dismiss,         // no button
};

// Answers a confirm box another way (a prompt on a terminal).
using ConfirmPrompt = std::function<QCoro::Task<ConfirmAnswer>(ConfirmRequest)>;

// The headless host's profile, trusted devices and stored values, and, being headless, policy
// answers for the boxes and menus.
class BusinessHost : public ProfileStore, public Dialogs {
 public:
  // `settings` holds the values under the program's key (among them the update feed's public
  // key; without it no feed is verified).
  BusinessHost(std::shared_ptr<Profile> profile, std::shared_ptr<TrustedDevices> trusted,
               std::shared_ptr<SettingsStore> settings);

  // Where the host's events go (settings changed).
  void setEvents(Host* events) { events_ = events; }

  void setConfirmPolicy(ConfirmPolicy policy) { confirmPolicy_ = policy; }
  ConfirmPolicy confirmPolicy() const { return confirmPolicy_; }
  // Takes precedence over the policy while set; an empty function clears it.
  void setConfirmPrompt(ConfirmPrompt prompt) { confirmPrompt_ = std::move(prompt); }

  static ConfirmAnswer confirmAnswer(ConfirmPolicy policy, const ConfirmRequest& request);

  // Applies a change to the profile; when it took, tells the program (settingsChanged).
  bool changeProfile(const std::function<bool(Profile&)>& change);

  // True only when the feed's trailing signature verifies under the public key stored under
  // the program's key (FeedSignature).
  static bool verifyUpgradeFeed(const SettingsStore* settings, const QString& feed);

  Profile& profile() const { return *profile_; }
  TrustedDevices& trustedDevices() const { return *trusted_; }

  // ProfileStore
  QCoro::Task<std::optional<QString>> userId() override;
  QCoro::Task<QString> userName() override;
  QCoro::Task<int> avatar() override;
  QCoro::Task<std::optional<QString>> language() override;
  QCoro::Task<std::optional<QString>> receivedFolder() override;
  QCoro::Task<bool> isTrustedDevice(QString peerId) override;
  QCoro::Task<bool> addTrustedDevice(TrustedPeer peer) override;
  QCoro::Task<QVariant> storedValue(QString name) override;
  QCoro::Task<bool> setStoredValue(QString name, QVariant value) override;
  QCoro::Task<bool> verifyUpgradeFeed(QString feed) override;

  // Dialogs: a host without a screen shows nothing.
  QCoro::Task<ConfirmAnswer> confirm(ConfirmRequest request) override;
  void closeConfirm(QString) override {}
  QCoro::Task<bool> alert(QString message, QString buttonText) override;
  QCoro::Task<std::optional<QString>> input(QString prompt, QString hint,
                                            QString buttonText) override;
  void showSettings() override {}
  void showMainMenu(bool) override {}
  QCoro::Task<int> showMenu(QPointF at, QStringList itemIds) override;
  QCoro::Task<std::optional<QStringList>> openFiles(QList<FileFilter> filters, QString firstFolder,
                                                    bool multiple) override;

 private:
  std::shared_ptr<Profile> profile_;
  std::shared_ptr<TrustedDevices> trusted_;
  std::shared_ptr<SettingsStore> settings_;
  Host* events_ = nullptr;
  ConfirmPolicy confirmPolicy_ = ConfirmPolicy::Refuse;
  ConfirmPrompt confirmPrompt_;
};

}  // namespace zelvo
