#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pages/transfer/transfer_entry.h"
#include "pages/transfer/transfer_page_session.h"
#include "transfer/api/records/transfer_record.h"
#include "transfer/socket/peer.h"

namespace zelvo {

// The transfer page's list: told of every session and record of the connection (both
// directions), it keeps the entries in order, follows progress and speed, and reports every
// ended record to the statistics.
//
// A record is held only until it has ended: what the page still needs of an ended one (what its
// row draws, its saved path, its times for the statistics) is in its entry, which its session
// keeps also after the row is deleted. A session of a hundred thousand files then holds a
// hundred thousand entries, not as many records.
//
// Held through std::shared_ptr: records and the controller reach it through weak pointers.
// Single event thread.
class TransferDataSource : public TransferSessionListener {
 public:
  using Callback = std::function<void()>;
  using EntryCallback = std::function<void(const std::shared_ptr<TransferFileEntry>& entry)>;
  using SessionCallback = std::function<void(const Session& session)>;
  // The peer at the time of the call, or nullopt without one.
  using PeerProvider = std::function<std::optional<Peer>()>;
  using Clock = std::function<qint64()>;

  TransferDataSource(PeerProvider peer, EntryCallback onRecordAdded, Callback onSessionFilled,
                     SessionCallback onSessionStarted);

  std::vector<std::shared_ptr<TransferEntry>> models;
  // The records not yet ended, by id: what cancel needs.
  QHash<QString, std::shared_ptr<TransferRecord>> records;
  QHash<QString, TransferPageSession> sessions;

  EntryCallback onRecordAdded;
  // After an entry published a change of its record (progress, end, saved path).
  EntryCallback onEntryUpdated;
  Callback onSessionFilled;
  SessionCallback onSessionStarted;
  PeerProvider peer;
  // Milliseconds since the epoch; replaced in tests.
  Clock clock;

  // The entry of the record in the session, or nullptr. An ended entry is found by a search of
  // its session's list: only a record that is announced once more after its end asks for it.
  std::shared_ptr<TransferFileEntry> getModel(const QString& sessionId,
                                              const TransferRecord& record) const;

  // The records the page knows of: those not yet ended, and the ended ones by their entries
  // (kept with their sessions, also once their rows are deleted).
  qsizetype knownRecordCount() const;

  // Removes the record's entry, and its session's header when no other entry of the session is
  // left beside it. False when the entry is not listed.
  bool removeModel(const TransferFileEntry& model);

  void transferSession(const Session& session) override;
  void transferRecord(const Session& session, const Record& record) override;
  void transferStarted(const Session& session, const Record& record) override;
  void transferProgressChanged(const Session& session, const Record& record, qint64 done,
                               qint64 total) override;
  void transferCompleted(const Session& session, const Record& record) override;
  void transferFailed(const Session& session, const Record& record) override;
  void transferCanceled(const Session& session, const Record& record) override;
  void notifyExisted(const Session& session, const Record& record) override;

 private:
  // The shared part of the end events: state (and for a received record its saved path), then
  // the views are told; an ended record is let go.
  std::shared_ptr<TransferFileEntry> refresh(const Session& session, const Record& record,
                                             bool takeLocalPath);

  // getModel, and an ended entry found by the search is looked up directly again.
  std::shared_ptr<TransferFileEntry> entryFor(const Session& session, const Record& record);

  // The folder of the path an entry was given last: entries of one folder share its text.
  QString lastFolder_;
};

}  // namespace zelvo
