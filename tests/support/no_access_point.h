/*
 * Lets code under test use the host's network while being told that no wireless adapter is there.
 * noWirelessAdapter() answers by itself; the other calls go straight to the wrapped Networking,
 * whose task is handed back unchanged.
 */
#pragma once

#include "platform/networking.h"

namespace zelvo::test {

// The host's network without an access point: the card cannot carry one, so nothing reaches a
// real radio.
class NoAccessPoint : public Networking {
 public:
  // Keeps a reference and owns nothing, so `real` must outlive this object.
  explicit NoAccessPoint(Networking& real) : real_(real) {}
  QCoro::Task<QList<NetworkAdapter>> adapters() override { return real_.adapters(); }
  QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password) override {
    return real_.startHotspot(name, password);
  }
  QCoro::Task<void> stopHotspot() override { return real_.stopHotspot(); }
  QCoro::Task<WifiHotspotState> hotspotState() override { return real_.hotspotState(); }
  QCoro::Task<QStringList> scanWifi(QString adapter) override { return real_.scanWifi(adapter); }
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) override {
    return real_.joinWifi(adapter, ssid, password);
  }
  QCoro::Task<void> leaveWifi() override { return real_.leaveWifi(); }
  QCoro::Task<QStringList> connectedSsids() override { return real_.connectedSsids(); }
  // Finishes with true without asking real_, so the answer holds whatever adapters() lists.
  QCoro::Task<bool> noWirelessAdapter() override { co_return true; }

 private:
  Networking& real_;
};

}  // namespace zelvo::test
