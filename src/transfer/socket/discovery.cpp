/*
 * Announces this device on each served IPv4 network over one shared UDP socket and reports the
 * presences it hears to the delegates. startService collects the endpoints and opens the socket;
 * broadcast then sends one asking presence per endpoint. Incoming datagrams go from readPending,
 * which picks the endpoint they arrived on, to handleDatagram, which answers if asked and calls
 * the delegates. Both directions of sending run through the coroutine send, which may wait for the
 * presence builder. generation_ changes on each start and stop, so work begun under an earlier run
 * recognises that it is stale.
 */
#include "transfer/socket/discovery.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>

#include "base/logging.h"
#include "base/shared_instance.h"
#include "common/json.h"
#include "transfer/transfer_error.h"

namespace zelvo {

namespace {

bool sameSubnet(const QHostAddress& a, const QHostAddress& b, const QHostAddress& netmask) {
  const quint32 mask = netmask.toIPv4Address();
  return (a.toIPv4Address() & mask) == (b.toIPv4Address() & mask);
}

}  // namespace

// Opens nothing yet. A null lister is accepted; startService then finds no endpoint and returns
// false.
Discovery::Discovery(InterfaceLister lister, quint16 port)
    : lister_(std::move(lister)), port_(port) {}

Discovery::~Discovery() { stopService(); }

Discovery& Discovery::shared() { return SharedInstance<Discovery>::get(); }

void Discovery::resetShared(std::unique_ptr<Discovery> replacement) {
  if (Discovery* previous = SharedInstance<Discovery>::find()) previous->stopService();
  if (replacement)
    SharedInstance<Discovery>::replaceForTesting(std::move(replacement));
  else
    SharedInstance<Discovery>::dropForTesting();
}

// Calling it while running is a restart with a fresh list of addresses. After false the service is
// fully stopped: no endpoints, no socket and no builder, so broadcast does nothing.
bool Discovery::startService(PresenceBuilder presenceBuilder) {
  stopService();
  ++generation_;
  const QList<LocalAddress> listed = lister_ ? lister_() : QList<LocalAddress>{};
  for (const LocalAddress& local : listed) {
    // The presence "ip" and the broadcast address are IPv4.
    if (local.address.protocol() != QAbstractSocket::IPv4Protocol ||
        !NetworkInterfaces::isServable(local.address)) {
      continue;
    }
    qCInfo(lcDiscovery).noquote() << "Discovery bind address = " + local.address.toString() +
                                         " interface = " + local.interfaceName +
                                         " port = " + QString::number(port_);
    endpoints_.push_back(Endpoint{local.address, local.netmask, local.interfaceIndex});
  }
  if (endpoints_.empty()) {
    qCInfo(lcDiscovery) << "Discovery: no IPv4 address to serve";
    return false;
  }

  // One socket on the wildcard address serves all endpoints, because on Linux a socket bound to a
  // single unicast address does not receive broadcasts. The price is that readPending must work
  // out the arrival endpoint for itself.
  auto* socket = new QUdpSocket(this);
  if (!socket->bind(QHostAddress::AnyIPv4, port_,
                    QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
    qCWarning(lcDiscovery).noquote() << "Discovery bind failure: " + socket->errorString();
    socket->deleteLater();
    endpoints_.clear();
    return false;
  }
  const int fd = static_cast<int>(socket->socketDescriptor());
  const int on = 1;
  // Broadcasts out; the arrival interface of every datagram in.
  if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
      ::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0) {
    // Not fatal: the service still starts, and failing sends are reported one by one in
    // sendDatagram.
    qCWarning(lcDiscovery).noquote()
        << "Discovery socket options: " + QString::fromLocal8Bit(std::strerror(errno));
  }
  connect(socket, &QUdpSocket::readyRead, this, &Discovery::readPending);
  connect(socket, &QAbstractSocket::errorOccurred, this, [socket] {
    // A failed send or a stray ICMP report; discovery goes on.
    qCInfo(lcDiscovery).noquote() << "Discovery socket error: " + socket->errorString();
  });
  socket_ = socket;
  presenceBuilder_ = std::move(presenceBuilder);
  return true;
}

void Discovery::stopService() {
  // Sends still waiting for their builder compare this number when they resume and give up. For
  // example, a send begun at 4 finds 6 after a restart, since startService stops first (5) and
  // then counts once more.
  ++generation_;
  if (socket_) {
    socket_->disconnect(this);
    socket_->close();
    // Never deleted at once: a delegate may stop us from inside the socket's own signal.
    socket_->deleteLater();
    socket_ = nullptr;
  }
  endpoints_.clear();
  presenceBuilder_ = nullptr;
}

// Null and repeated delegates are ignored, so each is called once per message. The pointer is not
// owned: a delegate must be removed before it is destroyed.
void Discovery::addDelegate(DiscoveryDelegate* delegate) {
  if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) {
    delegates_.push_back(delegate);
  }
}

void Discovery::removeDelegate(DiscoveryDelegate* delegate) { std::erase(delegates_, delegate); }

QList<QHostAddress> Discovery::localAddresses() const {
  QList<QHostAddress> out;
  for (const Endpoint& endpoint : endpoints_) out << endpoint.address;
  return out;
}

void Discovery::broadcast() {
  if (!socket_ || !presenceBuilder_) return;
  for (const Endpoint& endpoint : endpoints_) {
    // The task is not awaited. The endpoint is passed by value, so a send that waits keeps its own
    // copy even if stopService clears the list.
    send(this, generation_, endpoint, QString::fromLatin1(kBroadcastAddress), UserStatus::SEND,
         QString());
  }
}

// A peer may announce several addresses joined by '#'. For "A#B" the result is B when the datagram
// came from B, and A when it came from an address not listed; "#" alone gives an empty string.
// Text without '#' is returned as it is, even if it differs from the source.
QString Discovery::resolveAddress(const QString& ip, const QHostAddress& source) {
  if (!ip.contains(QLatin1Char('#'))) return ip;
  const QStringList pieces = ip.split(QLatin1Char('#'), Qt::SkipEmptyParts);
  QString sourceText = source.toString();
  if (pieces.contains(sourceText)) return sourceText;
  return pieces.isEmpty() ? QString() : pieces.first();
}

bool Discovery::isOwnAddress(const QHostAddress& address) const {
  return std::any_of(endpoints_.begin(), endpoints_.end(),
                     [&](const Endpoint& endpoint) { return endpoint.address == address; });
}

// Say interface 3 has endpoints A and B on different subnets. A source in B's subnet gives B, and
// one in neither gives A, the first on that interface; with index 0 the latter gives nullptr. The
// pointer leads into endpoints_ and is valid only until the service starts or stops.
const Discovery::Endpoint* Discovery::endpointFor(int interfaceIndex,
                                                  const QHostAddress& source) const {
  const Endpoint* first = nullptr;
  for (const Endpoint& endpoint : endpoints_) {
    if (interfaceIndex != 0 && endpoint.interfaceIndex != interfaceIndex) continue;
    if (sameSubnet(endpoint.address, source, endpoint.netmask)) return &endpoint;
    if (!first) first = &endpoint;
  }
  // Without an interface index only the subnet can tell.
  return interfaceIndex != 0 ? first : nullptr;
}

void Discovery::readPending() {
  // A delegate called from this loop may stop or restart the service. The generation check then
  // ends the loop, even though the old socket object lives on until its deferred deletion.
  const std::uint64_t generation = generation_;
  const QPointer<QUdpSocket> socket = socket_;
  while (socket && generation == generation_ && socket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket->receiveDatagram();
    if (!datagram.isValid()) break;
    QHostAddress source = datagram.senderAddress();
    // An IPv4-mapped IPv6 sender is turned into plain IPv4, since the endpoints are IPv4 and
    // resolveAddress compares addresses as text.
    if (source.protocol() == QAbstractSocket::IPv6Protocol) {
      bool mapped = false;
      const quint32 v4 = source.toIPv4Address(&mapped);
      if (mapped) source = QHostAddress(v4);
    }
    // Our own broadcasts come back to us; answering them would only talk to ourselves.
    if (isOwnAddress(source)) continue;
    const Endpoint* endpoint = endpointFor(static_cast<int>(datagram.interfaceIndex()), source);
    if (!endpoint) continue;
    // Copied because a delegate that stops the service clears endpoints_ while handleDatagram is
    // still using the endpoint.
    const Endpoint local = *endpoint;
    handleDatagram(datagram.data(), source, local);
  }
}

void Discovery::handleDatagram(const QByteArray& bytes, const QHostAddress& source,
                               const Endpoint& local) {
  const std::optional<Json> value =
      json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!value) {
    const QString error = QStringLiteral("invalid JSON datagram of %1 bytes from %2")
                              .arg(bytes.size())
                              .arg(source.toString());
    TransferErrorStatistics::event(TransferError::discoveryStart(error));
    qCWarning(lcDiscovery).noquote() << "Discovery Receive:"
                                     << "Exception: " + error;
    return;
  }
  std::optional<UserPresenceMessage> message;
  if (value->is_object()) message = UserPresenceMessage::fromJson(*value);
  if (!message) {
    qCDebug(lcDiscovery).noquote() << "Discovery Receive: not a presence from " + source.toString();
    return;
  }
  // Done before the reply and the delegates, so both see a single address. The reply goes to this
  // announced address, not necessarily to the datagram's sender.
  message->fields().ip = resolveAddress(message->fields().ip, source);
  qCDebug(lcDiscovery).noquote() << "Discovery Receive: " + json::toQString(json::dump(*value));
  // The answer goes out with status RECEIVE, for which send clears forceResponse, so it asks for
  // no answer in turn and the exchange ends after one round.
  if (message->fields().forceResponse) {
    send(this, generation_, local, message->fields().ip, UserStatus::RECEIVE, message->from());
  }
  // Iterating a copy lets a delegate add or remove others during the call; one added now first
  // hears the next message.
  const std::vector<DiscoveryDelegate*> delegates = delegates_;
  for (DiscoveryDelegate* delegate : delegates) {
    // One that removed itself meanwhile is no longer called.
    if (std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) continue;
    delegate->onDiscovered(*message, local.address);
  }
}

QCoro::Task<void> Discovery::send(QPointer<Discovery> self, std::uint64_t generation,
                                  Endpoint local, QString target, UserStatus status, QString to) {
  // Callers drop the task, so an exception from the builder has to be caught and logged here.
  try {
    QHostAddress destination;
    if (!self || !destination.setAddress(target) ||
        destination.protocol() != QAbstractSocket::IPv4Protocol) {
      co_return;
    }
    if (!self->presenceBuilder_) co_return;
    if (local.address.isNull() || local.address == QHostAddress(QHostAddress::AnyIPv4)) co_return;
    // Kept in this frame: the builder's captures must outlive its coroutine.
    const PresenceBuilder builder = self->presenceBuilder_;
    std::optional<UserPresenceMessage> message = co_await builder(local.address, to);
    // During the wait the object may have been destroyed, stopped or restarted. A live socket
    // alone proves nothing, as it may belong to a newer run.
    if (!self || self->generation_ != generation || !self->socket_) co_return;
    if (!message) {
      qCInfo(lcDiscovery).noquote() << "Discovery: no presence for " + local.address.toString();
      co_return;
    }
    message->fields().status = status;
    message->fields().forceResponse = status == UserStatus::SEND;
    const std::string text = json::dump(message->toJson());
    self->sendDatagram(local, destination,
                       QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  } catch (const std::exception& e) {
    qCWarning(lcDiscovery) << "Discovery send failed:" << e.what();
  } catch (...) {
    qCWarning(lcDiscovery) << "Discovery send failed";
  }
}

// Needs an open socket, which send has just checked. Peers are expected on the same port this side
// listens on.
void Discovery::sendDatagram(const Endpoint& local, const QHostAddress& target,
                             const QByteArray& bytes) {
  sockaddr_in destination{};
  destination.sin_family = AF_INET;
  destination.sin_port = htons(port_);
  destination.sin_addr.s_addr = htonl(target.toIPv4Address());

  iovec iov{const_cast<char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
  // Aligned because the buffer is accessed as a cmsghdr. CMSG_SPACE counts the trailing padding,
  // while the header's own cmsg_len below uses CMSG_LEN, which does not.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
  msghdr header{};
  header.msg_name = &destination;
  header.msg_namelen = sizeof destination;
  header.msg_iov = &iov;
  header.msg_iovlen = 1;
  header.msg_control = control;
  header.msg_controllen = sizeof control;
  // The interface to leave by and the source address: Qt's own datagram sender sets only the
  // former, and a broadcast must carry the address it announces.
  cmsghdr* cmsg = CMSG_FIRSTHDR(&header);
  cmsg->cmsg_level = IPPROTO_IP;
  cmsg->cmsg_type = IP_PKTINFO;
  cmsg->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
  in_pktinfo info{};
  info.ipi_ifindex = local.interfaceIndex;
  info.ipi_spec_dst.s_addr = htonl(local.address.toIPv4Address());
  std::memcpy(CMSG_DATA(cmsg), &info, sizeof info);

  const int fd = static_cast<int>(socket_->socketDescriptor());
  // MSG_DONTWAIT keeps a full send buffer from blocking the thread: the datagram is then reported
  // as failed and not retried.
  if (::sendmsg(fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL) < 0) {
    // Saved at once, since the calls that follow may overwrite errno.
    const int code = errno;
    const QString text = QString::fromLocal8Bit(std::strerror(code));
    qCWarning(lcDiscovery).noquote() << "Discovery send to " + target.toString() + " from " +
                                            local.address.toString() + " failed: " + text;
    TransferErrorStatistics::event(TransferError::discoverySend(text, code));
    return;
  }
  qCDebug(lcDiscovery).noquote() << "Discovery send to " + target.toString() + " from " +
                                        local.address.toString() + ": " + QString::fromUtf8(bytes);
}

}  // namespace zelvo
