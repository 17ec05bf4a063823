/*
 * Plays the phone's end of a connection for tests: a TCP peer that sends and parses framed
 * messages, a listener that turns accepted sockets into such peers, and a UDP socket that records
 * datagrams. Incoming TCP bytes go from readyRead through the reader into a queue that nextMessage
 * drains. The wait functions watch flags and queues that the signal handlers fill, so they need a
 * running event loop. When a PeerNamespace is given, the calls that create a descriptor run inside
 * it, because a socket stays in the namespace it was created in.
 */
#include "support/fake_phone.h"

#include <sys/socket.h>
#include <QNetworkDatagram>
#include <QNetworkInterface>

#include "support/await.h"
#include "support/netns.h"
#include "transfer/message/socket_message_packet.h"

namespace zelvo::test {

std::unique_ptr<FakePhone> FakePhone::connectTo(const QHostAddress& host, quint16 port,
                                                PeerNamespace* peer) {
  auto* socket = new QTcpSocket();
  // The descriptor is created here, so inside the peer's namespace when asked.
  if (peer) {
    peer->inPeer([&] { socket->connectToHost(host, port); });
  } else {
    socket->connectToHost(host, port);
  }
  return std::make_unique<FakePhone>(socket);
}

FakePhone::FakePhone(QTcpSocket* socket) : socket_(socket) {
  socket_->setParent(this);
  connect(socket_, &QIODevice::readyRead, this, &FakePhone::onReadyRead);
  connect(socket_, &QAbstractSocket::disconnected, this, [this] { disconnected_ = true; });
  // A refused connect raises an error and no disconnected signal, so errors set the flag too. A
  // timeout is left out because it does not end the connection.
  connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
    if (e != QAbstractSocket::SocketTimeoutError) disconnected_ = true;
  });
  // Bytes that reached an adopted socket before the connect above raise no new signal, so they are
  // read here.
  if (socket_->bytesAvailable() > 0) onReadyRead();
}

FakePhone::~FakePhone() {
  // Detach first: abort() may emit disconnected, and the handlers must not run on an object being
  // destroyed. The socket itself is a child and is deleted by ~QObject.
  socket_->disconnect(this);
  socket_->abort();
}

bool FakePhone::waitConnected(std::chrono::milliseconds timeout) {
  // The wait ends on success or failure, and the second state check tells which. A refused connect
  // sets disconnected_, so this returns false at once instead of using up the timeout.
  return waitUntil(
             [this] {
               return socket_->state() == QAbstractSocket::ConnectedState || disconnected_;
             },
             timeout) &&
         socket_->state() == QAbstractSocket::ConnectedState;
}

bool FakePhone::isConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void FakePhone::sendFrame(Json map) { sendRaw(SocketMessagePacket::packetData(map)); }

void FakePhone::sendKeepAlive() { sendRaw(SocketMessagePacket::packetData()); }

void FakePhone::sendRaw(const QByteArray& bytes) {
  socket_->write(bytes);
  // Hands the bytes to the kernel now instead of on the next turn of the event loop.
  socket_->flush();
}

void FakePhone::sendPresence(const QString& from, const QString& to, UserPresenceFields fields) {
  sendFrame(UserPresenceMessage(from, to, std::move(fields)).toJson());
}

UserPresenceFields FakePhone::phoneFields(const QString& ip) {
  UserPresenceFields fields;
  fields.ip = ip;
  fields.osType = QStringLiteral("android");
  fields.status = UserStatus::IDLE;
  fields.presence = true;
  fields.nickname = QStringLiteral("Test phone");
  fields.userName = QStringLiteral("Test phone");
  fields.userIcon = 3;
  fields.appId = QStringLiteral("test.app");
  fields.osVer = 33;
  fields.releaseChannel = QStringLiteral("release");
  fields.port = QStringLiteral("8080");
  fields.deviceCategory = QStringLiteral("phone");
  fields.deviceModel = QStringLiteral("Model T");
  fields.appVer = 100;
  return fields;
}

std::optional<Json> FakePhone::nextMessage(std::chrono::milliseconds timeout) {
  // The result of the wait is not needed: an empty queue afterwards means the timeout passed.
  waitUntil([this] { return !messages_.empty(); }, timeout);
  if (messages_.empty()) return std::nullopt;
  Json next = std::move(messages_.front());
  messages_.pop_front();
  return next;
}

void FakePhone::onReadyRead() {
  if (paused_) return;
  const QByteArray bytes = socket_->readAll();
  bytesReceived_ += bytes.size();
  reader_.read(bytes);
  // TCP keeps no message borders, so one read can complete several packets or none. Keep-alives
  // are only counted, and a packet that does not decode is dropped without being queued.
  while (auto packet = reader_.next()) {
    if (packet->packetType == SocketMessagePacket::kKeepAlive) {
      ++keepAlives_;
      continue;
    }
    if (auto map = packet->decode()) messages_.push_back(std::move(*map));
  }
}

void FakePhone::halfClose() {
  // shutdown() works on the descriptor behind Qt's back, so data still in Qt's write buffer has to
  // go out first.
  socket_->flush();
  ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
}

void FakePhone::close() { socket_->abort(); }

bool FakePhone::waitDisconnected(std::chrono::milliseconds timeout) {
  return waitUntil([this] { return disconnected_; }, timeout);
}

void FakePhone::pauseReading(bool paused) {
  paused_ = paused;
  // A small receive buffer lets the PC's side fill up quickly while we do not read.
  socket_->setReadBufferSize(paused ? 1 : 0);
  // Signals that came while paused were ignored and may not repeat for bytes already waiting, so
  // resuming reads them directly.
  if (!paused) onReadyRead();
}

bool FakePhoneListener::listen(const QHostAddress& address, quint16 port, PeerNamespace* peer) {
  if (peer) return peer->inPeer([&] { return server_.listen(address, port); });
  return server_.listen(address, port);
}

std::unique_ptr<FakePhone> FakePhoneListener::waitAccepted(std::chrono::milliseconds timeout) {
  waitUntil([this] { return server_.hasPendingConnections(); }, timeout);
  QTcpSocket* socket = server_.nextPendingConnection();
  if (!socket) return nullptr;
  // The server is the parent of its pending sockets. Releasing this one lets the phone outlive the
  // listener; the FakePhone constructor then becomes its parent.
  socket->setParent(nullptr);
  return std::make_unique<FakePhone>(socket);
}

bool FakeDiscoveryPeer::bind(quint16 port, PeerNamespace* peer) {
  auto doBind = [&] {
    return socket_.bind(QHostAddress::AnyIPv4, port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
  };
  const bool bound = peer ? peer->inPeer(doBind) : doBind();
  if (!bound) return false;
  // Our own broadcasts come back to us; a phone does not count them as received.
  ownAddresses_ = peer ? peer->inPeer([] { return QNetworkInterface::allAddresses(); })
                       : QNetworkInterface::allAddresses();
  connect(&socket_, &QUdpSocket::readyRead, this, [this] {
    // Reads until nothing is pending, since readyRead is not emitted again for datagrams left
    // unread.
    while (socket_.hasPendingDatagrams()) {
      const QNetworkDatagram datagram = socket_.receiveDatagram();
      if (!datagram.isValid()) break;
      // Only the address is compared, not the port, so datagrams from other sockets on the same
      // host are dropped as well.
      if (ownAddresses_.contains(datagram.senderAddress())) continue;
      received_.push_back(Datagram{datagram.data(), datagram.senderAddress(),
                                   static_cast<quint16>(datagram.senderPort())});
    }
  });
  return true;
}

bool FakeDiscoveryPeer::sendTo(const QHostAddress& target, quint16 port, const QByteArray& bytes) {
  return socket_.writeDatagram(bytes, target, port) == bytes.size();
}

bool FakeDiscoveryPeer::waitReceived(std::size_t count, std::chrono::milliseconds timeout) {
  // The count covers what is held since the last clear(): with 2 already received, waiting for one
  // more means passing 3.
  return waitUntil([&] { return received_.size() >= count; }, timeout);
}

}  // namespace zelvo::test
