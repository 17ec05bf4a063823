#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include <qcoro/qcorotask.h>

#include "common/json.h"

namespace zelvo {

// The device and application facts every stored batch carries.
struct StatisticsHeader {
  static constexpr qint64 kSdkVer = 104;
  static constexpr qint64 kPcount = 32;

  QString androidId;
  QString osName = QStringLiteral("linux");
  QString osVer;
  QString deviceModel = QStringLiteral("pc");
  QString appVerName;
  qint64 appVerCode = 0;
  QString appId = QStringLiteral("com.corvane.velmora.windows");
  QString statisticsId;
  QString ndId;
  QString resolution;
  std::optional<qint64> sdkVer;
  qint64 pcount = kPcount;
  QString releaseChannel;
  QString manufacture;
  QString pid;
  QString deviceId;
  QString deviceIdType = QStringLiteral("uuid");
  QString language;
  QString country;
  QString carrier;
  QString appToken = QStringLiteral("DRAVOLK_W");
  QString commitId;
  std::optional<qint64> commitTime;
  qint64 timeZone = 0;  // milliseconds east of UTC
  std::optional<qint64> netType;
  QString promotionChannel;

  // The JSON object, keys in the fixed order ("promotion_channel_detail" is always null).
  Json toJson() const;

  // A new version-1 UUID, upper case, without hyphens (the form of "pid" and "commit_id").
  static QString compactUuid();
  // The local time zone's offset from UTC now, in milliseconds.
  static qint64 localTimeZoneOffsetMs();
};

// Builds the header from this installation's facts (Application and the shell channel).
class StatisticsHeaderWrapper {
 public:
  StatisticsHeaderWrapper() = delete;
  static QCoro::Task<StatisticsHeader> toStatisticsHeader();
};

}  // namespace zelvo
