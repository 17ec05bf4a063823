/*
 * Carries one HTTP exchange for servlet code: a read view of the request, and an answer that is
 * written to the QTcpSocket as it is produced. An answer with a declared length is streamed, one
 * without is buffered until close(), when its length is known. Socket signals update handedOver_
 * and gone_ and then wake the coroutine parked in nextEvent(), which is how write() and close()
 * wait for the socket to drain. Status and headers can change only until sendHead() has run, and
 * once gone_ is set nothing more is written.
 */
#include "transfer/webserver/x_web_servlet.h"

#include <http_parser.h>

#include <QObject>
#include <algorithm>

#include "common/logging.h"

namespace zelvo {

namespace {

// The range test comes first, so isLetterOrNumber() sees ASCII only: an accented letter is refused
// although Qt counts it as a letter.
bool isTokenChar(QChar c) {
  if (c.unicode() > 0x7e || c.unicode() <= 0x20) return false;
  return c.isLetterOrNumber() || QStringView(u"!#$%&'*+-.^_`|~").contains(c);
}

bool isValidName(const QString& name) {
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), isTokenChar);
}

// A CR or LF would end the header line early and let the rest of the value pass as another header.
// An empty value is accepted.
bool isValidValue(const QString& value) {
  return std::none_of(value.begin(), value.end(), [](QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0);
  });
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------

XWebServletRequest::XWebServletRequest(HttpRequestHead head, QHostAddress peer, quint16 localPort)
    : head_(std::move(head)), peer_(std::move(peer)), localPort_(localPort) {
  uri_ = QString::fromUtf8(head_.target);
  path_ = head_.path;
  query_ = head_.query;
}

// When the text does not parse, the whole of it becomes the path and the query is cleared, so
// parameters of the former URI never stay beside a new path.
void XWebServletRequest::setUri(QString uri) {
  uri_ = std::move(uri);
  if (auto target = HttpRequestTarget::parse(uri_.toUtf8())) {
    path_ = std::move(target->path);
    query_ = std::move(target->query);
  } else {
    path_ = uri_;
    query_.clear();
  }
}

// Names are compared with case. For a repeated key the first value wins, and a key that is present
// with an empty value differs from a missing one (nullopt).
std::optional<QString> XWebServletRequest::query(QStringView key) const {
  for (const auto& [name, value] : query_) {
    if (name == key) return value;
  }
  return std::nullopt;
}

std::optional<QString> XWebServletRequest::header(QStringView name) const {
  return head_.header(name.toString().toLower());
}

// A dual-stack socket reports an IPv4 peer as an IPv4-mapped IPv6 address. It is turned back into
// the dotted form, so one peer has one spelling.
QString XWebServletRequest::peerAddress() const {
  bool isV4 = false;
  const quint32 v4 = peer_.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : peer_.toString();
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<XWebServletResponse> XWebServletResponse::create(QTcpSocket* socket,
                                                                 Options options) {
  // write() and close() call shared_from_this(), which needs the object to be held by a shared_ptr
  // from the start.
  std::shared_ptr<XWebServletResponse> response(new XWebServletResponse(socket, options));
  response->watchSocket();
  return response;
}

// context_ is the receiver of the socket connections. It dies with the response and takes them
// along, so no lambda runs with a dangling `this` when the socket lives longer.
XWebServletResponse::XWebServletResponse(QTcpSocket* socket, Options options)
    : socket_(socket), options_(options), context_(std::make_unique<QObject>()) {}

XWebServletResponse::~XWebServletResponse() = default;

void XWebServletResponse::watchSocket() {
  QTcpSocket* socket = socket_.data();
  // A socket that is already closed would emit no further disconnected(), and a later wait would
  // have nothing to end it.
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
    markGone(QStringLiteral("the connection is closed"));
    return;
  }
  QObject* context = context_.get();
  QObject::connect(socket, &QIODevice::bytesWritten, context, [this](qint64 written) {
    handedOver_ += written;
    wakeWaiter();
  });
  QObject::connect(socket, &QAbstractSocket::errorOccurred, context,
                   [this, socket] { markGone(socket->errorString()); });
  QObject::connect(socket, &QAbstractSocket::disconnected, context,
                   [this] { markGone(QStringLiteral("the connection is closed")); });
  QObject::connect(socket, &QObject::destroyed, context,
                   [this] { markGone(QStringLiteral("the connection is closed")); });
}

void XWebServletResponse::setStatus(int status) {
  if (headSent_) {
    qCWarning(lcWeb) << "XWebServletResponse: status set after the head was sent";
    return;
  }
  status_ = status;
}

void XWebServletResponse::setHeader(const QString& name, const QString& value) {
  if (headSent_) {
    qCWarning(lcWeb).noquote() << "XWebServletResponse: header " + name +
                                      " set after the head was sent";
    return;
  }
  if (!isValidName(name) || !isValidValue(value)) {
    qCWarning(lcWeb).noquote() << "XWebServletResponse: refused header " + name;
    return;
  }
  // The length is also kept as a number: a declaredLength_ of 0 or more makes write() stream, a
  // negative one makes it buffer.
  if (sameName(name, u"content-length")) {
    bool ok = false;
    const qint64 length = value.trimmed().toLongLong(&ok);
    if (!ok || length < 0) {
      qCWarning(lcWeb).noquote() << "XWebServletResponse: refused Content-Length " + value;
      return;
    }
    declaredLength_ = length;
  }
  // A name that is already set is replaced in its place, whatever its case, so each name goes out
  // once with the last value.
  for (auto& entry : headers_) {
    if (sameName(entry.first, name)) {
      entry = {name, value};
      return;
    }
  }
  headers_.append({name, value});
}

std::optional<QString> XWebServletResponse::header(QStringView name) const {
  for (const auto& [key, value] : headers_) {
    if (sameName(key, name)) return value;
  }
  return std::nullopt;
}

qint64 XWebServletResponse::queuedOnSocket() const { return socket_ ? socket_->bytesToWrite() : 0; }

// The socket's count includes the head, which is taken off here. With a head of 120 bytes and a
// body of 1000, 620 bytes handed over mean 500 of the body, and 80 mean 0. A HEAD answer puts no
// body on the wire, so its counted size is returned.
qint64 XWebServletResponse::bodyBytesTaken() const {
  if (options_.headRequest) return bodyWritten_;
  return std::clamp<qint64>(handedOver_ - headSize_, 0, bodyWritten_);
}

// After an incomplete answer the client could not tell where the next one begins, so the
// connection cannot be reused even with keep-alive.
bool XWebServletResponse::closesConnection() const {
  if (!options_.keepAlive || !isComplete()) return true;
  const std::optional<QString> connection = header(u"connection");
  return connection && connection->contains(QStringLiteral("close"), Qt::CaseInsensitive);
}

// The first reason stays: abort() sets its text before the socket reports the disconnect that
// follows from it.
void XWebServletResponse::markGone(QString why) {
  if (!gone_) {
    gone_ = true;
    errorText_ = std::move(why);
  }
  wakeWaiter();
}

// The slot is emptied before complete(), because the resumed coroutine may call nextEvent() again
// and its new waiter must not be wiped.
void XWebServletResponse::wakeWaiter() {
  if (!waiter_) return;
  OneShot<> waiter = std::move(*waiter_);
  waiter_.reset();
  waiter.complete();
}

// Progress and loss of the connection both complete this, so callers test their condition again
// after each wake.
OneShot<> XWebServletResponse::nextEvent() {
  waiter_ = OneShot<>();
  return *waiter_;
}

void XWebServletResponse::sendHead() {
  if (headSent_) return;
  headSent_ = true;
  // Only close() gets here without a declared length, when the whole body has been counted: writes
  // of 300 and 200 bytes give Content-Length 500.
  if (declaredLength_ < 0) {
    declaredLength_ = bodyWritten_;
    headers_.append({QStringLiteral("Content-Length"), QString::number(bodyWritten_)});
  }
  // A Connection header set by the servlet is kept. HTTP/1.1 connections persist by default, so
  // keep-alive is spelled out only for a 1.0 client.
  if (!header(u"connection")) {
    if (!options_.keepAlive) {
      headers_.append({QStringLiteral("Connection"), QStringLiteral("close")});
    } else if (options_.http10) {
      headers_.append({QStringLiteral("Connection"), QStringLiteral("keep-alive")});
    }
  }
  // A status the parser library does not know goes out with an empty reason, but the space after
  // the number stays, as the status line requires.
  const char* reason = http_status_str(static_cast<http_status>(status_));
  QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + ' ' +
                    (qstrcmp(reason, "<unknown>") == 0 ? QByteArray() : QByteArray(reason)) +
                    "\r\n";
  for (const auto& [name, value] : headers_) head += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
  head += "\r\n";
  headSize_ = head.size();
  if (socket_ && !gone_) socket_->write(head);
}

QCoro::Task<bool> XWebServletResponse::write(QByteArray data) {
  // Holds the response through each co_await, even if the servlet drops its own pointer meanwhile.
  const auto self = shared_from_this();
  if (gone_ || closing_) co_return false;
  if (data.isEmpty()) co_return true;

  qint64 size = data.size();
  bool whole = true;
  if (declaredLength_ >= 0) {
    // With 10 bytes declared and 8 written, a chunk of 5 is cut to 2 and the call returns false.
    // Sending more would be read by the client as the start of the next answer.
    const qint64 room = declaredLength_ - bodyWritten_;
    if (size > room) {
      qCWarning(lcWeb) << "XWebServletResponse: body longer than its Content-Length";
      size = room;
      whole = false;
      data.truncate(size);
    }
  }
  if (options_.headRequest) {
    bodyWritten_ += size;
    co_return whole;
  }
  if (declaredLength_ < 0) {
    // The chunk is refused as a whole. What was buffered before stays and is still counted in
    // bodyWritten_.
    if (buffered_.size() + size > kMaxBufferedBody) {
      qCWarning(lcWeb) << "XWebServletResponse: body without Content-Length is too large";
      co_return false;
    }
    buffered_ += data;
    bodyWritten_ += size;
    co_return true;
  }

  sendHead();
  // Wait for the socket to drain: keeps memory flat and lets a slow peer set the pace.
  const qint64 limit = std::max(kMaxQueuedBytes, size);
  while (!gone_ && queuedOnSocket() > 0 && queuedOnSocket() + size > limit) {
    co_await nextEvent();
  }
  if (gone_) co_return false;
  if (size > 0) {
    socket_->write(data);
    bodyWritten_ += size;
  }
  co_return whole;
}

QCoro::Task<bool> XWebServletResponse::close() {
  const auto self = shared_from_this();
  // A second caller waits for the first close() and gets the same result.
  if (closing_) co_return co_await done_;
  closing_ = true;
  // Covers answers that have not streamed anything, including empty ones and those to HEAD. The
  // head goes first because it takes its length from the buffered body.
  if (!gone_ && !headSent_) {
    sendHead();
    if (!buffered_.isEmpty()) {
      socket_->write(buffered_);
      buffered_.clear();
    }
  }
  while (!gone_ && queuedOnSocket() > 0) co_await nextEvent();
  // True means that the socket has passed on everything and the length matched, not that the peer
  // has read it. With 10 bytes declared and 8 written it is false.
  const bool complete = !gone_ && (options_.headRequest || bodyWritten_ == declaredLength_);
  done_.complete(complete);
  co_return complete;
}

void XWebServletResponse::abort() {
  // A finished answer is left alone, so a late abort() does not cut a connection that may serve
  // the next request.
  if (isComplete()) return;
  markGone(QStringLiteral("the answer was aborted"));
  if (socket_) socket_->abort();
}

// ---------------------------------------------------------------------------------------------

XWebFunctionServlet::XWebFunctionServlet(XWebServletFunction function)
    : function_(std::move(function)) {}

QCoro::Task<void> XWebFunctionServlet::service(std::shared_ptr<XWebServletRequest> request,
                                               std::shared_ptr<XWebServletResponse> response) {
  if (!function_) co_return;
  // A coroutine lambda reads its captures from the lambda object. The copy in this frame keeps
  // them alive until the call ends, even if the servlet is destroyed while it is suspended.
  const XWebServletFunction function = function_;
  co_await function(std::move(request), std::move(response));
}

}  // namespace zelvo
