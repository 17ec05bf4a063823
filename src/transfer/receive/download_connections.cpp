#include "transfer/receive/download_connections.h"

#include <QTcpSocket>
#include <algorithm>

namespace zelvo {

namespace {

void closeSocket(QTcpSocket* socket) {
  socket->abort();
  socket->deleteLater();
}

}  // namespace

DownloadConnections::DownloadConnections(int capacity, std::chrono::milliseconds idleTimeout)
    : capacity_(std::max(capacity, 0)),
      idleTimeout_(idleTimeout),
      context_(std::make_unique<QObject>()) {
  sweep_.setInterval(
      std::max<std::chrono::milliseconds>(idleTimeout_ / 2, std::chrono::milliseconds(10)));
  QObject::connect(&sweep_, &QTimer::timeout, context_.get(), [this] { expire(); });
}

DownloadConnections::~DownloadConnections() { clear(); }

QString DownloadConnections::keyOf(const QString& host, quint16 port) {
  return host.toLower() + QLatin1Char(':') + QString::number(port);
}

QTcpSocket* DownloadConnections::take(const QString& host, quint16 port) {
  const QString key = keyOf(host, port);
  // The most recently used first: it is the least likely to have been closed by the peer.
  for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
    if (it->key != key) continue;
    QTcpSocket* socket = it->socket;
    idle_.erase(std::next(it).base());
    QObject::disconnect(socket, nullptr, context_.get(), nullptr);
    if (idle_.empty()) sweep_.stop();
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
      closeSocket(socket);
      return nullptr;
    }
    return socket;
  }
  return nullptr;
}

void DownloadConnections::put(const QString& host, quint16 port, QTcpSocket* socket) {
  if (!socket) return;
  if (static_cast<int>(idle_.size()) >= capacity_ ||
      socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0) {
    closeSocket(socket);
    return;
  }
  QObject* context = context_.get();
  QObject::connect(socket, &QIODevice::readyRead, context, [this, socket] { drop(socket); });
  QObject::connect(socket, &QAbstractSocket::disconnected, context,
                   [this, socket] { drop(socket); });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, context,
                   [this, socket] { drop(socket); });
  Entry entry{keyOf(host, port), socket, {}};
  entry.since.start();
  idle_.push_back(std::move(entry));
  if (!sweep_.isActive()) sweep_.start();
}

void DownloadConnections::drop(QTcpSocket* socket) {
  auto it = std::find_if(idle_.begin(), idle_.end(),
                         [socket](const Entry& e) { return e.socket == socket; });
  if (it == idle_.end()) return;
  idle_.erase(it);
  QObject::disconnect(socket, nullptr, context_.get(), nullptr);
  closeSocket(socket);
  if (idle_.empty()) sweep_.stop();
}

void DownloadConnections::expire() {
  std::vector<QTcpSocket*> stale;
  for (const Entry& e : idle_) {
    if (e.since.hasExpired(idleTimeout_.count())) stale.push_back(e.socket);
  }
  for (QTcpSocket* socket : stale) drop(socket);
}

void DownloadConnections::clear() {
  for (Entry& e : std::exchange(idle_, {})) {
    QObject::disconnect(e.socket, nullptr, context_.get(), nullptr);
    closeSocket(e.socket);
  }
  sweep_.stop();
}

}  // namespace zelvo
