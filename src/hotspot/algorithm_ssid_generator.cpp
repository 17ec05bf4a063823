#include "hotspot/algorithm_ssid_generator.h"

#include "hotspot/ssid_helper.h"
#include "platform/host.h"

namespace zelvo {

QCoro::Task<QString> AlgorithmSsidGenerator::generateSsid() {
  const QString userName = co_await host().profile().userName();
  const int avatar = co_await host().profile().avatar();
  co_return SsidHelper::generateSsid(userName, avatar);
}

QString AlgorithmSsidGenerator::generatePassword(const QString& ssid) {
  return SsidHelper::generatePassword(ssid);
}

}  // namespace zelvo
