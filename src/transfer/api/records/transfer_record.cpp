/*
 * Holds what the record classes share: name and identity helpers, the stop hooks and the way
 * events reach the listener. Each event method goes through tell, which drops the event when the
 * listener is gone. asStoredFile wraps a record's download for others to join, and sameContent
 * compares identity text and size to find a match. A shared_ptr must own the record before
 * asStoredFile or an event is used, because both rely on shared_from_this.
 */
#include "transfer/api/records/transfer_record.h"

#include <QUrl>

#include "file_system/safe_path.h"
#include "transfer/file_format.h"

namespace zelvo {

namespace {
// RFC 3986 sub-delims are allowed in user-info and host; everything else outside the
// unreserved set is percent-encoded, so any text maps to exactly one identity.
const QByteArray kSubDelims = QByteArrayLiteral("!$&'()*+,;=");
}  // namespace

const QString kItemPlaceholderUrl = QStringLiteral("http://localhost/download");

QString extensionWithoutDot(const QString& path) { return pathExtension(path).mid(1); }

QString fullNameOf(const QString& name, const QString& ext) {
  if (!pathExtension(name).isEmpty() || ext.isEmpty()) return name;
  return name + QLatin1Char('.') + ext;
}

QString transferIdentifier(MediaType type, const QString& host, const QString& metadataid,
                           qint64 size, qint64 changeTimeMs) {
  QString path = metadataid;
  // The id a_1 with an empty host, size 10 and time 5 ends in @/a_1?s=10&t=5. The added slash
  // keeps host and path apart; an empty id adds no path.
  if (!path.isEmpty() && !path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  return QStringLiteral("vesperion://") +
         QString::fromLatin1(QUrl::toPercentEncoding(stringValue(type), kSubDelims)) +
         QLatin1Char('@') + QString::fromLatin1(QUrl::toPercentEncoding(host, kSubDelims)) +
         QString::fromLatin1(QUrl::toPercentEncoding(path, kSubDelims + "/:@")) +
         QStringLiteral("?s=") + QString::number(size) + QStringLiteral("&t=") +
         QString::number(changeTimeMs);
}

QCoro::Task<std::optional<QString>> TransferRecord::writeToCache() { co_return std::nullopt; }

QCoro::Task<void> TransferRecord::destroyCache() { co_return; }

void TransferRecord::cancel() {
  // A hook may register or clear hooks; run the ones present now, once.
  auto hooks = std::move(cancelHooks);
  // A moved-from vector has no guaranteed content. Cleared before the loop, it keeps hooks added
  // by a running hook for a later cancel.
  cancelHooks.clear();
  for (auto& hook : hooks) {
    // Calling an empty std::function would throw and skip the hooks after it.
    if (hook) hook();
  }
}

void TransferRecord::transferStarted(const std::shared_ptr<TransferSession>& session) {
  tell([&](TransferRecordListener& l, const auto& self) { l.transferStarted(session, self); });
}
void TransferRecord::transferProgressChanged(const std::shared_ptr<TransferSession>& session,
                                             qint64 done, qint64 total) {
  tell([&](TransferRecordListener& l, const auto& self) {
    l.transferProgressChanged(session, self, done, total);
  });
}
void TransferRecord::transferCompleted(const std::shared_ptr<TransferSession>& session) {
  tell([&](TransferRecordListener& l, const auto& self) { l.transferCompleted(session, self); });
}
void TransferRecord::transferFailed(const std::shared_ptr<TransferSession>& session) {
  tell([&](TransferRecordListener& l, const auto& self) { l.transferFailed(session, self); });
}
void TransferRecord::transferCanceled(const std::shared_ptr<TransferSession>& session) {
  tell([&](TransferRecordListener& l, const auto& self) { l.transferCanceled(session, self); });
}
void TransferRecord::notifyExisted(const std::shared_ptr<TransferSession>& session) {
  tell([&](TransferRecordListener& l, const auto& self) { l.notifyExisted(session, self); });
}

std::shared_ptr<StoredFile> TransferRecordCallback::asStoredFile(
    std::shared_ptr<TransferSession> session) {
  // The aliasing constructor points at the StoredFileListener part but shares ownership of the
  // whole record, which therefore lives as long as this pointer is held.
  std::shared_ptr<StoredFileListener> self(shared_from_this(),
                                           static_cast<StoredFileListener*>(this));
  return std::make_shared<StoredFile>(std::move(session), std::move(self), length, identifier());
}

bool TransferRecordCallback::sameContent(const StoredFile& file) const {
  // Two empty identity texts would compare equal, hence the first test. length is compared too, as
  // the stored text does not follow a later change of it.
  return !file.identifier().isEmpty() && file.identifier() == identifier() && file.size() == length;
}

}  // namespace zelvo
