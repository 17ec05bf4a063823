/*
 * Builds and reads network names of the form prefix, code, "-", Base64 of the user name. The code
 * packs the avatar and the password mode into three base-62 digits, and the password is computed
 * from the whole SSID. Writing and reading must therefore stay mirror images: encodeRandom()
 * against extractRandom(), generateHotspotSSID() against extractUserNameFromSSID().
 */
#include "hotspot/ssid_helper.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringView>
#include <QTextBoundaryFinder>

#include "common/md5.h"

namespace zelvo {

// A character's position is its digit value: "a" is 10, "Z" is 61. Reordering the characters would
// change both the codes and the passwords.
const QString SsidHelper::kAlphabet =
    QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

namespace {

// Bits 14 to 16 set: read back, bits 13 and 14 give password mode 2.
constexpr int kCodeBase = 0x1C000;
constexpr int kRandomRange = 65535;

const QRegularExpression& pcForm() {
  static const QRegularExpression re(QStringLiteral("^[E][^-]{3,6}-\\S+"));
  return re;
}

// Accepts more first letters than pcForm(), which admits only "E". Both need three to six code
// characters and at least one character after the dash.
const QRegularExpression& scanForm() {
  static const QRegularExpression re(QStringLiteral("^[ABEF][^-]{3,6}-\\S+"));
  return re;
}

qsizetype utf8Size(QStringView text) { return text.toUtf8().size(); }

}  // namespace

QString SsidHelper::generateSsid(const QString& userName, int icon) {
  return generateHotspotSSID(kPcPrefix, generateRandom(icon), shortenName(userName, kMaxNameBytes));
}

QString SsidHelper::generateHotspotSSID(const QString& prefix, const QString& code,
                                        const QString& userName) {
  return prefix + code + QLatin1Char('-') + QString::fromLatin1(userName.toUtf8().toBase64());
}

// Only the low four bits of the icon and the low nine of the random number fit. Icon 5 and random
// 3 give 114688 + 2560 + 3 = 117251 = 30*3844 + 31*62 + 9, written "uv9". The largest value,
// 122879, is below 62^3, so three digits are always enough.
QString SsidHelper::encodeRandom(int icon, int random) {
  const int b = kCodeBase | ((icon & 15) << 9) | (random & 511);
  const int d = b % 62;
  const int f = (b / 62) % 62;
  const int g = (b / 3844) % 62;
  qCDebug(lcHotspot).nospace() << "SsidHelper encode->randomIndex1=" << g << ", randomIndex2=" << f
                               << ", randomIndex3=" << d << ", randomEncode=" << b;
  QString digits;
  digits += kAlphabet[g];
  digits += kAlphabet[f];
  digits += kAlphabet[d];
  return digits;
}

// The fourth character carries no data, but it must be there: extractRandom() reads a code of
// exactly three characters by a different layout.
QString SsidHelper::generateRandom(int icon) {
  return encodeRandom(icon, randomInt(kRandomRange)) + randomString(1);
}

QString SsidHelper::randomString(int count) {
  QString text;
  // Picks from positions 1 to 60, so "0" and "Z" never appear.
  for (int i = 0; i < count; ++i) text += kAlphabet[1 + QRandomGenerator::global()->bounded(60)];
  return text;
}

int SsidHelper::randomInt(int max) {
  // The range below is 1 to max - 1, which is empty for a max under 2.
  if (max < 2) return 1;
  return QRandomGenerator::global()->bounded(1, max);
}

// Joins the 16 digest bytes in pairs from both ends into eight lowercase letters. Bytes 0x12 and
// 0x21 give 0x33 = 51, 51 % 26 = 25, position 35, "z". The same SSID always gives the same
// password.
QString SsidHelper::generatePassword(const QString& ssid) {
  const QByteArray digest = Md5::raw(ssid);
  QString password;
  for (int i = 0; i < 8; ++i) {
    const int mixed = static_cast<quint8>(digest[i]) | static_cast<quint8>(digest[15 - i]);
    password += kAlphabet[10 + mixed % 26];
  }
  return password;
}

bool SsidHelper::isOurType(const QString& ssid) { return pcForm().match(ssid).hasMatch(); }

std::optional<QString> SsidHelper::extractUserNameFromSSID(const QString& ssid) {
  const qsizetype dash = ssid.indexOf(QLatin1Char('-'));
  if (dash < 0) return std::nullopt;
  // Strict decoding: a network that merely looks similar gives nullopt instead of a garbled name.
  const auto decoded = QByteArray::fromBase64Encoding(
      ssid.mid(dash + 1).toUtf8(),
      QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  // Strict: no replacement characters, and a byte order mark stays a character.
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString name = utf8(*decoded);
  if (utf8.hasError()) return std::nullopt;
  return name;
}

int SsidHelper::charIndexOf(QChar c) { return static_cast<int>(kAlphabet.indexOf(c)); }

// Takes the last decimal digit of the position: "c" is 12 and gives 2. A character outside the
// alphabet has position -1 and gives 9.
int SsidHelper::iconIndexOf(QChar c) { return (charIndexOf(c) % 10 + 10) % 10; }

HotspotInfo SsidHelper::extractRandom(const QString& code) {
  HotspotInfo info;
  // This short form has no password field, so passwordMode stays 0.
  if (code.size() == 3) {
    info.kind = code[0] == QLatin1Char('_') ? 1 : 0;
    info.iconIndex = iconIndexOf(code[1]);
    return info;
  }
  const auto digit = [&code](qsizetype i) { return i < code.size() ? charIndexOf(code[i]) : -1; };
  // "uv9" followed by any character gives 117251 again: kind 3, password mode 2, icon 5.
  // Characters after the third are ignored.
  const int v = digit(0) * 3844 + digit(1) * 62 + digit(2);
  // A digit of −1 makes v negative; the fields are then what the shifts give.
  info.kind = (v >> 15) & 3;
  info.passwordMode = (v >> 13) & 3;
  info.iconIndex = (v >> 9) & 15;
  return info;
}

std::optional<HotspotUser> SsidHelper::readScannedNetwork(const QString& adapter,
                                                          const QString& ssid) {
  const bool matches = scanForm().match(ssid).hasMatch();
  if (!matches) {
    if (!ssid.startsWith(QLatin1String("Android")) && !ssid.startsWith(QLatin1String("DIRECT")))
      return std::nullopt;
    // Such a name carries no code, so the user has to type the password.
    return HotspotUser{adapter, ssid, std::nullopt, 0, ssid};
  }
  const qsizetype dash = ssid.indexOf(QLatin1Char('-'));
  if (dash <= 1) return std::nullopt;
  const HotspotInfo info = extractRandom(ssid.mid(1, dash - 1));
  std::optional<QString> password;
  switch (info.passwordMode) {
    case 0:
      // Empty, not nullopt: an open network needs nothing typed.
      password = QString();
      break;
    case 1:
      password = kFixedPassword;
      break;
    default:
      password = generatePassword(ssid);
      break;
  }
  return HotspotUser{adapter, extractUserNameFromSSID(ssid).value_or(ssid), password,
                     info.iconIndex, ssid};
}

// Cuts by UTF-8 size but only between whole graphemes. With room for 4 bytes, "éaé" (5 bytes)
// becomes "éa" (3 bytes).
QString SsidHelper::shortenName(const QString& name, int maxBytes) {
  if (utf8Size(name) <= maxBytes) return name;
  qsizetype cut = 0;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
  for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
    if (utf8Size(QStringView(name).left(at)) > maxBytes) break;
    cut = at;
  }
  if (cut > 0) return name.left(cut);
  // One grapheme longer than the room (a long emoji sequence): whole code points of it.
  for (qsizetype at = 0; at < name.size();) {
    // Steps over a surrogate pair as one unit, since half a pair is not valid text.
    const qsizetype next =
        at + (name[at].isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate()
                  ? 2
                  : 1);
    if (utf8Size(QStringView(name).left(next)) > maxBytes) break;
    cut = at = next;
  }
  return name.left(cut);
}

}  // namespace zelvo
