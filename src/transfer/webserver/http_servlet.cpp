#include "transfer/webserver/http_servlet.h"

#include <http_parser.h>

#include <QObject>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <time.h>

#include "base/logging.h"

namespace zelvo {

namespace {

bool isTokenChar(QChar c) {
  if (c.unicode() > 0x7e || c.unicode() <= 0x20) return false;
  return c.isLetterOrNumber() || QStringView(u"!#$%&'*+-.^_`|~").contains(c);
}

bool isValidName(const QString& name) {
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), isTokenChar);
}

bool isValidValue(const QString& value) {
  return std::none_of(value.begin(), value.end(), [](QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0);
  });
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// At most this much per sendfile() call, so progress comes in steps a page can show (nginx's
// own sendfile_max_chunk); and at most a slice, about 10 ms of a fast link, before the loop lets
// other work run. Smaller pieces measured slower across veth.
constexpr qint64 kSendFilePiece = 2 * 1024 * 1024;
constexpr qint64 kSendFileSlice = 16 * 1024 * 1024;

bool sigPipeIgnored() {
  struct sigaction current {};
  return ::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// sendfile() with SIGPIPE held back for this call only: a peer that hung up is an EPIPE to
// handle, not a signal that ends the process. The signal it raised is taken back before it is
// unblocked.
ssize_t sendFileQuietly(int out, int in, off_t* offset, size_t count) {
  sigset_t pipe, old;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &old);
  const ssize_t n = ::sendfile(out, in, offset, count);
  const int error = errno;
  if (n < 0 && error == EPIPE) {
    const timespec none{0, 0};
    while (sigtimedwait(&pipe, nullptr, &none) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return n;
}

// Corked, the kernel sends only full segments until uncorked, as nginx's tcp_nopush does: the
// head and the body's first pages share segments instead of the head leaving alone.
void setCorked(int socket, bool corked) {
  const int value = corked ? 1 : 0;
  ::setsockopt(socket, IPPROTO_TCP, TCP_CORK, &value, sizeof value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

HttpServletRequest::HttpServletRequest(HttpRequestHead head, QHostAddress peer, quint16 localPort)
    : head_(std::move(head)), peer_(peer), localPort_(localPort) {
  uri_ = QString::fromUtf8(head_.target);
  path_ = head_.path;
  query_ = head_.query;
}

void HttpServletRequest::setUri(QString uri) {
  uri_ = std::move(uri);
  if (auto target = HttpRequestTarget::parse(uri_.toUtf8())) {
    path_ = std::move(target->path);
    query_ = std::move(target->query);
  } else {
    path_ = uri_;
    query_.clear();
  }
}

std::optional<QString> HttpServletRequest::query(QStringView key) const {
  for (const auto& [name, value] : query_) {
    if (name == key) return value;
  }
  return std::nullopt;
}

std::optional<QString> HttpServletRequest::header(QStringView name) const {
  return head_.header(name.toString().toLower());
}

QString HttpServletRequest::peerAddress() const {
  bool isV4 = false;
  const quint32 v4 = peer_.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : peer_.toString();
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<HttpServletResponse> HttpServletResponse::create(QTcpSocket* socket,
                                                                 Options options) {
  std::shared_ptr<HttpServletResponse> response(new HttpServletResponse(socket, options));
  response->watchSocket();
  return response;
}

HttpServletResponse::HttpServletResponse(QTcpSocket* socket, Options options)
    : socket_(socket), options_(options), context_(std::make_unique<QObject>()) {}

HttpServletResponse::~HttpServletResponse() = default;

void HttpServletResponse::watchSocket() {
  QTcpSocket* socket = socket_.data();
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

void HttpServletResponse::setStatus(int status) {
  if (headSent_) {
    qCWarning(lcWeb) << "HttpServletResponse: status set after the head was sent";
    return;
  }
  status_ = status;
}

void HttpServletResponse::setHeader(const QString& name, const QString& value) {
  if (headSent_) {
    qCWarning(lcWeb).noquote() << "HttpServletResponse: header " + name +
                                      " set after the head was sent";
    return;
  }
  if (!isValidName(name) || !isValidValue(value)) {
    qCWarning(lcWeb).noquote() << "HttpServletResponse: refused header " + name;
    return;
  }
  if (sameName(name, u"content-length")) {
    bool ok = false;
    const qint64 length = value.trimmed().toLongLong(&ok);
    if (!ok || length < 0) {
      qCWarning(lcWeb).noquote() << "HttpServletResponse: refused Content-Length " + value;
      return;
    }
    declaredLength_ = length;
  }
  for (auto& entry : headers_) {
    if (sameName(entry.first, name)) {
      entry = {name, value};
      return;
    }
  }
  headers_.append({name, value});
}

std::optional<QString> HttpServletResponse::header(QStringView name) const {
  for (const auto& [key, value] : headers_) {
    if (sameName(key, name)) return value;
  }
  return std::nullopt;
}

qint64 HttpServletResponse::queuedOnSocket() const { return socket_ ? socket_->bytesToWrite() : 0; }

qint64 HttpServletResponse::bodyBytesTaken() const {
  if (options_.headRequest) return bodyWritten_;
  return std::clamp<qint64>(handedOver_ - headSize_, 0, bodyWritten_);
}

bool HttpServletResponse::closesConnection() const {
  if (!options_.keepAlive || !isComplete()) return true;
  const std::optional<QString> connection = header(u"connection");
  return connection && connection->contains(QStringLiteral("close"), Qt::CaseInsensitive);
}

void HttpServletResponse::markGone(QString why) {
  if (!gone_) {
    gone_ = true;
    errorText_ = std::move(why);
  }
  // Its descriptor is closing or closed. Only disabled: this may run inside the notifier's own
  // call, and sendFile() lets it go when it returns.
  if (writable_) writable_->setEnabled(false);
  wakeWaiter();
}

void HttpServletResponse::wakeWaiter() {
  if (!waiter_) return;
  OneShot<> waiter = std::move(*waiter_);
  waiter_.reset();
  waiter.complete();
}

OneShot<> HttpServletResponse::nextEvent() {
  waiter_ = OneShot<>();
  return *waiter_;
}

void HttpServletResponse::sendHead() {
  if (headSent_) return;
  headSent_ = true;
  if (declaredLength_ < 0) {
    declaredLength_ = bodyWritten_;
    headers_.append({QStringLiteral("Content-Length"), QString::number(bodyWritten_)});
  }
  if (!header(u"connection")) {
    if (!options_.keepAlive) {
      headers_.append({QStringLiteral("Connection"), QStringLiteral("close")});
    } else if (options_.http10) {
      headers_.append({QStringLiteral("Connection"), QStringLiteral("keep-alive")});
    }
  }
  const char* reason = http_status_str(static_cast<http_status>(status_));
  QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + ' ' +
                    (qstrcmp(reason, "<unknown>") == 0 ? QByteArray() : QByteArray(reason)) +
                    "\r\n";
  for (const auto& [name, value] : headers_) head += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
  head += "\r\n";
  headSize_ = head.size();
  if (socket_ && !gone_) socket_->write(head);
}

QCoro::Task<bool> HttpServletResponse::write(QByteArray data) {
  const auto self = shared_from_this();
  if (gone_ || closing_) co_return false;
  if (data.isEmpty()) co_return true;

  qint64 size = data.size();
  bool whole = true;
  if (declaredLength_ >= 0) {
    const qint64 room = declaredLength_ - bodyWritten_;
    if (size > room) {
      qCWarning(lcWeb) << "HttpServletResponse: body longer than its Content-Length";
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
    if (buffered_.size() + size > kMaxBufferedBody) {
      qCWarning(lcWeb) << "HttpServletResponse: body without Content-Length is too large";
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

QCoro::Task<HttpServletResponse::FileSent> HttpServletResponse::sendFile(
    int fd, qint64 offset, qint64 length, std::function<void(qint64)> progress) {
  const auto self = shared_from_this();
  FileSent result;
  if (gone_ || closing_ || length <= 0) co_return result;
  if (declaredLength_ < 0) {
    result.refused = true;
    co_return result;
  }
  length = std::min(length, declaredLength_ - bodyWritten_);
  if (options_.headRequest) {
    bodyWritten_ += length;
    result.sent = length;
    if (progress) progress(length);
    co_return result;
  }
  const int corked = socket_ && !gone_ ? static_cast<int>(socket_->socketDescriptor()) : -1;
  if (corked >= 0) setCorked(corked, true);
  sendHead();
  // The system writes to the socket behind Qt's back: whatever Qt still holds goes first, now
  // rather than from the event loop.
  if (socket_ && !gone_) socket_->flush();
  while (!gone_ && queuedOnSocket() > 0) co_await nextEvent();

  // Qt ignores SIGPIPE once it has written to a socket, as it just did; only where it has not
  // does each call need the signal held back.
  const bool quiet = sigPipeIgnored();
  off_t position = static_cast<off_t>(offset);
  qint64 left = length;
  bool finished = false;  // nothing more to send: all of it, the file ended, refused or failed
  int failure = 0;
  // Sends until the socket is full or a slice has gone, then returns to the event loop. It runs
  // from the notifier itself, so each full socket buffer costs one pass through the loop, as in
  // nginx, rather than a wake-up posted to a waiting coroutine.
  const auto pump = [&] {
    qint64 slice = 0;
    while (!finished && !gone_ && left > 0 && slice < kSendFileSlice) {
      const int socket = socket_ ? static_cast<int>(socket_->socketDescriptor()) : -1;
      if (socket < 0) {
        failure = ENOTCONN;
        break;
      }
      const auto count =
          static_cast<size_t>(std::min({left, kSendFilePiece, kSendFileSlice - slice}));
      const ssize_t n = quiet ? ::sendfile(socket, fd, &position, count)
                              : sendFileQuietly(socket, fd, &position, count);
      const int error = errno;
      if (n > 0) {
        left -= n;
        slice += n;
        bodyWritten_ += n;
        handedOver_ += n;  // Qt never sees these bytes, so its bytesWritten does not count them
        result.sent += n;
        if (progress) progress(n);
        // Short: the socket is full, and asking again would only hear so.
        if (static_cast<size_t>(n) < count) return;
        continue;
      }
      if (n == 0) {
        finished = true;  // the file is shorter than it was
      } else if (error == EINTR) {
        continue;
      } else if (error == EAGAIN || error == EWOULDBLOCK) {
        return;
      } else if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ESPIPE) {
        // This file cannot go that way (a pipe, a file system without it): the caller copies.
        result.refused = true;
        finished = true;
      } else {
        failure = error;
      }
      break;
    }
    if (failure || gone_ || left <= 0) finished = true;
    if (!finished) return;
    // A writable socket would call again until the waiter has resumed.
    if (writable_) writable_->setEnabled(false);
    wakeWaiter();
  };
  pump();
  if (!finished) {
    writable_ = std::make_unique<QSocketNotifier>(static_cast<int>(socket_->socketDescriptor()),
                                                  QSocketNotifier::Write);
    QObject::connect(writable_.get(), &QSocketNotifier::activated, context_.get(),
                     [&pump] { pump(); });
    // The notifier calls into this frame: it must not outlive it, also when the frame is
    // destroyed while it waits.
    const auto dropNotifier = qScopeGuard([this] { writable_.reset(); });
    while (!finished && !gone_) co_await nextEvent();
  }
  writable_.reset();
  if (failure == ENOTCONN) {
    markGone(QStringLiteral("the connection is closed"));
  } else if (failure) {
    markGone(QString::fromLocal8Bit(std::strerror(failure)));
  }
  // The tail leaves now, not after the cork's 200 ms.
  if (corked >= 0 && socket_ && socket_->socketDescriptor() == corked) setCorked(corked, false);
  co_return result;
}

QCoro::Task<bool> HttpServletResponse::close() {
  const auto self = shared_from_this();
  if (closing_) co_return co_await done_;
  closing_ = true;
  if (!gone_ && !headSent_) {
    sendHead();
    if (!buffered_.isEmpty()) {
      socket_->write(buffered_);
      buffered_.clear();
    }
  }
  while (!gone_ && queuedOnSocket() > 0) co_await nextEvent();
  const bool complete = !gone_ && (options_.headRequest || bodyWritten_ == declaredLength_);
  done_.complete(complete);
  co_return complete;
}

void HttpServletResponse::abort() {
  if (isComplete()) return;
  markGone(QStringLiteral("the answer was aborted"));
  if (socket_) socket_->abort();
}

// ---------------------------------------------------------------------------------------------

HttpFunctionServlet::HttpFunctionServlet(HttpServletFunction function)
    : function_(std::move(function)) {}

QCoro::Task<void> HttpFunctionServlet::service(std::shared_ptr<HttpServletRequest> request,
                                               std::shared_ptr<HttpServletResponse> response) {
  if (!function_) co_return;
  const HttpServletFunction function = function_;
  co_await function(std::move(request), std::move(response));
}

}  // namespace zelvo
