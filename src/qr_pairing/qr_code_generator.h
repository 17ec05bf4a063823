#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include <qcoro/qcorotask.h>

#include "hotspot/hotspot.h"

namespace zelvo {

// The text of the QR code a phone scans to connect: a URL on the maker's web address whose
// query names the user, every address the PC is reachable at with that network's gateway, the
// Wi-Fi network the PC is on, and the PC's hotspot with its password scrambled.
//
//   http://HOST/device/?id=…&na=…&ip=KIND:ADDRESS:GATEWAY#…&ma=…&ex=…[&ssid=…][&ap=…&aw=…&as=2]
class QrCodeGenerator {
 public:
  QrCodeGenerator() = delete;

  // Everything the text is made of.
  struct Inputs {
    QString webAddress;  // the setting: only its host (and port) are used
    QString userId;
    QString userName;
    QVariantMap adapters;  // the shell channel's adapter map
    QString verName;
    QString osVersion;
    QString wifiName;  // the Wi-Fi network the PC was on at start-up, or empty
    Hotspot hotspot;   // empty name: none
    qint64 nowMs = 0;
  };

  // Gathers the inputs from the host, the start-up network facts and
  // HotspotService::shared().hotspot(), and builds the text. Host failures travel as
  // ChannelCallError.
  static QCoro::Task<QString> make();
  static QString build(const Inputs& inputs);

  // The "ip" value; `wireless` tells whether an entry is of a Wi-Fi adapter.
  static QString ipEntries(const QVariantMap& adapters, bool* wireless = nullptr);
  // first × 100 + second of the dotted version; a part that is not a number counts as 0.
  static int windowsVersionNumber(const QString& osVersion);
  // The password XORed with a byte of the name, in Base64; empty when either is empty.
  // Nullopt for a name shorter than 8 bytes, which has no byte at that position.
  static std::optional<QString> scramblePassword(const QString& name, const QString& password);
  // UTF-8, letters, digits and -._~ as they are, space as "+", every other byte as %XX.
  static QString encodeComponent(const QString& text);
};

}  // namespace zelvo
