#include "app/single_instance.h"

#include <unistd.h>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>

#include "base/logging.h"

namespace zelvo {

namespace {
// A hand-over is a few paths; anything bigger is not one of ours.
constexpr qint64 kMaxMessage = 1 << 20;
}  // namespace

SingleInstance::SingleInstance(const QString& profileDir, QObject* parent)
    : QObject(parent), name_(socketName(profileDir)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // The arguments may have arrived with the connection.
      read(socket);
    }
  });
}

QString SingleInstance::socketName(const QString& profileDir) {
  const QString profile = profileDir.isEmpty() ? QString() : QDir(profileDir).absolutePath();
  const QByteArray hash =
      QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("zelvo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool SingleInstance::forward(const QStringList& arguments, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  QByteArray body;
  QDataStream out(&body, QIODevice::WriteOnly);
  out << arguments;
  QByteArray frame;
  QDataStream(&frame, QIODevice::WriteOnly) << qint64(body.size());
  frame += body;
  socket.write(frame);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // The running instance closes once it has read the arguments.
  socket.waitForDisconnected(timeoutMs);
  return true;
}

bool SingleInstance::listen() {
  // Only this user may hand arguments over.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return true;
  if (server_.serverError() == QAbstractSocket::AddressInUseError) {
    // Nobody answered forward(): what is left is a crashed instance's socket file.
    QLocalServer::removeServer(name_);
    if (server_.listen(name_)) return true;
  }
  qCWarning(lcHost) << "cannot listen for a second start:" << server_.errorString();
  return false;
}

void SingleInstance::read(QLocalSocket* socket) {
  if (socket->bytesAvailable() < qint64(sizeof(qint64))) return;
  qint64 size = 0;
  QDataStream(socket->peek(sizeof(qint64))) >> size;
  if (size < 0 || size > kMaxMessage) {
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < qint64(sizeof(qint64)) + size) return;
  socket->read(sizeof(qint64));
  QStringList arguments;
  QDataStream in(socket->read(size));
  in >> arguments;
  socket->disconnectFromServer();
  if (in.status() != QDataStream::Ok) return;
  Q_EMIT argumentsReceived(arguments);
}

}  // namespace zelvo
