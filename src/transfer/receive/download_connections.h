#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

class QTcpSocket;

namespace zelvo {

// Idle keep-alive connections to peers' HTTP servers, shared by the downloads of one receiver:
// a lane that has finished one answer hands its connection back and the next download to the
// same host and port takes it instead of opening a new one.
//
// - take() gives a connected, idle socket (the caller owns it from then on) or nullptr.
// - put() keeps at most `capacity` sockets; beyond that, and for sockets that are not connected
//   or hold unread bytes, the socket is closed instead.
// - A kept socket is closed when the peer closes it or sends anything (an idle connection has
//   nothing to say), when it has been idle for `idleTimeout`, on clear(), and when the pool goes.
// - Event thread only.
class DownloadConnections {
 public:
  static constexpr std::chrono::milliseconds kDefaultIdleTimeout{10000};

  explicit DownloadConnections(int capacity,
                               std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout);
  ~DownloadConnections();
  DownloadConnections(const DownloadConnections&) = delete;
  DownloadConnections& operator=(const DownloadConnections&) = delete;

  QTcpSocket* take(const QString& host, quint16 port);
  void put(const QString& host, quint16 port, QTcpSocket* socket);
  void clear();
  int idleCount() const { return static_cast<int>(idle_.size()); }

 private:
  struct Entry {
    QString key;
    QTcpSocket* socket = nullptr;
    QElapsedTimer since;
  };
  static QString keyOf(const QString& host, quint16 port);
  void drop(QTcpSocket* socket);
  void expire();

  int capacity_;
  std::chrono::milliseconds idleTimeout_;
  std::vector<Entry> idle_;
  // Receives the kept sockets' signals; destroying it cuts them all.
  std::unique_ptr<QObject> context_;
  QTimer sweep_;
};

}  // namespace zelvo
