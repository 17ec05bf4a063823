#include "identity/application.h"

#include <memory>

#include "base/fetch_once.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"

namespace zelvo {

namespace {

struct Facts {
  FetchOnce<QString> verName{
      []() -> QCoro::Task<QString> { co_return co_await Shell::appVersion(); }};
  FetchOnce<QString> statisticsId{[]() -> QCoro::Task<QString> {
    co_return (co_await BusinessPlugin::userid()).value_or(QString());
  }};
};

// Never destroyed, like the channels it reads.
std::unique_ptr<Facts>& facts() {
  static auto* const instance = new std::unique_ptr<Facts>(std::make_unique<Facts>());
  return *instance;
}

}  // namespace

QCoro::Task<QString> Application::verName() { return facts()->verName.get(); }

QCoro::Task<QString> Application::statisticsId() { return facts()->statisticsId.get(); }

QCoro::Task<std::int64_t> Application::ver() { co_return versionCode(co_await verName()); }

QCoro::Task<QString> Application::country() { co_return (co_await Shell::nation()).toLower(); }

QCoro::Task<QString> Application::language() {
  co_return (co_await BusinessPlugin::language()).value_or(QStringLiteral("en"));
}

std::int64_t Application::versionCode(const QString& verName) {
  const QStringList parts = QString(verName + QStringLiteral("...")).split(QLatin1Char('.'));
  // Unsigned arithmetic: absurd numbers wrap like the 64-bit integers of the peers instead of
  // overflowing.
  std::uint64_t parsed[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const qlonglong value = parts[i].trimmed().toLongLong(&ok, 10);
    parsed[i] = ok ? static_cast<std::uint64_t>(value) : 0;
  }
  const std::uint64_t code = ((parsed[0] * 100 + parsed[1]) * 1000 + parsed[2]) * 1000 + parsed[3];
  return static_cast<std::int64_t>(code);
}

QCoro::Task<Peer> Application::makeUser(QString address, QString httpPort) {
  const QString id = co_await statisticsId();
  const QString osVersion = co_await Shell::osVersion();
  const QString deviceCategory = co_await Shell::deviceCategory();
  const int screenWidth = co_await Shell::screenWidth();
  const int screenHeight = co_await Shell::screenHeight();
  const std::int64_t appVer = co_await ver();
  const QString userName = co_await BusinessPlugin::username();
  const int avatar = co_await BusinessPlugin::avatar();

  Peer user;
  user.id = id;
  user.address = std::move(address);
  user.httpPort = std::move(httpPort);
  user.deviceModel = kDeviceModel;
  user.osType = kOsType;
  user.osVer = osVersion;
  user.deviceCategory = deviceCategory;
  // Always "release" toward peers, whatever build channel the host reports.
  user.releaseChannel = kReleaseChannel;
  user.status = QStringLiteral("IDLE");
  user.screenWidth = screenWidth;
  user.screenHeight = screenHeight;
  user.appId = kAppId;
  user.appVer = appVer;
  user.name = userName;
  user.userIcon = avatar;
  user.features = Json::object();
  user.extraInfo = Json::object();
  co_return user;
}

void Application::resetForTesting() { facts() = std::make_unique<Facts>(); }

}  // namespace zelvo
