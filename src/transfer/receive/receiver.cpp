#include "transfer/receive/receiver.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <cerrno>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcoronetworkreply.h>

#include "base/logging.h"
#include "common/log_failure.h"
#include "file_system/content_digest.h"
#include "file_system/safe_path.h"
#include "file_system/storage_paths.h"
#include "transfer/api/history_writers.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/content_notify_message.h"
#include "transfer/receive/file_thread.h"
#include "transfer/receive/partial_downloads.h"
#include "transfer/transfer_error.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

namespace {

// Every record that waits for this download, with its session.
template <class F>
void forEachRecord(const StoredFile& entry, F&& f) {
  // A copy: f may change the entry.
  const auto notifiers = entry.notifiers();  // NOLINT(performance-unnecessary-copy-initialization)
  for (const auto& n : notifiers) {
    if (auto record = std::dynamic_pointer_cast<TransferRecord>(n.record)) f(record, n.session);
  }
}

// Finished, failed or cancelled: nothing more to fetch or put in place.
bool settled(const TransferRecord& record) {
  return record.state.isEnded() || record.state == TransferState::cancelled();
}

void setStates(const StoredFile& entry, const TransferState& state) {
  forEachRecord(entry, [&](const auto& record, const auto&) { record->state = state; });
}

QString text(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

// Every folder of a received tree below `path`, made also when no file lands in it. Names are the
// peer's: each becomes one safe component.
void makeFolders(const ContentCollectionChildNode& node, const QString& path) {
  if (!node.isCollection || !node.children) return;
  for (const ContentCollectionChildNode& child : *node.children) {
    if (!child.isCollection) continue;
    const QString below = path + QLatin1Char('/') + safePathComponent(child.name);
    QDir().mkpath(below);
    makeFolders(child, below);
  }
}

// How long the sender may take to give a digest (it hashes large files beside the body).
constexpr std::chrono::milliseconds kDigestTimeout{120000};

// Bodies announced at most this large are gathered in memory and written out in one piece on
// the file thread: for thousands of small files, creating, writing and naming them was half of
// the event thread's time.
constexpr qint64 kGatheredBodyLimit = 64 * 1024;
// Gathered bodies not yet written out (bytes, files) beyond which a lane waits for the disk.
constexpr qint64 kBodiesInFlightLimit = 2 * 1024 * 1024;
constexpr int kFilesInFlightLimit = 256;
// Announced items this small count towards the backlog that pauses reading announcements: a
// thousand of them are fetched in moments, so what the peer sends after them (a cancel, a
// goodbye) waits only that long. Larger ones never pause it.
constexpr qint64 kQuickItemLimit = kGatheredBodyLimit;

bool quick(qint64 announcedSize) { return announcedSize >= 0 && announcedSize <= kQuickItemLimit; }
// Records a session's list may grow by before ended ones are let go.
constexpr std::size_t kCompactionSlack = 1024;

}  // namespace

std::shared_ptr<Receiver> Receiver::create(Options options) {
  return std::shared_ptr<Receiver>(new Receiver(std::move(options)));
}

Receiver::Receiver(Options options)
    : options_(std::move(options)), downloader_(std::make_unique<Downloader>(options_.lanes)) {}

Receiver::Session Receiver::session(const QString& sid) const {
  for (const Session& s : sessions_) {
    if (s->sid == sid) return s;
  }
  return nullptr;
}

std::pair<Receiver::Record, Receiver::Session> Receiver::find(const QString& recordId) const {
  for (const Session& s : sessions_) {
    for (const Record& r : s->records) {
      if (r->id == recordId) return {r, s};
    }
  }
  return {nullptr, nullptr};
}

void Receiver::receiveSession(Session session) {
  std::erase_if(sessions_, [&](const Session& s) {
    if (s->sid != session->sid) return false;
    positions_.remove(s.get());
    compactedSize_.remove(s.get());
    return true;
  });
  sessions_.push_back(session);
  if (auto dataSource = options_.dataSource.lock()) dataSource->transferSession(session);
}

void Receiver::receiveContentItems(std::weak_ptr<ReceiverReplies> controller,
                                   const ContentItemsMessage& message) {
  std::vector<std::pair<Session, ContentItem>> offered;
  offered.reserve(message.message().size());
  for (ContentItem item : message.message()) {
    if (item.rawfileExt == QLatin1String("apk")) continue;
    Session target = session(item.sid);
    if (!target) {
      // Items of a session never announced: take them into a session of their own.
      target = std::make_shared<TransferSession>(item.sid, TransferType::receive(), 0);
      sessions_.push_back(target);
    }
    offered.emplace_back(std::move(target), std::move(item));
  }
  if (offered.empty()) return;
  const int quickOnes = static_cast<int>(std::count_if(
      offered.begin(), offered.end(), [](const auto& o) { return quick(o.second.filesize); }));
  registering_ += quickOnes;
  // The items of one message are registered together: one room check and one history write.
  auto receive = [](std::shared_ptr<Receiver> self, std::weak_ptr<ReceiverReplies> controller,
                    std::vector<std::pair<Session, ContentItem>> offered,
                    int quickOnes) -> QCoro::Task<void> {
    // Counted until each is queued or answered, also when this ends early.
    const std::shared_ptr<void> registered(
        nullptr, [self, quickOnes](void*) { self->registering_ -= quickOnes; });
    std::vector<std::pair<Session, Record>> records;
    auto listener = std::weak_ptr<TransferRecordListener>(self->options_.dataSource.lock());
    // The items of one message mostly share a few extensions: one folder look-up for each.
    std::vector<std::pair<QString, QString>> folders;
    for (auto& [session, item] : offered) {
      const QString extension = item.parsedExtension();
      QString folder;
      const auto known = std::find_if(folders.begin(), folders.end(),
                                      [&](const auto& f) { return f.first == extension; });
      if (known != folders.end()) {
        folder = known->second;
      } else if (self->options_.config.documentFactory) {
        auto finding = self->options_.config.documentFactory->validFileDirPath(extension);
        try {
          folder = co_await std::move(finding);
        } catch (const std::exception& e) {
          // Not a reason to drop the items unanswered: each then fails when it is put in place.
          qCWarning(lcTransfer).noquote()
              << QStringLiteral("Receiver receiveContentItems: ") + QString::fromUtf8(e.what());
        }
        folders.emplace_back(extension, folder);
      }
      Record record = AssetTransferRecord::generateRecord(
          item, folder.isEmpty() ? std::nullopt : std::optional<QString>(folder), listener);
      if (record) records.emplace_back(session, std::move(record));
    }
    // The announced items are records now: not kept while the history is written.
    offered = {};
    if (records.empty()) co_return;
    co_await self->receiveRecords(std::move(controller), std::move(records));
  };
  logFailure(receive(shared_from_this(), std::move(controller), std::move(offered), quickOnes),
             lcTransfer(), "Receiver receiveContentItems:");
}

void Receiver::receiveContentNotify(std::weak_ptr<ReceiverReplies> controller,
                                    const ContentNotifyMessage& message) {
  auto& notify = const_cast<ContentNotifyMessage&>(message);
  const QString host = notify.basic().from.value_or(QString());
  for (const ContentCollectionRecord& entry : notify.collection().records) {
    Session target = session(entry.sid);
    if (!target || !entry.collection) continue;
    const ContentCollectionChild& child = *entry.collection;
    auto listener = std::weak_ptr<TransferRecordListener>(options_.dataSource.lock());
    Record record =
        CollectionTransferRecord::create(entry.timestamp, child, host, entry.recordId, child.id,
                                         child.size, listener, child.name, child.type);
    logFailure(receiveRecord(controller, target, record), lcTransfer(),
               "Receiver receiveContentNotify:");
  }
}

void Receiver::receiveErrorMessage(const ContentItemErrorMessage& message) {
  auto [record, session] = find(message.recordId());
  if (!record) return;
  record->transferCode = IntToTransferCode::transferCode(message.errorCode());
  record->transferFailed(session);
}

void Receiver::addEntry(const std::shared_ptr<StoredFile>& entry) {
  storedFiles_.insert(entry.get(), entry);
  if (!entry->identifier().isEmpty()) entriesByIdentity_.insert(entry->identifier(), entry);
}

void Receiver::removeEntry(const std::shared_ptr<StoredFile>& entry) {
  storedFiles_.remove(entry.get());
  entriesByIdentity_.remove(entry->identifier(), entry);
}

std::shared_ptr<StoredFile> Receiver::entryOf(const TransferRecord& record) const {
  auto callback = dynamic_cast<const TransferRecordCallback*>(&record);
  if (!callback || record.identifier().isEmpty()) return nullptr;
  // Looked up by identity: with thousands of files announced at once, a scan per record
  // would cost the square of their number.
  for (auto it = entriesByIdentity_.constFind(record.identifier());
       it != entriesByIdentity_.cend() && it.key() == record.identifier(); ++it) {
    if (callback->sameContent(**it)) return *it;
  }
  return nullptr;
}

void Receiver::removeEntryOf(const TransferRecord& record) {
  if (auto entry = entryOf(record)) removeEntry(entry);
}

bool Receiver::cancel(const QString& recordId) {
  auto [record, session] = find(recordId);
  if (!record) return false;
  record->state = TransferState::cancelled();
  record->cancel();
  removeEntryOf(*record);
  if (options_.history) {
    logFailure(options_.history->transferWillCancelled(record), lcTransfer(), "Receiver cancel:");
  }
  record->transferCanceled(session);
  return true;
}

QStringList Receiver::cancelSession(const QString& sid) {
  const Session target = session(sid);
  QStringList ids;
  if (!target) return ids;
  for (const Record& record : target->records) {
    ids << record->id;
    if (!record->state.isEnded()) {
      record->state = TransferState::cancelled();
      record->cancel();
      record->transferCanceled(target);
    }
    removeEntryOf(*record);
  }
  std::erase(sessions_, target);
  positions_.remove(target.get());
  compactedSize_.remove(target.get());
  return ids;
}

void Receiver::removeAll() {
  if (sessions_.empty()) return;
  downloader_->setDisabled();
  const auto sessions = sessions_;
  for (const Session& s : sessions) {
    for (const Record& record : s->records) {
      record->cancel();
      if (record->state == TransferState::transferring() ||
          record->state == TransferState::waiting()) {
        record->state = TransferState::failure();
        record->transferFailed(s);
      }
    }
  }
  sessions_.clear();
  positions_.clear();
  compactedSize_.clear();
  storedFiles_.clear();
  entriesByIdentity_.clear();
}

QCoro::Task<void> Receiver::receiveRecord(std::weak_ptr<ReceiverReplies> controller,
                                          Session session, Record record) {
  std::vector<std::pair<Session, Record>> one{{std::move(session), std::move(record)}};
  auto receiving = receiveRecords(std::move(controller), std::move(one));
  co_await std::move(receiving);
}

QCoro::Task<void> Receiver::receiveRecords(std::weak_ptr<ReceiverReplies> controller,
                                           std::vector<std::pair<Session, Record>> records) {
  auto self = shared_from_this();
  if (options_.history) {
    auto checking = options_.history->hasRoom();
    if (!co_await std::move(checking)) {
      // No room left even for the history: refuse the items.
      for (const auto& entry : records) {
        if (auto c = controller.lock()) co_await c->sendErrorMessage(entry.second->id);
      }
      co_return;
    }
  }
  if (options_.history) {
    try {
      auto saving = options_.history->transferSaveDb(records, options_.nickname);
      co_await std::move(saving);
    } catch (const std::exception& e) {
      // The files matter more than their history rows: receive them anyway.
      qCWarning(lcTransfer) << "Receiver transferSaveDb:" << e.what();
    }
  }
  for (auto& [session, record] : records) place(session, record);
  // Found here before? One look-up for all of them.
  std::vector<bool> existed(records.size(), false);
  if (!options_.ignoreExisting && options_.history) {
    std::vector<Record> asked;
    asked.reserve(records.size());
    for (const auto& entry : records) asked.push_back(entry.second);
    try {
      auto querying = options_.history->queryExistedAll(std::move(asked), sessions_);
      const std::vector<std::optional<ItemHere>> here = co_await std::move(querying);
      for (std::size_t i = 0; i < here.size() && i < records.size(); ++i) {
        if (!here[i]) continue;
        receivedBefore(*records[i].second, *here[i]);
        existed[i] = true;
      }
    } catch (const std::exception& e) {
      // Without the history's answer the files are fetched again rather than not at all.
      qCWarning(lcTransfer) << "Receiver queryExistedAll:" << e.what();
    }
  }
  // All started before any is awaited.
  std::vector<QCoro::Task<void>> accepting;
  accepting.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    accepting.push_back(accept(controller, records[i].first, records[i].second, existed[i]));
  for (auto& task : accepting) co_await std::move(task);
}

void Receiver::place(const Session& session, const Record& record) {
  qCInfo(lcTransfer).noquote() << QStringLiteral("RECORD: ") + record->metadataid;
  auto& positions = positions_[session.get()];
  auto& records = session->records;
  std::optional<std::size_t> same;
  if (auto it = positions.constFind(record->id);
      it != positions.constEnd() && *it < records.size() && records[*it]->id == record->id) {
    same = *it;
  } else if (positions.size() != static_cast<qsizetype>(records.size())) {
    // The list changed behind our back: look the slow way once more.
    auto found = std::find_if(records.begin(), records.end(),
                              [&](const Record& r) { return r->id == record->id; });
    if (found != records.end()) same = static_cast<std::size_t>(found - records.begin());
  }
  if (same) {
    records[*same] = record;
    positions.insert(record->id, *same);
  } else {
    // Ended records are let go now and then (each time the list has doubled): the page keeps
    // what it shows of them and the history what was received, so a session of a hundred
    // thousand files does not keep them all here too, nor search through them for each new one.
    if (records.size() >= 2 * compactedSize_[session.get()] + kCompactionSlack) {
      std::erase_if(records, [](const Record& r) { return settled(*r); });
      positions.clear();
      for (std::size_t i = 0; i < records.size(); ++i) positions.insert(records[i]->id, i);
      compactedSize_[session.get()] = records.size();
    }
    positions.insert(record->id, records.size());
    records.push_back(record);
    if (auto dataSource = options_.dataSource.lock()) dataSource->transferRecord(session, record);
  }
}

QCoro::Task<void> Receiver::accept(std::weak_ptr<ReceiverReplies> controller, Session session,
                                   Record record, bool existed) {
  auto self = shared_from_this();
  if (existed) {
    if (auto c = controller.lock()) co_await c->sendExistMessage(record);
    record->notifyExisted(session);
    co_return;
  }

  auto callback = std::dynamic_pointer_cast<TransferRecordCallback>(record);
  if (!callback) co_return;
  if (!options_.ignoreExisting) {
    if (auto entry = entryOf(*record)) {
      // The same file is on its way already: follow that download.
      if (auto c = controller.lock()) co_await c->sendExistMessage(record);
      record->transferStarted(session);
      entry->add(session, callback);
      co_return;
    }
  }

  auto entry = callback->asStoredFile(session);
  addEntry(entry);
  if (record->isCollection()) {
    logFailure(downloadCollection(record, entry), lcTransfer(), "Receiver downloadCollection:");
  } else {
    download(record, entry);
  }
}

void Receiver::download(Record record, std::shared_ptr<StoredFile> entry) {
  if (record->tasklist().empty()) return;
  if (lcTransfer().isInfoEnabled()) {
    qCInfo(lcTransfer).noquote() << QStringLiteral("ADD DOWNLOAD: ") +
                                        text(
                                            record->tasklist().front()->uri(options_.authority, 0));
  }
  // The hooks, the temporary file and the request are made only when a lane takes the file:
  // thousands of queued files then hold little more than their records.
  // A quick item waits in the backlog until a lane takes it, or until its queued download is
  // dropped.
  std::shared_ptr<std::shared_ptr<void>> waiting;
  if (quick(record->length)) {
    ++quickQueued_;
    waiting = std::make_shared<std::shared_ptr<void>>(nullptr, [weak = weak_from_this()](void*) {
      if (auto self = weak.lock()) --self->quickQueued_;
    });
  }
  auto task = downloader_->addPrepared([self = shared_from_this(), record, entry, waiting]() {
    if (waiting) waiting->reset();
    return prepareDownload(self, record, entry);
  });
  record->cancelHooks.push_back([weak = std::weak_ptr<DownloadTask>(task)] {
    if (auto t = weak.lock()) t->cancel();
  });
}

// A download kept when it breaks off: where, and what it belongs to.
struct Receiver::KeptPartial {
  PartialDownloads store;
  PartialIdentity identity;
  qint64 resumeFrom = 0;
  // Its file is ours while this lives: the same item offered twice at once gets one kept file.
  std::shared_ptr<void> lease;
};

// What proves a body: the digest of the bytes as they arrived (when written from byte 0) and
// the sender's, when its answer carried it.
struct Receiver::BodyCheck {
  std::shared_ptr<ContentDigest> running;
  qint64 bodyStart = 0;
  std::optional<QString> announced;
  // The file of a folder the body belongs to (its "metadataid"); none for a single file.
  std::optional<QString> part;
};

std::shared_ptr<Receiver::BodyCheck> Receiver::checkBody(DownloadHooks& hooks, bool fromStart) {
  auto check = std::make_shared<BodyCheck>();
  if (fromStart) check->running = std::make_shared<ContentDigest>();
  hooks.digest = check->running;
  hooks.extraHeaders.emplace_back(WebFileServer::kDigestHeader.toLatin1(),
                                  ContentDigest::kAlgorithm.toLatin1());
  hooks.header = [check](const QByteArray& name, const QByteArray& value) {
    if (name.compare(WebFileServer::kDigestHeader.toLatin1(), Qt::CaseInsensitive) == 0)
      check->announced = QString::fromLatin1(value).trimmed();
  };
  return check;
}

QCoro::Task<std::optional<DownloadHooks>> Receiver::prepareDownload(
    std::shared_ptr<Receiver> self, Record record, std::shared_ptr<StoredFile> entry) {
  if (settled(*record)) co_return std::nullopt;
  const auto tasks = record->tasklist();
  if (tasks.empty()) co_return std::nullopt;
  const QUrl uri = tasks.front()->uri(self->options_.authority, 0);
  auto received = std::make_shared<qint64>(0);

  std::shared_ptr<KeptPartial> kept;
  const PartialIdentity identity{self->options_.peerId, record->fullName(), record->length,
                                 record->changeTime};
  if (self->options_.partialFolder && PartialDownloads::worthKeeping(identity)) {
    QString tempFolder;
    try {
      auto finding = self->options_.partialFolder();
      tempFolder = co_await std::move(finding);
    } catch (const std::exception& e) {
      qCWarning(lcTransfer) << "Receiver partial folder:" << e.what();
    }
    if (settled(*record)) co_return std::nullopt;
    PartialDownloads store(PartialDownloads::folderIn(tempFolder));
    const QString dataPath = store.dataPathOf(identity);
    if (!tempFolder.isEmpty() && !self->partialsInUse_.contains(dataPath)) {
      self->partialsInUse_.insert(dataPath);
      auto lease =
          std::shared_ptr<void>(nullptr, [weak = std::weak_ptr<Receiver>(self), dataPath](void*) {
            if (auto receiver = weak.lock()) receiver->partialsInUse_.remove(dataPath);
          });
      kept = std::make_shared<KeptPartial>(
          KeptPartial{std::move(store), identity, 0, std::move(lease)});
      // Once per connection: kept downloads nobody came back for go after their time.
      if (!std::exchange(self->partialsSwept_, true)) kept->store.list();
      if (auto earlier = kept->store.find(identity)) {
        if (earlier->kept > 0 && earlier->kept < identity.size) kept->resumeFrom = earlier->kept;
        if (!earlier->recordId.isEmpty() && earlier->recordId != record->id &&
            self->options_.history) {
          logFailure(self->options_.history->transferSuperseded(earlier->recordId), lcTransfer(),
                     "Receiver transferSuperseded:");
        }
      }
      if (!kept->store.save(identity, record->id)) kept.reset();
    }
  }

  // A small body from a peer that gives no digest needs no temporary file: it is gathered in
  // memory and written out whole.
  std::shared_ptr<QByteArray> gathered;
  if (!kept && !self->options_.checkDigests && record->length >= 0 &&
      record->length <= kGatheredBodyLimit && !self->notGathered_.contains(record->id)) {
    gathered = std::make_shared<QByteArray>();
  }
  std::shared_ptr<FileTransferDataWriter> writer;
  std::optional<QString> writerProblem;
  if (gathered) {
    // Written out by placeBody.
  } else if (kept) {
    // From byte 0 the kept file is emptied first; continued, it keeps its bytes.
    const QString dataPath = kept->store.dataPathOf(identity);
    writer = kept->resumeFrom > 0 ? FileTransferDataWriter::continuing(dataPath)
                                  : std::make_shared<FileTransferDataWriter>(dataPath);
  } else {
    try {
      writer = co_await self->options_.writerProvider(record, nullptr);
    } catch (const std::exception& e) {
      writerProblem = QString::fromUtf8(e.what());
    }
  }
  if (!writer && !gathered) {
    TransferErrorStatistics::event(
        TransferError(QString::fromLatin1(transfer_error_name::kDownloadOpenWrite), std::nullopt,
                      writerProblem.value_or(QStringLiteral("no temporary file"))));
    auto failing = fileFailed(self, record, entry);
    co_await std::move(failing);
    co_return std::nullopt;
  }

  DownloadHooks hooks;
  std::shared_ptr<BodyCheck> check;
  // A continued body is checked whole once it is complete.
  if (self->options_.checkDigests) check = checkBody(hooks, !kept || kept->resumeFrom == 0);
  if (kept) {
    hooks.keepOutputOnFailure = true;
    hooks.resumeFrom = kept->resumeFrom;
    hooks.expectedSize = record->length;
    if (kept->resumeFrom > 0) {
      qCInfo(lcTransfer).noquote()
          << QStringLiteral("Continuing ") + record->fullName() + QStringLiteral(" after ") +
                 QString::number(kept->resumeFrom) + QStringLiteral(" kept bytes");
    }
  }
  hooks.bodyStart = [entry, received, check](qint64 start) {
    if (check) check->bodyStart = start;
    *received = start;
    if (start > 0) entry->transferProgressChanged(start, entry->size());
  };
  // The history is written in the order of the record's steps (the writes queue in the order
  // issued) but never awaited on a lane: a lane goes on with the next file while they commit.
  hooks.uri = [self, record, uri]() -> QCoro::Task<QUrl> {
    record->state = TransferState::transferring();
    if (self->options_.history) {
      logFailure(self->options_.history->transferWillStart(record), lcTransfer(),
                 "Receiver transferWillStart:");
    }
    co_return uri;
  };
  hooks.startCheck = [entry, uri]() -> QCoro::Task<bool> {
    qCInfo(lcTransfer).noquote() << QStringLiteral("DOWNLOAD: ") + text(uri);
    setStates(*entry, TransferState::transferring());
    entry->transferStarted();
    co_return true;
  };
  if (gathered) {
    hooks.collectInto = gathered;
    hooks.collectLimit = kGatheredBodyLimit;
  } else {
    hooks.output = [writer]() -> QCoro::Task<DownloadSink> { co_return writer->openWrite(); };
  }
  hooks.progress = [entry, received](qint64 n, qint64) {
    *received += n;
    entry->transferProgressChanged(*received, entry->size());
  };
  hooks.failure = [self, record, entry, writer, kept](QString code,
                                                      std::optional<QString> errorCode,
                                                      QString message) -> QCoro::Task<void> {
    // Also when it ended before the file was opened (cancelled in the queue, refused start).
    const bool cancelled = record->state == TransferState::cancelled();
    if (!writer) {
      // A body larger than announced goes into a file, once more from the start.
      if (!cancelled && errorCode == DownloadTask::kLargerThanCollected &&
          !self->downloader_->disabled()) {
        self->notGathered_.insert(record->id);
        self->download(record, entry);
        co_return;
      }
    }
    // A continuation the peer answered with something else starts over the next time.
    const bool refused = kept && kept->resumeFrom > 0 &&
                         code == QLatin1String(transfer_error_name::kDownloadResStatusCode);
    // A full disk: the room matters more to the files after this one than its bytes to a later
    // offer, which cannot fit before the user frees room anyway.
    const bool noRoom =
        errorCode == QString::number(ENOSPC) || errorCode == QString::number(EDQUOT);
    if (!kept) {
      if (writer) writer->removeTemp();
    } else if (cancelled || refused || noRoom || QFileInfo(writer->tempPath()).size() == 0) {
      kept->store.remove(kept->identity);
    } else {
      // Kept for the next offer of the same item; refreshed, so it is counted from now.
      kept->store.save(kept->identity, record->id);
    }
    if (cancelled) co_return;
    TransferErrorStatistics::event(TransferError(code, errorCode, message));
    record->errCode = code;
    record->errMsg = message;
    if (self->options_.checkDigests) self->tellSender(record, false);
    logFailure(fileFailed(self, record, entry), lcTransfer(), "Receiver download failure:");
  };
  if (gathered) {
    hooks.success = [self, record, entry, gathered]() -> QCoro::Task<void> {
      if (settled(*record)) co_return;  // cancelled or failed meanwhile: nothing to put in place
      self->bodiesInFlight_ += gathered->size();
      ++self->filesInFlight_;
      auto placing = fileDownloaded(self, record, entry, nullptr, nullptr, nullptr, gathered);
      // The lane goes on at once unless the disk has fallen behind.
      if (self->bodiesInFlight_ > kBodiesInFlightLimit ||
          self->filesInFlight_ > kFilesInFlightLimit) {
        co_await std::move(placing);
      } else {
        logFailure(std::move(placing), lcTransfer(), "Receiver download success:");
      }
    };
    co_return hooks;
  }
  hooks.success = [self, record, entry, writer, kept, check]() -> QCoro::Task<void> {
    // The lane goes on with its next request at once and the file is put in place from the event
    // loop meanwhile: with many small files the next body travels while this one is renamed and
    // recorded, instead of every lane waiting for that in turn.
    QTimer::singleShot(0, [self, record, entry, writer, kept, check] {
      if (record->state == TransferState::cancelled() || (!check && settled(*record))) {
        // Cancelled in between, or failed and not to be checked: nothing to put in place.
        if (kept && record->state == TransferState::failure()) return;  // whole: kept as it is
        writer->removeTemp();
        if (kept) kept->store.forget(kept->identity);
        return;
      }
      logFailure(fileDownloaded(self, record, entry, writer, kept, check), lcTransfer(),
                 "Receiver download success:");
    });
    co_return;
  };

  co_return hooks;
}

QCoro::Task<bool> Receiver::bodyIntact(QString authority, Record record,
                                       std::shared_ptr<FileTransferDataWriter> writer,
                                       std::shared_ptr<BodyCheck> check) {
  std::optional<QString> expected = check->announced;
  if (!expected) {
    // Too large to hash before its head: the sender made it beside the body.
    QUrl url(QStringLiteral("http://") + authority + WebFileServer::kDigestPath);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("recordid"), record->id);
    if (check->part) query.addQueryItem(QStringLiteral("metadataid"), *check->part);
    url.setQuery(query);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(kDigestTimeout.count()));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    const QByteArray header = reply->rawHeader(WebFileServer::kDigestHeader.toLatin1());
    if (reply->error() == QNetworkReply::NoError && !header.isEmpty())
      expected = QString::fromLatin1(header).trimmed();
  }
  if (!expected) {
    // A PC of an earlier version: received as before.
    qCInfo(lcTransfer).noquote() << QStringLiteral("No digest from the sender of ") +
                                        record->fullName();
    co_return true;
  }
  std::optional<QString> actual;
  if (check->running && check->bodyStart == 0) {
    actual = check->running->text();
  } else {
    QFuture<std::optional<QString>> hashing = ContentDigest::ofFileInBackground(writer->tempPath());
    actual = co_await hashing;
  }
  co_return actual == expected;
}

void Receiver::tellSender(const Record& record, bool finished, bool damaged) {
  QUrl url(QStringLiteral("http://") + options_.authority + WebFileServer::kVerdictPath);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("recordid"), record->id);
  query.addQueryItem(QStringLiteral("state"),
                     finished ? TransferState::finished().text() : TransferState::failure().text());
  if (damaged) query.addQueryItem(QStringLiteral("reason"), QStringLiteral("damaged"));
  url.setQuery(query);
  if (!verdicts_) {
    verdicts_ = std::make_unique<QNetworkAccessManager>();
    verdicts_->setProxy(QNetworkProxy::NoProxy);
  }
  QNetworkRequest request(url);
  request.setTransferTimeout(static_cast<int>(kDigestTimeout.count()));
  QNetworkReply* reply = verdicts_->get(request);
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// Marks the record and every record that joined its download as failed.
QCoro::Task<void> Receiver::fileFailed(std::shared_ptr<Receiver> self, Record record,
                                       std::shared_ptr<StoredFile> entry) {
  record->state = TransferState::failure();
  record->cancelHooks = {};
  if (self->options_.history) co_await self->options_.history->transferDidFailure(record);
  setStates(*entry, TransferState::failure());
  entry->transferFailed();
  self->removeEntry(entry);
}

QCoro::Task<void> Receiver::fileDownloaded(std::shared_ptr<Receiver> self, Record record,
                                           std::shared_ptr<StoredFile> entry,
                                           std::shared_ptr<FileTransferDataWriter> writer,
                                           std::shared_ptr<KeptPartial> kept,
                                           std::shared_ptr<BodyCheck> check,
                                           std::shared_ptr<QByteArray> body) {
  if (check) {
    auto checking = bodyIntact(self->options_.authority, record, writer, check);
    const bool intact = co_await std::move(checking);
    // A whole body is put in place also when the connection ended meanwhile (the sender leaves
    // as soon as it has sent); only a cancel drops it.
    if (record->state == TransferState::cancelled()) {
      writer->removeTemp();
      if (kept) kept->store.remove(kept->identity);
      co_return;
    }
    if (!intact) {
      qCWarning(lcTransfer).noquote()
          << record->fullName() + QStringLiteral(": ") + WebFileServer::kDamaged;
      writer->removeTemp();
      if (kept) kept->store.remove(kept->identity);
      TransferErrorStatistics::event(
          TransferError(QString::fromLatin1(transfer_error_name::kDownloadFile),
                        QStringLiteral("digest"), WebFileServer::kDamaged));
      if (!self->refetched_.contains(record->id) && !self->downloader_->disabled()) {
        // Once more from the start; a second damaged body fails the item.
        self->refetched_.insert(record->id);
        self->download(record, entry);
        co_return;
      }
      record->errCode = QString::fromLatin1(transfer_error_name::kDownloadFile);
      record->errMsg = WebFileServer::kDamaged;
      self->tellSender(record, false, true);
      logFailure(fileFailed(self, record, entry), lcTransfer(), "Receiver download failure:");
      co_return;
    }
  }
  std::optional<QString> path;
  if (self->options_.config.documentFactory) {
    // Arguments are built before the co_await: g++ 12 destroys temporaries inside a co_await
    // expression twice.
    StorageItem item{record->fullName(), record->type, record->documentPath};
    auto placing = self->options_.config.documentFactory->getFileStorageTarget(std::move(item));
    try {
      // The move numbers a taken name and makes a missing folder.
      const QString destination = co_await std::move(placing);
      if (body) {
        auto writing = placeBody(self, record, destination, body);
        path = co_await std::move(writing);
      } else {
        path = writer->move(destination);
      }
    } catch (const std::exception& e) {
      // No folder to put it in: a failed file, not one left "transferring".
      TransferErrorStatistics::event(TransferError::receiveMoveFile(QString::fromUtf8(e.what())));
    }
  }
  if (body) {
    self->bodiesInFlight_ -= body->size();
    --self->filesInFlight_;
    body.reset();
    // Cancelled while the file thread wrote it: what the user stopped does not stay.
    if (path && record->state == TransferState::cancelled()) {
      QFile::remove(*path);
      co_return;
    }
  }
  if (!path) {
    if (writer) writer->removeTemp();
    if (kept) kept->store.forget(kept->identity);
    if (check) self->tellSender(record, false);
    logFailure(fileFailed(self, record, entry), lcTransfer(), "Receiver download failure:");
    co_return;
  }
  if (kept) kept->store.forget(kept->identity);
  if (check) self->tellSender(record, true);
  record->localPath = path;
  record->state = TransferState::finished();
  // Nothing is left to cancel: a finished record keeps only what the page shows.
  record->cancelHooks = {};
  // The history says "finished" before anyone hears of it; the lane does not wait for that.
  auto settle = [](std::shared_ptr<Receiver> self, Record record, std::shared_ptr<StoredFile> entry,
                   QString path) -> QCoro::Task<void> {
    if (self->options_.history) {
      auto writing = self->options_.history->transferDidFinish(record, path);
      co_await std::move(writing);
    }
    forEachRecord(*entry, [&](const auto& r, const auto&) {
      r->state = TransferState::finished();
      r->localPath = path;
    });
    entry->transferCompleted();
    self->removeEntry(entry);
  };
  logFailure(settle(self, record, entry, *path), lcTransfer(), "Receiver download success:");
}

QCoro::Task<std::optional<QString>> Receiver::placeBody(std::shared_ptr<Receiver> self,
                                                        Record record, QString destination,
                                                        std::shared_ptr<QByteArray> body) {
  FileThread::Placing writing = FileThread::shared().placing(destination, body);
  FileTransferDataWriter::Placed placed = co_await writing;
  if (placed.unsupported) {
    // No unnamed files there: through a temporary file, as a body written as it comes.
    std::shared_ptr<FileTransferDataWriter> writer;
    try {
      writer = co_await self->options_.writerProvider(record, nullptr);
      if (writer) {
        std::unique_ptr<QFile> file = writer->openWrite();
        if (file->write(*body) == body->size()) {
          file->close();
          placed.path = writer->move(destination);
          if (!placed.path) writer->removeTemp();
          co_return placed.path;
        }
        placed.osError = errno;
        placed.problem = file->errorString();
        file->close();
        writer->removeTemp();
      }
    } catch (const std::exception& e) {
      placed.problem = QString::fromUtf8(e.what());
    }
    if (!writer && placed.problem.isEmpty()) placed.problem = QStringLiteral("no temporary file");
  }
  if (placed.path) co_return placed.path;
  if (placed.osError != 0) {
    // As a write that fails while the body comes: errno's words on the record.
    record->errCode = QString::fromLatin1(transfer_error_name::kDownloadFile);
    record->errMsg = placed.problem;
    TransferErrorStatistics::event(
        TransferError(*record->errCode, QString::number(placed.osError), placed.problem));
  } else {
    TransferErrorStatistics::event(TransferError::receiveMoveFile(placed.problem));
  }
  co_return std::nullopt;
}

// Shared by the hooks of a folder's downloads; the private downloader is let go once the last
// file has ended (it holds the hooks, which hold this).
struct Receiver::FolderDownload {
  QString root;
  std::vector<QString> pending;  // keys of tasks not yet ended
  qint64 received = 0;
  bool allOk = true;
  bool first = true;
  std::unique_ptr<Downloader> downloader;
};

QCoro::Task<void> Receiver::folderFileEnded(std::shared_ptr<Receiver> self, Record record,
                                            std::shared_ptr<StoredFile> entry,
                                            std::shared_ptr<FolderDownload> folder, QString key,
                                            bool ok) {
  folder->allOk = folder->allOk && ok;
  std::erase(folder->pending, key);
  if (!folder->pending.empty()) co_return;
  // The downloader may still be inside this very hook: let it go from the event loop.
  if (folder->downloader) {
    QTimer::singleShot(0, [done = std::shared_ptr<Downloader>(std::move(folder->downloader))] {});
  }
  if (record->state == TransferState::cancelled()) co_return;
  if (self->options_.checkDigests)
    self->tellSender(record, folder->allOk, record->errMsg == WebFileServer::kDamaged);
  if (folder->allOk) {
    record->state = TransferState::finished();
    if (self->options_.history) {
      co_await self->options_.history->transferDidFinish(record, folder->root);
    }
    setStates(*entry, TransferState::finished());
    entry->transferCompleted();
  } else {
    TransferErrorStatistics::event(
        TransferError(QString::fromLatin1(transfer_error_name::kReceiveCollection), std::nullopt,
                      record->name + QStringLiteral(" transfer failure")));
    record->state = TransferState::failure();
    if (self->options_.history) co_await self->options_.history->transferDidFailure(record);
    setStates(*entry, TransferState::failure());
    entry->transferFailed();
  }
}

QCoro::Task<void> Receiver::downloadCollection(Record record, std::shared_ptr<StoredFile> entry) {
  auto self = shared_from_this();
  auto folder = std::make_shared<FolderDownload>();
  // One file after another, on the receiver's kept connections.
  folder->downloader = std::make_unique<Downloader>(1, downloader_->connections());

  QString root;
  if (options_.config.documentFactory) {
    StorageItem item{record->fullName(), record->type, record->documentPath};
    auto placing = options_.config.documentFactory->getFileStoragePath(std::move(item));
    root = co_await std::move(placing);
    // Take the name now: another folder of the same name may be finishing beside this one.
    for (int attempt = 0; attempt < 1000 && !QDir().mkdir(root); ++attempt) {
      root = uniquePath(root);
    }
  }
  folder->root = root;
  record->localPath = root;
  if (!root.isEmpty() && record->child && record->child->tree)
    makeFolders(*record->child->tree, root);

  const auto tasks = record->tasklist();
  // All keys first: an early file must not find the list empty while later ones are queued.
  for (const auto& task : tasks) folder->pending.push_back(task->key);
  if (tasks.empty()) {
    co_await folderFileEnded(self, record, entry, folder, QString(), true);
    co_return;
  }
  for (const auto& task : tasks) {
    if (!folder->downloader) break;  // everything has ended already
    co_await fetchFolderFile(self, record, entry, folder, task);
  }
}

QCoro::Task<void> Receiver::fetchFolderFile(std::shared_ptr<Receiver> self, Record record,
                                            std::shared_ptr<StoredFile> entry,
                                            std::shared_ptr<FolderDownload> folder,
                                            std::shared_ptr<TransferRecordTask> task) {
  std::shared_ptr<FileTransferDataWriter> writer;
  try {
    writer = co_await self->options_.writerProvider(record, task);
  } catch (const std::exception& e) {
    qCWarning(lcTransfer) << "Receiver downloadCollection writer:" << e.what();
  }
  if (!writer) {
    co_await folderFileEnded(self, record, entry, folder, task->key, false);
    co_return;
  }
  DownloadHooks hooks;
  std::shared_ptr<BodyCheck> check;
  if (self->options_.checkDigests) {
    check = checkBody(hooks, true);
    check->part = task->key;
  }
  hooks.uri = [self, record, task, folder]() -> QCoro::Task<QUrl> {
    record->state = TransferState::transferring();
    if (self->options_.history) {
      logFailure(self->options_.history->transferWillStart(record), lcTransfer(),
                 "Receiver transferWillStart:");
    }
    co_return task->uri(self->options_.authority, folder->received);
  };
  hooks.startCheck = [entry, folder]() -> QCoro::Task<bool> {
    if (folder->first) {
      folder->first = false;
      setStates(*entry, TransferState::transferring());
      entry->transferStarted();
    }
    co_return true;
  };
  hooks.output = [writer]() -> QCoro::Task<DownloadSink> { co_return writer->openWrite(); };
  hooks.progress = [entry, folder](qint64 n, qint64) {
    folder->received += n;
    entry->transferProgressChanged(folder->received, entry->size());
  };
  hooks.success = [self, record, entry, folder, task, writer, check] {
    return folderFileDownloaded(self, record, entry, folder, task, writer, check);
  };
  hooks.failure = [self, record, entry, folder, task](QString, std::optional<QString>, QString) {
    return folderFileEnded(self, record, entry, folder, task->key, false);
  };
  if (!folder->downloader) co_return;
  auto download = folder->downloader->add(std::move(hooks));
  record->cancelHooks.push_back([weak = std::weak_ptr<DownloadTask>(download)] {
    if (auto t = weak.lock()) t->cancel();
  });
}

QCoro::Task<void> Receiver::folderFileDownloaded(std::shared_ptr<Receiver> self, Record record,
                                                 std::shared_ptr<StoredFile> entry,
                                                 std::shared_ptr<FolderDownload> folder,
                                                 std::shared_ptr<TransferRecordTask> task,
                                                 std::shared_ptr<FileTransferDataWriter> writer,
                                                 std::shared_ptr<BodyCheck> check) {
  if (check) {
    auto checking = bodyIntact(self->options_.authority, record, writer, check);
    const bool intact = co_await std::move(checking);
    if (!intact && record->state != TransferState::cancelled()) {
      qCWarning(lcTransfer).noquote() << record->fullName() + task->relativePath +
                                             QStringLiteral(": ") + WebFileServer::kDamaged;
      TransferErrorStatistics::event(
          TransferError(QString::fromLatin1(transfer_error_name::kDownloadFile),
                        QStringLiteral("digest"), WebFileServer::kDamaged));
      // Its bytes no longer count towards the folder's progress.
      folder->received -= QFileInfo(writer->tempPath()).size();
      writer->removeTemp();
      const QString again = record->id + QLatin1Char('\n') + task->key;
      if (!self->refetched_.contains(again) && folder->downloader) {
        self->refetched_.insert(again);
        co_await fetchFolderFile(self, record, entry, folder, task);
        co_return;
      }
      record->errMsg = WebFileServer::kDamaged;
      co_await folderFileEnded(self, record, entry, folder, task->key, false);
      co_return;
    }
  }
  // A file that cannot be put in place is a failed file, not a finished one.
  const bool moved = writer->move(folder->root + task->relativePath).has_value();
  if (!moved) writer->removeTemp();
  co_await folderFileEnded(self, record, entry, folder, task->key, moved);
}

}  // namespace zelvo
