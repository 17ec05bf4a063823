#include "transfer/webserver/http_connection.h"

#include <sys/socket.h>

#include <exception>

#include "base/logging.h"

namespace zelvo {

namespace {

// How long a closing connection waits for the peer to take the last answer and hang up.
constexpr std::chrono::milliseconds kLingerTime{2000};

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, Handler handler,
                               std::chrono::milliseconds idleTimeout, QObject* parent)
    : QObject(parent), socket_(socket), handler_(std::move(handler)) {
  socket_->setParent(this);
  socket_->setReadBufferSize(kReadBufferSize);
  idle_.setSingleShot(true);
  idle_.setInterval(idleTimeout);
  connect(&idle_, &QTimer::timeout, this, [this] {
    if (!serving_) closeGracefully();
  });
  connect(socket_, &QIODevice::readyRead, this, &HttpConnection::readInput);
  connect(socket_, &QIODevice::bytesWritten, this, [this] {
    if (closing_) closeGracefully();
  });
  connect(socket_, &QAbstractSocket::disconnected, this, &HttpConnection::onDisconnected);
  connect(socket_, &QAbstractSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
    if (s == QAbstractSocket::UnconnectedState) onDisconnected();
  });
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::start() {
  if (socket_->state() != QAbstractSocket::ConnectedState) {
    onDisconnected();
    return;
  }
  idle_.start();
  readInput();
}

void HttpConnection::abort() {
  if (closedEmitted_) return;
  closing_ = true;
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    onDisconnected();
  } else {
    socket_->abort();
  }
}

void HttpConnection::readInput() {
  if (closing_) {
    // Whatever the peer still sends is dropped: unread input would turn our close into a reset
    // that can destroy the last answer before the peer reads it.
    socket_->readAll();
    return;
  }
  if (serving_) return;  // the next request waits until this answer is done
  const QByteArray bytes = socket_->readAll();
  if (!bytes.isEmpty()) {
    parser_.feed(bytes);
    idle_.start();
  }
  serveNext();
}

void HttpConnection::serveNext() {
  if (closing_ || serving_) return;
  HttpRequestHead head;
  switch (parser_.next(&head)) {
    case HttpRequestParser::Result::NeedMore:
      return;
    case HttpRequestParser::Result::Error:
      rejectAndClose();
      return;
    case HttpRequestParser::Result::Request:
      break;
  }
  serving_ = true;
  idle_.stop();
  HttpServletResponse::Options options;
  options.headRequest = head.method == QStringLiteral("HEAD");
  options.keepAlive = head.keepAlive;
  options.http10 = head.httpMajor == 1 && head.httpMinor == 0;
  auto request = std::make_shared<HttpServletRequest>(std::move(head), socket_->peerAddress(),
                                                      socket_->localPort());
  auto response = HttpServletResponse::create(socket_, options);
  serve(QPointer<HttpConnection>(this), handler_, std::move(request), std::move(response));
}

QCoro::Task<void> HttpConnection::serve(QPointer<HttpConnection> self, Handler handler,
                                        std::shared_ptr<HttpServletRequest> request,
                                        std::shared_ptr<HttpServletResponse> response) {
  try {
    if (handler) co_await handler(request, response);
  } catch (const std::exception& e) {
    qCWarning(lcWeb).noquote() << "HttpConnection: handler failed: " + QString::fromUtf8(e.what());
  } catch (...) {
    qCWarning(lcWeb) << "HttpConnection: handler failed";
  }
  co_await response->close();
  if (!self) co_return;
  self->finishRequest(!response->closesConnection());
}

void HttpConnection::finishRequest(bool reusable) {
  serving_ = false;
  if (closing_) return;
  if (!reusable) {
    closeGracefully();
    return;
  }
  idle_.start();
  // From the event loop: a run of pipelined requests must not nest one call per request.
  QMetaObject::invokeMethod(this, &HttpConnection::readInput, Qt::QueuedConnection);
}

void HttpConnection::rejectAndClose() {
  qCInfo(lcWeb).noquote() << "HttpConnection: bad request: " + parser_.errorText();
  socket_->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  closeGracefully();
}

void HttpConnection::closeGracefully() {
  closing_ = true;
  idle_.stop();
  if (closedEmitted_) return;
  if (socket_->state() != QAbstractSocket::ConnectedState) {
    onDisconnected();
    return;
  }
  if (socket_->bytesToWrite() > 0) return;  // called again from bytesWritten
  // Half-close and let the peer hang up once it has read everything; a peer that never does is
  // dropped after the linger time.
  if (halfClosed_) return;
  halfClosed_ = true;
  ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
  socket_->readAll();
  QTimer::singleShot(kLingerTime, this, [this] {
    if (!closedEmitted_) socket_->abort();
  });
}

void HttpConnection::onDisconnected() {
  if (closedEmitted_) return;
  closedEmitted_ = true;
  closing_ = true;
  idle_.stop();
  Q_EMIT closed();
  deleteLater();
}

}  // namespace zelvo
