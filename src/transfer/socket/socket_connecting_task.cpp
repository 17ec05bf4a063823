#include "transfer/socket/socket_connecting_task.h"

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <optional>

#include "base/logging.h"
#include "transfer/transfer_error.h"

namespace zelvo {

namespace {

// Dotted-quad text only: Qt would also take shorthands such as "10.1" for 10.0.0.1.
std::optional<QHostAddress> parseIpv4(const QString& host) {
  const QStringList parts = host.split(QLatin1Char('.'));
  if (parts.size() != 4) return std::nullopt;
  for (const QString& part : parts) {
    if (part.isEmpty() || part.size() > 3) return std::nullopt;
    for (const QChar c : part) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
  }
  QHostAddress address;
  if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol) {
    return std::nullopt;
  }
  return address;
}

void discard(QTcpSocket* socket) {
  socket->abort();
  // Deletion waits for the event loop, as this may be reached from one of the socket's own
  // signals.
  socket->deleteLater();
}

// Connects within `timeout`; nullptr on failure (recorded) or on cancel (not recorded).
QCoro::Task<QTcpSocket*> connectSocket(QHostAddress host, QString localAddress, quint16 port,
                                       std::chrono::milliseconds timeout,
                                       OneShot<void> cancelSignal) {
  auto* socket = new QTcpSocket();
  if (!localAddress.isEmpty()) {
    const QHostAddress local(localAddress);
    // Port 0 lets the system pick the source port. Text that does not parse gives a null address,
    // and bind() is then not tried.
    if (local.isNull() || !socket->bind(local, 0)) {
      TransferErrorStatistics::event(TransferError::connectSocket(
          local.isNull() ? QStringLiteral("invalid local address ") + localAddress
                         : socket->errorString()));
      discard(socket);
      co_return nullptr;
    }
  }
  OneShot<bool> outcome;
  QObject::connect(socket, &QAbstractSocket::connected, socket,
                   [outcome]() mutable { outcome.complete(true); });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, socket,
                   [outcome]() mutable { outcome.complete(false); });
  // A cancel ends the wait with the same false as a socket error, so the code after the wait asks
  // cancelSignal to tell the two apart.
  cancelSignal.onCompleted([outcome]() mutable { outcome.complete(false); });
  // Started once the handlers are in place, so that an early error is not missed.
  socket->connectToHost(host, port);

  // Empty means the time ran out, true means connected, false means an error or a cancel.
  const std::optional<bool> connected = co_await outcome.wait(timeout);
  // This is QObject::disconnect(): it removes the signal handlers and leaves the TCP connection
  // up, so the next owner gets a socket without our lambdas.
  socket->disconnect();
  if (connected && *connected && !cancelSignal.isCompleted()) co_return socket;
  if (!cancelSignal.isCompleted()) {
    const QString text = connected ? socket->errorString()
                                   : QStringLiteral("connect timeout. timeout is %1")
                                         .arg(static_cast<qint64>(timeout.count()));
    qCWarning(lcTransfer).noquote()
        << "SocketConnectingTask connect " + host.toString() + " failed: " + text;
    TransferErrorStatistics::event(TransferError::connectSocket(text));
  }
  discard(socket);
  co_return nullptr;
}

QCoro::Task<void> run(std::shared_ptr<SocketConnectingSingleTask> task, OneShot<void> cancelSignal,
                      SocketConnectingTask::CreateController createController, QString host,
                      QString localAddress, quint16 port, ConnectionTimings timings) {
  OneShot<TransferControllerHandle> decided = task->result;
  try {
    if (cancelSignal.isCompleted() || host.isEmpty()) {
      decided.complete(nullptr);
      co_return;
    }
    const std::optional<QHostAddress> address = parseIpv4(host);
    if (!address) {
      decided.complete(nullptr);
      co_return;
    }
    QTcpSocket* raw =
        co_await connectSocket(*address, localAddress, port, timings.connectTimeout, cancelSignal);
    if (!raw) {
      decided.complete(nullptr);
      co_return;
    }
    if (cancelSignal.isCompleted()) {
      discard(raw);
      decided.complete(nullptr);
      co_return;
    }
    // Whichever comes first decides: the cancel signal or the controller.
    const QPointer<QTcpSocket> socket = raw;
    cancelSignal.onCompleted([decided, socket]() mutable {
      if (decided.complete(nullptr) && socket) socket->abort();
    });
    TransferControllerHandle controller;
    try {
      controller = co_await createController(raw);
    } catch (const std::exception& e) {
      qCWarning(lcTransfer) << "SocketConnectingTask createController failed:" << e.what();
    }
    // Cancelled first: the late controller is not handed to anyone.
    if (!decided.complete(controller)) co_return;
    if (!controller && socket) socket->abort();
  } catch (...) {
    qCWarning(lcTransfer) << "SocketConnectingTask attempt failed";
    decided.complete(nullptr);
  }
}

}  // namespace

std::shared_ptr<SocketConnectingSingleTask> SocketConnectingTask::single(
    OneShot<void> cancelSignal, CreateController createController, QString host,
    QString localAddress, quint16 port, ConnectionTimings timings) {
  auto task = std::make_shared<SocketConnectingSingleTask>();
  run(task, std::move(cancelSignal), std::move(createController), std::move(host),
      std::move(localAddress), port, timings);
  return task;
}

}  // namespace zelvo
