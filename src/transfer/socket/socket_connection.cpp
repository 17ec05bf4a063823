#include "transfer/socket/socket_connection.h"

#include <QDateTime>
#include <algorithm>
#include <exception>

#include "base/logging.h"
#include "common/utils.h"
#include "transfer/message/message.h"
#include "transfer/message/packet_entity.h"
#include "transfer/message/socket_message_packet.h"
#include "transfer/transfer_error.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace zelvo {

namespace {
QString jsonText(const std::optional<Json>& map) {
  return map ? json::toQString(json::dump(*map)) : QStringLiteral("null");
}

// Acknowledges what was just read at once. Once we have sent something, the kernel holds its
// acknowledgements back for up to 40 ms to ride on our next bytes; a peer whose socket waits for
// them before sending a small frame (Nagle's rule, the default on phones) then sends an
// announcement's second frame 40 ms late. The kernel forgets the setting, so it is made per read.
void acknowledgeNow(QTcpSocket* socket) {
  const qintptr fd = socket->socketDescriptor();
  if (fd < 0) return;
  const int on = 1;
  ::setsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}
}  // namespace

SocketConnection::SocketConnection(QTcpSocket* socket, ConnectionTimings timings)
    : socket_(socket), timings_(timings), reader_(std::make_unique<ListReader>()) {
  Q_ASSERT(socket);
  socket->setParent(this);
}

SocketConnection::~SocketConnection() {
  lifetime_.reset();
  completeWrites(true);
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket->disconnect(this);
  socket->setParent(nullptr);
  // Never delete the socket here: we may be inside one of its own signals.
  if (socket->state() == QAbstractSocket::ClosingState) {
    // Let it finish flushing, within the linger time.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(timings_.closeLinger, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

void SocketConnection::_listenSocketEvent() {
  if (listening_ || closed_ || !socket_) return;
  listening_ = true;
  alive_ = true;
  // Silence is counted from the moment we start listening, not from the epoch.
  sinceLastRead_.start();
  socket_->setReadBufferSize(readingHeld_ ? kHeldReadBuffer : kReadBuffer);
  // Frames are whole messages: ours leave at once, not when the peer acknowledged the last one.
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket_, &QIODevice::readyRead, this, &SocketConnection::onReadyRead);
  connect(socket_, &QIODevice::bytesWritten, this, &SocketConnection::onBytesWritten);
  connect(socket_, &QAbstractSocket::disconnected, this, &SocketConnection::reportDisconnect);
  connect(socket_, &QAbstractSocket::errorOccurred, this, &SocketConnection::onSocketError);
  // What arrived before we listened, and a peer that is already gone, are handled from the event
  // loop so that the creator never sees a callback inside this call.
  if (socket_->bytesAvailable() > 0) {
    QMetaObject::invokeMethod(this, &SocketConnection::onReadyRead, Qt::QueuedConnection);
  }
  if (socket_->state() != QAbstractSocket::ConnectedState) {
    QMetaObject::invokeMethod(this, &SocketConnection::reportDisconnect, Qt::QueuedConnection);
  }
}

void SocketConnection::listen(MessageCallback onMessage, DisconnectCallback onDisconnect) {
  onMessage_ = std::move(onMessage);
  onDisconnect_ = std::move(onDisconnect);
  startHeartbeat(closeSignal_);
  if (!unclaimed_.empty()) {
    // From the event loop: the new owner is still setting itself up inside this call.
    const std::weak_ptr<int> guard = lifetime_;
    QTimer::singleShot(0, this, [this, guard] {
      if (!guard.expired()) deliverUnclaimed();
    });
  }
}

void SocketConnection::deliverUnclaimed() {
  const std::weak_ptr<int> guard = lifetime_;
  while (!unclaimed_.empty() && onMessage_) {
    const Json map = std::move(unclaimed_.front());
    unclaimed_.pop_front();
    const MessageCallback callback = onMessage_;
    callback(map);
    if (guard.expired()) return;
  }
}

void SocketConnection::holdReading(bool held) {
  if (held == readingHeld_) return;
  readingHeld_ = held;
  if (socket_) socket_->setReadBufferSize(held ? kHeldReadBuffer : kReadBuffer);
  if (held) return;
  sinceLastRead_.start();
  const std::weak_ptr<int> guard = lifetime_;
  QTimer::singleShot(0, this, [this, guard] {
    if (guard.expired() || readingHeld_) return;
    dispatchPackets();
    if (!guard.expired()) onReadyRead();
  });
}

void SocketConnection::onReadyRead() {
  if (closed_ || !socket_ || readingHeld_) return;
  const qint64 available = socket_->bytesAvailable();
  if (available <= 0) return;
  qCDebug(lcTransfer).noquote() << "data available: " << available
                                << QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
  lastReadTime_ = utils::nowMs();
  sinceLastRead_.start();
  const QByteArray bytes = socket_->read(available);
  acknowledgeNow(socket_);
  if (!readSubscribed_) return;
  reader_->read(bytes);
  if (reader_->failed()) {
    failOversizedFrame();
    return;
  }
  dispatchPackets();
}

void SocketConnection::dispatchPackets() {
  const std::weak_ptr<int> guard = lifetime_;
  while (!readingHeld_) {
    auto packet = reader_->next();
    if (!packet) break;
    if (packet->packetType == SocketMessagePacket::kKeepAlive) continue;
    const std::optional<Json> map = packet->decode();
    const bool first = map && !firstMessage_.isCompleted();
    if (first) {
      firstMessage_.complete(*map);
      firstMessageOrEnd_.complete(*map);
    }
    qCDebug(lcTransfer).noquote() << "RECV: body = " + jsonText(map);
    // Messages that follow the first one before anybody listens (a peer that speaks right after
    // its presence) are kept for the listener, in order, instead of being lost.
    if (map && !first && (!onMessage_ || !unclaimed_.empty())) {
      if (unclaimed_.size() < kMaxUnclaimed) {
        unclaimed_.push_back(*map);
      } else {
        qCWarning(lcTransfer) << "message dropped: nobody listens yet";
      }
      continue;
    }
    if (map && onMessage_) {
      const MessageCallback callback = onMessage_;
      callback(*map);
      // The callback may have closed (the reader then yields nothing) or destroyed us.
      if (guard.expired()) return;
    }
  }
}

void SocketConnection::failOversizedFrame() {
  const QString text =
      QStringLiteral("frame longer than %1 bytes announced by %2; connection closed")
          .arg(ListReader::kMaxBodyLength)
          .arg(socket_ ? socket_->peerAddress().toString() : QString());
  qCWarning(lcTransfer).noquote() << text;
  TransferErrorStatistics::event(TransferError::socketStream(text));
  close();
  reportDisconnect();
}

void SocketConnection::onSocketError(QAbstractSocket::SocketError error) {
  // The peer closing its side is the ordinary end of a connection, not a failure.
  if (error != QAbstractSocket::RemoteHostClosedError && socket_) {
    TransferErrorStatistics::event(TransferError::socketStream(socket_->errorString()));
  }
  reportDisconnect();
}

void SocketConnection::reportDisconnect() {
  firstMessageOrEnd_.complete(std::nullopt);
  if (!alive_) return;
  alive_ = false;
  // Nothing can leave any more; do not keep senders waiting.
  completeWrites(true);
  qCInfo(lcTransfer) << "SocketConnection disconnected";
  if (onDisconnect_) {
    const DisconnectCallback callback = onDisconnect_;
    callback();
  }
}

OneShot<void> SocketConnection::send(const Message& message) { return sendData(message.toJson()); }

OneShot<void> SocketConnection::sendData(Json map) {
  qCDebug(lcTransfer).noquote() << "SEND " + json::toQString(json::dump(map));
  return sendBytes(SocketMessagePacket::packetData(map));
}

OneShot<void> SocketConnection::sendPacket(PacketEntity& entity) {
  return sendData(entity.toJson());
}

OneShot<void> SocketConnection::sendBytes(QByteArray bytes) {
  OneShot<void> done;
  if (closed_ || !socket_ || socket_->state() != QAbstractSocket::ConnectedState ||
      bytes.isEmpty()) {
    done.complete();
    return done;
  }
  writeQueue_.push_back(Pending{std::move(bytes), 0, done});
  writeEnabled_ = true;
  flushWrite();
  return done;
}

void SocketConnection::flushWrite() {
  if (!writeEnabled_ || writeQueue_.empty() || closed_ || !socket_) return;
  while (!writeQueue_.empty()) {
    Pending& head = writeQueue_.front();
    const qint64 room = kWriteWindow - socket_->bytesToWrite();
    if (room <= 0) return;  // bytesWritten brings us back
    const qint64 chunk = std::min(room, head.bytes.size() - head.offset);
    const qint64 written = socket_->write(head.bytes.constData() + head.offset, chunk);
    if (written < 0) {
      // The socket refuses writes only once it is no longer connected.
      completeWrites(true);
      return;
    }
    head.offset += written;
    handedToSocket_ += written;
    if (head.offset < head.bytes.size()) return;
    inFlight_.push_back(InFlight{handedToSocket_, head.done});
    writeQueue_.pop_front();
  }
  writeEnabled_ = false;
  completeWrites(false);
}

void SocketConnection::onBytesWritten() {
  completeWrites(false);
  flushWrite();
}

void SocketConnection::completeWrites(bool all) {
  const qint64 inKernel = socket_ ? handedToSocket_ - socket_->bytesToWrite() : handedToSocket_;
  while (!inFlight_.empty() && (all || inFlight_.front().end <= inKernel)) {
    inFlight_.front().done.complete();
    inFlight_.pop_front();
  }
  if (!all) return;
  for (Pending& pending : writeQueue_) pending.done.complete();
  writeQueue_.clear();
  writeEnabled_ = false;
}

qint64 SocketConnection::queuedBytes() const {
  qint64 total = 0;
  for (const Pending& pending : writeQueue_) total += pending.bytes.size() - pending.offset;
  return total;
}

void SocketConnection::close() {
  if (closed_) return;
  closed_ = true;
  closeSignal_.complete();
  firstMessageOrEnd_.complete(std::nullopt);
  readSubscribed_ = false;
  reader_->close();
  if (heartbeatTimer_) heartbeatTimer_->stop();
  completeWrites(true);
  if (socket_) {
    socket_->disconnect(this);
    // Bytes the socket already took may still leave; the destructor bounds how long.
    socket_->disconnectFromHost();
    if (socket_->state() != QAbstractSocket::UnconnectedState) {
      QPointer<QTcpSocket> socket = socket_;
      QTimer::singleShot(timings_.closeLinger, socket_, [socket] {
        if (socket) socket->abort();
      });
    }
  }
  if (alive_) {
    QMetaObject::invokeMethod(this, &SocketConnection::reportDisconnect, Qt::QueuedConnection);
  }
}

void SocketConnection::startHeartbeat(OneShot<void> stopSignal) {
  heartbeatStop_ = std::move(stopSignal);
  if (!heartbeatTimer_) {
    heartbeatTimer_ = new QTimer(this);
    heartbeatTimer_->setSingleShot(true);
    connect(heartbeatTimer_, &QTimer::timeout, this, &SocketConnection::beat);
  }
  beat();
}

void SocketConnection::beat() {
  if (heartbeatStop_.isCompleted()) return;
  try {
    doHeartbeat();
  } catch (const std::exception& e) {
    TransferErrorStatistics::event(TransferError::heartBeat(QString::fromUtf8(e.what())));
    return;
  }
  if (heartbeatStop_.isCompleted()) return;
  heartbeatTimer_->start(timings_.heartbeatInterval);
}

void SocketConnection::doHeartbeat() {
  sendBytes(SocketMessagePacket::packetData());
  // A monotonic clock: a wall-clock jump must not look like silence.
  if (!readingHeld_ && sinceLastRead_.isValid() &&
      sinceLastRead_.elapsed() >= timings_.silenceLimit.count()) {
    qCInfo(lcTransfer).nospace() << "heartbeat: nothing received for " << sinceLastRead_.elapsed()
                                 << " ms, closing";
    close();
  }
}

}  // namespace zelvo
