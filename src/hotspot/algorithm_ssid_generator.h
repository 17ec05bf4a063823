#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The naming scheme applied to the user's profile.
class AlgorithmSsidGenerator {
 public:
  AlgorithmSsidGenerator() = delete;

  // A new SSID from the host's user name and avatar; host failures travel as ChannelCallError.
  static QCoro::Task<QString> generateSsid();
  static QString generatePassword(const QString& ssid);
};

}  // namespace zelvo
