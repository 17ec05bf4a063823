#include "analytics/statistics_header.h"

#include <QDateTime>

#include "common/utils.h"
#include "identity/application.h"
#include "plugins/shell.h"

namespace zelvo {

Json StatisticsHeader::toJson() const {
  const auto s = [](const QString& text) { return json::str(text); };
  const auto optional = [](const std::optional<qint64>& value) {
    return value ? Json(*value) : Json(nullptr);
  };
  Json header = Json::object();
  header["android_id"] = s(androidId);
  header["os_name"] = s(osName);
  header["os_ver"] = s(osVer);
  header["device_model"] = s(deviceModel);
  header["app_ver_name"] = s(appVerName);
  header["app_ver_code"] = appVerCode;
  header["app_id"] = s(appId);
  header["tellam_id"] = s(statisticsId);
  header["nd_id"] = s(ndId);
  header["resolution"] = s(resolution);
  header["sdk_ver"] = optional(sdkVer);
  header["pcount"] = pcount;
  header["release_channel"] = s(releaseChannel);
  header["manufacture"] = s(manufacture);
  header["pid"] = s(pid);
  header["device_id"] = s(deviceId);
  header["device_id_type"] = s(deviceIdType);
  header["language"] = s(language);
  header["country"] = s(country);
  header["carrier"] = s(carrier);
  header["app_token"] = s(appToken);
  header["commit_id"] = s(commitId);
  header["commit_time"] = optional(commitTime);
  header["time_zone"] = timeZone;
  header["net_type"] = optional(netType);
  header["promotion_channel"] = s(promotionChannel);
  header["promotion_channel_detail"] = nullptr;
  return header;
}

QString StatisticsHeader::compactUuid() { return utils::uuid().remove(QLatin1Char('-')).toUpper(); }

qint64 StatisticsHeader::localTimeZoneOffsetMs() {
  return qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
}

QCoro::Task<StatisticsHeader> StatisticsHeaderWrapper::toStatisticsHeader() {
  StatisticsHeader header;
  header.osVer = co_await Shell::osVersion();
  header.appVerName = co_await Application::verName();
  header.appVerCode = co_await Application::ver();
  const QString id = co_await Application::statisticsId();
  header.statisticsId = id;
  header.ndId = id;
  header.deviceId = id;
  const int width = co_await Shell::screenWidth();
  const int height = co_await Shell::screenHeight();
  header.resolution = QString::number(width) + QLatin1Char('x') + QString::number(height);
  header.releaseChannel = co_await Shell::releaseChannel();
  header.pid = StatisticsHeader::compactUuid();
  header.language = co_await Application::language();
  header.country = co_await Application::country();
  header.commitId = StatisticsHeader::compactUuid();
  header.timeZone = StatisticsHeader::localTimeZoneOffsetMs();
  header.promotionChannel = co_await Shell::promotionChannel();
  co_return header;
}

}  // namespace zelvo
