/*
 * Builds the parameters of a few named events and sends them through Analytics::event(). The
 * launch event first updates counters in the platform's storage.
 */
#include "analytics/statistics.h"

#include "analytics/analytics.h"
#include "base/logging.h"
#include "common/utils.h"
#include "storage/platform_service.h"

namespace zelvo {

namespace {
// Any other type, such as an invalid variant or a number held as text, gives nullopt, and the
// caller falls back to its default.
std::optional<qint64> storedInteger(const QVariant& value) {
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
    return value.toLongLong();
  return std::nullopt;
}
}  // namespace

void Statistics::event(const QString& name, const Json& params) { Analytics::event(name, params); }

void Statistics::connectResultEvent(bool success, const QString& discoverMethod,
                                    const QString& connectKind, qint64 startMs) {
  Json params = Json::object();
  params["discover_method_result"] = json::str(discoverMethod);
  // A kind "qr" that succeeds gives "connect_qr_success".
  params["result"] = json::str(QStringLiteral("connect_") + connectKind + QLatin1Char('_') +
                               (success ? QStringLiteral("success") : QStringLiteral("failed")));
  params["connect_failed_details"] = "";
  // startMs has to come from the same clock as utils::nowMs(): a start of 1000 read at 1250 gives
  // 250.
  params["connect_time"] = utils::nowMs() - startMs;
  params["retry_cnt"] = 0;
  event(QStringLiteral("UF_SendScanConnect"), params);
}

QCoro::Task<void> Statistics::fireLaunchEvent() {
  // These defaults stand if storage throws, and the event is still sent. With a stored count of 4
  // and a failing write, it reports 5 launches and the current time as the first.
  qint64 times = 1;
  qint64 firstTime = utils::nowMs();
  try {
    PlatformService& platform = platformService();
    const QVariant count = co_await platform.getStorageValue(kLaunchCountKey);
    times = storedInteger(count).value_or(0) + 1;
    co_await platform.setStorageValue(kLaunchCountKey, times);
    const QVariant first = co_await platform.getStorageValue(kLaunchFirstTimeKey);
    if (const auto stored = storedInteger(first)) {
      firstTime = *stored;
    } else {
      // Written only when no integer is stored, so later launches keep reporting the first time.
      co_await platform.setStorageValue(kLaunchFirstTimeKey, firstTime);
    }
  } catch (const std::exception& error) {
    qCWarning(lcStatistics) << "launch counters:" << error.what();
  }
  Json params = Json::object();
  params["portal"] = "share_fm_launcher";
  params["times"] = times;
  params["first_time"] = firstTime;
  event(QStringLiteral("UF_PortalInfo"), params);
}

bool Statistics::feedbackEvent(const QVariant& value) {
  // Statistics are the feedback's only way out: while they collect nothing, the text is not
  // handled at all.
  if (!Analytics::collecting()) return false;
  if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
    return false;
  const QVariantList list = value.toList();
  // Types are checked because toString() would also convert numbers. The order is fixed: text
  // first, then e-mail.
  if (list.size() != 2 || list[0].typeId() != QMetaType::QString ||
      list[1].typeId() != QMetaType::QString)
    return false;
  Json params = Json::object();
  params["pve_cur"] = "/feedback/x/x";
  params["content"] = json::str(list[0].toString());
  params["email"] = json::str(list[1].toString());
  event(QStringLiteral("VE_Click"), params);
  return true;
}

}  // namespace zelvo
