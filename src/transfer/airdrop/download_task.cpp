#include "transfer/airdrop/download_task.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cerrno>
#include <exception>

#include "base/one_shot.h"
#include "common/logging.h"
#include "transfer/airdrop/file_transfer_data_writer.h"
#include "transfer/transfer_error.h"

namespace zelvo {

namespace {

namespace name = transfer_error_name;

// Bytes taken from the reply per read; the reply itself buffers up to kReadBufferSize.
constexpr qint64 kChunkSize = 256 * 1024;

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

QString errorName(QNetworkReply::NetworkError error) {
  const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
  return key ? QString::fromLatin1(key) : QStringLiteral("NetworkError");
}

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

struct DownloadTask::State {
  std::shared_ptr<QNetworkAccessManager> manager;
  std::chrono::milliseconds stallTimeout{kDefaultStallTimeout};
  bool stopped = false;

  DownloadSink sink;
  QString sinkPath;                // the file the opener opened, removed after a failure
  QNetworkReply* reply = nullptr;  // ours until released with deleteLater
  std::unique_ptr<QTimer> stallTimer;
  std::function<void(qint64, qint64)> progress;
  OneShot<Outcome> outcome;
  QString uri;
  qint64 contentLength = -1;
  bool contentLengthKnown = false;
  qint64 received = 0;
  QByteArray buffer;

  // Decides the outcome once; `abortReply` drops the connection (abort() emits finished inside
  // the call, which then finds the outcome decided).
  void finish(Outcome result, bool abortReply) {
    if (!outcome.complete(std::move(result))) return;
    if (stallTimer) stallTimer->stop();
    if (abortReply && reply) reply->abort();
  }

  void closeSink() {
    if (!sink || !sink->isOpen()) return;
    sink->close();  // unbuffered: nothing left to flush
  }

  void removeSinkFile() {
    if (sinkPath.isEmpty()) return;
    const QFileInfo info(sinkPath);
    if (info.isFile() && !info.isSymLink()) QFile::remove(sinkPath);
    sinkPath.clear();
  }

  void releaseReply() {
    if (stallTimer) stallTimer->stop();
    // The hook may hold what holds this task: let go of it once the body is done.
    progress = nullptr;
    if (!reply) return;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->deleteLater();
    reply = nullptr;
  }

  void restartStallTimer() {
    if (stallTimer && !outcome.isCompleted()) stallTimer->start(stallTimeout);
  }

  // True when the answer is a 200; decides the failure otherwise.
  bool statusAccepted() {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() == 200) return true;
    std::optional<QString> code;
    QString reason;
    if (status.isValid()) {
      code = QString::number(status.toInt());
      reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    qCWarning(lcWeb).noquote() << QStringLiteral("Download Failed: ") + uri + QLatin1Char(' ') +
                                      code.value_or(QStringLiteral("(no response)"));
    finish(Failure{QString::fromLatin1(name::kDownloadResStatusCode), code,
                   QStringLiteral("error uri: ") + uri + reason},
           true);
    return false;
  }

  // Writes what the reply holds into the sink, chunk by chunk.
  void drain() {
    if (!contentLengthKnown) {
      contentLengthKnown = true;
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid()) contentLength = length.toLongLong();
    }
    if (buffer.isEmpty()) buffer.resize(kChunkSize);
    while (!outcome.isCompleted() && reply && reply->bytesAvailable() > 0) {
      const qint64 n = reply->read(buffer.data(), buffer.size());
      if (n <= 0) break;
      if (stopped) return;  // cancel() decided already
      errno = 0;
      const qint64 written = sink && sink->isOpen() ? sink->write(buffer.constData(), n) : -1;
      if (written != n) {
        const int osError = errno;
        finish(Failure{QString::fromLatin1(name::kDownloadFile), osErrorCode(osError),
                       sink ? sink->errorString() : QStringLiteral("sink is closed")},
               true);
        return;
      }
      received += n;
      restartStallTimer();
      // The hook may cancel (and so decide) from inside.
      if (progress) progress(n, contentLength);
    }
  }

  void onReadyRead() {
    if (outcome.isCompleted() || !reply) return;
    restartStallTimer();
    if (!statusAccepted()) return;
    drain();
  }

  void onFinished() {
    if (outcome.isCompleted() || !reply) return;
    if (stopped) return finish(cancelled(), false);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError && !status.isValid()) {
      return finish(
          Failure{QString::fromLatin1(name::kDownloadRequest), std::nullopt, reply->errorString()},
          false);
    }
    if (!statusAccepted()) return;
    if (error != QNetworkReply::NoError) {
      const QString type = errorName(error);
      return finish(Failure{QString::fromLatin1(name::kDownloadFile), type,
                            type + QStringLiteral(": ") + reply->errorString()},
                    false);
    }
    drain();
    if (outcome.isCompleted()) return;
    // Qt reports a connection closed in the middle of a body as a normal end.
    if (contentLength >= 0 && received != contentLength) {
      const QString type = errorName(QNetworkReply::RemoteHostClosedError);
      return finish(Failure{QString::fromLatin1(name::kDownloadFile), type,
                            type + QStringLiteral(": the body ended after ") +
                                QString::number(received) + QStringLiteral(" of ") +
                                QString::number(contentLength) + QStringLiteral(" bytes")},
                    false);
    }
    finish(std::nullopt, false);
  }

  void onStalled() {
    finish(Failure{QString::fromLatin1(name::kDownloadFile), QStringLiteral("timeout"),
                   QStringLiteral("timeout: no data received for ") +
                       QString::number(stallTimeout.count()) + QStringLiteral(" ms")},
           true);
  }
};

DownloadTask::DownloadTask(std::shared_ptr<QNetworkAccessManager> manager,
                           std::chrono::milliseconds stallTimeout)
    : state_(std::make_shared<State>()) {
  state_->manager = std::move(manager);
  state_->stallTimeout = stallTimeout.count() > 0 ? stallTimeout : kDefaultStallTimeout;
}

DownloadTask::~DownloadTask() = default;

QCoro::Task<void> DownloadTask::start(DownloadHooks hooks) { return run(state_, std::move(hooks)); }

void DownloadTask::cancel() {
  State& state = *state_;
  state.stopped = true;
  if (state.reply) state.finish(cancelled(), true);
  state.closeSink();
}

bool DownloadTask::stopped() const { return state_->stopped; }

std::shared_ptr<QNetworkAccessManager> DownloadTask::sharedNetworkManager() {
  thread_local std::weak_ptr<QNetworkAccessManager> shared;
  if (auto manager = shared.lock()) return manager;
  auto manager = std::make_shared<QNetworkAccessManager>();
  manager->setProxy(QNetworkProxy::NoProxy);
  shared = manager;
  return manager;
}

QCoro::Task<void> DownloadTask::run(std::shared_ptr<State> state, DownloadHooks hooks) {
  // Every failure closes the output and removes its file before the hook hears of it.
  const auto fail = [state, failure = hooks.failure](Failure f) -> QCoro::Task<void> {
    state->releaseReply();
    state->closeSink();
    state->removeSinkFile();
    if (failure) co_await failure(f.code, f.errorCode, f.message);
  };

  if (state->stopped) co_return co_await fail(cancelled());

  bool allowed = true;
  if (hooks.startCheck) {
    try {
      allowed = co_await hooks.startCheck();
    } catch (const std::exception& e) {
      qCWarning(lcWeb).noquote() << QStringLiteral("DownloadTask: startCheck ") + describe(e);
      allowed = false;
    }
  }
  if (state->stopped) co_return co_await fail(cancelled());
  if (!allowed) {
    co_return co_await fail(Failure{QString::fromLatin1(transfer_error_name::kGeneralError),
                                    std::nullopt, QStringLiteral("manual disable")});
  }

  std::optional<Failure> openFailure;
  try {
    if (hooks.output) state->sink = co_await hooks.output();
  } catch (const FileSystemError& e) {
    openFailure = Failure{QString::fromLatin1(transfer_error_name::kDownloadOpenWrite),
                          osErrorCode(e.osError()), e.message()};
  } catch (const std::exception& e) {
    openFailure = Failure{QString::fromLatin1(transfer_error_name::kDownloadOpenWrite),
                          std::nullopt, describe(e)};
  }
  if (state->sink) state->sinkPath = state->sink->fileName();
  if (state->stopped) co_return co_await fail(cancelled());
  if (openFailure) co_return co_await fail(*openFailure);
  if (!state->sink) {
    co_return co_await fail(Failure{QString::fromLatin1(transfer_error_name::kDownloadOpenWrite),
                                    std::nullopt, QStringLiteral("sink is null")});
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
  if (state->stopped) co_return co_await fail(cancelled());
  state->uri = url.toString();
  if (!haveUrl) {
    qCWarning(lcWeb).noquote() << QStringLiteral("Download Failed: ") + state->uri +
                                      QStringLiteral(" (no response)");
    co_return co_await fail(
        Failure{QString::fromLatin1(transfer_error_name::kDownloadResStatusCode), std::nullopt,
                QStringLiteral("error uri: ") + state->uri});
  }

  if (!state->manager) state->manager = sharedNetworkManager();
  QNetworkRequest request(url);
  // Qt asks for gzip otherwise; the body is stored as sent.
  request.setRawHeader("Accept-Encoding", "identity");
  // Anything but a 200 is the peer's failure; a redirect could lead anywhere.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  state->progress = hooks.progress;
  state->stallTimer = std::make_unique<QTimer>();
  state->stallTimer->setSingleShot(true);
  const std::weak_ptr<State> weak = state;
  QObject::connect(state->stallTimer.get(), &QTimer::timeout, [weak] {
    if (auto alive = weak.lock()) alive->onStalled();
  });

  QNetworkReply* reply = state->manager->get(request);
  state->reply = reply;
  reply->setReadBufferSize(kReadBufferSize);
  QObject::connect(reply, &QNetworkReply::metaDataChanged, [weak] {
    if (auto alive = weak.lock()) alive->restartStallTimer();
  });
  QObject::connect(reply, &QIODevice::readyRead, [weak] {
    if (auto alive = weak.lock()) alive->onReadyRead();
  });
  QObject::connect(reply, &QNetworkReply::finished, [weak] {
    if (auto alive = weak.lock()) alive->onFinished();
  });
  state->restartStallTimer();
  if (reply->isFinished()) state->onFinished();

  // Our own completion: it outlives the reply, and resumes us from the event loop.
  const Outcome outcome = co_await state->outcome;
  state->releaseReply();
  if (state->stopped) co_return co_await fail(cancelled());
  if (outcome) co_return co_await fail(*outcome);

  state->closeSink();
  if (state->sink->error() != QFileDevice::NoError) {
    co_return co_await fail(Failure{QString::fromLatin1(transfer_error_name::kDownloadFile),
                                    std::nullopt, state->sink->errorString()});
  }
  if (hooks.success) co_await hooks.success();
}

}  // namespace zelvo
