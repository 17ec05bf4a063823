#pragma once

#include <QFile>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

namespace zelvo {

class ContentDigest;
class DownloadConnections;

// The opened output of a download; nullptr when there is none.
using DownloadSink = std::unique_ptr<QFile>;

// What a download asks of its owner. Every hook may be left empty: no start check means yes, no
// opener means no sink, the others then do nothing.
struct DownloadHooks {
  std::function<QCoro::Task<void>()> success;
  // Opens the output. May throw FileSystemError (file_transfer_data_writer.h) with the OS error.
  std::function<QCoro::Task<DownloadSink>()> output;
  std::function<QCoro::Task<void>(QString code, std::optional<QString> errorCode, QString message)>
      failure;
  // n bytes written; contentLength is -1 when the peer did not announce one.
  std::function<void(qint64 n, qint64 contentLength)> progress;
  std::function<QCoro::Task<bool>()> startCheck;
  std::function<QCoro::Task<QUrl>()> uri;

  // Continues a kept body of `expectedSize` bytes: the request asks for the bytes from
  // `resumeFrom` on ("range: bytes=N-" with "accept-ranges: bytes"), and they are appended only
  // when the answer holds exactly the rest; any other answer is written from byte 0, over what
  // the output held. 0: a plain request, written from byte 0.
  qint64 resumeFrom = 0;
  qint64 expectedSize = -1;
  // Called once the answer's head decided where the body is written: resumeFrom, or 0.
  std::function<void(qint64 start)> bodyStart;
  // Headers added to the request (lower-case names); only for peers known to read them.
  std::vector<std::pair<QByteArray, QByteArray>> extraHeaders;
  // Each header of the answer, as sent.
  std::function<void(const QByteArray& name, const QByteArray& value)> header;
  // Fed every body byte written, in order.
  std::shared_ptr<ContentDigest> digest;
  // After a failure the output's file stays where it is: its owner keeps it to continue later.
  bool keepOutputOnFailure = false;
  // The body is gathered here instead of in an output, which is then never opened: a body
  // announced small, that its owner writes out in one piece off the event thread. An answer of
  // more than `collectLimit` bytes, or of no stated length, fails as ("error-downloadFile",
  // kLargerThanCollected, ...), its body unread.
  std::shared_ptr<QByteArray> collectInto;
  qint64 collectLimit = 0;
};

// One HTTP GET of a file body into an output sink.
//
// start() runs once: start check, output opener, URI provider, then the request
// ("Accept-Encoding: identity", never through a proxy). Without a connection pool the request
// has a connection of its own ("Connection: close"). With one, an idle connection to the same
// server is taken from it when there is one, and the connection goes back to it after a whole
// answer that lets it be kept; a kept connection that the server closed before answering
// anything is replaced by a new one once, transparently (the request is a plain GET). The body
// is written chunk by chunk as it arrives and each chunk is reported as progress; it is never
// held whole: the socket's read buffer is capped at kReadBufferSize, so a slow disk holds the
// peer back through TCP. It ends with exactly one call of the success or the failure hook, the
// output closed before either. Failures, as (code, error code, message):
// - cancelled before or during the run: ("error-downloadFile", "DownloadCancelledException",
//   "DownloadCancelledException"); a cancelled download never succeeds, and one cancelled
//   before start() sends no request;
// - start check not true: ("error-generalError", none, "manual disable");
// - no sink: ("error-downloadOpenWrite", none, "sink is null"); the opener threw:
//   ("error-downloadOpenWrite", errno or none, its message);
// - not an http URL: ("error-downloadRequest", the URL, message); the request failed before any
//   response (refused, unreachable, closed early): ("error-downloadRequest", none, the text);
// - a status other than 200, or no response: ("error-downloadResStatusCode", status or none,
//   "error uri: " + URI + reason phrase); redirects are not followed;
// - a write failed: ("error-downloadFile", errno, message); the body broke off or was shorter
//   than announced: ("error-downloadFile", "RemoteHostClosedError" or the socket's or parser's
//   error name, name + ": " + text); no byte arrived for the stall timeout (connecting and
//   waiting for the answer included): ("error-downloadFile", "timeout", ...).
// After a failure the file the opener opened is removed (only that file, and only when it is a
// regular file): nothing partial is left behind.
//
// cancel() may come at any time, also from inside a hook: it sets `stopped`, aborts the request
// and closes the output. The task may be destroyed while start() runs; start() keeps what it
// needs. Event thread only.
class DownloadTask {
 public:
  static constexpr std::chrono::milliseconds kDefaultStallTimeout{30000};
  static constexpr qint64 kReadBufferSize = 1024 * 1024;
  static inline const QString kCancelled = QStringLiteral("DownloadCancelledException");
  static inline const QString kLargerThanCollected = QStringLiteral("LargerThanCollected");

  explicit DownloadTask(std::chrono::milliseconds stallTimeout = kDefaultStallTimeout,
                        std::weak_ptr<DownloadConnections> connections = {});
  ~DownloadTask();
  DownloadTask(const DownloadTask&) = delete;
  DownloadTask& operator=(const DownloadTask&) = delete;

  QCoro::Task<void> start(DownloadHooks hooks);
  void cancel();
  bool stopped() const;

 private:
  struct State;
  static QCoro::Task<void> run(std::shared_ptr<State> state, DownloadHooks hooks);

  // Made when the download starts: a queue of thousands of files holds only what is below.
  std::shared_ptr<State> state_;
  std::chrono::milliseconds stallTimeout_;
  std::weak_ptr<DownloadConnections> connections_;
  bool cancelledEarly_ = false;
};

}  // namespace zelvo
