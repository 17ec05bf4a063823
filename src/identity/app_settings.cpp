#include "identity/app_settings.h"

#include "base/logging.h"
#include "common/log_failure.h"
#include "plugins/shell.h"

namespace zelvo::app_settings {

QCoro::Task<QString> webAddress() {
  const QVariant stored = co_await Shell::regReadKey(kWebAddressKey);
  if (stored.typeId() == QMetaType::QString && isHttpUrl(stored.toString()))
    co_return stored.toString();
  co_return kDefaultWebAddress;
}

void openNetworkSettings() {
  logFailure(Shell::execute(QStringLiteral("cplopen"), QStringLiteral("NCPA.cpl")), lcPages(),
             "network settings:");
}

}  // namespace zelvo::app_settings
