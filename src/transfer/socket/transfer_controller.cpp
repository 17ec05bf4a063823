/*
 * Runs the transfer side of a control connection: identities are exchanged, a controller takes the
 * connection, and messages then pass between the peer, the receiver and the shared file server.
 * Connections reach attach() two ways, through exchangeIdentities() when the peer speaks first and
 * through connect() and fromSocket() when this side does. From then on received() routes incoming
 * messages, while send() registers files with the server before announcing them. The file server
 * is shared between controllers, so whatever one puts there must be taken back by
 * releaseFileServer(). Coroutines hold a shared pointer to their controller and check the
 * connection again after waiting, because it can end meanwhile.
 */
#include "transfer/socket/transfer_controller.h"

#include <QTcpSocket>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include "base/logging.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "transfer/api/records/transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/cancel_shared_item_message.h"
#include "transfer/message/cancel_shared_items_message.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/message/content_item_exist_message.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/content_notify_message.h"
#include "transfer/message/contents_session_message.h"
#include "transfer/message/user_ack_message.h"
#include "transfer/message/user_kicked_message.h"
#include "transfer/socket/socket_connecting_task.h"
#include "transfer/transfer_error.h"
#include "transfer/webserver/file_transfer_data_reader.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

namespace {

// A new temporary file for downloading an item called `name` (none without a factory). The
// factory is a parameter, not a capture: the provider may be gone when this resumes.
QCoro::Task<std::shared_ptr<FileTransferDataWriter>> temporaryWriter(
    std::shared_ptr<DocumentFactory> factory, QString name) {
  // A null writer is the result when there is no factory, so callers have to expect one.
  if (!factory) co_return std::shared_ptr<FileTransferDataWriter>();
  auto making = factory->openFileTempStorage(std::move(name));
  TempFile temp = co_await std::move(making);
  co_return std::make_shared<FileTransferDataWriter>(std::move(temp.path), std::move(temp.file));
}

// Upper bound of items in one message: 20 items leave as messages of 8, 8 and 4.
constexpr std::size_t kItemsPerMessage = 8;

// The length is passed explicitly because a string_view need not end in a zero byte.
QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// False when msg_type is missing or is not a string. The is_string() test has to come before
// get_ref(), which throws on a value of another type.
bool hasType(const Json& map, std::string_view type) {
  const auto it = map.find("msg_type");
  return it != map.end() && it->is_string() && it->get_ref<const std::string&>() == type;
}

// Suspends the coroutine without blocking the event loop. The timer lives in the coroutine frame,
// so it stays valid until the wait ends and goes away with the frame if the coroutine is destroyed
// earlier.
QCoro::Task<void> sleep(std::chrono::milliseconds duration) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(duration);
  co_await qCoro(timer).waitForTimeout();
}

}  // namespace

QString toString(ConnectionState state) {
  switch (state) {
    case ConnectionState::connecting:
      return QStringLiteral("ConnectionState.connecting");
    case ConnectionState::connected:
      return QStringLiteral("ConnectionState.connected");
    case ConnectionState::notConnected:
      return QStringLiteral("ConnectionState.notConnected");
  }
  // Reached only by a value outside the enumerators. Leaving out a default label lets the compiler
  // warn when a new state is not handled above.
  return {};
}

SocketTransferController::SocketTransferController(TransferConfig config, Peer localUser,
                                                   ControllerTimings timings)
    : TransferController(std::move(config), std::move(localUser)),
      fileServer(WebFileServer::shared()),
      timings_(timings) {}

// Covers a controller dropped without close(). After a close() the sessions, addresses and hold
// are already gone and this finds nothing left to undo.
SocketTransferController::~SocketTransferController() { releaseFileServer(); }

QString SocketTransferController::remoteAddress() const {
  if (!connection || !connection->socket()) return {};
  QHostAddress address = connection->socket()->peerAddress();
  bool ok = false;
  const QHostAddress v4(address.toIPv4Address(&ok));
  return ok ? v4.toString() : address.toString();
}

void SocketTransferController::notifyState(ConnectionState state, const QString& peerId) {
  Q_EMIT stateChanged(state, peerId);
}

// The port is read at the time of the call, so the message announces what the file server reports
// at that moment.
UserPresenceMessage SocketTransferController::ownPresence(UserStatus status, bool response,
                                                          QString to) const {
  Peer::PresenceOptions options;
  options.features = controlConnectionFeatures();
  options.httpPort = QString::number(fileServer.port());
  options.response = response;
  options.status = status;
  options.to = std::move(to);
  return localUser.presenceMessage(options);
}

// Starts by withdrawing the earlier permissions, so attaching to a new target leaves none behind
// for the old one.
void SocketTransferController::allowPeerDownloads() {
  withdrawPeerDownloads();
  // The socket's address and the one the peer announces (they differ behind some hotspots).
  for (const QString& address : {remoteAddress(), target.address}) {
    for (const QString& one : address.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
      // An address found in both sources is allowed once, which matches the single disallowPeer()
      // it gets in withdrawPeerDownloads().
      if (allowedAddresses_.contains(one)) continue;
      allowedAddresses_ << one;
      fileServer.allowPeer(one);
    }
  }
}

void SocketTransferController::withdrawPeerDownloads() {
  for (const QString& address : std::as_const(allowedAddresses_)) fileServer.disallowPeer(address);
  allowedAddresses_.clear();
}

// Turns a connection on which the peer speaks first into an attached controller, or returns null
// after closing it. The deciding coroutine and the time limit race to complete `outcome`.
// Whichever comes first settles it, and its completion also completes exchangeOver, which tells a
// pending userConfirm that its answer no longer matters.
QCoro::Task<std::shared_ptr<SocketTransferController>> SocketTransferController::exchangeIdentities(
    ControllerFactory controllerFactory, std::shared_ptr<SocketConnection> connection,
    UserConfirm userConfirm, Peer localUser, ControllerTimings timings) {
  qCInfo(lcTransfer) << "identity exchange: started";
  OneShot<std::optional<Peer>> outcome;
  OneShot<void> exchangeOver;
  outcome.onCompleted([exchangeOver]() mutable { exchangeOver.complete(); });

  // Step two runs on its own; once the limit has passed, nothing it does counts any more.
  auto decide = [](std::shared_ptr<SocketConnection> connection, UserConfirm userConfirm,
                   Peer localUser, OneShot<std::optional<Peer>> outcome, OneShot<void> exchangeOver,
                   quint16 httpPort) -> QCoro::Task<void> {
    // Also resumes, with nothing, when the connection ends before a message arrives.
    const std::optional<Json> first = co_await connection->firstMessageOrEnd();
    // The limit may have passed during the wait; exchangeIdentities() has then closed the
    // connection already.
    if (outcome.isCompleted()) co_return;
    if (!first) {
      // Gone before saying anything: the listener need not wait out the limit.
      outcome.complete(std::nullopt);
      co_return;
    }
    const Json& body = *first;
    qCInfo(lcTransfer).noquote() << QStringLiteral("identity exchange: first message = ") +
                                        json::toQString(json::dump(body));
    // Only a presence message whose "presence" is the JSON value true is accepted. A missing field
    // reads as null and the string "true" is not a boolean, so both are turned down.
    if (!hasType(body, msg_type::kUserPresence) || body.value("presence", Json()) != Json(true)) {
      outcome.complete(std::nullopt);
      co_return;
    }
    const auto presence = UserPresenceMessage::fromJson(body);
    if (!presence) {
      outcome.complete(std::nullopt);
      co_return;
    }
    const Peer peer = Peer::fromMessage(*presence);
    // No conditional expressions around co_await: g++ 12 destroys their temporaries twice.
    bool accepted = false;
    // Without a userConfirm callback `accepted` stays false and the peer is sent the kicked
    // message.
    if (userConfirm) {
      auto asking = userConfirm(peer, exchangeOver);
      accepted = co_await std::move(asking);
    }
    if (outcome.isCompleted()) co_return;  // answered too late
    if (accepted) {
      Peer::PresenceOptions options;
      options.features = controlConnectionFeatures();
      options.httpPort = QString::number(httpPort);
      options.status = UserStatus::SEND;
      auto written = connection->send(localUser.presenceMessage(options));
      // There is no need to wait for the write: frames leave in the order sent, so our presence
      // still precedes whatever the controller sends later on this connection.
      outcome.complete(peer);
    } else {
      auto written = connection->send(UserKickedMessage(localUser.id, peer.id, localUser.id));
      // Completing the outcome makes exchangeIdentities() close the connection, and close() lets
      // only bytes the socket already took leave. Waiting here gets the refusal out first.
      co_await written;
      outcome.complete(std::nullopt);
    }
  };
  // The lambda captures nothing and gets everything as parameters, because a coroutine copies its
  // parameters into its frame, whereas captures would die with the temporary closure at its first
  // suspension.
  logFailure(decide(connection, userConfirm, localUser, outcome, exchangeOver,
                    static_cast<quint16>(WebFileServer::shared().port())),
             lcTransfer(), "exchangeIdentities:");

  // Two levels of optional: the outer one is empty when the limit passed, the inner one when the
  // exchange ended without an accepted peer.
  const std::optional<std::optional<Peer>> decided = co_await outcome.wait(timings.exchangeLimit);
  if (!decided) outcome.complete(std::nullopt);  // too late from now on
  const std::optional<Peer> peer = decided ? *decided : std::nullopt;
  if (peer) {
    qCInfo(lcTransfer).noquote() << QStringLiteral("identity exchange: peer = ") + peer->id +
                                        QLatin1Char(' ') + peer->name;
  } else {
    qCInfo(lcTransfer) << "identity exchange: no peer";
    qCInfo(lcTransfer).noquote() << QStringLiteral("waiting for the answer timed out");
    connection->close();
    co_return std::shared_ptr<SocketTransferController>();
  }

  auto making = controllerFactory(*peer);
  std::shared_ptr<SocketTransferController> controller = co_await std::move(making);
  // The factory may decline by returning null. The connection was not attached to anything, so it
  // has to be closed here.
  if (!controller) {
    connection->close();
    co_return controller;
  }
  controller->attach(connection, *peer);
  co_return controller;
}

// Gives the controller its connection and peer. The controller must already be owned by a
// shared_ptr, since weak_from_this() would otherwise be empty and the callbacks would do nothing.
void SocketTransferController::attach(std::shared_ptr<SocketConnection> newConnection,
                                      Peer newTarget) {
  // Set before listen(), because received() compares the sender of a message with target.id and
  // would drop messages of the new peer while the old id stood here.
  target = std::move(newTarget);
  connection = std::move(newConnection);
  // The controller owns the connection and the connection stores these callbacks. A shared pointer
  // in them would form a cycle that keeps both alive.
  std::weak_ptr<SocketTransferController> weak = weak_from_this();
  connection->listen(
      [weak](const Json& map) {
        if (auto self = weak.lock()) self->received(map);
      },
      [weak] {
        if (auto self = weak.lock()) self->onDisconnect(/*lost=*/true);
      });
  // connect() may have taken the hold already to learn the port, so it is taken here only if
  // missing.
  if (!serverHold_) serverHold_ = fileServer.hold();
  allowPeerDownloads();
  notifyState(ConnectionState::connected, target.id);
}

// Ends running transfers and reports the state once. The first call decides the outcome: after a
// lost connection, the later call from close() returns at the flag and does not turn failures into
// cancellations.
void SocketTransferController::onDisconnect(bool lost) {
  // Reached from the socket's end and from close(): the page hears it once.
  if (disconnectReported_) return;
  disconnectReported_ = true;
  // Keeps the controller alive to the end of the method, even if a handler of the state change
  // drops the last other reference.
  auto self = shared_from_this();
  qCInfo(lcTransfer).noquote() << QStringLiteral("disconnected");
  if (receiver) receiver->removeAll();
  // Files the peer was still pulling: a lost peer is a failed transfer, a goodbye a cancelled one.
  if (lost) {
    logFailure(fileServer.failAll(sentSessions_), lcTransfer(), "failAll:");
  } else {
    logFailure(fileServer.cancelAll(sentSessions_), lcTransfer(), "cancelAll:");
  }
  notifyState(ConnectionState::notConnected, target.id);
}

// Undoes what this controller set on the shared file server. It runs from close() and again from
// the destructor, so it must tolerate being called twice.
void SocketTransferController::releaseFileServer() {
  // A controller that called listen() later has put its own history and reader provider on the
  // server. Comparing with ownHistory_ leaves those in place.
  if (ownHistory_ && fileServer.history == ownHistory_) {
    fileServer.history.reset();
    fileServer.readerProvider = nullptr;
  }
  ownHistory_.reset();
  // Must come after onDisconnect() in close(), which still needs sentSessions_ to cancel the
  // running sends.
  for (const auto& session : sentSessions_) fileServer.forgetSession(session);
  sentSessions_.clear();
  withdrawPeerDownloads();
  serverHold_.reset();  // closes the port unless another peer holds it
}

// Called for sessions in both directions, from received() and from send(), before their records
// are handled.
void SocketTransferController::transferDidGenerateSession(std::shared_ptr<TransferSession>) {}

void SocketTransferController::listen(std::weak_ptr<TransferSessionListener>) {}

// Limits how often a peer's forced requests are answered, counted by sender. A reply goes out if
// the last one is older than replySlowInterval or the burst count is below replyBurstLimit. An
// unknown sender has 0 as its last time and so passes the first test.
void SocketTransferController::replyToForcedPresence(const QString& sender) {
  const qint64 now = utils::nowMs();
  const qint64 last = lastPresenceReply.value(sender, 0);
  const int burst = presenceReplyBurst.value(sender, 0);
  if (now - last > timings_.replySlowInterval.count() || burst < timings_.replyBurstLimit) {
    // Only replies closer together than replyBurstGap count. With a limit of 3, the first rapid
    // request leaves the count at 0 and the next three raise it to 3; the fifth has to wait for
    // the slow interval.
    if (now - last < timings_.replyBurstGap.count()) presenceReplyBurst[sender] = burst + 1;
    lastPresenceReply[sender] = now;
    if (connection) connection->send(ownPresence(UserStatus::IDLE, /*response=*/false, target.id));
  }
}

// Stops reading from the socket when the receiver has kBacklogHigh or more waiting, so the peer is
// slowed down instead of filling memory. Reading resumes only at kBacklogLow or less; the gap
// between the two bounds avoids switching on every item.
void SocketTransferController::holdWhileBacklogged() {
  if (!receiver || !connection || receiver->backlog() < kBacklogHigh) return;
  connection->holdReading(true);
  if (!backlogCheck_) {
    backlogCheck_ = new QTimer(this);
    backlogCheck_->setInterval(5);
    QObject::connect(backlogCheck_, &QTimer::timeout, this, [this] {
      // Keeps polling only while there is a receiver still above the low mark and a connection. If
      // either is gone the timer stops, and a remaining connection is released so it cannot stay
      // held forever.
      if (receiver && connection && receiver->backlog() > kBacklogLow) return;
      backlogCheck_->stop();
      if (connection) connection->holdReading(false);
    });
  }
  backlogCheck_->start();
}

// Entry point for messages from the peer, and for the held ones that listen() replays. Messages of
// an unknown type, or that fail to parse, are ignored.
void SocketTransferController::received(const Json& map) {
  if (!map.is_object()) return;
  // Handlers below may close the controller or make its owner drop it; this reference keeps it
  // valid until the method returns.
  auto self = shared_from_this();
  // Messages for somebody else, or from somebody else, are not ours to act on.
  const auto from = map.find("from");
  // A message without "from" passes; one that is not a string or names another id is dropped. The
  // same applies to "to" below.
  if (from != map.end() &&
      (!from->is_string() || json::toQString(from->get_ref<const std::string&>()) != target.id))
    return;
  const auto to = map.find("to");
  if (to != map.end() &&
      (!to->is_string() || json::toQString(to->get_ref<const std::string&>()) != localUser.id))
    return;

  // These three types need a receiver, which exists only after listen().
  const bool forReceiver = hasType(map, msg_type::kContentsSession) ||
                           hasType(map, msg_type::kContentItems) ||
                           hasType(map, msg_type::kContentsNotify);
  if (forReceiver && !receiver && holdsContentUntilListening()) {
    // Offered before the page is listening (a peer may offer right after the presence): kept
    // for listen() instead of being skipped.
    if (heldForReceiver_.size() < kMaxHeldForReceiver) heldForReceiver_.push_back(map);
    return;
  }

  if (hasType(map, msg_type::kUserPresence)) {
    const auto presence = UserPresenceMessage::fromJson(map);
    if (!presence) return;
    if (presence->fields().forceResponse) replyToForcedPresence(presence->from());
    // A presence of false is the peer's goodbye, the same message close() sends, and it closes
    // this side too.
    if (!presence->fields().presence) logFailure(close(), lcTransfer(), "close:");
  } else if (hasType(map, msg_type::kContentItemExist)) {
    if (const auto m = ContentItemExistMessage::fromJson(map)) {
      logFailure(fileServer.notifyExisted(m->recordId()), lcTransfer(), "notifyExisted:");
    }
  } else if (hasType(map, msg_type::kContentsSession)) {
    auto m = ContentsSessionMessage::fromJson(map);
    if (!m || !m->message()) return;
    // The session takes the sender's id and announced count, so the items that follow can refer to
    // it.
    auto session = std::make_shared<TransferSession>(m->message()->sid, TransferType::receive(),
                                                     static_cast<int>(m->message()->count));
    transferDidGenerateSession(session);
    if (receiver) receiver->receiveSession(session);
    fileServer.start();
  } else if (hasType(map, msg_type::kContentItems)) {
    const auto m = ContentItemsMessage::fromJson(map);
    if (m && receiver) receiver->receiveContentItems(weak_from_this(), *m);
    // Checked after the items were handed over, so the backlog already includes them.
    holdWhileBacklogged();
  } else if (hasType(map, msg_type::kContentsNotify)) {
    const auto m = ContentNotifyMessage::fromJson(map);
    if (m && receiver) receiver->receiveContentNotify(weak_from_this(), *m);
  } else if (hasType(map, msg_type::kCancelSharedRecords)) {
    const auto m = CancelSharedItemsMessage::fromJson(map);
    if (!m) return;
    // The id is offered to both directions, the receiver and the file server, whichever of them
    // holds the record.
    for (const QString& id : m->recordIds()) {
      if (receiver) receiver->cancel(id);
      logFailure(fileServer.cancel(id), lcTransfer(), "cancel:");
    }
  } else if (hasType(map, msg_type::kCancelSharedItem)) {
    const auto m = CancelSharedItemMessage::fromJson(map);
    if (!m) return;
    if (receiver) receiver->cancel(m->recordId());
    logFailure(fileServer.cancel(m->recordId()), lcTransfer(), "cancel:");
  } else if (hasType(map, msg_type::kContentItemError)) {
    const auto m = ContentItemErrorMessage::fromJson(map);
    if (!m) return;
    if (receiver) receiver->receiveErrorMessage(*m);
    fileServer.receiveErrorMessage(*m);
  }
}

// Registers the records as a session and announces them; the peer then fetches the files from the
// file server. Returns null without a connection, a target id or records, and also when the
// connection closes during registration.
QCoro::Task<std::shared_ptr<TransferSession>> SocketTransferController::send(
    std::vector<std::shared_ptr<TransferRecord>> records) {
  auto self = shared_from_this();
  using SessionPtr = std::shared_ptr<TransferSession>;
  if (!connection || target.id.isEmpty() || records.empty()) co_return SessionPtr();
  auto session = std::make_shared<TransferSession>(utils::uuid(), TransferType::send(),
                                                   static_cast<int>(records.size()), records);
  transferDidGenerateSession(session);
  // The listener is taken from the first record and stands for all of them. It learns of the
  // session before its records.
  if (auto listener =
          std::dynamic_pointer_cast<TransferSessionListener>(records.front()->listener.lock())) {
    listener->transferSession(session);
    for (const auto& record : records) listener->transferRecord(session, record);
  }
  // Stored before the wait below, so a disconnect during registration still fails or cancels this
  // session.
  sentSessions_.push_back(session);
  // Has to finish before anything is announced, since the peer may ask for a file as soon as it
  // hears of it.
  co_await fileServer.registerTransferSession(session, target.name);
  // The wait gave close() or the peer a chance to end the connection, so the check made at the top
  // no longer holds.
  if (!connection || connection->isClosed()) {
    TransferErrorStatistics::event(
        TransferError::sendMsgState(QStringLiteral("connection closed")));
    co_return SessionPtr();
  }

  ContentsSessionMessage announcement(static_cast<std::int64_t>(records.size()), localUser.id,
                                      session->sid, target.id);
  connection->sendPacket(announcement);

  std::vector<ContentItem> items;
  // Sends the collected batch, if there is one. The clear() after the move puts the vector into a
  // known empty state for the next batch.
  const auto flushItems = [&] {
    if (items.empty()) return;
    connection->send(ContentItemsMessage(localUser.id, target.id, std::move(items)));
    items.clear();
  };
  for (const auto& record : records) {
    // Collections go out at once in a message of their own while plain items wait for their batch.
    // For item A, collection C, item B the peer gets C first and then A and B together.
    if (record->isCollection() && record->child) {
      ContentNotifyMessage notify;
      notify.basic().newPacket(localUser.id, text(msg_type::kContentsNotify), target.id);
      notify.collection().records = {ContentCollectionRecord::fromRecord(
          record->id, session->sid,
          record->child ? std::optional<ContentCollectionChild>(*record->child) : std::nullopt)};
      connection->sendPacket(notify);
      continue;
    }
    if (!record->announcedAsItem()) continue;  // a folder without a description
    items.push_back(record->createContentItem(localUser.name, session->sid));
    if (items.size() == kItemsPerMessage) flushItems();
  }
  // Sends the last batch, which has fewer than kItemsPerMessage items; nothing is sent if the
  // batch is empty.
  flushItems();
  co_return session;
}

// Looks for the record among the files being sent first, then among those being received. The
// share type tells the peer which it was. If neither side knows the id, the peer is not told
// anything.
QCoro::Task<void> SocketTransferController::cancel(std::shared_ptr<TransferRecord> record) {
  auto self = shared_from_this();
  ShareType shareType = ShareType_SEND;
  if (!co_await fileServer.cancel(record->id)) {
    if (!receiver || !receiver->cancel(record->id)) co_return;
    shareType = ShareType_RECEIVE;
  }
  if (connection) {
    connection->send(CancelSharedItemsMessage(localUser.id, target.id, QStringList{record->id},
                                              shareType, 0, 0));
  }
}

// Tells the sender that this side already has the item; its counterpart is the kContentItemExist
// branch of received(), which calls notifyExisted() on the file server.
QCoro::Task<void> SocketTransferController::sendExistMessage(
    std::shared_ptr<TransferRecord> record) {
  if (!connection) co_return;
  connection->send(ContentItemExistMessage(localUser.id, target.id, record->child != nullptr,
                                           record->metadataid, record->id, record->type));
}

QCoro::Task<void> SocketTransferController::sendErrorMessage(QString recordId) {
  if (!connection || target.id.isEmpty()) co_return;
  // Addressed by user ids like every other message: a peer that filters by id keeps it.
  connection->send(ContentItemErrorMessage(localUser.id, target.id, recordId, ShareType_SEND, 7));
}

// Says goodbye, closes the connection and releases the file server, in that order. `self` keeps
// the controller alive across the waits.
QCoro::Task<void> SocketTransferController::close() {
  auto self = shared_from_this();
  // A second caller, such as the peer's goodbye arriving while the user closes, does not repeat
  // the work but waits until the first call has finished.
  if (closing_) {
    co_await closed_;
    co_return;
  }
  closing_ = true;
  if (connection && !connection->isClosed()) {
    auto ack = connection->send(UserAckMessage(localUser.id, target.id));
    // Completes once the bytes reached the kernel, or at once if the connection closed meanwhile,
    // so a lost peer cannot block closing here.
    co_await ack;
    UserPresenceMessage offline = ownPresence(UserStatus::IDLE, /*response=*/true, target.id);
    offline.fields().presence = false;
    // Checked again because the member may have changed during the wait.
    if (connection) {
      auto written = connection->send(offline);
      co_await written;
    }
  }
  // The pause is made even when there was no open connection to say goodbye on.
  co_await sleep(timings_.closeDelay);
  if (connection) {
    connection->close();
    connection.reset();
  }
  // The connection's own report would be lost with it; sends still running are cancelled
  // before their sessions are forgotten.
  onDisconnect(/*lost=*/false);
  releaseFileServer();
  closed_.complete();
}

PeerTransferController::PeerTransferController(TransferConfig config, Peer localUser,
                                               bool ignoreExisting, ControllerTimings timings)
    : SocketTransferController(std::move(config), std::move(localUser), timings),
      ignoreExisting(ignoreExisting) {}

// Creates the receiver and makes this controller's send history the one used by the shared file
// server. Needs `target` to be filled in, because the receiver's address, port and peer id come
// from it.
void PeerTransferController::listen(std::weak_ptr<TransferSessionListener> dataSource) {
  ownHistory_ = config.sendHistory;
  fileServer.history = ownHistory_;
  fileServer.readerProvider = [](auto, auto) { return std::make_unique<FileTransferDataReader>(); };
  const QString address =
      target.address.isEmpty() ? remoteAddress() : target.address.section(QLatin1Char('#'), 0, 0);
  Receiver::Options options;
  options.authority = address + QLatin1Char(':') + target.httpPort;
  options.config = config;
  // Captures only the factory, so the provider does not keep the controller alive.
  options.writerProvider = [factory = config.documentFactory](
                               std::shared_ptr<TransferRecord> record,
                               std::shared_ptr<TransferRecordTask> task) {
    // Just the last path component names the temporary file: "photos/2024/a.jpg" gives "a.jpg",
    // and a name without a slash stays whole.
    const QString source = task ? task->relativePath : record->fullName();
    return temporaryWriter(factory, source.section(QLatin1Char('/'), -1));
  };
  options.history = config.receiveHistory;
  options.dataSource = std::move(dataSource);
  options.nickname = target.name;
  options.ignoreExisting = ignoreExisting;
  options.peerId = target.id;
  if (auto factory = config.documentFactory) {
    options.partialFolder = [factory] { return factory->tempFolder(); };
  }
  // Only another Zelvo PC serves digests; a phone's requests stay as they are.
  options.checkDigests = config.checkDigests && target.deviceModel == QLatin1String(kPcDeviceModel);
  receiver = Receiver::create(std::move(options));
  // Replayed only now that `receiver` is set; earlier, received() would have put the messages back
  // on hold. They go through the same checks as fresh ones, in their order of arrival.
  const std::vector<Json> held = std::move(heldForReceiver_);
  heldForReceiver_.clear();
  for (const Json& map : held) received(map);
}

// Opens a connection to the peer and returns whether a controller was attached to it. The
// connecting task calls fromSocket() with a connected socket.
QCoro::Task<bool> PeerTransferController::connect(QString host, OneShot<void> cancelSignal,
                                                  QString localAddress, quint16 port) {
  auto self = std::static_pointer_cast<PeerTransferController>(shared_from_this());
  notifyState(ConnectionState::connecting, target.id);
  // Taken before the port is read below, since that port is announced to the peer for its
  // downloads. A failed attempt gives the hold back.
  if (!serverHold_) serverHold_ = fileServer.hold();
  const QString httpPort = QString::number(fileServer.port());
  auto attempt = SocketConnectingTask::single(
      cancelSignal,
      [self, cancelSignal, httpPort](QTcpSocket* socket) {
        return fromSocket(self, socket, cancelSignal, httpPort);
      },
      host, localAddress, port, timings_.connection);
  const TransferControllerHandle controller = co_await attempt->result;
  if (controller) {
    notifyState(ConnectionState::connected, target.id);
    co_return true;
  }
  serverHold_.reset();
  notifyState(ConnectionState::notConnected, target.id);
  co_return false;
}

// Makes a connection of the socket, sends our presence and waits up to targetLimit for the peer's.
// Returns the controller after attaching it, or null after closing the connection.
QCoro::Task<TransferControllerHandle> PeerTransferController::fromSocket(
    std::shared_ptr<PeerTransferController> self, QTcpSocket* socket, OneShot<void> cancelSignal,
    QString httpPort) {
  auto connection =
      std::make_shared<RawSocketClientConnectionImpl>(socket, self->timings_.connection);
  // Without this the socket's events are not handled and the wait for the first message would run
  // to its limit.
  connection->_listenSocketEvent();

  // This PC speaks first on connections it opens.
  Peer::PresenceOptions options;
  options.features = controlConnectionFeatures();
  options.httpPort = httpPort;
  options.status = UserStatus::SEND;
  connection->send(self->localUser.presenceMessage(options));

  // An empty outer optional means the limit passed; an empty inner one means the connection ended
  // without a message.
  const std::optional<std::optional<Json>> answered =
      co_await connection->firstMessageOrEnd().wait(self->timings_.targetLimit);
  const std::optional<Json> first = answered ? *answered : std::nullopt;
  std::optional<Peer> peer;
  if (!answered) {
    TransferErrorStatistics::event(TransferError::waitTargetTimeout());
  } else if (!first) {
    qCInfo(lcTransfer) << "the peer closed the connection before its presence";
  } else if (hasType(*first, msg_type::kUserPresence)) {
    if (const auto presence = UserPresenceMessage::fromJson(*first)) {
      peer = Peer::fromMessage(*presence);
    } else {
      TransferErrorStatistics::event(TransferError::firstPacketNotUserPresence());
    }
  } else if (hasType(*first, msg_type::kUserKicked)) {
    // The peer refused us. The same signal was given to the connecting task, so completing it
    // cancels the attempt as a whole, not just this socket.
    cancelSignal.complete();
    TransferErrorStatistics::event(TransferError::firstPacketUserKicked());
  } else {
    TransferErrorStatistics::event(TransferError::firstPacketNotUserPresence());
  }
  if (!peer) {
    qCInfo(lcTransfer).noquote() << QStringLiteral("waiting for the answer timed out");
    connection->close();
    co_return TransferControllerHandle();
  }
  // Replaces `target` with the identity the peer announced, which may differ from what was known
  // before connecting.
  self->attach(connection, *peer);
  co_return self;
}

}  // namespace zelvo
