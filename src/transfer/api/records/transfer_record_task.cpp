#include "transfer/api/records/transfer_record_task.h"

namespace zelvo {

QUrl TransferRecordTask::buildUri(const QString& authority, const Query& query) {
  // Every byte outside the unreserved set is percent-encoded: QUrlQuery would leave "+", "&"
  // and "=" inside values ambiguous, and phone paths may hold any of them.
  QString encoded;
  for (const auto& [key, value] : query) {
    if (!encoded.isEmpty()) encoded += QLatin1Char('&');
    encoded += QString::fromLatin1(QUrl::toPercentEncoding(key)) + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value));
  }
  QUrl url(QStringLiteral("http://") + authority + QStringLiteral("/download"));
  url.setQuery(encoded, QUrl::StrictMode);
  return url;
}

QUrl TransferRecordTask::uri(const QString& authority, qint64 /*position*/) const {
  return buildUri(authority, query);
}

QUrl TransferRecordCollectionTask::uri(const QString& authority, qint64 position) const {
  Query q = query;
  const QString pos = QString::number(position);
  bool replaced = false;
  for (auto& [key, value] : q) {
    if (key == QLatin1String("position")) {
      value = pos;
      replaced = true;
    }
  }
  if (!replaced) q.emplace_back(QStringLiteral("position"), pos);
  return buildUri(authority, q);
}

}  // namespace zelvo
