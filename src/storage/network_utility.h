#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The network facts read at start-up: how many adapters the PC has and the Wi-Fi it is on.
class NetworkUtility {
 public:
  NetworkUtility() = delete;

  // Asks the platform service for the adapters and the connected Wi-Fi names and keeps them.
  static QCoro::Task<void> setup();

  static int adapterCount();
  // The first connected SSID, or nullopt.
  static std::optional<QString> wifiName();

  static void resetForTesting();
};

}  // namespace zelvo
