#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "base/one_shot.h"
#include "common/json.h"
#include "transfer/message/list_reader.h"

namespace zelvo {

class Message;
class PacketEntity;

// The control connection's TCP port, on the PC and on phones.
inline constexpr quint16 kControlPort = 55283;

// The timers of the control connection. The defaults are the production values; tests pass
// shorter ones to run a minute of connection life in a few seconds.
struct ConnectionTimings {
  std::chrono::milliseconds heartbeatInterval{5000};
  std::chrono::milliseconds silenceLimit{20000};
  std::chrono::milliseconds connectTimeout{3000};
  // How long a closed socket may go on flushing bytes it had already taken.
  std::chrono::milliseconds closeLinger{5000};
};

class SocketConnectionBase {
 public:
  virtual ~SocketConnectionBase() = default;
};

// One TCP control connection to a phone, whichever side opened it.
//
// - Received bytes go through a ListReader; every JSON message reaches `firstMessage` (the first
//   one only) and the message callback. Keep-alive frames only refresh the silence clock.
// - Frames leave whole and in the order sent. Writes never block: at most kWriteWindow bytes wait
//   in the socket's own buffer, the rest waits in our queue for the socket to drain. The
//   completion of a send finishes when its last byte has been handed to the kernel, or at once
//   (writing nothing) when the connection is already closed.
// - The disconnect callback runs at most once: on the peer's close (half-close included), on a
//   socket failure, on a frame longer than the reader's bound, or after a local close().
// - The heartbeat (started by listen) sends a keep-alive every heartbeatInterval and closes the
//   connection at the first beat that finds silenceLimit passed without received bytes.
// - Callbacks may close or destroy the connection; it checks its own lifetime after each call.
//   Nothing is called back from inside close().
// - Single event thread. The connection owns its socket.
class SocketConnection : public QObject, public SocketConnectionBase {
  Q_OBJECT

 public:
  using MessageCallback = std::function<void(const Json&)>;
  using DisconnectCallback = std::function<void()>;

  // Bytes we let the socket buffer beyond what the kernel took.
  static constexpr qint64 kWriteWindow = 256 * 1024;

  // Takes ownership of a connected socket. Nothing is read until _listenSocketEvent().
  explicit SocketConnection(QTcpSocket* socket, ConnectionTimings timings = {});
  ~SocketConnection() override;

  // Starts handling the socket's events (bytes already buffered included). The creator calls it
  // right after construction so that the first message can arrive.
  void _listenSocketEvent();

  // Completed with the first decoded message.
  const OneShot<Json>& firstMessage() const { return firstMessage_; }
  // The first decoded message, or nothing as soon as the connection ends without one: who waits
  // for a peer's first word need not sit out its limit after the peer is gone.
  const OneShot<std::optional<Json>>& firstMessageOrEnd() const { return firstMessageOrEnd_; }
  // Completed by close(); stops the heartbeat.
  const OneShot<void>& closeSignal() const { return closeSignal_; }

  // Installs the callbacks of the controller that takes the connection and starts the heartbeat.
  void listen(MessageCallback onMessage, DisconnectCallback onDisconnect);

  OneShot<void> send(const Message& message);
  // Logs "SEND " with the JSON text and sends it as a type-1 frame.
  OneShot<void> sendData(Json map);
  OneShot<void> sendPacket(PacketEntity& entity);
  OneShot<void> sendBytes(QByteArray bytes);
  // Hands queued bytes to the socket as far as the write window allows.
  void flushWrite();

  // Completes closeSignal, stops reading and closes the socket; bytes the socket already took
  // still leave (for at most closeLinger). The disconnect report, if still due, follows from the
  // event loop. Idempotent.
  void close();

  // Heartbeat: one beat now, then one every heartbeatInterval until stopSignal completes.
  void startHeartbeat(OneShot<void> stopSignal);
  // One beat: a keep-alive frame, then the silence check.
  void doHeartbeat();

  // While held, nothing more is read from the socket: what the peer sends waits in the kernel's
  // buffers (and TCP holds the peer back) instead of in our memory. Held time is not silence.
  // Releasing delivers what waits, from the event loop.
  void holdReading(bool held);
  bool readingHeld() const { return readingHeld_; }

  bool alive() const { return alive_; }
  bool isClosed() const { return closed_; }
  // Milliseconds since the epoch of the last read; 0 before any.
  std::int64_t lastReadTime() const { return lastReadTime_; }
  QTcpSocket* socket() const { return socket_; }
  const ConnectionTimings& timings() const { return timings_; }
  // Bytes waiting in our queue, not yet handed to the socket.
  qint64 queuedBytes() const;

 private:
  struct Pending {
    QByteArray bytes;
    qint64 offset = 0;  // bytes already handed to the socket
    OneShot<void> done;
  };
  struct InFlight {
    qint64 end = 0;  // stream offset of the send's last byte
    OneShot<void> done;
  };

  void onReadyRead();
  void onSocketError(QAbstractSocket::SocketError error);
  void onBytesWritten();
  void dispatchPackets();
  void reportDisconnect();
  void failOversizedFrame();
  void completeWrites(bool all);
  void beat();

  QPointer<QTcpSocket> socket_;
  ConnectionTimings timings_;
  std::unique_ptr<ListReader> reader_;
  OneShot<void> closeSignal_;
  OneShot<Json> firstMessage_;
  OneShot<std::optional<Json>> firstMessageOrEnd_;
  MessageCallback onMessage_;
  // Received after the first message while nobody listened; bounded.
  static constexpr std::size_t kMaxUnclaimed = 256;
  // What Qt may buffer while reading is held.
  static constexpr qint64 kHeldReadBuffer = 64 * 1024;
  // And otherwise: a peer announcing a hundred thousand files fills the kernel's buffer with
  // megabytes, and each read of all of it is held three times over (Qt's buffer, the read, the
  // frames) until its frames are handled.
  static constexpr qint64 kReadBuffer = 256 * 1024;
  std::deque<Json> unclaimed_;
  void deliverUnclaimed();
  DisconnectCallback onDisconnect_;

  std::deque<Pending> writeQueue_;
  std::deque<InFlight> inFlight_;
  qint64 handedToSocket_ = 0;
  bool writeEnabled_ = false;

  std::int64_t lastReadTime_ = 0;
  QElapsedTimer sinceLastRead_;
  bool alive_ = false;
  bool listening_ = false;
  bool readSubscribed_ = true;
  bool readingHeld_ = false;
  bool closed_ = false;

  QTimer* heartbeatTimer_ = nullptr;
  OneShot<void> heartbeatStop_;

  // Expires with the object: lets a handler notice that a callback destroyed it.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// The class that is instantiated for every control connection.
class RawSocketClientConnectionImpl final : public SocketConnection {
  Q_OBJECT

 public:
  using SocketConnection::SocketConnection;
};

}  // namespace zelvo
