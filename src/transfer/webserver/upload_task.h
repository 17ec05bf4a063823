#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "transfer/webserver/http_servlet.h"

namespace zelvo {

// `name` percent-encoded as a full URI: unreserved and reserved characters stay, every other
// character goes as percent-encoded UTF-8 ("a b#.txt" → "a%20b#.txt").
QString encodeFullUri(const QString& name);

// "attachment; filename*=UTF-8''" followed by the encoded name.
QString contentDisposition(const QString& name);

// Streams one file body into an HTTP answer.
//
// start() sets "Content-Length" (= length) and "Content-Disposition", awaits the start hook, then
// sends the body. A source that is an open QFile goes from the file to the socket inside the
// system (sendfile), from the file's current position; where the system refuses that, and for
// any other source, the body is read in chunks and each written as the socket drains, never
// more than a chunk or two held. The progress hook gets the bytes the system has taken since
// the last call. It then closes the answer and awaits exactly one of:
// - success: not stopped, `length` bytes written and all of them handed to the system;
// - failure("0", text): stopped or the source ran short ("unknow error"), a read error (its
//   text), the peer gone (the socket's error text), or an exception from the earlier steps (its
//   text).
// The progress calls add up to the bytes the socket took. Exceptions from the success and
// failure hooks reach the caller.
//
// stop() ends the output at once: the connection is dropped, so the peer sees a short body.
// The task may be destroyed while start() runs; start() keeps what it needs.
class UploadTask {
 public:
  static constexpr qint64 kChunkSize = 512 * 1024;
  static inline const QString kUnknownError = QStringLiteral("unknow error");

  struct Hooks {
    std::function<QCoro::Task<void>()> start;
    std::function<void(qint64 n)> progress;
    std::function<QCoro::Task<void>()> success;
    std::function<QCoro::Task<void>(QString code, QString message)> failure;
  };

  // `source` is open and positioned where the body starts.
  UploadTask(std::shared_ptr<HttpServletResponse> response, QString name,
             std::unique_ptr<QIODevice> source, qint64 length, qint64 chunkSize = kChunkSize);
  ~UploadTask();
  UploadTask(const UploadTask&) = delete;
  UploadTask& operator=(const UploadTask&) = delete;

  QCoro::Task<void> start(Hooks hooks);
  void stop();
  bool stopped() const;

  const QString& name() const;
  qint64 length() const;

 private:
  struct State;
  static QCoro::Task<void> run(std::shared_ptr<State> state, Hooks hooks);

  std::shared_ptr<State> state_;
};

}  // namespace zelvo
