#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "pages/connecting/connection_info.h"
#include "pages/navigator.h"
#include "transfer/socket/socket_connection.h"

namespace zelvo {

class ConnectService;
class SocketTransferController;

// The connecting page's controller: the PC connects out to a peer picked on the scan page —
// over the network both are on, or by first joining the phone's hotspot — offers a retry when
// the attempt fails and shows the transfer page when it succeeds.
//
// - While the page shows, incoming connections open no page.
// - Leaving the page abandons a pending attempt through `cancelSignal`; a failure that arrives
//   after that shows no retry box.
// - On success the connecting page's route goes (with this controller) before the transfer page
//   is shown: nothing of the controller may be touched after a successful connect().
// - A connection made over a joined phone's hotspot leaves that network when it ends ("leaveWifi"):
//   the PC goes back to the network it was on.
// - Update ids: "appverId" once the version text is known.
// - Single event thread; coroutines check after each wait that the controller still exists.
class ConnectingController : public QObject {
  Q_OBJECT

 public:
  static inline const QString kAppverId = QStringLiteral("appverId");
  static inline const QString kLan = QStringLiteral("lan");
  static inline const QString kAp = QStringLiteral("ap");
  // How often the joined adapter is asked whether it is on the phone's network.
  static constexpr int kJoinChecks = 5;

  using TransferPageOpener = std::function<void(std::shared_ptr<SocketTransferController>)>;

  // What the controller needs of the application around it.
  struct Environment {
    // Shows a new connection as the transfer page (the routes above the home page are gone by
    // then). Unset: the connection is closed again, as nobody could show it.
    TransferPageOpener openTransferPage;
    // Its `enabled` is cleared while the page shows; may be null.
    ConnectService* connectService = nullptr;
    // The wait before each check of a joined adapter.
    std::chrono::milliseconds joinCheckInterval{500};

    // The shared connect service, and the front end's navigation to show the transfer page.
    static Environment standard();
  };

  ConnectingController(Navigator* navigator, ConnectionInfo info, Environment environment,
                       QObject* parent = nullptr);
  ~ConnectingController() override;

  // "v" and the first two parts of the version ("5.1.28.0" shows as "v5.1"); "" for none.
  static QString appverString(const QString& verName);

  const ConnectionInfo& info() const { return info_; }
  // What "Connecting to %s" names: the peer's user name or the hotspot's display name.
  QString peerName() const;
  // appverString of the program's version; "" until the host has answered.
  const QString& appver() const { return appver_; }
  bool isActive() const { return active_ && !disposed_; }
  bool isConnected() const { return connected_; }

  void onInitState();
  void onDispose();

  // One attempt with the page's ConnectionInfo, then the retry box if it failed.
  QCoro::Task<void> tryConnect();
  // Connects out to the peer from `localAddress` (its IPv4 text, or "" for the system's choice)
  // and shows the transfer page; true when connected.
  QCoro::Task<bool> connect(QString peerAddress, QString localAddress, quint16 port = kControlPort);
  // Joins the phone's network, waits for the adapter to be on it and connects to its gateway.
  QCoro::Task<bool> joinWifi(HotspotUser hotspotUser);
  // Nothing when the page is gone or the attempt connected; otherwise the host's retry box:
  // Retry starts a new attempt, any other answer goes back to the home page.
  QCoro::Task<void> showRetryAlertThenProcess(bool connected);

  void onTapBack();
  void onTapMin();
  void onTapClose();

  // Completing it abandons the pending outgoing connection.
  OneShot<void> cancelSignal;
  // "lan" or "ap": how the current attempt reaches the peer.
  QString connectType = kLan;
  // When the current attempt started, in milliseconds since 1970.
  qint64 startTime = 0;

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);

 private:
  QCoro::Task<void> readAppver();

  Navigator* navigator_;
  ConnectionInfo info_;
  Environment environment_;
  QString appver_;
  bool active_ = false;
  bool disposed_ = false;
  bool connected_ = false;
};

}  // namespace zelvo
