/*
 * Passes the events of one incoming file on to the records waiting for it. The constructor and
 * later joins both go through add, and each event runs over the list that add fills.
 */
#include "file_system/stored_file.h"

namespace zelvo {

StoredFile::StoredFile(std::shared_ptr<TransferSession> session,
                       std::shared_ptr<StoredFileListener> record, qint64 size, QString identifier)
    : identifier_(std::move(identifier)), size_(size) {
  // With a null record the list starts empty, and events reach nobody until one is added.
  add(std::move(session), std::move(record));
}

void StoredFile::add(std::shared_ptr<TransferSession> session,
                     std::shared_ptr<StoredFileListener> record) {
  if (!record) return;
  notifiers_.push_back({std::move(session), std::move(record)});
}

template <class F>
void StoredFile::notifyAll(F&& notify) {
  // A snapshot: a listener may add records (or drop this file) while being told.
  const std::vector<Notifier> snapshot = notifiers_;
  // The copy shares ownership of sessions and listeners, so they live until the loop ends. The
  // loop uses no member of this object, which may be gone by then.
  for (const Notifier& n : snapshot) notify(*n.record, n.session);
}

void StoredFile::transferStarted() {
  notifyAll([](StoredFileListener& r, const auto& s) { r.transferStarted(s); });
}

void StoredFile::transferProgressChanged(qint64 done, qint64 total) {
  notifyAll(
      [=](StoredFileListener& r, const auto& s) { r.transferProgressChanged(s, done, total); });
}

void StoredFile::transferFailed() {
  notifyAll([](StoredFileListener& r, const auto& s) { r.transferFailed(s); });
}

void StoredFile::transferCompleted() {
  notifyAll([](StoredFileListener& r, const auto& s) { r.transferCompleted(s); });
}

}  // namespace zelvo
