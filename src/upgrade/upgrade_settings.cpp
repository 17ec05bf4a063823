#include "upgrade/upgrade_settings.h"

#include <exception>

#include "base/logging.h"
#include "identity/app_settings.h"
#include "storage/platform_service.h"

namespace zelvo {

bool UpgradeSettings::configured() const {
  return app_settings::isHttpUrl(url) && !publicKey.isEmpty();
}

QUrl UpgradeSettings::feedUrl() const {
  QUrl feed(url, QUrl::StrictMode);
  if (feed.path().isEmpty() || feed.path() == QLatin1String("/")) feed.setPath(kFeedPath);
  return feed;
}

QCoro::Task<UpgradeSettings> UpgradeSettings::read() {
  UpgradeSettings settings;
  try {
    PlatformService& platform = platformService();
    const QVariant url = co_await platform.getStorageValue(kUrlKey);
    const QVariant key = co_await platform.getStorageValue(kPublicKeyKey);
    // A stored value of another type, such as a number, counts as unset and is not converted.
    if (url.typeId() == QMetaType::QString) settings.url = url.toString().trimmed();
    if (key.typeId() == QMetaType::QString) settings.publicKey = key.toString().trimmed();
  } catch (const std::exception& error) {
    qCWarning(lcUpgrade) << "update settings unreadable, no update check:" << error.what();
    settings = UpgradeSettings();
  }
  co_return settings;
}

}  // namespace zelvo
