#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "common/json.h"
#include "transfer/message/list_reader.h"
#include "transfer/message/user_presence_message.h"

namespace zelvo::test {

class PeerNamespace;

// The phone's side of a control connection, scripted by a test: it sends framed messages,
// keep-alives or raw bytes, and collects the frames the PC sends. Everything runs on the test's
// event loop; the wait helpers spin it.
class FakePhone : public QObject {
  Q_OBJECT

 public:
  // Connects to host:port, from inside `peer` when given (the socket then lives in that
  // namespace). Check waitConnected().
  static std::unique_ptr<FakePhone> connectTo(const QHostAddress& host, quint16 port,
                                              PeerNamespace* peer = nullptr);
  // Adopts a connected socket (for example one the phone's listener accepted).
  explicit FakePhone(QTcpSocket* socket);
  ~FakePhone() override;

  bool waitConnected(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool isConnected() const;

  void sendFrame(Json map);
  void sendKeepAlive();
  void sendRaw(const QByteArray& bytes);
  // A "user_presence" from the phone; fields as given.
  void sendPresence(const QString& from, const QString& to, UserPresenceFields fields = {});
  // A presence with plain values for a phone `id` at `ip`.
  static UserPresenceFields phoneFields(const QString& ip);

  // The next JSON message the PC sent, waiting for it when none is queued.
  std::optional<Json> nextMessage(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  std::size_t queuedMessages() const { return messages_.size(); }
  int keepAlivesReceived() const { return keepAlives_; }
  qint64 bytesReceived() const { return bytesReceived_; }
  // True once the reader saw a frame header it refuses (wrong length); frames stop there.
  bool readerFailed() const { return reader_.failed(); }

  // Shuts our sending side (the PC sees read-closed) while still reading.
  void halfClose();
  void close();
  // True once the PC closed the connection (or it broke).
  bool waitDisconnected(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool disconnected() const { return disconnected_; }

  // Stops reading from the socket (lets the PC's send buffer fill up) or resumes it.
  void pauseReading(bool paused);
  QTcpSocket* socket() const { return socket_; }

 private:
  void onReadyRead();

  QTcpSocket* socket_;
  ListReader reader_;
  std::deque<Json> messages_;
  int keepAlives_ = 0;
  qint64 bytesReceived_ = 0;
  bool disconnected_ = false;
  bool paused_ = false;
};

// The phone's listener on its control port, for the PC's outgoing connects.
class FakePhoneListener : public QObject {
  Q_OBJECT

 public:
  // Listens on address:port, inside `peer` when given.
  bool listen(const QHostAddress& address, quint16 port, PeerNamespace* peer = nullptr);
  std::unique_ptr<FakePhone> waitAccepted(
      std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  QTcpServer server_;
};

// The phone's discovery socket: sends presence datagrams, collects what reaches it.
class FakeDiscoveryPeer : public QObject {
  Q_OBJECT

 public:
  struct Datagram {
    QByteArray data;
    QHostAddress sender;
    quint16 senderPort = 0;
  };

  // Binds 0.0.0.0:port (inside `peer` when given) with broadcasting enabled. Datagrams sent from
  // the peer's own addresses are not collected.
  bool bind(quint16 port, PeerNamespace* peer = nullptr);
  bool sendTo(const QHostAddress& target, quint16 port, const QByteArray& bytes);

  // Waits until at least `count` datagrams have arrived in total.
  bool waitReceived(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  const std::vector<Datagram>& received() const { return received_; }
  void clear() { received_.clear(); }

 private:
  QUdpSocket socket_;
  QList<QHostAddress> ownAddresses_;
  std::vector<Datagram> received_;
};

}  // namespace zelvo::test
