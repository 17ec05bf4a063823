#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "pages/navigator.h"

namespace zelvo {

struct Hotspot;

// The home page's controller: sets the program up when the page first shows, then offers the
// ways to connect — the PC's hotspot (name and password), the QR code page, the search for a
// phone's hotspot — and shows the user and files waiting to be sent.
//
// - What starts is the composition root's, handed in as a StartUp: its set-up (language,
//   history, statistics); then the page follows the host's events, has the update check start,
//   shows the user, and has the root connect (the network, the listener and discovery, the
//   hotspot beside them), in that order. A failed set-up ends the sequence.
// - Update ids: "eyeBtnId", "hotspotTextId", "hotspotPwdId", "userInfoId", "headerId", and
//   "statusId" for the state line of the set-up.
// - Pages it opens are pushed on the navigator given with setNavigator().
// - Single event thread.
class HomeController : public QObject {
  Q_OBJECT

 public:
  enum class Status { Initializing, Ready, Failed };
  // What the hotspot name row shows, and why a hotspot is off.
  enum class HotspotRow {
    Initializing,  // not known yet, or being made
    NotSupported,  // no Wi-Fi device can carry one
    Name,          // up: its name
    Failed,        // the last start failed (a refresh button tries again)
    OnNetwork,     // left off: the Wi-Fi device is on the user's network (start asks first)
    Unshared,      // left off until the user agrees that it shares this PC's connection
    Off,           // stopped (start button)
  };

  // The composition root's steps, each optional: `setUp` is false when it failed, `checkForUpdate`
  // is not awaited, `connect` ends once the listener and discovery run (not the hotspot).
  struct StartUp {
    std::function<QCoro::Task<bool>()> setUp;
    std::function<void()> checkForUpdate;
    std::function<QCoro::Task<void>()> connect;
  };

  explicit HomeController(StartUp startUp = {}, QObject* parent = nullptr);
  ~HomeController() override;

  void setNavigator(Navigator* navigator) { navigator_ = navigator; }

  Status status() const { return status_; }
  const char* statusKey() const;
  const QString& userName() const { return userName_; }
  int avatar() const { return avatar_; }
  bool isPasswordHidden() const { return isPasswordHidden_; }
  // Files handed in wait for a peer (the "Files packaged" header and its Cancel).
  bool hasPackagedFiles() const;
  // Not known yet: the host has not answered whether the PC can make a hotspot.
  std::optional<bool> supportHotspot() const { return supportHotspot_; }
  const std::optional<Hotspot>& hotspot() const;
  HotspotRow hotspotRow() const;
  // The network the Wi-Fi device is on, with HotspotRow::OnNetwork.
  QString hotspotNetwork() const;
  // Eight asterisks while hidden, else the password ("" without a hotspot).
  QString passwordText() const;

  void onInitState();
  void onDispose();

  void onTapEye();
  // The refresh and start buttons. While the Wi-Fi device is on a network, the user is asked
  // first (naming it): the PC leaves that network until the hotspot stops.
  void onTapRecreateHotspot();
  void onTapUnsupportedHotspot() { Q_EMIT unsupportedHotspotRequested(); }
  // The network settings of this desktop (from the unsupported-hotspot dialog's link).
  void onTapOpenNetworkSettings();
  void onTapShowQrcode();
  void onTapSearchHotspot();
  void onTapUserName();
  void onTapGetClient();
  void onCancelFiles();

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);
  // The view shows the dialog that explains why no hotspot can be made.
  void unsupportedHotspotRequested();

 private:
  QCoro::Task<void> start();
  QCoro::Task<void> readUser();
  QCoro::Task<void> askSupportHotspot();
  QCoro::Task<void> startHotspot();
  void listenNative();
  void push(const QString& name, const QString& argument = {});

  StartUp startUp_;
  Navigator* navigator_ = nullptr;
  Status status_ = Status::Initializing;
  QString userName_;
  int avatar_ = 0;
  bool isPasswordHidden_ = true;
  std::optional<bool> supportHotspot_;
  bool started_ = false;
  bool listening_ = false;
};

}  // namespace zelvo
