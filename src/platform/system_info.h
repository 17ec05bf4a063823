#pragma once

#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zelvo {

// Facts about this machine and build. Failures (a host without the answer) throw HostError.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  virtual QCoro::Task<QString> appVersion() = 0;
  // Dotted numbers.
  virtual QCoro::Task<QString> osVersion() = 0;
  // "desktop" or "laptop".
  virtual QCoro::Task<QString> deviceCategory() = 0;
  // The primary screen in device pixels; 0 × 0 without a screen.
  virtual QCoro::Task<QSize> screenSize() = 0;
  virtual QCoro::Task<QString> releaseChannel() = 0;
  virtual QCoro::Task<QString> promotionChannel() = 0;
  // ISO 3166 two letters, upper case; empty when unknown.
  virtual QCoro::Task<QString> nation() = 0;
  // The radio can carry a hotspot while on another network.
  virtual QCoro::Task<bool> wifiDirect() = 0;
};

}  // namespace zelvo
