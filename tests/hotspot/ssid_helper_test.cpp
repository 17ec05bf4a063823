#include "hotspot/ssid_helper.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

namespace zelvo {
namespace {

qsizetype utf8Size(const QString& text) { return text.toUtf8().size(); }

// Names with one-, two-, three- and four-byte characters, spaces and combining marks.
QString randomName(QRandomGenerator& random) {
  static const QStringList pieces = {
      QStringLiteral("a"),       QStringLiteral("Z"),   QStringLiteral(" "), QStringLiteral("-"),
      QStringLiteral("ü"),       QStringLiteral("张"),  QStringLiteral("€"), QStringLiteral("😀"),
      QStringLiteral("e\u0301"), QStringLiteral("=/+"), QStringLiteral("Ω"), QStringLiteral("ß"),
  };
  QString name;
  const int length = random.bounded(1, 14);
  for (int i = 0; i < length; ++i) name += pieces[random.bounded(int(pieces.size()))];
  return name;
}

// The PC's network name, read back the way a phone (and this program's scan) reads it.
TEST(SsidHelper, PcNamesOfManyUsersDecodeToTheirNameAvatarAndPassword) {
  QRandomGenerator random(20240611);
  const QRegularExpression pcForm(QStringLiteral("^[E][^-]{3,6}-\\S+"));
  for (int i = 0; i < 2000; ++i) {
    const QString name = randomName(random);
    const int avatar = random.bounded(0, 1000);
    const QString ssid = SsidHelper::generateSsid(name, avatar);
    SCOPED_TRACE(ssid.toStdString() + " for " + name.toStdString());

    EXPECT_TRUE(SsidHelper::isOurType(ssid));
    EXPECT_TRUE(pcForm.match(ssid).hasMatch());
    EXPECT_LE(utf8Size(ssid), SsidHelper::kMaxSsidBytes);
    ASSERT_EQ(ssid.indexOf(QLatin1Char('-')), 5);
    EXPECT_TRUE(QStringLiteral("tuv").contains(ssid[1]));
    // The random fourth character is never the alphabet's first or last.
    EXPECT_GE(SsidHelper::charIndexOf(ssid[4]), 1);
    EXPECT_LE(SsidHelper::charIndexOf(ssid[4]), 60);

    const HotspotInfo info = SsidHelper::extractRandom(ssid.mid(1, 4));
    EXPECT_EQ(info.passwordMode, 2);
    EXPECT_EQ(info.iconIndex, avatar & 15);

    const std::optional<QString> decoded = SsidHelper::extractUserNameFromSSID(ssid);
    ASSERT_TRUE(decoded.has_value());
    if (utf8Size(name) <= SsidHelper::kMaxNameBytes) {
      EXPECT_EQ(*decoded, name);
    } else {
      EXPECT_FALSE(decoded->isEmpty());
      EXPECT_TRUE(name.startsWith(*decoded));
    }

    const std::optional<HotspotUser> seen = SsidHelper::readScannedNetwork("wlan0", ssid);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->name, *decoded);
    EXPECT_EQ(seen->password, SsidHelper::generatePassword(ssid));
    EXPECT_EQ(seen->icon, avatar & 15);
  }
}

TEST(SsidHelper, PasswordsAreEightLowerCaseLettersAndStable) {
  QRandomGenerator random(7);
  const QRegularExpression eightLetters(QStringLiteral("^[a-z]{8}$"));
  for (int i = 0; i < 500; ++i) {
    const QString ssid = SsidHelper::generateSsid(randomName(random), random.bounded(16));
    const QString password = SsidHelper::generatePassword(ssid);
    EXPECT_TRUE(eightLetters.match(password).hasMatch()) << password.toStdString();
    EXPECT_EQ(SsidHelper::generatePassword(QString(ssid)), password);
  }
}

// Worked out by hand: MD5 of "abc" is 90 01 50 98 3c d2 4f b0 d6 96 3f 7d 28 e1 7f 72; the first
// letter is a + (0x90 | 0x72) mod 26 = a + 242 mod 26 = a + 8 = i, and so on.
TEST(SsidHelper, FixedPasswordVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"abc", "ixhcvvpm"},
      {"EueFk-QW5u", "jtnihzjj"},
      {"Etu1A-QWxp", "vxnnbqvh"},
      {"Ev8Zq-5byg5LiJ", "srevnzxx"},
  };
  for (const auto& [ssid, password] : vectors)
    EXPECT_EQ(SsidHelper::generatePassword(QString::fromUtf8(ssid)), QLatin1String(password))
        << ssid;
}

// b = 114688 | (icon & 15) << 9 | (r & 511) in three base-62 digits.
TEST(SsidHelper, CodeDigitsCarryTheAvatarsLowBits) {
  // icon 3, r 5: b = 116229 = 30 × 3844 + 14 × 62 + 41 → u, e, F.
  EXPECT_EQ(SsidHelper::encodeRandom(3, 5), QStringLiteral("ueF"));
  // 114688 = 29 × 3844 + 51 × 62 + 50 → t, P, O; the highest value, 122879, → v, X, V.
  EXPECT_EQ(SsidHelper::encodeRandom(0, 0), QStringLiteral("tPO"));
  EXPECT_EQ(SsidHelper::encodeRandom(15, 511), QStringLiteral("vXV"));
  // Only the low four bits of the avatar and nine of the random number count.
  EXPECT_EQ(SsidHelper::encodeRandom(17, 0), SsidHelper::encodeRandom(1, 0));
  EXPECT_EQ(SsidHelper::encodeRandom(1, 512 + 7), SsidHelper::encodeRandom(1, 7));
  const HotspotInfo info = SsidHelper::extractRandom(QStringLiteral("ueFk"));
  EXPECT_EQ(info, (HotspotInfo{3, 2, 3}));
}

TEST(SsidHelper, EmptyNameEndsInDashAndIsNotThePcForm) {
  const QString ssid = SsidHelper::generateSsid(QString(), 1);
  EXPECT_TRUE(ssid.endsWith(QLatin1Char('-')));
  EXPECT_EQ(ssid.size(), 6);
  EXPECT_FALSE(SsidHelper::isOurType(ssid));
  EXPECT_EQ(SsidHelper::extractUserNameFromSSID(ssid), QString());
}

// Wi-Fi allows 32 bytes: the name part keeps whole characters and still decodes.
TEST(SsidHelper, LongNamesAreShortenedAtCharacterBoundaries) {
  const QString family = QStringLiteral("👩\u200D👩\u200D👧\u200D👦");  // one grapheme, 25 bytes
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("Alexandra-Konstantinopoulou"), QStringLiteral("Alexandra-Konstant")},
      {QStringLiteral("张三李四王五赵六钱七"), QStringLiteral("张三李四王五")},
      // Combining accents stay with their letter: 9 × 3 bytes, six fit.
      {QStringLiteral("e\u0301").repeated(9), QStringLiteral("e\u0301").repeated(6)},
      {QStringLiteral("Ann") + family, QStringLiteral("Ann")},
      // A single grapheme longer than the room keeps whole code points.
      {family, QStringLiteral("👩\u200D👩\u200D👧")},
      {QStringLiteral("exactly-18-bytes!!"), QStringLiteral("exactly-18-bytes!!")},
  };
  for (const auto& [name, kept] : cases) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(SsidHelper::shortenName(name, SsidHelper::kMaxNameBytes), kept);
    const QString ssid = SsidHelper::generateSsid(name, 4);
    EXPECT_LE(utf8Size(ssid), SsidHelper::kMaxSsidBytes);
    EXPECT_EQ(SsidHelper::extractUserNameFromSSID(ssid), kept);
  }
}

TEST(SsidHelper, ShortCodesAndCharactersOutsideTheAlphabet) {
  EXPECT_EQ(SsidHelper::charIndexOf(QLatin1Char('0')), 0);
  EXPECT_EQ(SsidHelper::charIndexOf(QLatin1Char('a')), 10);
  EXPECT_EQ(SsidHelper::charIndexOf(QLatin1Char('A')), 36);
  EXPECT_EQ(SsidHelper::charIndexOf(QLatin1Char('Z')), 61);
  EXPECT_EQ(SsidHelper::charIndexOf(QLatin1Char('_')), -1);
  EXPECT_EQ(SsidHelper::iconIndexOf(QLatin1Char('x')), 3);  // 33
  EXPECT_EQ(SsidHelper::iconIndexOf(QLatin1Char('_')), 9);  // −1
  // Short form: a leading "_" is kind 1; the icon comes from the second character.
  EXPECT_EQ(SsidHelper::extractRandom(QStringLiteral("_x5")), (HotspotInfo{1, 0, 3}));
  EXPECT_EQ(SsidHelper::extractRandom(QStringLiteral("ax5")), (HotspotInfo{0, 0, 3}));
  // Characters after the third do not count.
  EXPECT_EQ(SsidHelper::extractRandom(QStringLiteral("ueFk")),
            SsidHelper::extractRandom(QStringLiteral("ueF__")));
}

TEST(SsidHelper, ScannedNetworkNames) {
  struct Case {
    QString ssid;
    std::optional<HotspotUser> user;
  };
  const QString wlan = QStringLiteral("wlan0");
  const auto user = [&wlan](const QString& ssid, const QString& name,
                            std::optional<QString> password, int icon) {
    return std::optional<HotspotUser>(HotspotUser{wlan, name, std::move(password), icon, ssid});
  };
  const Case cases[] = {
      // Names of other forms: shown as they are, the user types the password.
      {QStringLiteral("AndroidAP_7f1c"),
       user(QStringLiteral("AndroidAP_7f1c"), QStringLiteral("AndroidAP_7f1c"), std::nullopt, 0)},
      {QStringLiteral("DIRECT-xy-Printer"),
       user(QStringLiteral("DIRECT-xy-Printer"), QStringLiteral("DIRECT-xy-Printer"), std::nullopt,
            0)},
      {QStringLiteral("HomeNet"), std::nullopt},
      {QStringLiteral("Cabc-QWxp"), std::nullopt},      // C is no prefix of the scheme
      {QStringLiteral("Eabcdefg-QWxp"), std::nullopt},  // seven code characters
      {QStringLiteral("Eabc- x"), std::nullopt},        // white space after the dash
      // The PC form with a derived password.
      {QStringLiteral("EueFk-QW5u"),
       user(QStringLiteral("EueFk-QW5u"), QStringLiteral("Ann"), QStringLiteral("jtnihzjj"), 3)},
      // A three-character code: an open network, the icon from the second character.
      {QStringLiteral("B_x5-QWxp"),
       user(QStringLiteral("B_x5-QWxp"), QStringLiteral("Ali"), QString(), 3)},
      // tu1: 29 × 3844 + 30 × 62 + 1 = 113337, password mode 1, icon 13.
      {QStringLiteral("Atu1x-QWxp"),
       user(QStringLiteral("Atu1x-QWxp"), QStringLiteral("Ali"), QStringLiteral("90819072"), 13)},
      // Undecodable Base64, and Base64 of bytes that are no UTF-8: the SSID is the name.
      {QStringLiteral("FueFk-@@"),
       user(QStringLiteral("FueFk-@@"), QStringLiteral("FueFk-@@"),
            SsidHelper::generatePassword(QStringLiteral("FueFk-@@")), 3)},
      {QStringLiteral("EueFk-/w=="),
       user(QStringLiteral("EueFk-/w=="), QStringLiteral("EueFk-/w=="),
            SsidHelper::generatePassword(QStringLiteral("EueFk-/w==")), 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssid.toStdString());
    const std::optional<HotspotUser> seen = SsidHelper::readScannedNetwork(wlan, c.ssid);
    EXPECT_EQ(seen, c.user);
  }
}

TEST(SsidHelper, ScannedUsersTellApartByTheirHash) {
  const HotspotUser open{QStringLiteral("wlan0"), QStringLiteral("Ali"), QString(), 3,
                         QStringLiteral("B_x5-QWxp")};
  HotspotUser unknownPassword = open;
  unknownPassword.password.reset();
  HotspotUser otherAdapter = open;
  otherAdapter.adapter = QStringLiteral("wlan1");
  EXPECT_EQ(open.hash(), HotspotUser(open).hash());
  EXPECT_NE(open.hash(), unknownPassword.hash());
  EXPECT_NE(open.hash(), otherAdapter.hash());
}

}  // namespace
}  // namespace zelvo
