#include "analytics/statistics_settings.h"

#include <QUrl>

#include "analytics/upload_envelope.h"
#include "base/logging.h"
#include "identity/app_settings.h"
#include "storage/platform_service.h"

namespace zelvo {

bool StatisticsSettings::active() const {
  return enabled && app_settings::isHttpUrl(url) &&
         UploadEnvelope::publicKeyFromBase64(publicKey).has_value();
}

std::optional<bool> StatisticsSettings::switchValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
      // Other numbers, such as 2, are not taken as true.
      if (value.toLongLong() == 0 || value.toLongLong() == 1) return value.toLongLong() == 1;
      return std::nullopt;
    case QMetaType::QString: {
      // Blanks and case do not matter: " On " becomes "on" and counts as true.
      const QString text = value.toString().trimmed().toLower();
      if (text == QLatin1String("true") || text == QLatin1String("on") ||
          text == QLatin1String("1"))
        return true;
      if (text == QLatin1String("false") || text == QLatin1String("off") ||
          text == QLatin1String("0"))
        return false;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

QCoro::Task<StatisticsSettings> StatisticsSettings::read() {
  StatisticsSettings settings;
  try {
    PlatformService& platform = platformService();
    const QVariant enabled = co_await platform.getStorageValue(kEnabledKey);
    const QVariant url = co_await platform.getStorageValue(kUrlKey);
    const QVariant key = co_await platform.getStorageValue(kPublicKeyKey);
    // An unrecognised or missing value counts as off, so collecting takes a clear yes.
    settings.enabled = switchValue(enabled).value_or(false);
    // A value of another type is ignored and leaves the default in place.
    if (url.typeId() == QMetaType::QString) settings.url = url.toString().trimmed();
    if (key.typeId() == QMetaType::QString) settings.publicKey = key.toString().trimmed();
  } catch (const std::exception& error) {
    qCWarning(lcStatistics) << "statistics settings unreadable, statistics stay off:"
                            << error.what();
    settings = StatisticsSettings();
  }
  co_return settings;
}

}  // namespace zelvo
