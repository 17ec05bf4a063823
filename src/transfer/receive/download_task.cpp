#include "transfer/receive/download_task.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include <http_parser.h>

#include <fcntl.h>
#include <unistd.h>

#include "base/logging.h"
#include "base/one_shot.h"
#include "file_system/content_digest.h"
#include "transfer/receive/download_connections.h"
#include "transfer/receive/file_transfer_data_writer.h"
#include "transfer/transfer_error.h"

namespace zelvo {

namespace {

namespace name = transfer_error_name;

// Bytes taken from the socket per read.
constexpr qint64 kChunkSize = 256 * 1024;
// Bodies from this size on have their room taken before they are written.
constexpr qint64 kReserveFrom = 1024 * 1024;
// Bodies from this size on are written by a thread of their own (BodyWriter).
constexpr qint64 kWriteAsideFrom = 2 * 1024 * 1024;

// Writes a large body to its file on a thread of its own, piece by piece in order, so that taking
// the next bytes from the socket and writing the last ones run side by side: the file system's
// work per page cost more than the copy out of the socket, and both ran in turn on the event
// thread. At most kPieces pieces wait; with all of them waiting the event thread waits for the
// disk, as it did at each write before.
class BodyWriter {
 public:
  static constexpr qint64 kPieceSize = 512 * 1024;
  static constexpr int kPieces = 4;

  // With a digest, each piece is added to it here, in order, before it is written: the hash of a
  // large body costs the event thread nothing. Read the digest only after finish().
  BodyWriter(int fd, std::shared_ptr<ContentDigest> digest)
      : fd_(fd), digest_(std::move(digest)), thread_([this] { run(); }) {}
  ~BodyWriter() { finish(); }
  BodyWriter(const BodyWriter&) = delete;
  BodyWriter& operator=(const BodyWriter&) = delete;

  // False once a write has failed (error() says why); nothing more is taken then.
  bool add(const char* data, qint64 length) {
    while (length > 0) {
      if (!current_.data) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return error_ != 0 || !free_.empty() || made_ < kPieces; });
        if (error_ != 0) return false;
        if (!free_.empty()) {
          current_.data = std::move(free_.back());
          free_.pop_back();
        } else {
          current_.data = std::make_unique<char[]>(kPieceSize);
          ++made_;
        }
        current_.size = 0;
      }
      const qint64 n = std::min(length, kPieceSize - current_.size);
      std::memcpy(current_.data.get() + current_.size, data, static_cast<size_t>(n));
      current_.size += n;
      data += n;
      length -= n;
      if (current_.size == kPieceSize) handOver();
    }
    std::lock_guard lock(mutex_);
    return error_ == 0;
  }

  // Writes what is left and ends the thread; false when a write failed. Once only does the work.
  bool finish() {
    if (thread_.joinable()) {
      if (current_.data && current_.size > 0) handOver();
      {
        std::lock_guard lock(mutex_);
        stopping_ = true;
      }
      changed_.notify_all();
      thread_.join();
    }
    return error_ == 0;
  }

  int error() {
    std::lock_guard lock(mutex_);
    return error_;
  }

 private:
  struct Piece {
    std::unique_ptr<char[]> data;
    qint64 size = 0;
  };

  void handOver() {
    {
      std::lock_guard lock(mutex_);
      full_.push_back(std::move(current_));
    }
    current_ = Piece{};
    changed_.notify_all();
  }

  void run() {
    for (;;) {
      Piece piece;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !full_.empty(); });
        if (full_.empty()) return;
        piece = std::move(full_.front());
        full_.pop_front();
      }
      if (digest_) digest_->add(piece.data.get(), piece.size);
      int failed = 0;
      for (qint64 at = 0; at < piece.size && failed == 0;) {
        const ssize_t n = ::write(fd_, piece.data.get() + at, static_cast<size_t>(piece.size - at));
        if (n > 0) {
          at += n;
        } else if (n < 0 && errno == EINTR) {
          continue;
        } else {
          failed = n < 0 ? errno : EIO;
        }
      }
      {
        std::lock_guard lock(mutex_);
        if (failed != 0 && error_ == 0) error_ = failed;
        if (error_ != 0) full_.clear();  // nothing after a hole
        free_.push_back(std::move(piece.data));
      }
      changed_.notify_all();
    }
  }

  const int fd_;
  const std::shared_ptr<ContentDigest> digest_;
  Piece current_;  // the event thread's
  int made_ = 0;   // the event thread's
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> full_;
  std::vector<std::unique_ptr<char[]>> free_;
  int error_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is made
};

struct Failure {
  QString code;
  std::optional<QString> errorCode;
  QString message;
};

// nullopt: the body arrived whole.
using Outcome = std::optional<Failure>;

Failure cancelled() {
  return {QString::fromLatin1(name::kDownloadFile), DownloadTask::kCancelled,
          DownloadTask::kCancelled};
}

std::optional<QString> osErrorCode(int osError) {
  if (osError == 0) return std::nullopt;
  return QString::number(osError);
}

QString socketErrorName(QAbstractSocket::SocketError error) {
  const char* key = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
  return key ? QString::fromLatin1(key) : QStringLiteral("SocketError");
}

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// "GET <target> HTTP/1.1" with the headers a download needs.
QByteArray requestHead(const QUrl& url, bool keepAlive,
                       const std::vector<std::pair<QByteArray, QByteArray>>& extra) {
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (url.port() != -1) host += ':' + QByteArray::number(url.port());
  // identity: the body is stored as sent. HTTP/1.1 keeps the connection unless told otherwise.
  QByteArray head = "GET " + target + " HTTP/1.1\r\nHost: " + host +
                    "\r\nAccept-Encoding: identity\r\n" +
                    (keepAlive ? QByteArray() : QByteArrayLiteral("Connection: close\r\n"));
  for (const auto& [name, value] : extra) head += name + ": " + value + "\r\n";
  return head + "\r\n";
}

}  // namespace

// The download's own HTTP/1.1 client: one connection, one GET, the response parsed by
// libhttp-parser. The socket's read buffer is capped and the body is written out from its
// readyRead, so the peer is held back by TCP while the disk is slower than the network.
struct DownloadTask::State : std::enable_shared_from_this<DownloadTask::State> {
  // The start check, opener and URI provider, then the request: the failure, or nullopt when
  // the whole body was written.
  static QCoro::Task<std::optional<Failure>> fetch(std::shared_ptr<State> state,
                                                   DownloadHooks hooks);
  void startRequest(const QUrl& url, std::function<void(qint64, qint64)> hook,
                    std::vector<std::pair<QByteArray, QByteArray>> extraHeaders);
  // A kept connection from the pool, else a new one; the request goes out once it is connected.
  void openConnection();
  void adoptSocket(QTcpSocket* adopted, bool kept);

  std::chrono::milliseconds stallTimeout{kDefaultStallTimeout};
  bool stopped = false;
  std::weak_ptr<DownloadConnections> connections;

  DownloadSink sink;
  QString sinkPath;              // the file the opener opened, removed after a failure
  QTcpSocket* socket = nullptr;  // ours until released with deleteLater
  std::unique_ptr<QTimer> stallTimer;
  std::function<void(qint64, qint64)> progress;
  std::function<void(qint64)> bodyStart;
  std::function<void(const QByteArray&, const QByteArray&)> header;
  QByteArray headerName;
  QByteArray headerValue;
  bool readingValue = false;
  std::shared_ptr<ContentDigest> digest;
  std::shared_ptr<QByteArray> collected;
  qint64 collectLimit = 0;
  qint64 resumeFrom = 0;
  qint64 expectedSize = -1;
  OneShot<Outcome> outcome;
  QString uri;
  QString host;
  quint16 port = 0;
  QByteArray head;
  bool reusedConnection = false;  // the request went out on a kept connection
  bool retried = false;
  qint64 responseBytes = 0;    // bytes read on this connection for this request
  bool trailingBytes = false;  // the server sent more than one answer

  http_parser parser{};
  http_parser_settings settings{};
  bool headersComplete = false;
  bool messageComplete = false;
  int status = 0;
  QByteArray reason;
  qint64 contentLength = -1;
  qint64 received = 0;
  bool reserved = false;               // blocks beyond what was written are taken (reserveRoom)
  std::unique_ptr<BodyWriter> writer;  // a large body's, when it is written aside

  // Decides the outcome once; `dropConnection` aborts the socket (which may emit its signals
  // inside the call; they then find the outcome decided).
  void finish(Outcome result, bool dropConnection) {
    if (!outcome.complete(std::move(result))) return;
    if (stallTimer) stallTimer->stop();
    if (dropConnection && socket) socket->abort();
  }

  // Ends the body's writer, if any; its write failure's errno, or 0.
  int settleWriter() {
    if (!writer) return 0;
    writer->finish();
    const int error = writer->error();
    writer.reset();
    return error;
  }

  void closeSink() {
    settleWriter();
    if (!sink || !sink->isOpen()) return;
    sink->close();  // unbuffered: nothing left to flush
  }

  void removeSinkFile() {
    if (sinkPath.isEmpty()) return;
    const QFileInfo info(sinkPath);
    if (info.isFile() && !info.isSymLink()) QFile::remove(sinkPath);
    sinkPath.clear();
  }

  // After a whole answer the connection may serve the next download.
  bool keepable() const {
    return messageComplete && !trailingBytes && socket &&
           socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0 &&
           http_should_keep_alive(&parser) != 0;
  }

  void releaseSocket(bool keep) {
    if (stallTimer) stallTimer->stop();
    // The hook may hold what holds this task: let go of it once the body is done.
    progress = nullptr;
    bodyStart = nullptr;
    header = nullptr;
    if (!socket) return;
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    if (keep) {
      if (auto pool = connections.lock()) {
        pool->put(host, port, std::exchange(socket, nullptr));
        return;
      }
    }
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
  }

  // A kept connection the server had closed before it saw the request: the request goes again
  // on a new connection. True when it did.
  bool retryOnNewConnection() {
    if (!reusedConnection || retried || responseBytes > 0 || stopped || outcome.isCompleted())
      return false;
    retried = true;
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
    reusedConnection = false;
    adoptSocket(nullptr, false);
    return true;
  }

  void restartStallTimer() {
    if (stallTimer && !outcome.isCompleted()) stallTimer->start(stallTimeout);
  }

  void failStatus() {
    std::optional<QString> code;
    if (headersComplete) code = QString::number(status);
    qCWarning(lcWeb).noquote() << QStringLiteral("Download Failed: ") + uri + QLatin1Char(' ') +
                                      code.value_or(QStringLiteral("(no response)"));
    finish(Failure{QString::fromLatin1(name::kDownloadResStatusCode), code,
                   QStringLiteral("error uri: ") + uri + QString::fromLatin1(reason)},
           true);
  }

  // The body broke off after a 200.
  void failBody(const QString& type, const QString& text) {
    finish(
        Failure{QString::fromLatin1(name::kDownloadFile), type, type + QStringLiteral(": ") + text},
        true);
  }

  // --- parser callbacks; pausing the parser makes http_parser_execute() return at once.

  static State& of(http_parser* parser) { return *static_cast<State*>(parser->data); }

  static int onStatus(http_parser* parser, const char* at, size_t length) {
    State& self = of(parser);
    if (self.reason.size() < 1024) self.reason.append(at, static_cast<qsizetype>(length));
    return 0;
  }

  // A header arrives as pieces of its name, then of its value; kept small.
  static int onHeaderField(http_parser* parser, const char* at, size_t length) {
    State& self = of(parser);
    if (self.readingValue) self.flushHeader();
    if (self.headerName.size() < 256) self.headerName.append(at, static_cast<qsizetype>(length));
    return 0;
  }

  static int onHeaderValue(http_parser* parser, const char* at, size_t length) {
    State& self = of(parser);
    self.readingValue = true;
    if (self.headerValue.size() < 1024) self.headerValue.append(at, static_cast<qsizetype>(length));
    return 0;
  }

  void flushHeader() {
    if (header && !headerName.isEmpty()) header(headerName, headerValue);
    headerName.clear();
    headerValue.clear();
    readingValue = false;
  }

  static int onHeadersComplete(http_parser* parser) {
    State& self = of(parser);
    if (self.readingValue) self.flushHeader();
    self.headersComplete = true;
    self.status = static_cast<int>(parser->status_code);
    const bool lengthKnown = !(parser->flags & F_CHUNKED) && parser->content_length != ULLONG_MAX &&
                             parser->content_length <= static_cast<uint64_t>(LLONG_MAX);
    self.contentLength = lengthKnown ? static_cast<qint64>(parser->content_length) : -1;
    // A server may mark the rest of a body as partial content; only a continuation may.
    const bool partial = self.status == 206 && self.resumeFrom > 0;
    if (self.status != 200 && !partial) {
      self.failStatus();
      http_parser_pause(parser, 1);
      return 0;
    }
    if (self.collected && (self.contentLength < 0 || self.contentLength > self.collectLimit)) {
      self.finish(Failure{QString::fromLatin1(name::kDownloadFile), kLargerThanCollected,
                          QStringLiteral("the answer holds more than the announced ") +
                              QString::number(self.collectLimit) + QStringLiteral(" bytes")},
                  true);
      http_parser_pause(parser, 1);
      return 0;
    }
    if (self.collected) self.collected->reserve(self.contentLength);
    if (!self.placeBody(partial)) {
      http_parser_pause(parser, 1);
      return 0;
    }
    self.reserveRoom();
    // A file of our own opening only: a device of another kind writes in its own way.
    if (self.sink && self.contentLength >= kWriteAsideFrom && typeid(*self.sink) == typeid(QFile))
      self.writer = std::make_unique<BodyWriter>(self.sink->handle(), self.digest);
    return 0;
  }

  // The blocks of a large body taken in one go before it is written: the file system then finds
  // them allocated instead of reserving them page by page, which cost more than the copy. Its
  // size stays what was written (a kept partial is measured by it); a file system that cannot
  // do it just writes as before.
  void reserveRoom() {
    if (!sink || contentLength < kReserveFrom) return;
    const qint64 start = sink->pos();
    reserved = ::fallocate(sink->handle(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(start),
                           static_cast<off_t>(contentLength)) == 0;
  }

  // A body kept after it broke off gives back the room taken for the rest of it.
  void releaseReservedRoom() {
    if (reserved && sink && sink->isOpen()) sink->resize(sink->size());
    reserved = false;
  }

  // Where the body goes: after the kept bytes when the answer is exactly the rest, else from
  // byte 0 (a server that ignored the range sends the whole body). False once failed.
  bool placeBody(bool partial) {
    if (resumeFrom <= 0) {
      if (bodyStart) bodyStart(0);
      return true;
    }
    const bool rest =
        contentLength >= 0 && expectedSize >= 0 && contentLength == expectedSize - resumeFrom;
    if (partial && !rest) {
      // The middle of a body we cannot place.
      failStatus();
      return false;
    }
    const qint64 start = rest ? resumeFrom : 0;
    if (!sink || !sink->resize(start) || !sink->seek(start)) {
      finish(Failure{QString::fromLatin1(name::kDownloadFile), std::nullopt,
                     sink ? sink->errorString() : QStringLiteral("sink is closed")},
             true);
      return false;
    }
    if (bodyStart) bodyStart(start);
    return true;
  }

  static int onBody(http_parser* parser, const char* at, size_t length) {
    State& self = of(parser);
    if (self.outcome.isCompleted()) {
      http_parser_pause(parser, 1);
      return 0;
    }
    const qint64 n = static_cast<qint64>(length);
    errno = 0;
    qint64 written = -1;
    if (self.collected) {
      self.collected->append(at, n);
      written = n;
    } else if (self.writer) {
      if (self.writer->add(at, n)) {
        written = n;
      } else {
        errno = self.writer->error();
      }
    } else if (self.sink && self.sink->isOpen()) {
      written = self.sink->write(at, n);
    }
    if (written != n) {
      const int osError = errno;
      // The system's own words when it gave a reason: after a short write (a disk that just
      // filled up) the file's error text is only "Unknown error".
      QString text = self.sink ? self.sink->errorString() : QStringLiteral("sink is closed");
      if (osError != 0) text = QString::fromLocal8Bit(std::strerror(osError));
      self.finish(Failure{QString::fromLatin1(name::kDownloadFile), osErrorCode(osError), text},
                  true);
      http_parser_pause(parser, 1);
      return 0;
    }
    self.received += n;
    if (self.digest && !self.writer) self.digest->add(at, n);
    // The hook may cancel (and so decide) from inside.
    if (self.progress) self.progress(n, self.contentLength);
    if (self.outcome.isCompleted()) http_parser_pause(parser, 1);
    return 0;
  }

  static int onMessageComplete(http_parser* parser) {
    of(parser).messageComplete = true;
    http_parser_pause(parser, 1);
    return 0;
  }

  // Feeds bytes to the parser and settles what follows.
  void parse(const char* data, qint64 length) {
    const size_t parsed =
        http_parser_execute(&parser, &settings, data, static_cast<size_t>(length));
    if (outcome.isCompleted()) return;
    const http_errno error = HTTP_PARSER_ERRNO(&parser);
    if (messageComplete) {
      if (parsed < static_cast<size_t>(length)) trailingBytes = true;
      return finish(std::nullopt, false);
    }
    if (error == HPE_PAUSED) return;  // not reached without a decision; kept for safety
    if (error != HPE_OK) {
      const QString text = QString::fromLatin1(http_errno_description(error));
      if (!headersComplete) {
        // Not an HTTP answer at all: as if there were none.
        qCWarning(lcWeb).noquote() << QStringLiteral("DownloadTask: ") + text;
        return failStatus();
      }
      return failBody(QString::fromLatin1(http_errno_name(error)), text);
    }
  }

  void onReadyRead() {
    if (!socket) return;
    // One buffer for every download on this thread, used only inside this call: thousands of
    // small files must not each allocate (and fragment the heap with) a chunk of their own.
    static thread_local QByteArray shared;
    static thread_local bool sharedInUse = false;
    QByteArray own;
    QByteArray* buffer = &own;
    if (!sharedInUse) buffer = &shared;
    const bool usesShared = buffer == &shared;
    if (usesShared) sharedInUse = true;
    if (buffer->isEmpty()) buffer->resize(kChunkSize);
    while (!outcome.isCompleted() && socket && socket->bytesAvailable() > 0) {
      const qint64 n = socket->read(buffer->data(), buffer->size());
      if (n <= 0) break;
      responseBytes += n;
      restartStallTimer();
      parse(buffer->constData(), n);
    }
    if (usesShared) sharedInUse = false;
  }

  // The peer closed: the end of a body without length, or a body or answer cut short.
  void onDisconnected() {
    onReadyRead();
    if (outcome.isCompleted() || retryOnNewConnection()) return;
    if (stopped) return finish(cancelled(), false);
    // The end of the stream completes a body that runs until the connection closes.
    http_parser_execute(&parser, &settings, nullptr, 0);
    if (outcome.isCompleted()) return;
    if (messageComplete) return finish(std::nullopt, false);
    if (!headersComplete) {
      return finish(Failure{QString::fromLatin1(name::kDownloadRequest), std::nullopt,
                            QStringLiteral("Connection closed before full header was received")},
                    true);
    }
    const QString expected =
        contentLength >= 0 ? QString::number(contentLength) : QStringLiteral("more");
    failBody(socketErrorName(QAbstractSocket::RemoteHostClosedError),
             QStringLiteral("the connection closed after ") + QString::number(received) +
                 QStringLiteral(" of ") + expected + QStringLiteral(" bytes"));
  }

  void onError(QAbstractSocket::SocketError error) {
    if (outcome.isCompleted() || !socket) return;
    // A close is settled by the disconnection, which also sees the last bytes.
    if (error == QAbstractSocket::RemoteHostClosedError) return onDisconnected();
    if (stopped) return finish(cancelled(), true);
    if (retryOnNewConnection()) return;
    if (!headersComplete) {
      return finish(
          Failure{QString::fromLatin1(name::kDownloadRequest), std::nullopt, socket->errorString()},
          true);
    }
    failBody(socketErrorName(error), socket->errorString());
  }

  void onStalled() {
    finish(Failure{QString::fromLatin1(name::kDownloadFile), QStringLiteral("timeout"),
                   QStringLiteral("timeout: no data received for ") +
                       QString::number(stallTimeout.count()) + QStringLiteral(" ms")},
           true);
  }
};

DownloadTask::DownloadTask(std::chrono::milliseconds stallTimeout,
                           std::weak_ptr<DownloadConnections> connections)
    : stallTimeout_(stallTimeout.count() > 0 ? stallTimeout : kDefaultStallTimeout),
      connections_(std::move(connections)) {}

DownloadTask::~DownloadTask() = default;

QCoro::Task<void> DownloadTask::start(DownloadHooks hooks) {
  state_ = std::make_shared<State>();
  state_->stallTimeout = stallTimeout_;
  state_->connections = connections_;
  state_->stopped = cancelledEarly_;
  return run(state_, std::move(hooks));
}

void DownloadTask::cancel() {
  if (!state_) {
    cancelledEarly_ = true;
    return;
  }
  State& state = *state_;
  state.stopped = true;
  if (state.socket) state.finish(cancelled(), true);
  state.closeSink();
}

bool DownloadTask::stopped() const { return state_ ? state_->stopped : cancelledEarly_; }

QCoro::Task<void> DownloadTask::run(std::shared_ptr<State> state, DownloadHooks hooks) {
  // One way out: every failure closes the output and removes its file before the hook hears of
  // it. (Awaiting into a named value, not `co_return co_await`, which GCC 12 miscompiles.)
  std::optional<Failure> failure = co_await State::fetch(state, hooks);
  state->releaseSocket(!failure && !state->stopped && state->keepable());
  if (const int writeError = state->settleWriter(); writeError != 0 && !failure) {
    failure = Failure{QString::fromLatin1(name::kDownloadFile), osErrorCode(writeError),
                      QString::fromLocal8Bit(std::strerror(writeError))};
  }
  if ((failure || state->stopped) && hooks.keepOutputOnFailure) state->releaseReservedRoom();
  state->closeSink();
  if (!failure && state->stopped) failure = cancelled();
  if (!failure && state->sink && state->sink->error() != QFileDevice::NoError) {
    failure =
        Failure{QString::fromLatin1(name::kDownloadFile), std::nullopt, state->sink->errorString()};
  }
  if (failure) {
    if (!hooks.keepOutputOnFailure) state->removeSinkFile();
    if (hooks.failure) co_await hooks.failure(failure->code, failure->errorCode, failure->message);
    co_return;
  }
  if (hooks.success) co_await hooks.success();
}

QCoro::Task<std::optional<Failure>> DownloadTask::State::fetch(std::shared_ptr<State> state,
                                                               DownloadHooks hooks) {
  using Result = std::optional<Failure>;
  if (state->stopped) co_return Result(cancelled());

  bool allowed = true;
  if (hooks.startCheck) {
    try {
      allowed = co_await hooks.startCheck();
    } catch (const std::exception& e) {
      qCWarning(lcWeb).noquote() << QStringLiteral("DownloadTask: startCheck ") + describe(e);
      allowed = false;
    }
  }
  if (state->stopped) co_return Result(cancelled());
  if (!allowed) {
    co_return Result(Failure{QString::fromLatin1(name::kGeneralError), std::nullopt,
                             QStringLiteral("manual disable")});
  }

  Result openFailure;
  try {
    if (hooks.output && !hooks.collectInto) state->sink = co_await hooks.output();
  } catch (const FileSystemError& e) {
    openFailure = Failure{QString::fromLatin1(name::kDownloadOpenWrite), osErrorCode(e.osError()),
                          e.message()};
  } catch (const std::exception& e) {
    openFailure = Failure{QString::fromLatin1(name::kDownloadOpenWrite), std::nullopt, describe(e)};
  }
  if (state->sink) state->sinkPath = state->sink->fileName();
  if (state->stopped) co_return Result(cancelled());
  if (openFailure) co_return openFailure;
  if (!state->sink && !hooks.collectInto) {
    co_return Result(Failure{QString::fromLatin1(name::kDownloadOpenWrite), std::nullopt,
                             QStringLiteral("sink is null")});
  }

  QUrl url;
  bool haveUrl = false;
  try {
    if (hooks.uri) {
      url = co_await hooks.uri();
      haveUrl = true;
    }
  } catch (const std::exception& e) {
    qCWarning(lcWeb).noquote() << QStringLiteral("DownloadTask: getUrl ") + describe(e);
  }
  if (state->stopped) co_return Result(cancelled());
  state->uri = url.toString();
  if (!haveUrl) {
    qCWarning(lcWeb).noquote() << QStringLiteral("Download Failed: ") + state->uri +
                                      QStringLiteral(" (no response)");
    co_return Result(Failure{QString::fromLatin1(name::kDownloadResStatusCode), std::nullopt,
                             QStringLiteral("error uri: ") + state->uri});
  }
  if (!url.isValid() || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 ||
      url.host().isEmpty()) {
    co_return Result(Failure{QString::fromLatin1(name::kDownloadRequest), state->uri,
                             QStringLiteral("not an http URL: ") + state->uri});
  }

  state->resumeFrom = hooks.resumeFrom;
  state->expectedSize = hooks.expectedSize;
  state->bodyStart = hooks.bodyStart;
  state->header = hooks.header;
  state->digest = hooks.digest;
  state->collected = hooks.collectInto;
  state->collectLimit = hooks.collectLimit;
  auto extra = hooks.extraHeaders;
  if (hooks.resumeFrom > 0) {
    extra.emplace_back("range", "bytes=" + QByteArray::number(hooks.resumeFrom) + '-');
    extra.emplace_back("accept-ranges", "bytes");
  }
  state->startRequest(url, std::move(hooks.progress), std::move(extra));
  // Our own completion: it outlives the socket, and resumes us from the event loop.
  Result outcome = co_await state->outcome;
  co_return outcome;
}

void DownloadTask::State::startRequest(
    const QUrl& url, std::function<void(qint64, qint64)> hook,
    std::vector<std::pair<QByteArray, QByteArray>> extraHeaders) {
  http_parser_init(&parser, HTTP_RESPONSE);
  parser.data = this;
  http_parser_settings_init(&settings);
  settings.on_status = &State::onStatus;
  settings.on_headers_complete = &State::onHeadersComplete;
  if (header) {
    settings.on_header_field = &State::onHeaderField;
    settings.on_header_value = &State::onHeaderValue;
  }
  settings.on_body = &State::onBody;
  settings.on_message_complete = &State::onMessageComplete;
  progress = std::move(hook);

  const std::weak_ptr<State> weak = weak_from_this();
  stallTimer = std::make_unique<QTimer>();
  stallTimer->setSingleShot(true);
  QObject::connect(stallTimer.get(), &QTimer::timeout, [weak] {
    if (auto alive = weak.lock()) alive->onStalled();
  });

  host = url.host();
  port = static_cast<quint16>(url.port(80));
  head = requestHead(url, !connections.expired(), extraHeaders);
  openConnection();
}

void DownloadTask::State::openConnection() {
  QTcpSocket* kept = nullptr;
  if (auto pool = connections.lock()) kept = pool->take(host, port);
  adoptSocket(kept, kept != nullptr);
}

void DownloadTask::State::adoptSocket(QTcpSocket* adopted, bool kept) {
  const std::weak_ptr<State> weak = weak_from_this();
  reusedConnection = kept;
  responseBytes = 0;
  socket = adopted ? adopted : new QTcpSocket();
  if (!kept) {
    // The peer is on the local network: never through a proxy.
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(kReadBufferSize);
    QObject::connect(socket, &QTcpSocket::connected, [weak] {
      if (auto alive = weak.lock(); alive && alive->socket) {
        alive->restartStallTimer();
        alive->socket->write(alive->head);
      }
    });
  }
  QObject::connect(socket, &QIODevice::readyRead, [weak] {
    if (auto alive = weak.lock()) alive->onReadyRead();
  });
  QObject::connect(socket, &QAbstractSocket::disconnected, [weak] {
    if (auto alive = weak.lock()) alive->onDisconnected();
  });
  QObject::connect(socket, &QAbstractSocket::errorOccurred,
                   [weak](QAbstractSocket::SocketError error) {
                     if (auto alive = weak.lock()) alive->onError(error);
                   });
  restartStallTimer();
  if (kept) {
    socket->write(head);
  } else {
    socket->connectToHost(host, port);
  }
}

}  // namespace zelvo
