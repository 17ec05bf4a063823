#include "analytics/statistics_upload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <qcoro/qcoronetworkreply.h>

#include "analytics/statistics_event.h"
#include "analytics/statistics_store.h"
#include "analytics/upload_envelope.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "common/utils.h"

namespace zelvo {

namespace {

// The service answers with a small JSON object; anything larger is not that answer.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;

}  // namespace

StatisticsUpload::StatisticsUpload(StatisticsOptions options, StatisticsStore* store)
    : options_(std::move(options)),
      store_(store),
      network_(std::make_unique<QNetworkAccessManager>()) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (busy_) return;
    auto tick = [](StatisticsUpload* self) -> QCoro::Task<void> { co_await self->runOnce(); };
    logFailure(tick(this), lcStatistics(), "statistics upload");
  });
}

StatisticsUpload::~StatisticsUpload() {
  *alive_ = false;
  timer_.stop();
  // A run waiting for its answer ends now (abort() finishes the reply inside the call) instead
  // of waiting on a reply that the manager is about to delete.
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->abort();
}

qint64 StatisticsUpload::now() const { return options_.clock ? options_.clock() : utils::nowMs(); }

void StatisticsUpload::tryUploadPeriodic() {
  if (!timer_.isActive()) {
    timer_.start(options_.uploadIntervalTimeMax);
    return;
  }
  if (lastRunEndMs_ && now() - *lastRunEndMs_ > 2 * options_.uploadIntervalTimeMax.count()) {
    timer_.stop();
    timer_.start(options_.uploadIntervalTimeMax);
  }
}

QCoro::Task<StatisticsUpload::Outcome> StatisticsUpload::runOnce() {
  if (busy_) co_return Outcome::Skipped;
  busy_ = true;
  const std::shared_ptr<bool> alive = alive_;
  Outcome outcome = Outcome::Failed;
  try {
    outcome = co_await run();
  } catch (const std::exception& error) {
    qCWarning(lcStatistics) << "statistics upload failed:" << error.what();
  }
  if (!*alive) co_return outcome;
  busy_ = false;
  lastRunEndMs_ = now();
  Q_EMIT runFinished(outcome);
  co_return outcome;
}

Json StatisticsUpload::payload(const QList<StatisticsBatch>& rows) {
  Json list = Json::array();
  for (const StatisticsBatch& row : rows) {
    Json item = Json::object();
    item["header"] = json::parse(row.header.toStdString()).value_or(Json(nullptr));
    item["events"] = json::str(statistics_line::withRowId(row.events, row.id));
    item["lat"] = nullptr;
    item["lng"] = nullptr;
    item["id"] = row.id;
    list.push_back(std::move(item));
  }
  return list;
}

bool StatisticsUpload::confirms(int status, const QByteArray& body, qint64 length) {
  if (status != 200) return false;
  const std::optional<Json> answer = json::parse(std::string_view(body.constData(), body.size()));
  if (!answer || !answer->is_object()) return false;
  const auto code = answer->find("code");
  const auto len = answer->find("len");
  if (code == answer->end() || len == answer->end()) return false;
  if (!code->is_number_integer() || !len->is_number_integer()) return false;
  return code->get<std::int64_t>() == 200 && len->get<std::int64_t>() == length;
}

QCoro::Task<StatisticsUpload::Outcome> StatisticsUpload::run() {
  const std::shared_ptr<bool> alive = alive_;
  // This platform does not tell mobile data from Wi-Fi; uploads go on any network.
  const QList<StatisticsBatch> rows = co_await store_->getItems(options_.uploadItemCountMax);
  if (!*alive) co_return Outcome::Skipped;
  if (rows.isEmpty()) {
    qCDebug(lcStatistics) << "no statistics to upload";
    co_return Outcome::Empty;
  }
  const std::string text = json::dump(payload(rows));
  const std::optional<QByteArray> envelope = UploadEnvelope::encrypt(
      QByteArray(text.data(), qsizetype(text.size())), options_.publicKeyDer);
  if (!envelope) {
    qCWarning(lcStatistics) << "statistics not encrypted; kept for the next run";
    co_return Outcome::Failed;
  }

  QUrl url(options_.urlPath);
  QUrlQuery query(url);
  query.addQueryItem(QStringLiteral("length"), QString::number(envelope->size()));
  url.setQuery(query);
  QNetworkRequest request(url);
  request.setRawHeader("accept-charset", "UTF-8");
  request.setHeader(QNetworkRequest::ContentTypeHeader,
                    QByteArrayLiteral("application/octet-stream"));
  request.setTransferTimeout(int(options_.requestTimeout.count()));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);

  std::unique_ptr<QNetworkReply> reply(network_->post(request, *envelope));
  // A longer answer is not the one we expect; stop reading it there.
  reply->setReadBufferSize(kMaxAnswerBytes);
  QNetworkReply* const pending = reply.get();
  co_await qCoro(pending).waitForFinished();
  if (!*alive) {
    // The uploader went away; its manager took the reply with it.
    reply.release();
    co_return Outcome::Skipped;
  }
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray body = reply->read(kMaxAnswerBytes);
  if (reply->error() != QNetworkReply::NoError && status == 0) {
    qCWarning(lcStatistics) << "statistics upload failed:" << reply->errorString();
    co_return Outcome::Failed;
  }
  if (!confirms(status, body, envelope->size())) {
    qCWarning(lcStatistics).noquote()
        << "statistics upload not confirmed: status" << status << QString::fromUtf8(body.left(200));
    co_return Outcome::Failed;
  }
  QList<qint64> ids;
  for (const StatisticsBatch& row : rows) ids << row.id;
  co_await store_->deleteItems(ids);
  qCInfo(lcStatistics) << "statistics uploaded:" << rows.size() << "row(s)";
  co_return Outcome::Confirmed;
}

}  // namespace zelvo
