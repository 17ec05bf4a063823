/*
 * Condenses the entry events of one transfer page into a status (peer name, number of files being
 * received) and into batch results. Both entry signals lead to onEntry(), which keeps the set of
 * unfinished records and adds each outcome to the current batch. When that set becomes empty the
 * batch is told through filesReceived and transfersFailed. The static notice functions turn those
 * numbers into notification text.
 */
#include "pages/transfer/transfer_activity.h"

#include "l10n/app_localizations.h"
#include "pages/transfer/size_text.h"
#include "pages/transfer/transfer_entry.h"
#include "pages/transfer/transfer_page_controller.h"

namespace zelvo {

TransferActivity::TransferActivity(QObject* parent) : QObject(parent) {}

TransferActivity::~TransferActivity() = default;

void TransferActivity::follow(TransferPageController* page) {
  // Has to come before reset(), which clears the batch.
  if (page_) endBatchIfIdle();
  // The old page must be cut off first, or its entries would be counted into the new page's batch.
  for (auto* c : {&added_, &updated_, &closing_, &gone_}) QObject::disconnect(*c);
  reset();
  page_ = page;
  if (!page) {
    setStatus({}, 0);
    return;
  }
  added_ = connect(page, &TransferPageController::entryAdded, this, &TransferActivity::onEntry);
  updated_ = connect(page, &TransferPageController::entryUpdated, this, &TransferActivity::onEntry);
  // The connection is over: what ended is told, what had not ended never will.
  const auto over = [this] {
    // Copied because reset() clears batch_, and told even with records still pending.
    // Disconnecting all four signals makes this run once per page, although a closed page is later
    // destroyed as well.
    const Batch batch = batch_;
    reset();
    page_ = nullptr;
    for (auto* c : {&added_, &updated_, &closing_, &gone_}) QObject::disconnect(*c);
    tell(batch);
    setStatus({}, 0);
  };
  closing_ = connect(page, &TransferPageController::closeRequested, this, over);
  gone_ = connect(page, &QObject::destroyed, this, over);
  setStatus(page->userName(), 0);
}

void TransferActivity::onEntry(const std::shared_ptr<TransferFileEntry>& entry) {
  if (!entry) return;
  const TransferPageItem& item = entry->item;
  const bool received = item.transferType == TransferType::receive();
  const bool ended = item.state.isEnded() || item.state == TransferState::cancelled();
  // Counted as they come and go: a session of thousands of files reports progress often.
  if (!ended) {
    // Progress repeats for the same id, so only its first sighting raises the received count.
    if (!pending_.contains(item.id)) {
      pending_.insert(item.id, received);
      pendingReceived_ += received ? 1 : 0;
    }
  } else if (const auto found = pending_.constFind(item.id); found != pending_.constEnd()) {
    // Erasing the id lets each record count once: a second update in an ended state no longer
    // finds it. Sent files that finished and cancelled records leave here without entering the
    // batch.
    pendingReceived_ -= *found ? 1 : 0;
    pending_.erase(found);
    if (item.state == TransferState::finished() && received) {
      ++batch_.received;
      batch_.receivedBytes += item.size;
      batch_.receivedName = item.name;
    } else if (item.state == TransferState::failure()) {
      ++batch_.failed;
      batch_.failedName = item.name;
    }
  }
  setStatus(page_ ? page_->userName() : QString(), pendingReceived_);
  // With A and B being received, A finishing leaves B pending and nothing is told; when B then
  // fails, filesReceived reports 1 with A's name and transfersFailed 1 with B's.
  endBatchIfIdle();
}

void TransferActivity::endBatchIfIdle() {
  if (!pending_.isEmpty()) return;
  // Cleared before the signals go out, so entries that arrive while a slot runs start a fresh
  // batch.
  const Batch batch = batch_;
  batch_ = {};
  tell(batch);
}

void TransferActivity::tell(const Batch& batch) {
  if (batch.received > 0)
    Q_EMIT filesReceived(batch.received, batch.receivedBytes,
                         batch.received == 1 ? batch.receivedName : QString());
  if (batch.failed > 0)
    Q_EMIT transfersFailed(batch.failed, batch.failed == 1 ? batch.failedName : QString());
}

void TransferActivity::reset() {
  pending_.clear();
  pendingReceived_ = 0;
  batch_ = {};
}

void TransferActivity::setStatus(const QString& peer, int receiving) {
  // Runs on every progress update, so an unchanged status must not emit.
  if (peer == peerName_ && receiving == receiving_) return;
  peerName_ = peer;
  receiving_ = receiving;
  Q_EMIT statusChanged();
}

QString TransferActivity::statusText() const {
  if (peerName_.isEmpty()) return l10n::text("desktopTrayReady");
  QString text = l10n::format("desktopTrayConnected", {peerName_});
  if (receiving_ > 0)
    text += QLatin1Char('\n') + l10n::format("desktopTrayReceiving", {QString::number(receiving_)});
  return text;
}

DesktopNotifications::Notice TransferActivity::receivedNotice(int count, qint64 bytes,
                                                              const QString& onlyName) {
  DesktopNotifications::Notice notice;
  notice.summary = l10n::text("desktopNotifyReceived");
  // A single file without a name falls back to the count text.
  const QString what = count == 1 && !onlyName.isEmpty()
                           ? onlyName
                           : l10n::format("desktopNotifyFileCount", {QString::number(count)});
  notice.body = what + QLatin1Char('\n') + sizeText(double(bytes));
  return notice;
}

DesktopNotifications::Notice TransferActivity::failedNotice(int count, const QString& onlyName) {
  DesktopNotifications::Notice notice;
  notice.summary = l10n::text("desktopNotifyFailed");
  notice.body = count == 1 && !onlyName.isEmpty()
                    ? onlyName
                    : l10n::format("desktopNotifyFileCount", {QString::number(count)});
  return notice;
}

}  // namespace zelvo
