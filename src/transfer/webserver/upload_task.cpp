/*
 * Sends one open source as the body of an HTTP answer and reports through hooks how far it got and
 * how it ended. UploadTask is only a handle: its state sits in a block that the running coroutine
 * holds too, so stop() reaches a send in progress. A send sets the headers, tries the system's
 * file-to-socket path, copies in chunks what that path refuses, closes the answer, and then
 * compares the bytes counted with the promised length to choose the success or the failure hook.
 */
#include "transfer/webserver/upload_task.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <exception>
#include <optional>

#include "base/logging.h"

namespace zelvo {

QString encodeFullUri(const QString& name) {
  // Reserved characters of RFC 3986; QByteArray leaves the unreserved ones alone by itself.
  static const QByteArray kReserved = QByteArrayLiteral(":/?#[]@!$&'()*+,;=");
  // '%' is not in the kept set, so "50%" becomes "50%25". The result is pure ASCII, which makes
  // the Latin-1 conversion lossless.
  return QString::fromLatin1(name.toUtf8().toPercentEncoding(kReserved));
}

QString contentDisposition(const QString& name) {
  return QStringLiteral("attachment; filename*=UTF-8''") + encodeFullUri(name);
}

struct UploadTask::State {
  std::shared_ptr<HttpServletResponse> response;
  QString name;
  std::unique_ptr<QIODevice> source;
  qint64 length = 0;
  qint64 chunkSize = kChunkSize;
  bool stopped = false;
};

UploadTask::UploadTask(std::shared_ptr<HttpServletResponse> response, QString name,
                       std::unique_ptr<QIODevice> source, qint64 length, qint64 chunkSize)
    : state_(std::make_shared<State>()) {
  state_->response = std::move(response);
  state_->name = std::move(name);
  state_->source = std::move(source);
  // A negative length counts as 0: both send paths are skipped, and the empty body can still
  // succeed. The chunk size is at least 1, because a zero-size read would pass for the end of the
  // source.
  state_->length = std::max<qint64>(length, 0);
  state_->chunkSize = std::max<qint64>(chunkSize, 1);
}

UploadTask::~UploadTask() = default;

QCoro::Task<void> UploadTask::start(Hooks hooks) { return run(state_, std::move(hooks)); }

void UploadTask::stop() {
  // Set before abort(), so that a send resumed by it already sees the stop.
  state_->stopped = true;
  // A short body cannot be repaired on this connection: end it now rather than after the socket
  // drains, which a stalled peer might never let happen.
  if (state_->response) state_->response->abort();
}

bool UploadTask::stopped() const { return state_->stopped; }
const QString& UploadTask::name() const { return state_->name; }
qint64 UploadTask::length() const { return state_->length; }

QCoro::Task<void> UploadTask::run(std::shared_ptr<State> state, Hooks hooks) {
  const std::shared_ptr<HttpServletResponse> response = state->response;
  QString message = kUnknownError;
  qint64 count = 0;
  qint64 reported = 0;
  bool flushed = false;
  std::optional<QString> exceptionText;

  // The response gives a running total, the hook wants increments: totals of 300, 300 and 500 make
  // calls with 300 and 200.
  const auto reportProgress = [&] {
    const qint64 taken = response->bodyBytesTaken();
    if (taken > reported) {
      const qint64 n = taken - reported;
      reported = taken;
      if (hooks.progress) hooks.progress(n);
    }
  };

  try {
    response->setHeader(QStringLiteral("Content-Length"), QString::number(state->length));
    response->setHeader(QStringLiteral("Content-Disposition"), contentDisposition(state->name));
    if (hooks.start) co_await hooks.start();

    QIODevice* source = state->source.get();
    // A file goes from the file to the socket inside the system; the copy below is for other
    // sources and for files the system will not send that way.
    auto* file = qobject_cast<QFile*>(source);
    if (file && file->handle() >= 0 && !state->stopped && count < state->length) {
      const qint64 from = file->pos();
      auto sending = response->sendFile(file->handle(), from, state->length - count,
                                        [&](qint64) { reportProgress(); });
      const HttpServletResponse::FileSent sent = co_await std::move(sending);
      count += sent.sent;
      // Without a refusal this result is final, even if short. After one, the chunk loop goes on
      // from what was sent: from 100 with 4096 sent, it seeks to 4196 and `count` stays 4096.
      if (!sent.refused) {
        source = nullptr;
      } else if (sent.sent > 0 && !file->seek(from + sent.sent)) {
        message = file->errorString();
        source = nullptr;
      }
    }
    while (source && !state->stopped && count < state->length) {
      // The last chunk shrinks to what is left, so a source longer than `length` is cut there.
      QByteArray chunk(std::min(state->chunkSize, state->length - count), Qt::Uninitialized);
      const qint64 read = source->read(chunk.data(), chunk.size());
      if (read < 0) {
        message = source->errorString();
        break;
      }
      if (read == 0) break;  // the source ended before `length`
      chunk.truncate(read);
      // An unwritten chunk is not counted, so the end check below sees a short body.
      if (!co_await response->write(std::move(chunk))) break;
      count += read;
      reportProgress();
    }
    flushed = co_await response->close();
    reportProgress();
  } catch (const std::exception& e) {
    // Only the text is kept here, because a catch handler may not contain co_await; the failure
    // hook is awaited after it.
    exceptionText = QString::fromUtf8(e.what());
  } catch (...) {
    exceptionText = kUnknownError;
  }

  if (exceptionText) {
    qCWarning(lcWeb).noquote() << "UploadTask: " + state->name + ": " + *exceptionText;
    if (hooks.failure) co_await hooks.failure(QStringLiteral("0"), *exceptionText);
    co_return;
  }
  if (!state->stopped && count == state->length && flushed) {
    if (hooks.success) co_await hooks.success();
    co_return;
  }
  // The socket's text fills in only where no read or seek error was recorded.
  if (response->isPeerGone() && message == kUnknownError && !state->stopped &&
      !response->errorText().isEmpty()) {
    message = response->errorText();
  }
  qCInfo(lcWeb).noquote() << "UploadTask: " + state->name +
                                 " ended short: " + QString::number(count) + " of " +
                                 QString::number(state->length) + " bytes, " + message;
  if (hooks.failure) co_await hooks.failure(QStringLiteral("0"), message);
}

}  // namespace zelvo
