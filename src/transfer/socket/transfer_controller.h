#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "common/json.h"
#include "transfer/api/transfer_config.h"
#include "transfer/receive/receiver.h"
#include "transfer/socket/peer.h"
#include "transfer/socket/socket_connection.h"
#include "transfer/socket/transfer_controller_base.h"

class QTcpSocket;

class QTimer;

namespace zelvo {

class SendHistoryWriter;
class TransferSession;
class TransferRecord;
class WebFileServer;

// What a controller reports to the page: the state of its connection and the peer's id.
enum class ConnectionState { connecting, connected, notConnected };
// "ConnectionState." + the member name.
QString toString(ConnectionState state);

// The waits of a controller. The defaults are the production values; tests shorten them.
struct ControllerTimings {
  std::chrono::milliseconds exchangeLimit{5000};  // incoming: presence and trust answer
  std::chrono::milliseconds targetLimit{30000};   // outgoing: the peer's presence
  std::chrono::milliseconds closeDelay{500};      // between the goodbye and the socket close
  std::chrono::milliseconds replyBurstGap{250};
  std::chrono::milliseconds replySlowInterval{1000};
  int replyBurstLimit = 100;
  ConnectionTimings connection;
};

class TransferController : public TransferControllerBase {
 public:
  TransferController(TransferConfig config, Peer localUser)
      : config(std::move(config)), localUser(std::move(localUser)) {}
  TransferConfig config;
  Peer localUser;  // this PC
};

// One connected peer: dispatches its messages to the file server and the receiver, announces
// this PC's sessions, cancels, replies and says goodbye.
//
// - Made by an identity exchange (incoming) or by connect (outgoing); held through
//   std::shared_ptr by whoever shows it.
// - While attached, the file server lets the peer's addresses download; close() takes them back.
// - Single event thread. Coroutines keep the controller alive while they run.
class SocketTransferController : public QObject,
                                 public TransferController,
                                 public ReceiverReplies,
                                 public std::enable_shared_from_this<SocketTransferController> {
  Q_OBJECT

 public:
  using ConfigFactory = std::function<QCoro::Task<TransferConfig>(Peer peer)>;
  // The controller for a peer that has passed the identity exchange (not yet attached).
  using ControllerFactory =
      std::function<QCoro::Task<std::shared_ptr<SocketTransferController>>(Peer peer)>;
  // Whether to let the peer in. `exchangeOver` completes when the exchange has ended (decided,
  // timed out, or the peer gone): a question still open then has lost its meaning.
  using UserConfirm = std::function<QCoro::Task<bool>(Peer peer, OneShot<void> exchangeOver)>;

  SocketTransferController(TransferConfig config, Peer localUser, ControllerTimings timings = {});
  ~SocketTransferController() override;

  // The incoming exchange on a connection that is already reading: the peer's presence, the
  // trust answer, this PC's presence (or "user_kicked"), all within exchangeLimit. The new,
  // attached controller, or nullptr (the connection is then closed).
  static QCoro::Task<std::shared_ptr<SocketTransferController>> exchangeIdentities(
      ControllerFactory controllerFactory, std::shared_ptr<SocketConnection> connection,
      UserConfirm userConfirm, Peer localUser, ControllerTimings timings = {});

  void attach(std::shared_ptr<SocketConnection> connection, Peer target);

  virtual void received(const Json& map);
  virtual void transferDidGenerateSession(std::shared_ptr<TransferSession> session);
  virtual void listen(std::weak_ptr<TransferSessionListener> dataSource);

  // A new send session for the records, announced to the peer; nullptr when nothing was sent.
  QCoro::Task<std::shared_ptr<TransferSession>> send(
      std::vector<std::shared_ptr<TransferRecord>> records);
  QCoro::Task<void> cancel(std::shared_ptr<TransferRecord> record);
  QCoro::Task<void> sendExistMessage(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> sendErrorMessage(QString recordId) override;
  // The goodbye: "user_ack" offline, the offline presence, a short wait, then this peer's share
  // of the file server (its records, addresses, reader and history writer; the port itself when no
  // other peer holds it) and the socket go, and `notConnected` is reported unless it was already.
  // Safe to call more than once and from any end of the connection: later calls wait for the
  // first to finish.
  QCoro::Task<void> close();

  std::shared_ptr<SocketConnection> connection;
  WebFileServer& fileServer;
  std::shared_ptr<Receiver> receiver;
  Peer target;
  QHash<QString, qint64> lastPresenceReply;
  QHash<QString, int> presenceReplyBurst;

  const ControllerTimings& timings() const { return timings_; }
  // The peer's address as the socket sees it (empty without a connection).
  QString remoteAddress() const;

 Q_SIGNALS:
  // connecting, connected, and notConnected exactly once when the connection is over.
  void stateChanged(ConnectionState state, const QString& peerId);

 protected:
  void notifyState(ConnectionState state, const QString& peerId);
  // The presence this PC sends on this connection.
  UserPresenceMessage ownPresence(UserStatus status, bool response, QString to) const;
  // `lost`: the connection ended under us rather than by our goodbye.
  void onDisconnect(bool lost);
  // Whether offers that arrive before listen() wait for it (they are skipped otherwise).
  virtual bool holdsContentUntilListening() const { return false; }
  static constexpr std::size_t kMaxHeldForReceiver = 1024;
  std::vector<Json> heldForReceiver_;
  void replyToForcedPresence(const QString& sender);
  void allowPeerDownloads();
  void withdrawPeerDownloads();
  // Hands the file server back: this peer's sessions, addresses, reader and history writer.
  void releaseFileServer();

  ControllerTimings timings_;
  QStringList allowedAddresses_;
  // Keeps the file server's port open for this peer from attach to the end of the goodbye.
  std::shared_ptr<void> serverHold_;
  // The send sessions this controller registered with the file server.
  std::vector<std::shared_ptr<TransferSession>> sentSessions_;
  // The history writer listen() gave the file server; taken back only if still the one in place.
  std::shared_ptr<SendHistoryWriter> ownHistory_;
  bool disconnectReported_ = false;
  bool closing_ = false;
  OneShot<void> closed_;

  // Announced items the receiver may have waiting before the connection stops reading, and
  // where it reads again: records are made as announcements are read, and a phone announces
  // all of its files at once.
  static constexpr int kBacklogHigh = 1024;
  static constexpr int kBacklogLow = 384;
  // Stops reading while the receiver's backlog is high; looks again every few milliseconds.
  void holdWhileBacklogged();
  QTimer* backlogCheck_ = nullptr;
};

// The controller of a phone or PC sharing files: it receives what the peer offers.
class PeerTransferController : public SocketTransferController {
 public:
  PeerTransferController(TransferConfig config, Peer localUser, bool ignoreExisting,
                         ControllerTimings timings = {});

  // Outgoing: TCP to host:port from localAddress, this PC's presence first, then the peer's
  // within targetLimit. True when attached.
  QCoro::Task<bool> connect(QString host, OneShot<void> cancelSignal, QString localAddress,
                            quint16 port = kControlPort);
  void listen(std::weak_ptr<TransferSessionListener> dataSource) override;

  bool ignoreExisting;

 protected:
  bool holdsContentUntilListening() const override { return true; }

 private:
  static QCoro::Task<TransferControllerHandle> fromSocket(
      std::shared_ptr<PeerTransferController> self, QTcpSocket* socket, OneShot<void> cancelSignal,
      QString httpPort);
};

}  // namespace zelvo
