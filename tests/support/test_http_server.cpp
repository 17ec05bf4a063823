/*
 * Takes each client connection through a cycle: input gathers until a whole request is there, an
 * answer is chosen by path, and the body is fed out as the socket drains. processInput() begins a
 * request, startAnswer() writes the head, sendMore() is entered again from bytesWritten and the
 * pacing timer, and endRequest() returns to processInput() for input already buffered. The busy
 * flag keeps this to one request at a time per connection. The timers hold the socket, not the
 * connection, and look it up in connections_ when they fire, because drop() may have removed it by
 * then.
 */
#include "support/test_http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "support/netns.h"

namespace zelvo::test {

namespace {

// The head limit applies while no blank line has arrived; the body limit is checked against the
// announced length, before waiting for the body.
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 16 * 1024 * 1024;
// Body bytes kept queued on the socket at most; more are written as it drains.
constexpr qint64 kMaxQueued = 256 * 1024;

QByteArray pathOf(const QByteArray& target) {
  const qsizetype query = target.indexOf('?');
  return query < 0 ? target : target.left(query);
}

}  // namespace

// State of one socket, owned by its entry in connections_. The fields from pacingPending on belong
// to the answer being sent: sent counts body bytes handed to the socket, limit is where sending
// stops, and bodyQueued says that point was reached.
struct TestHttpServer::Connection {
  QTcpSocket* socket = nullptr;
  QByteArray input;
  bool busy = false;         // a request is being answered
  bool requestOpen = false;  // counted in openRequests_
  bool keepAlive = true;
  bool pacingPending = false;
  bool bodyQueued = false;
  Response response;
  qint64 sent = 0;
  qint64 limit = 0;
};

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() {
  server_.close();
  for (auto& [socket, connection] : connections_) {
    // Must come before abort(), whose disconnected signal would otherwise run drop() and erase
    // from the map during this loop.
    socket->disconnect(this);
    socket->abort();
    delete socket;
  }
  connections_.clear();
}

bool TestHttpServer::listen(const QHostAddress& address, quint16 port) {
  // Never on this machine's real network: loopback, or any address inside a namespace of ours.
  if (!address.isLoopback() && !insideNetworkNamespace() && !inPrivateNetwork()) return false;
  return server_.listen(address, port);
}

QUrl TestHttpServer::url(const QString& pathAndQuery) const {
  QHostAddress address = server_.serverAddress();
  QString host = address.toString();
  if (address.protocol() == QAbstractSocket::IPv6Protocol)
    host = QLatin1Char('[') + host + QLatin1Char(']');
  return QUrl(QStringLiteral("http://") + host + QLatin1Char(':') +
              QString::number(server_.serverPort()) + pathAndQuery);
}

void TestHttpServer::setResponse(const QString& path, Response response) {
  responses_.insert(path, std::move(response));
}

void TestHttpServer::setHandler(const QString& path, Handler handler) {
  handlers_.insert(path, std::move(handler));
}

int TestHttpServer::requestCount(const QString& path) const {
  const QByteArray wanted = path.toUtf8();
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) {
    return pathOf(r.target) == wanted;
  }));
}

void TestHttpServer::onNewConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Detached from the QTcpServer that would otherwise own it; from here on drop() or the
    // destructor deletes it.
    socket->setParent(nullptr);
    ++connectionsAccepted_;
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connections_.emplace(socket, std::move(connection));
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      const auto it = connections_.find(socket);
      if (it == connections_.end()) return;
      it->second->input += socket->readAll();
      processInput(*it->second);
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
      const auto it = connections_.find(socket);
      if (it != connections_.end()) sendMore(*it->second);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    // Data may have arrived before readyRead was connected, and no signal would come again for
    // those bytes.
    if (socket->bytesAvailable() > 0) {
      connections_[socket]->input += socket->readAll();
      processInput(*connections_[socket]);
    }
  }
}

void TestHttpServer::processInput(Connection& connection) {
  if (connection.busy) return;
  const qsizetype end = connection.input.indexOf("\r\n\r\n");
  if (end < 0) {
    if (connection.input.size() > kMaxHead) connection.socket->abort();
    return;
  }
  const QByteArray head = connection.input.left(end);

  Request request;
  // Splitting at the line feed leaves a carriage return at the end of each line, which the
  // trimmed() calls remove.
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  request.target = first.value(1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon <= 0) continue;
    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
  }
  // The body, when one is announced, must be all here before the request counts.
  const qsizetype bodyLength = request.headers.value("content-length").toLongLong();
  if (bodyLength > kMaxBody) {
    connection.socket->abort();
    return;
  }
  // With the blank line at offset 100 and a 20-byte body, 124 bytes are needed. Until then the
  // input is left as it is, and the head is parsed afresh on the next read.
  if (connection.input.size() < end + 4 + bodyLength) return;
  request.body = connection.input.mid(end + 4, bodyLength);
  // Removes just this request, so that the start of a following one stays in the buffer.
  connection.input.remove(0, end + 4 + bodyLength);
  requests_.append(request);

  connection.busy = true;
  connection.requestOpen = true;
  ++openRequests_;
  maxOpenRequests_ = std::max(maxOpenRequests_, openRequests_);
  connection.keepAlive = request.headers.value("connection").toLower() != "close";

  const QString path = QString::fromUtf8(pathOf(request.target));
  Response response;
  if (const auto handler = handlers_.constFind(path); handler != handlers_.constEnd()) {
    response = (*handler)(request);
  } else if (const auto it = responses_.constFind(path); it != responses_.constEnd()) {
    response = *it;
  } else {
    response.status = 404;
    response.reason = "Not Found";
    response.body = "not found";
  }
  QTcpSocket* socket = connection.socket;
  // Emitted after the handler has run but before any byte of the answer is written.
  Q_EMIT requestReceived(request.target);
  // The connection stays busy, so later input on it is only stored, and the request counts as open
  // until the peer disconnects.
  if (!response.answer) return;
  if (response.delay.count() > 0) {
    // With the socket as context the timer dies with it; the lookup covers a socket already
    // dropped but not yet deleted.
    QTimer::singleShot(response.delay, socket, [this, socket, response] {
      const auto it = connections_.find(socket);
      if (it != connections_.end()) startAnswer(*it->second, response);
    });
  } else {
    startAnswer(connection, response);
  }
}

void TestHttpServer::startAnswer(Connection& connection, const Response& response) {
  if (response.raw) {
    connection.socket->write(*response.raw);
    connection.socket->disconnectFromHost();  // drop() follows once it is written
    return;
  }
  connection.response = response;
  connection.sent = 0;
  connection.bodyQueued = false;
  connection.limit = response.body.size();
  // The smaller bound wins: a 1000-byte body with stallAfter 400 and cutAfter 100 stops at 100.
  // The announced length below is not reduced, so the client is still promised all 1000.
  if (response.stallAfter >= 0) connection.limit = std::min(connection.limit, response.stallAfter);
  if (response.cutAfter >= 0) connection.limit = std::min(connection.limit, response.cutAfter);
  const qint64 length = response.contentLength.value_or(response.body.size());
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason +
                    "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                    QByteArray::number(length) +
                    "\r\nConnection: " + (connection.keepAlive ? "keep-alive" : "close") + "\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "\r\n";
  connection.socket->write(head);
  sendMore(connection);
}

void TestHttpServer::sendMore(Connection& connection) {
  // While a pause is running, bytesWritten must not send the next chunk early; only the timer
  // clears pacingPending.
  if (!connection.busy || connection.pacingPending) return;
  QTcpSocket* socket = connection.socket;
  const Response& response = connection.response;
  if (!connection.bodyQueued) {
    while (connection.sent < connection.limit) {
      if (socket->bytesToWrite() >= kMaxQueued) return;  // bytesWritten brings us back
      // At least one byte per round, as a chunkSize of 0 would otherwise keep this loop from ever
      // advancing.
      const qint64 n =
          std::min(std::max<qint64>(response.chunkSize, 1), connection.limit - connection.sent);
      socket->write(response.body.constData() + connection.sent, n);
      connection.sent += n;
      // No pause follows the last chunk: 100 bytes in chunks of 40 go out as 40, 40 and 20 with
      // two pauses.
      if (response.chunkInterval.count() > 0 && connection.sent < connection.limit) {
        connection.pacingPending = true;
        QTimer::singleShot(response.chunkInterval, socket, [this, socket] {
          const auto it = connections_.find(socket);
          if (it == connections_.end()) return;
          it->second->pacingPending = false;
          sendMore(*it->second);
        });
        return;
      }
    }
    // Later calls skip the loop and only check whether the answer is complete.
    connection.bodyQueued = true;
    // Not met when a smaller stallAfter stopped the body first: with stallAfter 100 and cutAfter
    // 400, sent is 100 and the connection stalls instead.
    if (response.cutAfter >= 0 && response.cutAfter <= connection.sent) {
      socket->disconnectFromHost();  // after the queued bytes; drop() follows
      return;
    }
    // A stall (or a body shorter than announced) keeps the request open until the peer goes.
    if (connection.sent < response.contentLength.value_or(response.body.size())) return;
  }
  // The last bytes may still be in the socket's buffer here; bytesWritten then calls again. An
  // empty body ends the same way, once its head has drained.
  if (connection.sent >= response.contentLength.value_or(response.body.size()) &&
      socket->bytesToWrite() == 0) {
    endRequest(connection);
  }
}

void TestHttpServer::endRequest(Connection& connection) {
  if (connection.requestOpen) {
    connection.requestOpen = false;
    --openRequests_;
  }
  connection.busy = false;
  if (!connection.keepAlive) {
    connection.socket->disconnectFromHost();
    return;
  }
  // A request that arrived during the answer is already in input, and no further readyRead is due
  // for it.
  processInput(connection);
}

// Ends the bookkeeping for a closed connection, including a request that was never finished. It
// runs inside the socket's own disconnected signal, so the socket is deleted later and not here.
void TestHttpServer::drop(QTcpSocket* socket) {
  const auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  if (it->second->requestOpen) --openRequests_;
  connections_.erase(it);
  socket->disconnect(this);
  socket->deleteLater();
}

}  // namespace zelvo::test
