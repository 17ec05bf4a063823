#include "identity/app_settings.h"

#include "base/logging.h"
#include "common/log_failure.h"
#include "platform/host.h"

namespace zelvo::app_settings {

QCoro::Task<QString> webAddress() {
  const QVariant stored = co_await host().profile().storedValue(kWebAddressKey);
  if (stored.typeId() == QMetaType::QString && isHttpUrl(stored.toString()))
    co_return stored.toString();
  co_return kDefaultWebAddress;
}

void openNetworkSettings() {
  logFailure(host().desktop().openNetworkSettings(), lcPages(), "network settings:");
}

}  // namespace zelvo::app_settings
