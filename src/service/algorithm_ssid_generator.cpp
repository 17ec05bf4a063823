/*
 * Asks the host for the user name and then the avatar, and leaves deriving both the SSID and the
 * password to SsidHelper.
 */
#include "service/algorithm_ssid_generator.h"

#include "plugins/business_plugin.h"
#include "service/ssid_helper.h"

namespace zelvo {

QCoro::Task<QString> AlgorithmSsidGenerator::generateSsid() {
  const QString userName = co_await BusinessPlugin::username();
  const int avatar = co_await BusinessPlugin::avatar();
  co_return SsidHelper::generateSsid(userName, avatar);
}

QString AlgorithmSsidGenerator::generatePassword(const QString& ssid) {
  return SsidHelper::generatePassword(ssid);
}

}  // namespace zelvo
