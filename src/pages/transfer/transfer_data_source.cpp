#include "pages/transfer/transfer_data_source.h"

#include <algorithm>

#include "common/utils.h"
#include "pages/transfer/transfer_statistics.h"
#include "transfer/api/transfer_session.h"

namespace zelvo {

TransferDataSource::TransferDataSource(PeerProvider peer_, EntryCallback onRecordAdded_,
                                       Callback onSessionFilled_, SessionCallback onSessionStarted_)
    : onRecordAdded(std::move(onRecordAdded_)),
      onSessionFilled(std::move(onSessionFilled_)),
      onSessionStarted(std::move(onSessionStarted_)),
      peer(std::move(peer_)),
      clock(&utils::nowMs) {}

std::shared_ptr<TransferFileEntry> TransferDataSource::getModel(
    const QString& sessionId, const TransferRecord& record) const {
  const auto session = sessions.constFind(sessionId);
  if (session == sessions.constEnd()) return nullptr;
  if (auto entry = session->entryById.value(record.id)) return entry;
  const auto& entries = session->entries;
  const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                  [&](const auto& entry) { return entry->item.id == record.id; });
  return found == entries.rend() ? nullptr : *found;
}

qsizetype TransferDataSource::knownRecordCount() const {
  qsizetype ended = 0;
  for (const auto& session : sessions) {
    for (const auto& entry : session.entries) {
      if (entry->stateMark() != TransferFileEntry::Mark::none) ++ended;
    }
  }
  return records.size() + ended;
}

std::shared_ptr<TransferFileEntry> TransferDataSource::entryFor(const Session& session,
                                                                const Record& record) {
  auto entry = getModel(session->sid, *record);
  // Found by the search: an ended record announced again follows its entry once more.
  if (entry) {
    auto known = sessions.find(session->sid);
    if (!known->entryById.contains(record->id)) known->entryById.insert(record->id, entry);
  }
  return entry;
}

// Touches only the visible list: sessions and records keep the entry, so getModel() still finds it
// for later events.
bool TransferDataSource::removeModel(const TransferFileEntry& model) {
  const auto isHeader = [](const std::shared_ptr<TransferEntry>& entry) {
    return dynamic_cast<const TransferSessionHeader*>(entry.get()) != nullptr;
  };
  const auto found = std::find_if(models.begin(), models.end(), [&](const auto& entry) {
    const auto* file = dynamic_cast<const TransferFileEntry*>(entry.get());
    return file && file->item.id == model.item.id;
  });
  if (found == models.end()) return false;
  // Judged by the direct neighbours in the list. In header, A, header, B, removing A takes the
  // first header too; in header, A, C, it removes A alone.
  const bool headerBefore = found != models.begin() && isHeader(*(found - 1));
  const bool headerOrEndAfter = found + 1 == models.end() || isHeader(*(found + 1));
  if (headerBefore && headerOrEndAfter) {
    // The end of the range is exclusive, so this erases exactly the header and the entry.
    models.erase(found - 1, found + 1);
  } else {
    models.erase(found);
  }
  return true;
}

void TransferDataSource::transferSession(const Session& session) {
  // Registered before onSessionStarted runs and before any record arrives, since records are
  // matched to the session by its sid.
  TransferPageSession known;
  known.expectedCount = session->count;
  sessions.insert(session->sid, known);
  const auto current = peer ? peer() : std::nullopt;
  // The header keeps the peer's name as it is now; a later change does not reach it.
  models.push_back(
      std::make_shared<TransferSessionHeader>(session->type, current ? current->name : QString()));
  if (onSessionStarted) onSessionStarted(session);
}

void TransferDataSource::transferRecord(const Session& session, const Record& record) {
  auto entry = std::make_shared<TransferFileEntry>(
      TransferPageItem::from(session->type, *record, &lastFolder_));
  models.push_back(entry);
  auto known = sessions.find(session->sid);
  if (known != sessions.end()) known->append(entry, record->id);
  records.insert(record->id, record);
  if (onRecordAdded) onRecordAdded(entry);
  // Looked up again: the callback may have changed the sessions.
  known = sessions.find(session->sid);
  if (known != sessions.end() && int(known->entries.size()) == known->expectedCount &&
      onSessionFilled) {
    onSessionFilled();
  }
}

void TransferDataSource::transferStarted(const Session& session, const Record& record) {
  if (auto entry = entryFor(session, record)) entry->start(clock());
}

void TransferDataSource::transferProgressChanged(const Session& session, const Record& record,
                                                 qint64 done, qint64 total) {
  auto entry = entryFor(session, record);
  if (!entry) return;
  entry->item.state = record->state;
  entry->item.setProgress(done, total);
  entry->item.setFinishedBytes(done, clock());
  if (onEntryUpdated) onEntryUpdated(entry);
}

std::shared_ptr<TransferFileEntry> TransferDataSource::refresh(const Session& session,
                                                               const Record& record,
                                                               bool takeLocalPath) {
  auto entry = entryFor(session, record);
  if (entry) {
    entry->item.state = record->state;
    if (takeLocalPath && session->type == TransferType::receive())
      entry->item.path.assign(record->localPath, entry->item.name, &lastFolder_);
    if (onEntryUpdated) onEntryUpdated(entry);
  }
  // After the views: the command line prints a failure's reason from the record, and counts the
  // bytes a failed record moved.
  if (record->state.isEnded() || record->state == TransferState::cancelled()) {
    const auto held = records.constFind(record->id);
    if (held != records.constEnd() && *held == record) records.erase(held);
    // Progress reports look up only the entries still moving.
    if (entry) entry->item.stopMoving();
    auto known = sessions.find(session->sid);
    if (entry && known != sessions.end()) {
      const auto mapped = known->entryById.constFind(record->id);
      if (mapped != known->entryById.constEnd() && *mapped == entry) known->entryById.erase(mapped);
    }
  }
  return entry;
}

void TransferDataSource::transferCompleted(const Session& session, const Record& record) {
  if (auto entry = refresh(session, record, true)) entry->end(clock());
  // Reported even when no entry was found, so the statistics do not depend on the page's list.
  transfer_statistics::uploadResult(session->type, *record, transfer_statistics::kSuccess,
                                    peer ? peer() : std::nullopt);
}

void TransferDataSource::notifyExisted(const Session& session, const Record& record) {
  // Updates state and path only: no end time is set and no result is uploaded.
  refresh(session, record, true);
}

void TransferDataSource::transferFailed(const Session& session, const Record& record) {
  // No path is taken for a record that did not complete.
  if (auto entry = refresh(session, record, false)) entry->end(clock());
  transfer_statistics::uploadResult(session->type, *record, transfer_statistics::kFailed,
                                    peer ? peer() : std::nullopt);
}

void TransferDataSource::transferCanceled(const Session& session, const Record& record) {
  if (auto entry = refresh(session, record, false)) entry->end(clock());
  transfer_statistics::uploadResult(session->type, *record, transfer_statistics::kCancel,
                                    peer ? peer() : std::nullopt);
}

}  // namespace zelvo
