/*
 * Serves registered records to allowed peers over HTTP and takes each one from waiting to its end
 * state. Registration fills two maps keyed by record id, and the request handlers work from them:
 * a download opens a reader and streams the file through an UploadTask, whose hooks count bytes
 * and files and pass the outcome to the history and the record. When the receiver asks for a
 * digest, completion needs both the sent bytes and a good verdict, in either order. Record states
 * change before the history is awaited, so a step that runs meanwhile already sees the new state.
 */
#include "transfer/webserver/web_file_server.h"

#include <qcoro/qcorofuture.h>

#include "base/logging.h"
#include "base/shared_instance.h"
#include "common/log_failure.h"
#include "file_system/content_digest.h"
#include "transfer/api/history_writers.h"
#include "transfer/api/records/transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/transfer_error.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/http_servlet.h"
#include "transfer/webserver/upload_task.h"

namespace zelvo {

namespace {
// A route of the shared server: each request gets a servlet that hands over to it.
template <QCoro::Task<void> (WebFileServer::*handle)(std::shared_ptr<HttpServletRequest>,
                                                     std::shared_ptr<HttpServletResponse>)>
HttpServletCreator route() {
  return [] {
    return std::make_unique<HttpFunctionServlet>([](std::shared_ptr<HttpServletRequest> request,
                                                    std::shared_ptr<HttpServletResponse> response) {
      return (WebFileServer::shared().*handle)(std::move(request), std::move(response));
    });
  };
}

// By the file itself: a single file's body is asked for with its name as "metadataid" and its
// digest without one, and the two must meet instead of hashing the file twice.
QString digestKey(const QString& id, const QString& path) { return id + QLatin1Char('\n') + path; }
}  // namespace

WebFileServer& WebFileServer::shared() { return SharedInstance<WebFileServer>::get(); }

void WebFileServer::resetForTesting() {
  // The instance itself stays: downloads still running hold `this`.
  WebFileServer& server = shared();
  server.close();
  // Cleared here as well, because close() returns early when no port is open and then leaves the
  // maps as they are.
  server.recordById.clear();
  server.sessionOfRecord.clear();
  server.history.reset();
  server.readerProvider = nullptr;
  server.allowedPeers_.clear();
  server.verdicts_.clear();
  server.holders_ = 0;
  ++server.generation_;  // holds taken before the reset no longer count
}

void WebFileServer::start() {
  qCInfo(lcWeb) << "WebFileServer start: should start";
  // This makes repeated calls harmless, as each hold() calls start(). After a failed addPort() the
  // pointer stays null, so the next call tries again.
  if (httpServer_) return;
  httpServer_ = HttpServer::defaultServer().addPort();
  if (!httpServer_) return;
  qCInfo(lcWeb).noquote() << QStringLiteral("WebFileServer start: bind success port = ") +
                                 QString::number(port());
  HttpServer::defaultServer().define(QStringLiteral("/download"),
                                     route<&WebFileServer::doDownloadRequest>());
  HttpServer::defaultServer().define(kDigestPath, route<&WebFileServer::doDigestRequest>());
  HttpServer::defaultServer().define(kVerdictPath, route<&WebFileServer::doVerdictRequest>());
}

int WebFileServer::port() const { return httpServer_ ? httpServer_->serverPort() : 0; }

void WebFileServer::close() {
  qCInfo(lcWeb) << "WebFileServer close: should close";
  // With no open port nothing is cleared. The allowed peers and the holder count are left alone in
  // either case; they belong to the callers that took them.
  if (!httpServer_) return;
  recordById.clear();
  sessionOfRecord.clear();
  digests_.clear();
  verdicts_.clear();
  HttpServer::defaultServer().removePort(httpServer_);
  qCInfo(lcWeb) << "WebFileServer close: closed";
  httpServer_ = nullptr;
}

std::shared_ptr<void> WebFileServer::hold() {
  start();
  // Counted even if start() could not open a port, so that each handle's release has its matching
  // count.
  ++holders_;
  // The server is the process's one instance, alive until exit.
  return std::shared_ptr<void>(nullptr,
                               [this, generation = generation_](void*) { release(generation); });
}

void WebFileServer::release(quint64 generation) {
  // A handle from before resetForTesting() carries an older generation and must not lower the
  // count of the new holders.
  if (generation != generation_ || holders_ <= 0) return;
  if (--holders_ == 0) close();
}

void WebFileServer::forgetSession(const Session& session) {
  if (!session) return;
  for (const Record& record : session->records) {
    const auto it = sessionOfRecord.find(record->id);
    // The id may have been registered again under another session since; that newer entry has to
    // stay.
    if (it == sessionOfRecord.end() || it.value() != session) continue;
    sessionOfRecord.erase(it);
    recordById.remove(record->id);
  }
}

void WebFileServer::allowPeer(const QString& address) {
  if (!address.isEmpty()) ++allowedPeers_[address];
}

void WebFileServer::disallowPeer(const QString& address) {
  auto it = allowedPeers_.find(address);
  if (it == allowedPeers_.end()) return;
  // The entry must go at zero, since isAllowed() only checks that the address is present. Two
  // allowPeer() calls give 2; the first disallowPeer() leaves 1 and the peer still allowed, the
  // second removes it.
  if (--it.value() <= 0) allowedPeers_.erase(it);
}

bool WebFileServer::isAllowed(const QString& address) const {
  return allowedPeers_.contains(address);
}

std::pair<WebFileServer::Record, WebFileServer::Session> WebFileServer::lookup(
    const QString& id) const {
  // value() gives a null pointer for an unknown id, so callers must check both halves before use.
  return {recordById.value(id), sessionOfRecord.value(id)};
}

// `session` must not be null. Records are taken one after the other, so an early one can be
// downloaded while a later one still waits for its history row.
QCoro::Task<void> WebFileServer::registerTransferSession(Session session, QString nickname) {
  for (const Record& record : session->records) {
    if (history) co_await history->transferSaveDb(record, session->sid, nickname);
    sessionOfRecord.insert(record->id, session);
    recordById.insert(record->id, record);
  }
}

qint64 WebFileServer::rangeStart(const std::optional<QString>& acceptRanges,
                                 const std::optional<QString>& range) {
  // The range has to name the unit from accept-ranges. With "bytes" and "bytes=100-199" the pieces
  // are "bytes" and "100-199", and the result is 100; the end bound is not used. "bytes=-500" has
  // an empty first bound, which does not parse, so the result is 0.
  if (!acceptRanges || !range || !range->contains(*acceptRanges)) return 0;
  const QStringList pieces = range->split(QLatin1Char('='));
  if (pieces.size() < 2) return 0;
  const QStringList bounds = pieces.at(1).split(QLatin1Char('-'));
  if (bounds.isEmpty()) return 0;
  bool ok = false;
  const qint64 start = bounds.first().trimmed().toLongLong(&ok);
  return ok && start > 0 ? start : 0;
}

QCoro::Task<void> WebFileServer::doDownloadRequest(std::shared_ptr<HttpServletRequest> request,
                                                   std::shared_ptr<HttpServletResponse> response) {
  qCInfo(lcWeb).noquote() << QStringLiteral("listen: HTTP ") + request->method() +
                                 QStringLiteral(" http://127.0.0.1:") + QString::number(port()) +
                                 request->uri();
  // Checked before the id is looked up, so a refused address learns nothing about which records
  // exist.
  if (!isAllowed(request->peerAddress())) {
    qCWarning(lcWeb).noquote() << QStringLiteral("listen: refused peer ") + request->peerAddress();
    response->setStatus(403);
    co_return;
  }
  const QString id =
      request->query(u"recordid").value_or(request->query(u"msgid").value_or(QString()));
  const std::optional<QString> metadataid = request->query(u"metadataid");
  qCInfo(lcWeb).noquote() << QStringLiteral("listen: recordid = ") + id;

  const Record record = recordById.value(id);
  if (!record) {
    qCInfo(lcWeb) << "listen record is null";
    response->setStatus(404);
    co_return;
  }
  const qint64 start = rangeStart(request->header(u"accept-ranges"), request->header(u"range"));

  std::unique_ptr<TransferDataReader> reader;
  std::unique_ptr<QFile> stream;
  const std::optional<QString> split = request->query(u"split_name");
  // For an app record, split_name=base asks the provider for "/base.apk" in place of the metadata
  // id. For other record types the parameter is ignored.
  if (split && record->type == MediaType::app) {
    reader = readerProvider
                 ? readerProvider(record, QLatin1Char('/') + *split + QStringLiteral(".apk"))
                 : nullptr;
    if (!reader) TransferErrorStatistics::event(TransferError::uploadWriteCache());
  } else {
    reader = readerProvider ? readerProvider(record, metadataid) : nullptr;
  }
  if (reader) {
    // Every part of a split app streams the package file itself. (Built outside the co_await:
    // g++ 12 mishandles temporaries inside co_await expressions.)
    std::optional<QString> wanted = metadataid;
    if (split && record->type == MediaType::app) wanted.reset();
    try {
      auto opening = reader->openRead(record, start, std::move(wanted));
      stream = co_await std::move(opening);
    } catch (const OpenReadError& e) {
      qCWarning(lcWeb) << "listen: open failed:" << e.what();
      // Set before sendingFailed() below reports the record, so that its listener can find the
      // reason. receiveErrorMessage() keeps a code that is already there.
      record->transferCode = IntToTransferCode::transferCode(7);
      stream.reset();
    }
  }
  // A missing provider, a missing reader and a failed open all end here, and the whole record
  // fails, not just this file.
  if (!stream) {
    response->setStatus(404);
    co_await sendingFailed(id);
    co_return;
  }
  // What is left from the requested start. A start equal to the file's length gives 0, which is an
  // empty body and not an error; only a start beyond it is refused.
  const qint64 length = reader->dataLength() - start;
  if (length < 0) {
    // A start past the end: nothing to send, and nothing about the record changes.
    response->setStatus(416);
    co_return;
  }
  // The header marks a receiver that will check the body. From here on the record has an entry in
  // verdicts_, and sendingCompleted() waits for the verdict before it finishes the record.
  if (request->header(kDigestHeader) == ContentDigest::kAlgorithm) {
    // An existing entry is kept, because a record with several files gets one request for each and
    // they share what is already known.
    if (!verdicts_.contains(id)) verdicts_.insert(id, {});
    if (reader->dataLength() <= kInlineDigestLimit) {
      // A small file is hashed in less time than a second request would take: the digest goes
      // with its body.
      if (auto digest = ContentDigest::ofFile(stream->fileName()))
        response->setHeader(kDigestHeader, *digest);
    } else {
      // Made beside the body (the whole file, also when the body starts later), so the first
      // byte does not wait for it and it is ready about when the body has arrived.
      startDigest(digestKey(id, stream->fileName()), stream->fileName());
    }
  }
  co_await sendStream(record, std::move(stream), length, std::move(response));
}

void WebFileServer::startDigest(const QString& key, const QString& path) {
  // One hash per key: a repeated download, or a digest request that comes while the hash runs,
  // joins the future already stored.
  if (digests_.contains(key)) return;
  digests_.insert(key, ContentDigest::ofFileInBackground(path));
}

QCoro::Task<void> WebFileServer::doDigestRequest(std::shared_ptr<HttpServletRequest> request,
                                                 std::shared_ptr<HttpServletResponse> response) {
  if (!isAllowed(request->peerAddress())) {
    response->setStatus(403);
    co_return;
  }
  const QString id = request->query(u"recordid").value_or(QString());
  const std::optional<QString> metadataid = request->query(u"metadataid");
  const Record record = recordById.value(id);
  if (!record) {
    response->setStatus(404);
    co_return;
  }
  // The file the body came from: its digest is under way or ready, or made now.
  std::unique_ptr<TransferDataReader> reader =
      readerProvider ? readerProvider(record, metadataid) : nullptr;
  std::unique_ptr<QFile> stream;
  if (reader) {
    try {
      // Opened from 0 only to learn which path the reader picks; the digest covers the whole file,
      // wherever the download began.
      auto opening = reader->openRead(record, 0, metadataid);
      stream = co_await std::move(opening);
    } catch (const OpenReadError& e) {
      qCWarning(lcWeb) << "digest: open failed:" << e.what();
    }
  }
  if (!stream) {
    response->setStatus(404);
    co_return;
  }
  const QString path = stream->fileName();
  stream.reset();
  const QString key = digestKey(id, path);
  startDigest(key, path);
  // A copy of the future, not a reference into the hash, since close() or another request may
  // change digests_ during the wait.
  QFuture<std::optional<QString>> future = digests_.value(key);
  const std::optional<QString> digest = co_await future;
  // Taken once: a later request for the same file hashes it anew, so a failed or outdated result
  // does not stick.
  digests_.remove(key);
  if (!digest) {
    response->setStatus(404);
    co_return;
  }
  response->setStatus(200);
  response->setHeader(kDigestHeader, *digest);
}

QCoro::Task<void> WebFileServer::sendStream(Record record, std::unique_ptr<QFile> stream,
                                            qint64 length,
                                            std::shared_ptr<HttpServletResponse> response) {
  auto task = std::make_shared<UploadTask>(response, record->name, std::move(stream), length);
  // The record holds the task weakly, so a hook left behind by a finished upload does nothing and
  // keeps no file open.
  record->cancelHooks.push_back([weak = std::weak_ptr<UploadTask>(task)] {
    if (auto t = weak.lock()) t->stop();
  });
  // The hooks start the steps that wait; those take their state as parameters, as the hooks
  // may be gone when they resume. The server is the shared one.
  UploadTask::Hooks hooks;
  // The connection never waits for the history: a record's writes queue in the order issued, and
  // the next request on the connection is answered while they commit. Waiting for two writes per
  // file held small files between PCs to about a thousand a second.
  hooks.start = [this, record] { return uploadStarted(this, record); };
  hooks.progress = [this, record](qint64 n) {
    // `n` is an increment, and sentBytes adds up over all files of the record: 100 bytes of one
    // and 50 of the next report 150.
    record->sentBytes += n;
    sendingProgressChanged(record->id, record->sentBytes, record->length);
  };
  hooks.success = [this, record]() -> QCoro::Task<void> {
    logFailure(uploadEnded(this, record, true), lcWeb(), "WebFileServer uploadEnded:");
    co_return;
  };
  // Unlike the success hook, this returns the task itself, so the upload waits until the failure
  // has been recorded.
  hooks.failure = [this, record](QString, QString message) {
    TransferErrorStatistics::event(TransferError::uploadStream(message));
    return uploadEnded(this, record, false);
  };
  co_await task->start(std::move(hooks));
}

QCoro::Task<void> WebFileServer::uploadStarted(WebFileServer* server, Record record) {
  // Only the first file moves the record on. Later files find it transferring, and an upload that
  // begins after a cancel does not revive it.
  if (record->state != TransferState::waiting()) co_return;
  record->state = TransferState::transferring();
  if (server->history) {
    logFailure(server->history->transferWillStart(record), lcWeb(),
               "WebFileServer transferWillStart:");
  }
  co_await server->sendingStarted(record->id);
}

// Called once per file; the record is reported when its files are all accounted for. With three
// items, two good and one failed give 2 + 1 = 3, so the record fails; three good ones complete it.
// Until then the call only counts.
QCoro::Task<void> WebFileServer::uploadEnded(WebFileServer* server, Record record, bool ok) {
  bool completed = false;
  if (ok) {
    record->completedCount += 1;
    completed = record->completedCount == record->itemCount();
  } else {
    record->failedCount += 1;
  }
  if (completed) {
    co_await server->sendingCompleted(record->id);
  } else if (record->completedCount + record->failedCount == record->itemCount()) {
    co_await server->sendingFailed(record->id);
  } else {
    co_return;
  }
  // Reached only after the last file, as the cache and the cancel hooks serve the record's other
  // files until then.
  record->cancelHooks.clear();
  co_await record->destroyCache();
}

QCoro::Task<bool> WebFileServer::cancel(QString recordId) {
  auto [record, session] = lookup(recordId);
  if (!record || !session) co_return false;
  co_await cancelRecord(std::move(record), std::move(session));
  co_return true;
}

QCoro::Task<void> WebFileServer::cancelRecord(Record record, Session session) {
  // Dropped first, so that a verdict arriving during the history write finds no entry and cannot
  // finish a cancelled record.
  verdicts_.remove(record->id);
  // Set before the upload is stopped: its failure report then reaches sendingFailed(), which
  // leaves a cancelled record alone.
  record->state = TransferState::cancelled();
  if (history) co_await history->transferWillCancelled(record);
  record->transferCanceled(session);
  record->cancel();
}

std::vector<std::pair<WebFileServer::Record, WebFileServer::Session>> WebFileServer::unfinished(
    const std::vector<Session>& sessions) const {
  std::vector<std::pair<Record, Session>> due;
  for (const Session& session : sessions) {
    if (!session) continue;
    for (const Record& record : session->records) {
      // Skips records that were forgotten or now belong to another session.
      if (sessionOfRecord.value(record->id) != session) continue;
      if (record->state == TransferState::transferring() ||
          record->state == TransferState::waiting())
        due.emplace_back(record, session);
    }
  }
  return due;
}

QCoro::Task<void> WebFileServer::cancelAll(std::vector<Session> sessions) {
  // Taken now: the sessions may be forgotten while the history is written.
  const auto due = unfinished(sessions);
  for (const auto& [record, session] : due) co_await cancelRecord(record, session);
}

QCoro::Task<void> WebFileServer::failAll(std::vector<Session> sessions) {
  const auto due = unfinished(sessions);
  for (const auto& [record, session] : due) {
    record->state = TransferState::failure();
    // Stops a running upload; its own failure report then finds the record ended.
    record->cancel();
    if (history) co_await history->transferDidFailure(record);
    record->transferFailed(session);
  }
}

QStringList WebFileServer::cancelSession(const QString& sid) {
  // An own reference, so the session and its record list stay alive if a callback below changes
  // the map.
  Session session;
  for (const Session& s : std::as_const(sessionOfRecord)) {
    if (s && s->sid == sid) {
      session = s;
      break;
    }
  }
  QStringList ids;
  if (!session) return ids;
  for (const Record& record : session->records) {
    // Ended records are listed too; only the cancelling is skipped for them.
    ids << record->id;
    if (record->state.isEnded()) continue;
    record->state = TransferState::cancelled();
    record->transferCanceled(session);
    record->cancel();
  }
  return ids;
}

QCoro::Task<void> WebFileServer::notifyExisted(QString recordId) {
  auto [record, session] = lookup(recordId);
  if (!record || !session) co_return;
  record->state = TransferState::finished();
  if (history) co_await history->transferExist(recordId);
  record->notifyExisted(session);
}

void WebFileServer::receiveErrorMessage(const ContentItemErrorMessage& message) {
  const Record record = recordById.value(message.recordId());
  if (!record || record->state == TransferState::cancelled()) return;
  const Session session = sessionOfRecord.value(message.recordId());
  // The first code wins: one set when the file could not be opened says more about the cause than
  // the peer's later report.
  if (!record->transferCode) {
    record->transferCode = IntToTransferCode::transferCode(message.errorCode());
  }
  record->state = TransferState::failure();
  // Only a sending session has an upload here to stop. The state is already failure, so the
  // upload's own report is not passed on a second time.
  if (session && session->type == TransferType::send()) record->cancel();
  record->transferFailed(session);
}

QCoro::Task<void> WebFileServer::sendingStarted(QString id) {
  auto [record, session] = lookup(id);
  if (record && session) record->transferStarted(session);
  co_return;
}

void WebFileServer::sendingProgressChanged(const QString& id, qint64 done, qint64 total) {
  auto [record, session] = lookup(id);
  if (record && session) record->transferProgressChanged(session, done, total);
}

QCoro::Task<void> WebFileServer::doVerdictRequest(std::shared_ptr<HttpServletRequest> request,
                                                  std::shared_ptr<HttpServletResponse> response) {
  if (!isAllowed(request->peerAddress())) {
    response->setStatus(403);
    co_return;
  }
  const QString id = request->query(u"recordid").value_or(QString());
  const QString state = request->query(u"state").value_or(QString());
  auto it = verdicts_.find(id);
  // An entry exists only if the body was asked for with the digest header, so a verdict on any
  // other record gets 404, as does an unknown state word.
  if (it == verdicts_.end() || !recordById.contains(id) ||
      (state != TransferState::finished().text() && state != TransferState::failure().text())) {
    response->setStatus(404);
    co_return;
  }
  response->setStatus(200);
  it->finished = state == TransferState::finished().text();
  if (!*it->finished) {
    // Erased before the co_await, as the iterator may not outlive a change to the hash while this
    // waits.
    verdicts_.erase(it);
    if (request->query(u"reason") == QStringLiteral("damaged")) {
      if (const Record record = recordById.value(id)) record->errMsg = kDamaged;
    }
    // A good verdict that comes before the last bytes are counted matches neither branch: it stays
    // in the entry, and sendingCompleted() finishes the record.
    co_await sendingFailed(id);
  } else if (it->sent) {
    verdicts_.erase(it);
    co_await markCompleted(id);
  }
}

QCoro::Task<void> WebFileServer::sendingCompleted(QString id) {
  auto it = verdicts_.find(id);
  if (it != verdicts_.end()) {
    it->sent = true;
    // This asks whether a verdict has come, not what it said. A bad one removes its entry at once,
    // so a verdict found here is a good one.
    if (!it->finished) co_return;  // finished when the receiver has checked it
    verdicts_.erase(it);
  }
  co_await markCompleted(std::move(id));
}

QCoro::Task<void> WebFileServer::markCompleted(QString id) {
  // Looked up afresh, because the record may have been forgotten while its verdict was awaited;
  // then nothing is reported.
  auto [record, session] = lookup(id);
  if (!record || !session) co_return;
  record->state = TransferState::finished();
  if (history) co_await history->transferDidFinish(record);
  record->transferCompleted(session);
}

QCoro::Task<void> WebFileServer::sendingFailed(QString id) {
  // Removed even if the record turns out to have ended, so that no late verdict can act on it.
  verdicts_.remove(id);
  auto [record, session] = lookup(id);
  // An ended record was already reported (cancelled, or failed when its peer was lost).
  if (!record || !session || record->state == TransferState::cancelled() ||
      record->state == TransferState::failure())
    co_return;
  record->state = TransferState::failure();
  if (history) co_await history->transferDidFailure(record);
  record->transferFailed(session);
}

}  // namespace zelvo
