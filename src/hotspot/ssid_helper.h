#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "hotspot/hotspot.h"

namespace zelvo {

// The naming scheme of hotspots, both ways: the PC's network name and password, and what a
// scanned network name tells about the phone behind it.
//
// A network name is a prefix character, a code of three to six characters, "-", and the user
// name in UTF-8 and standard Base64. The PC's code is four characters: three base-62 digits of a
// value that holds the password mode (2, derived), the avatar's low four bits and nine random
// bits, then one random character. The PC's password is eight letters derived from the MD5 of
// the name.
class SsidHelper {
 public:
  SsidHelper() = delete;

  // The base-62 digits: 0-9, a-z, A-Z.
  static const QString kAlphabet;
  static inline const QString kPcPrefix = QStringLiteral("E");
  // The password of phone hotspots of password mode 1.
  static inline const QString kFixedPassword = QStringLiteral("90819072");
  // What Wi-Fi allows.
  static constexpr int kMaxSsidBytes = 32;
  // "E", four code characters and "-" leave 26 bytes: six Base64 quads, 18 bytes of name.
  static constexpr int kMaxNameBytes = 18;

  // The PC's SSID. A name longer than kMaxNameBytes in UTF-8 is shortened first, at a character
  // boundary, so that the network can exist and the name part still decodes.
  static QString generateSsid(const QString& userName, int icon);
  // prefix + code + "-" + Base64(UTF-8(userName)), with its closing "=" characters.
  static QString generateHotspotSSID(const QString& prefix, const QString& code,
                                     const QString& userName);
  // The PC's four code characters, random ones included.
  static QString generateRandom(int icon);
  // The three digits of generateRandom for a given random number (its low nine bits count).
  static QString encodeRandom(int icon, int random);
  // `count` characters, each one of the alphabet but its first and last.
  static QString randomString(int count);
  // Uniform from 1 to max − 1.
  static int randomInt(int max);

  // Eight lower-case letters from the MD5 of the SSID's UTF-8 bytes.
  static QString generatePassword(const QString& ssid);

  // The PC's form: "E", three to six characters other than "-", "-", and at least one more
  // character that is not white space.
  static bool isOurType(const QString& ssid);
  // The Base64 text after the first "-" as strict UTF-8; nullopt when there is no "-" or either
  // decoding fails.
  static std::optional<QString> extractUserNameFromSSID(const QString& ssid);
  // The fields of a code (the characters between the SSID's first character and its first "-").
  // Three characters are the short form; otherwise the first three are base-62 digits, a missing
  // one or one outside the alphabet counting as −1.
  static HotspotInfo extractRandom(const QString& code);
  // Position in the alphabet, −1 outside it.
  static int charIndexOf(QChar c);
  // charIndexOf modulo 10, from 0 to 9 (−1 gives 9).
  static int iconIndexOf(QChar c);

  // A network name an adapter reports, as a phone to join: nullopt for names that are not of
  // the phones' forms (nor "Android…" or "DIRECT…" names).
  static std::optional<HotspotUser> readScannedNetwork(const QString& adapter, const QString& ssid);

  // The longest start of `name` that takes at most `maxBytes` in UTF-8 and ends at a character
  // boundary (between grapheme clusters when the first one fits, else between code points).
  static QString shortenName(const QString& name, int maxBytes);
};

}  // namespace zelvo
