#pragma once

#include <QLoggingCategory>
#include <QString>
#include <cstddef>
#include <optional>

namespace zelvo {

// zelvo.hotspot: the PC's hotspot, its naming scheme and the QR payload.
Q_DECLARE_LOGGING_CATEGORY(lcHotspot)

// The PC's own Wi-Fi network. A failed creation gives the one with both texts empty.
struct Hotspot {
  QString name;      // the SSID
  QString password;  // the WPA password

  static Hotspot success(QString name, QString password) {
    return Hotspot{std::move(name), std::move(password)};
  }
  static Hotspot failure() { return {}; }

  bool isValid() const { return !name.isEmpty() && !password.isEmpty(); }
  friend bool operator==(const Hotspot&, const Hotspot&) = default;
};

// The numbers carried by the code of a network name (the characters between its first character
// and its first "-").
struct HotspotInfo {
  int kind = 0;
  // 0: an open network; 1: the phones' fixed hotspot password; 2 and 3: derived from the name.
  int passwordMode = 0;
  int iconIndex = 0;
  friend bool operator==(const HotspotInfo&, const HotspotInfo&) = default;
};

// A phone's network seen by a Wi-Fi scan.
struct HotspotUser {
  QString adapter;  // the key of the PC's adapter that saw it
  QString name;     // what to show: the user name it carries, or the network name
  // Nullopt when the user must type it.
  std::optional<QString> password;
  int icon = 0;  // avatar index
  QString ssid;

  // Combines the five fields in order; the scan page tells found networks apart by it.
  std::size_t hash() const;
  friend bool operator==(const HotspotUser&, const HotspotUser&) = default;
};

}  // namespace zelvo
