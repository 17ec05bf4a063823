#include "upgrade/upgrade_settings.h"

#include <exception>

#include "base/logging.h"
#include "service/platform_service.h"

namespace zelvo {

bool UpgradeSettings::configured() const { return isUsableUrl(url) && !publicKey.isEmpty(); }

QUrl UpgradeSettings::feedUrl() const {
  QUrl feed(url, QUrl::StrictMode);
  if (feed.path().isEmpty() || feed.path() == QLatin1String("/")) feed.setPath(kFeedPath);
  return feed;
}

bool UpgradeSettings::isUsableUrl(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

QCoro::Task<UpgradeSettings> UpgradeSettings::read() {
  UpgradeSettings settings;
  try {
    PlatformService& platform = platformService();
    const QVariant url = co_await platform.getStorageValue(kUrlKey);
    const QVariant key = co_await platform.getStorageValue(kPublicKeyKey);
    if (url.typeId() == QMetaType::QString) settings.url = url.toString().trimmed();
    if (key.typeId() == QMetaType::QString) settings.publicKey = key.toString().trimmed();
  } catch (const std::exception& error) {
    qCWarning(lcUpgrade) << "update settings unreadable, no update check:" << error.what();
    settings = UpgradeSettings();
  }
  co_return settings;
}

}  // namespace zelvo
