/*
 * Feeds the host's user name and avatar to SsidHelper for a new SSID; the password needs the SSID
 * alone, so it involves no host call.
 */
#include "hotspot/algorithm_ssid_generator.h"

#include "hotspot/ssid_helper.h"
#include "plugins/business_plugin.h"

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
