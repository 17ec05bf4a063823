#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "common/method_channel.h"
#include "host/host_channel.h"

namespace zelvo {

class Profile;
class SettingsStore;
class TrustedDevices;

// How a headless host answers "confirm".
enum class ConfirmPolicy {
  Accept,          // 1
  Refuse,          // 2
  AcceptAndTrust,  // 1001 when the box offers its tick box, else 1
  Dismiss,         // 0
};

// One "confirm" question; the tick box is offered when tickBoxText is not empty.
struct ConfirmRequest {
  QString title;
  QString message;
  QString firstButton;
  QString secondButton;
  QString tickBoxText;
  QString extra;
};

// Answers a confirm question another way (a prompt on a terminal): 1, 2 or 0, plus 1000 while
// the tick box is ticked.
using ConfirmPrompt = std::function<QCoro::Task<int>(ConfirmRequest)>;

// The host's side of the business channel: the profile, trusted devices and, being headless,
// policy answers for the boxes and menus. Also raises the host's events toward the program.
// Owned by a shared_ptr: calls in flight keep it alive.
class BusinessHost : public std::enable_shared_from_this<BusinessHost> {
 public:
  // `settings` holds the update feed's public key; without it no feed is verified.
  BusinessHost(std::shared_ptr<Profile> profile, std::shared_ptr<TrustedDevices> trusted,
               MethodChannelMessenger& messenger,
               std::shared_ptr<SettingsStore> settings = nullptr);

  // Registers the methods and installs them on the messenger.
  void install();
  void uninstall();

  void setConfirmPolicy(ConfirmPolicy policy) { confirmPolicy_ = policy; }
  ConfirmPolicy confirmPolicy() const { return confirmPolicy_; }
  // Takes precedence over the policy while set; an empty function clears it.
  void setConfirmPrompt(ConfirmPrompt prompt) { confirmPrompt_ = std::move(prompt); }

  static int confirmAnswer(ConfirmPolicy policy, const ConfirmRequest& request);

  // Applies a change to the profile; when it took, tells the program ("onSettingsChanged").
  QCoro::Task<bool> changeProfile(std::function<bool(Profile&)> change);

  // Host → program events.
  QCoro::Task<MethodResult> raiseSettingsChanged();
  QCoro::Task<MethodResult> raiseAlreadyRunning(QStringList arguments);
  // Any other host event ("onCloseMainWindow", "onFeedbackCommited", ...).
  QCoro::Task<MethodResult> raise(const QString& method, QVariantList arguments = {});

  // The channel's table, for a host with a screen to answer the window methods its own way.
  HostChannel& channel() { return channel_; }

  // A call exactly as from the program.
  QCoro::Task<MethodResult> call(const QString& method, const QVariant& arguments) const;

  // "verifyUpgradeConfig": true only when the feed's trailing signature verifies under the
  // public key stored under the program's key (FeedSignature).
  static bool verifyUpgradeFeed(const SettingsStore* settings, const QString& feed);

  Profile& profile() const { return *profile_; }
  TrustedDevices& trustedDevices() const { return *trusted_; }

 private:
  void registerMethods();
  QCoro::Task<MethodResult> confirm(QVariantList arguments);

  std::shared_ptr<Profile> profile_;
  std::shared_ptr<TrustedDevices> trusted_;
  std::shared_ptr<SettingsStore> settings_;
  HostChannel channel_;
  bool registered_ = false;
  ConfirmPolicy confirmPolicy_ = ConfirmPolicy::Refuse;
  ConfirmPrompt confirmPrompt_;
};

}  // namespace zelvo
