#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

#include "file_system/stored_file.h"
#include "transfer/api/records/transfer_record.h"
#include "transfer/api/transfer_config.h"
#include "transfer/receive/downloader.h"
#include "transfer/receive/file_transfer_data_writer.h"

namespace zelvo {

class ReceiveHistoryWriter;
class TransferSession;
class ContentItemErrorMessage;
class ContentItemsMessage;
class ContentNotifyMessage;

// What the receiver needs to say to the peer; the transfer controller answers it.
class ReceiverReplies {
 public:
  virtual ~ReceiverReplies() = default;
  // The offered item is here already (or is being received): "content_item_exist".
  virtual QCoro::Task<void> sendExistMessage(std::shared_ptr<TransferRecord> record) = 0;
  // The offered record cannot be received: "content_item_error".
  virtual QCoro::Task<void> sendErrorMessage(QString recordId) = 0;
};

// Receives what one peer offers: sessions, items and folders become records, each downloaded
// from the peer's HTTP server into a temporary file and then moved into place, unless the same
// item is already here. Identical files offered twice are downloaded once.
//
// - Lives from listening until the connection ends (removeAll); made and held by its
//   controller through std::shared_ptr (running work keeps it alive).
// - Single event thread.
class Receiver : public std::enable_shared_from_this<Receiver> {
 public:
  using Session = std::shared_ptr<TransferSession>;
  using Record = std::shared_ptr<TransferRecord>;
  // A new temporary file for the record, or for one of its tasks.
  using WriterProvider = std::function<QCoro::Task<std::shared_ptr<FileTransferDataWriter>>(
      Record, std::shared_ptr<TransferRecordTask>)>;

  struct Options {
    QString authority;  // peer address + ":" + its HTTP port
    TransferConfig config;
    WriterProvider writerProvider;
    std::shared_ptr<ReceiveHistoryWriter> history;
    std::weak_ptr<TransferSessionListener> dataSource;
    QString nickname;
    bool ignoreExisting = false;
    int lanes = 5;
    // The peer's id: with the item's name, size and time it tells a kept partial download.
    QString peerId;
    // The temporary folder under which broken-off downloads of 1 MiB and more are kept to be
    // continued when the peer offers the same item again; empty: nothing is kept.
    std::function<QCoro::Task<QString>()> partialFolder;
    // The peer is a Zelvo PC, whose file server gives the digest of what it sends: every body is
    // checked against it before it gets its name. Never for phones (they see no new request).
    bool checkDigests = false;
  };

  static std::shared_ptr<Receiver> create(Options options);

  void receiveSession(Session session);
  void receiveContentItems(std::weak_ptr<ReceiverReplies> controller,
                           const ContentItemsMessage& message);
  void receiveContentNotify(std::weak_ptr<ReceiverReplies> controller,
                            const ContentNotifyMessage& message);
  void receiveErrorMessage(const ContentItemErrorMessage& message);
  // false when no record has the id.
  bool cancel(const QString& recordId);
  QStringList cancelSession(const QString& sid);
  // The connection ended: nothing more is downloaded; unfinished records fail.
  void removeAll();

  QCoro::Task<void> receiveRecord(std::weak_ptr<ReceiverReplies> controller, Session session,
                                  Record record);
  // receiveRecord for several records at once: one room check and one history write for all of
  // them, then each goes its own way (found here already, following a running download, or
  // downloaded). Completes once each has.
  QCoro::Task<void> receiveRecords(std::weak_ptr<ReceiverReplies> controller,
                                   std::vector<std::pair<Session, Record>> records);

  const std::vector<Session>& sessions() const { return sessions_; }
  Session session(const QString& sid) const;
  // Announced small items not yet handed to a lane: still being registered, or queued for
  // download. The controller stops reading announcements while it is high, so that a phone that
  // offers a hundred thousand small files does not make a hundred thousand waiting records at
  // once. Large items do not count: what follows them would wait for minutes.
  int backlog() const { return registering_ + quickQueued_; }
  // Downloads in progress (entries that records follow).
  int storedFileCount() const { return static_cast<int>(storedFiles_.size()); }
  Downloader& downloader() { return *downloader_; }
  const Options& options() const { return options_; }

 private:
  explicit Receiver(Options options);
  // After the history row: into the session (and onto the page).
  void place(const Session& session, const Record& record);
  // Then present already (`existed`), joined or downloaded.
  QCoro::Task<void> accept(std::weak_ptr<ReceiverReplies> controller, Session session,
                           Record record, bool existed);
  void download(Record record, std::shared_ptr<StoredFile> entry);
  QCoro::Task<void> downloadCollection(Record record, std::shared_ptr<StoredFile> entry);
  // The steps of a download that wait. Static, with their state as parameters: the hooks that
  // start them may be gone when they resume.
  struct FolderDownload;
  struct KeptPartial;
  struct BodyCheck;
  static QCoro::Task<std::optional<DownloadHooks>> prepareDownload(
      std::shared_ptr<Receiver> self, Record record, std::shared_ptr<StoredFile> entry);
  // Either `writer`'s temporary file or a `body` gathered in memory (then written out on the
  // file thread) is put in place.
  static QCoro::Task<void> fileDownloaded(std::shared_ptr<Receiver> self, Record record,
                                          std::shared_ptr<StoredFile> entry,
                                          std::shared_ptr<FileTransferDataWriter> writer,
                                          std::shared_ptr<KeptPartial> kept,
                                          std::shared_ptr<BodyCheck> check,
                                          std::shared_ptr<QByteArray> body = nullptr);
  // A gathered body as a new file at `destination`: the path it got, or nullopt with the
  // record's error set.
  static QCoro::Task<std::optional<QString>> placeBody(std::shared_ptr<Receiver> self,
                                                       Record record, QString destination,
                                                       std::shared_ptr<QByteArray> body);
  // True when the body matches the sender's digest, or the sender gives none.
  static QCoro::Task<bool> bodyIntact(QString authority, Record record,
                                      std::shared_ptr<FileTransferDataWriter> writer,
                                      std::shared_ptr<BodyCheck> check);
  // Tells a sending PC how a record it was asked for with a digest ended here: it calls the
  // record finished only then. Nobody waits for the answer.
  void tellSender(const Record& record, bool finished, bool damaged = false);
  static QCoro::Task<void> fileFailed(std::shared_ptr<Receiver> self, Record record,
                                      std::shared_ptr<StoredFile> entry);
  // Sets `hooks` up to ask a PC for the body's digest and to hash the body as it comes (from
  // byte 0 when `fromStart`; a continued body is hashed whole at its end).
  static std::shared_ptr<BodyCheck> checkBody(DownloadHooks& hooks, bool fromStart);
  // One file of a folder: its temporary file, then its download on the folder's lane.
  static QCoro::Task<void> fetchFolderFile(std::shared_ptr<Receiver> self, Record record,
                                           std::shared_ptr<StoredFile> entry,
                                           std::shared_ptr<FolderDownload> folder,
                                           std::shared_ptr<TransferRecordTask> task);
  // Checked (fetched once more when damaged), then put in its place in the folder.
  static QCoro::Task<void> folderFileDownloaded(std::shared_ptr<Receiver> self, Record record,
                                                std::shared_ptr<StoredFile> entry,
                                                std::shared_ptr<FolderDownload> folder,
                                                std::shared_ptr<TransferRecordTask> task,
                                                std::shared_ptr<FileTransferDataWriter> writer,
                                                std::shared_ptr<BodyCheck> check);
  static QCoro::Task<void> folderFileEnded(std::shared_ptr<Receiver> self, Record record,
                                           std::shared_ptr<StoredFile> entry,
                                           std::shared_ptr<FolderDownload> folder, QString key,
                                           bool ok);
  void addEntry(const std::shared_ptr<StoredFile>& entry);
  void removeEntry(const std::shared_ptr<StoredFile>& entry);
  // The running download with the same content, or nullptr.
  std::shared_ptr<StoredFile> entryOf(const TransferRecord& record) const;
  void removeEntryOf(const TransferRecord& record);
  // The first record with the id, in session order, and its session.
  std::pair<Record, Session> find(const QString& recordId) const;

  Options options_;
  std::vector<Session> sessions_;  // in the order announced
  // By address: with thousands of files queued, finding one to remove must not be a scan.
  QHash<const StoredFile*, std::shared_ptr<StoredFile>> storedFiles_;
  // Where each record id sits in its session's list, so that an announced record finds the
  // one it replaces without a scan per record (the square of thousands). Checked before use.
  QHash<const TransferSession*, QHash<QString, std::size_t>> positions_;
  // A session's list length after ended records were last let go from it.
  QHash<const TransferSession*, std::size_t> compactedSize_;
  // Several only when the same identity was announced with different contents.
  QMultiHash<QString, std::shared_ptr<StoredFile>> entriesByIdentity_;
  std::unique_ptr<Downloader> downloader_;
  // Records whose body failed its digest once and was fetched again.
  QSet<QString> refetched_;
  bool partialsSwept_ = false;
  // Carries the verdicts to the sender, on its own kept connection.
  std::unique_ptr<QNetworkAccessManager> verdicts_;
  // Kept partial files a download of this receiver writes into.
  QSet<QString> partialsInUse_;
  // Records whose answer outgrew the small body they announced: fetched into a file instead.
  QSet<QString> notGathered_;
  // Bytes of gathered bodies not yet on disk; past a limit a lane waits for its own.
  qint64 bodiesInFlight_ = 0;
  int filesInFlight_ = 0;
  // Small items of announcements whose records are not yet queued or answered, and small items
  // queued for a lane.
  int registering_ = 0;
  int quickQueued_ = 0;
};

}  // namespace zelvo
