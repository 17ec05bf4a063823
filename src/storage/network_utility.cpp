/*
 * Keeps one process-wide snapshot of the adapter count and the first connected Wi-Fi name. The
 * getters never ask the host: until setup() has finished they answer 0 and nullopt.
 */
#include "storage/network_utility.h"

#include "storage/platform_service.h"

namespace zelvo {

namespace {

struct State {
  int adapterCount = 0;
  std::optional<QString> wifiName;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

QCoro::Task<void> NetworkUtility::setup() {
  const QVariantMap adapters = co_await platformService().getAdapters();
  const QStringList ssids = co_await platformService().getConnectedSsids();
  // Both answers are in before anything is written, so a failed call leaves the previous snapshot
  // whole.
  State& s = state();
  s.adapterCount = static_cast<int>(adapters.size());
  s.wifiName = ssids.isEmpty() ? std::nullopt : std::optional<QString>(ssids.first());
}

int NetworkUtility::adapterCount() { return state().adapterCount; }

std::optional<QString> NetworkUtility::wifiName() { return state().wifiName; }

void NetworkUtility::resetForTesting() { state() = State(); }

}  // namespace zelvo
