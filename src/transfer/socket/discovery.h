#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "transfer/message/user_presence_message.h"
#include "transfer/socket/network_interfaces.h"

namespace zelvo {

// Receives every presence that discovery reads, with the local address it arrived on.
class DiscoveryDelegate {
 public:
  virtual ~DiscoveryDelegate() = default;
  virtual void onDiscovered(const UserPresenceMessage& message,
                            const QHostAddress& localAddress) = 0;
};

// LAN discovery: bare JSON presence datagrams on UDP port 55526.
//
// One IPv4 socket bound to the wildcard address receives the datagrams of every listed
// interface; each datagram is attributed to the local address of the interface it came in on
// (its IP_PKTINFO interface index), and datagrams from interfaces that are not listed (loopback)
// or sent by ourselves are dropped. Every datagram we send leaves through one listed interface
// with one listed address as its source, and carries that address as "ip": one presence per local
// address, answers from the address that the phone can reach.
//
// - A presence with "ip" listing several addresses joined by "#" is delivered with the datagram's
//   source address when it is among them, else with the first; a forced presence is answered
//   ("RECEIVE") to that resolved address.
// - Bytes that are not JSON record "error-discoveryStart"; JSON that is not a presence is dropped.
//   Neither stops discovery; nor does a failed send ("error-discoverSend").
// - Delegates are not owned; one must remove itself before it dies. A delegate may stop the
//   service from its callback.
// - Single event thread.
class Discovery : public QObject {
  Q_OBJECT

 public:
  // The PC's presence for a local address and a "to" value, or nullopt when it cannot be built.
  using PresenceBuilder = std::function<QCoro::Task<std::optional<UserPresenceMessage>>(
      QHostAddress localAddress, QString to)>;

  static constexpr quint16 kPort = 55526;
  static constexpr char kBroadcastAddress[] = "255.255.255.255";

  explicit Discovery(InterfaceLister lister = NetworkInterfaces::system, quint16 port = kPort);
  ~Discovery() override;

  // The one the composition root made.
  static Discovery& shared();
  // Replaces the shared instance (stopping the previous one); nullptr drops a test's (its next
  // use makes a fresh default one). For tests.
  static void resetShared(std::unique_ptr<Discovery> replacement = nullptr);

  // Binds and starts receiving; keeps the builder when at least one address is served. A running
  // service is restarted. Returns whether anything is served.
  bool startService(PresenceBuilder presenceBuilder);
  // Sends the PC's presence ("SEND", forced response) from every served address to
  // 255.255.255.255. The datagrams leave once their presences are built.
  void broadcast();
  void stopService();

  void addDelegate(DiscoveryDelegate* delegate);
  void removeDelegate(DiscoveryDelegate* delegate);

  bool isRunning() const { return socket_ != nullptr; }
  // The local addresses being served, in listing order.
  QList<QHostAddress> localAddresses() const;

  // The "#" rule: the source address when it is one of the listed pieces, else the first piece.
  static QString resolveAddress(const QString& ip, const QHostAddress& source);

 private:
  struct Endpoint {
    QHostAddress address;
    QHostAddress netmask;
    int interfaceIndex = 0;
  };

  void readPending();
  void handleDatagram(const QByteArray& bytes, const QHostAddress& source, const Endpoint& local);
  const Endpoint* endpointFor(int interfaceIndex, const QHostAddress& source) const;
  bool isOwnAddress(const QHostAddress& address) const;
  // Builds and sends one presence; see the class comment.
  static QCoro::Task<void> send(QPointer<Discovery> self, std::uint64_t generation, Endpoint local,
                                QString target, UserStatus status, QString to);
  void sendDatagram(const Endpoint& local, const QHostAddress& target, const QByteArray& bytes);

  InterfaceLister lister_;
  quint16 port_;
  QUdpSocket* socket_ = nullptr;
  std::vector<Endpoint> endpoints_;
  PresenceBuilder presenceBuilder_;
  std::vector<DiscoveryDelegate*> delegates_;
  // Changes on every start and stop: sends that were waiting for their presence see it.
  std::uint64_t generation_ = 0;
};

}  // namespace zelvo
