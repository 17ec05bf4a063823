#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/transfer_code.h"
#include "file_system/stored_file.h"
#include "transfer/api/records/transfer_record_task.h"
#include "transfer/media_type.h"
#include "transfer/message/content_collection.h"
#include "transfer/message/content_item.h"
#include "transfer/message/share_record.h"
#include "transfer/transfer_state.h"

namespace zelvo {

class TransferSession;
class TransferRecord;

// Who follows a record's progress (the transfer page's data source). Every event names the
// session the record belongs to and the record.
class TransferRecordListener {
 public:
  virtual ~TransferRecordListener() = default;
  using Session = std::shared_ptr<TransferSession>;
  using Record = std::shared_ptr<TransferRecord>;
  virtual void transferStarted(const Session& session, const Record& record) = 0;
  virtual void transferProgressChanged(const Session& session, const Record& record, qint64 done,
                                       qint64 total) = 0;
  virtual void transferCompleted(const Session& session, const Record& record) = 0;
  virtual void transferFailed(const Session& session, const Record& record) = 0;
  virtual void transferCanceled(const Session& session, const Record& record) = 0;
  virtual void notifyExisted(const Session& session, const Record& record) = 0;
};

// The transfer page's data source: told of every session and record of a connection, and the
// listener of those records.
class TransferSessionListener : public TransferRecordListener {
 public:
  virtual void transferSession(const Session& session) = 0;
  virtual void transferRecord(const Session& session, const Record& record) = 0;
};

// What "url" carries in every offered item: peers download by record id, never by this.
extern const QString kItemPlaceholderUrl;
// The extension of a path's last component, without its dot ("" when none).
QString extensionWithoutDot(const QString& path);
// `name` when it has an extension, else name + "." + ext when ext is not empty.
QString fullNameOf(const QString& name, const QString& ext);

// The identity text of an offered file: equal texts mean the same content from the same source.
// Deterministic; the history builds the same text from a stored row.
QString transferIdentifier(MediaType type, const QString& host, const QString& metadataid,
                           qint64 size, qint64 changeTimeMs);

// One unit of exchange with a peer: a file, an app, an asset or a folder, in either direction.
// Records are shared (std::shared_ptr) by their session, the server's or receiver's indexes and
// the page; state and counters change on the event thread only.
class TransferRecord : public std::enable_shared_from_this<TransferRecord> {
 public:
  virtual ~TransferRecord() = default;
  TransferRecord(const TransferRecord&) = delete;
  TransferRecord& operator=(const TransferRecord&) = delete;

  QString id;
  QString name;
  QString host;
  QString metadataid;
  qint64 length = 0;
  MediaType type = MediaType::file;
  // A folder's description and tree; held apart, so that the thousands of file records are not
  // each as large as one.
  std::shared_ptr<const ContentCollectionChild> child;
  std::optional<QString> localPath;
  TransferState state = TransferState::waiting();
  std::optional<QString> documentPath;
  int completedCount = 0;
  int failedCount = 0;
  qint64 sentBytes = 0;
  std::vector<std::function<void()>> cancelHooks;
  std::optional<QString> errCode;
  std::optional<QString> errMsg;
  std::optional<TransferCode> transferCode;
  // Modification time (file), "datemodified" else "time" (received item), announcement time
  // (folder); milliseconds since 1970-01-01 UTC.
  qint64 changeTime = 0;

  virtual int itemCount() const { return 1; }
  virtual QString fullName() const { return name; }
  virtual bool isCollection() const { return false; }
  // The identity text; empty when the record has none. Kept, not computed per call: the
  // receiver compares it against every running download.
  const QString& identifier() const { return identifierText; }
  QString identifierText;

  // Whether the record is announced by an item (createContentItem); folders are announced by
  // their own collection message.
  virtual bool announcedAsItem() const { return true; }
  // The wire description of an outgoing record; only for records announced as items (a folder
  // throws std::logic_error: asking is a programming error).
  virtual ContentItem createContentItem(const QString& sender, const QString& sid) const = 0;
  virtual std::vector<std::shared_ptr<TransferRecordTask>> tasklist() const = 0;

  // The local file to stream when the peer downloads this record, or nullopt.
  virtual QCoro::Task<std::optional<QString>> writeToCache();
  virtual QCoro::Task<void> destroyCache();

  // Runs the registered stop actions in order and forgets them; the state is the caller's.
  void cancel();

  // Progress events, passed to the listener (when it still exists) with this record.
  virtual void transferStarted(const std::shared_ptr<TransferSession>& session);
  virtual void transferProgressChanged(const std::shared_ptr<TransferSession>& session, qint64 done,
                                       qint64 total);
  virtual void transferCompleted(const std::shared_ptr<TransferSession>& session);
  virtual void transferFailed(const std::shared_ptr<TransferSession>& session);
  virtual void transferCanceled(const std::shared_ptr<TransferSession>& session);
  virtual void notifyExisted(const std::shared_ptr<TransferSession>& session);

  std::weak_ptr<TransferRecordListener> listener;

 protected:
  TransferRecord() = default;

 private:
  template <class F>
  void tell(F&& event) {
    if (auto target = listener.lock()) event(*target, shared_from_this());
  }
};

// The base of every concrete record: forwards transfer events of a shared download
// (StoredFile) to the record's listener.
class TransferRecordCallback : public TransferRecord, public StoredFileListener {
 public:
  void transferStarted(const std::shared_ptr<TransferSession>& session) override {
    TransferRecord::transferStarted(session);
  }
  void transferProgressChanged(const std::shared_ptr<TransferSession>& session, qint64 done,
                               qint64 total) override {
    TransferRecord::transferProgressChanged(session, done, total);
  }
  void transferCompleted(const std::shared_ptr<TransferSession>& session) override {
    TransferRecord::transferCompleted(session);
  }
  void transferFailed(const std::shared_ptr<TransferSession>& session) override {
    TransferRecord::transferFailed(session);
  }

  // A download other records with the same content can join.
  std::shared_ptr<StoredFile> asStoredFile(std::shared_ptr<TransferSession> session);
  // Same identity text (non-empty) and same size.
  bool sameContent(const StoredFile& file) const;

 protected:
  TransferRecordCallback() = default;
};

}  // namespace zelvo
