#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <QTcpSocket>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "transfer/webserver/http_request_parser.h"

namespace zelvo {

// One HTTP request as a servlet sees it. The URI starts as the request target and may be
// replaced (by the server's rewriters); path and query follow it.
class HttpServletRequest {
 public:
  HttpServletRequest(HttpRequestHead head, QHostAddress peer, quint16 localPort);

  QString method() const { return head_.method; }
  QString uri() const { return uri_; }
  void setUri(QString uri);
  // Percent-decoded path of the URI.
  QString path() const { return path_; }
  const HttpQueryItems& queryItems() const { return query_; }
  // The first value of the key, nullopt when the key is absent.
  std::optional<QString> query(QStringView key) const;
  // Any case; repeated headers come joined by ", ".
  std::optional<QString> header(QStringView name) const;
  const HttpRequestHead& head() const { return head_; }

  // The remote IPv4 address as text ("10.77.0.2"), other addresses as Qt writes them.
  QString peerAddress() const;
  // The port of the server that took the request.
  quint16 localPort() const { return localPort_; }
  QVariantMap& attributes() { return attributes_; }
  const QVariantMap& attributes() const { return attributes_; }

 private:
  HttpRequestHead head_;
  QHostAddress peer_;
  quint16 localPort_;
  QString uri_;
  QString path_;
  HttpQueryItems query_;
  QVariantMap attributes_;
};

// The answer to one request, written straight to the connection's socket.
//
// - Status (200 unless set) and headers (names keep their case; setting a name again, in any
//   case, replaces its value) can change until the head goes out: at the first write when
//   "Content-Length" is set, else at close(). "Content-Length" is always sent; the body never
//   uses chunked encoding.
// - Streaming: set "Content-Length", then co_await write() per chunk. write() suspends while the
//   socket still holds data and the chunk would take its queue past kMaxQueuedBytes (or past
//   the chunk's own size when that is larger), so a slow peer holds back the producer instead of
//   filling memory. Bytes beyond the declared length are not sent.
// - File bodies: sendFile() hands a range of an open file to the system, which copies it to the
//   connection itself (sendfile(2)), once the head and anything written before have left the
//   socket's buffer, as fast as the connection takes it.
// - Without a declared length the body is kept until close() and sent with its length; that is
//   for small answers (at most kMaxBufferedBody).
// - An answer to HEAD sends the head only; its body writes are accepted and dropped.
// - close() sends what is left and waits until the socket has handed everything to the system;
//   it yields whether the whole declared body went out. Every later close() yields the same.
//   A body that ends short leaves the connection unusable: it is closed afterwards.
// - The peer going away (or the connection being dropped) ends every wait: write() and close()
//   yield false from then on.
// - Created only through create(); methods that suspend keep the response alive themselves.
//   Single event thread.
class HttpServletResponse : public std::enable_shared_from_this<HttpServletResponse> {
 public:
  static constexpr qint64 kMaxQueuedBytes = 512 * 1024;
  static constexpr qint64 kMaxBufferedBody = 1024 * 1024;

  struct Options {
    bool headRequest = false;
    // The connection may carry another request after this answer.
    bool keepAlive = true;
    // HTTP/1.0 keeps a connection only when the answer says so.
    bool http10 = false;
  };

  static std::shared_ptr<HttpServletResponse> create(QTcpSocket* socket, Options options);
  ~HttpServletResponse();
  HttpServletResponse(const HttpServletResponse&) = delete;
  HttpServletResponse& operator=(const HttpServletResponse&) = delete;

  int status() const { return status_; }
  // No effect once the head is sent.
  void setStatus(int status);
  // A name or value that would break the head (line breaks, a name that is not a token, a
  // "Content-Length" that is not a number) is refused with a warning.
  void setHeader(const QString& name, const QString& value);
  std::optional<QString> header(QStringView name) const;
  const QList<QPair<QString, QString>>& headers() const { return headers_; }
  bool headSent() const { return headSent_; }

  // True when the whole chunk was accepted (queued on the socket, kept, or dropped for HEAD).
  QCoro::Task<bool> write(QByteArray data);
  // What sendFile() did: the bytes the system took, and whether it refused to send this file
  // that way before taking the rest (`sent` bytes went out; the caller may copy the others).
  struct FileSent {
    qint64 sent = 0;
    bool refused = false;
  };
  // Sends `length` bytes of the open file `fd` from `offset` (the file's own position is not
  // used or moved), straight from the file to the socket, waiting for the socket to be writable
  // whenever it is full: never blocks and holds no copy. `progress(n)` runs after each piece
  // the system took. Needs a declared "Content-Length" (refused otherwise, with nothing sent);
  // an answer to HEAD counts the bytes without sending them. Stops early when the peer goes or
  // the answer is aborted, or when the file ends before `length`.
  QCoro::Task<FileSent> sendFile(int fd, qint64 offset, qint64 length,
                                 std::function<void(qint64)> progress);
  // Body bytes accepted by write() or sent by sendFile().
  qint64 bodyBytesWritten() const { return bodyWritten_; }
  // Body bytes the socket has handed to the system (written minus still queued).
  qint64 bodyBytesTaken() const;

  QCoro::Task<bool> close();
  bool isClosing() const { return closing_; }
  // Closed with the whole body handed over.
  bool isComplete() const { return done_.isCompleted() && *done_.value(); }
  // The connection cannot carry another request after this answer.
  bool closesConnection() const;

  bool isPeerGone() const { return gone_; }
  // Why the peer is gone (the socket's error text), empty otherwise.
  QString errorText() const { return errorText_; }
  // Drops the connection now, unless the answer is already complete: a body streaming to it
  // ends short and every wait ends.
  void abort();

 private:
  HttpServletResponse(QTcpSocket* socket, Options options);
  void watchSocket();
  void sendHead();
  qint64 queuedOnSocket() const;
  void markGone(QString why);
  void wakeWaiter();
  OneShot<> nextEvent();

  QPointer<QTcpSocket> socket_;
  Options options_;
  std::unique_ptr<QObject> context_;  // owns the connections to the socket's signals
  int status_ = 200;
  QList<QPair<QString, QString>> headers_;
  bool headSent_ = false;
  qint64 headSize_ = 0;
  qint64 declaredLength_ = -1;
  QByteArray buffered_;
  qint64 bodyWritten_ = 0;
  qint64 handedOver_ = 0;  // bytes of this answer the socket reports written
  bool closing_ = false;
  bool gone_ = false;
  QString errorText_;
  std::optional<OneShot<>> waiter_;
  OneShot<bool> done_;
  // Sends sendFile()'s next pieces whenever the socket can take more; only while it runs.
  std::unique_ptr<QSocketNotifier> writable_;
};

// A request handler; a new one serves each request.
class HttpServlet {
 public:
  virtual ~HttpServlet() = default;
  virtual QCoro::Task<void> service(std::shared_ptr<HttpServletRequest> request,
                                    std::shared_ptr<HttpServletResponse> response) = 0;
};

using HttpServletFunction = std::function<QCoro::Task<void>(std::shared_ptr<HttpServletRequest>,
                                                            std::shared_ptr<HttpServletResponse>)>;
using HttpServletCreator = std::function<std::unique_ptr<HttpServlet>()>;

// A servlet that runs a function; without one it does nothing (an empty 200 answer).
class HttpFunctionServlet : public HttpServlet {
 public:
  explicit HttpFunctionServlet(HttpServletFunction function = {});
  QCoro::Task<void> service(std::shared_ptr<HttpServletRequest> request,
                            std::shared_ptr<HttpServletResponse> response) override;

 private:
  HttpServletFunction function_;
};

}  // namespace zelvo
