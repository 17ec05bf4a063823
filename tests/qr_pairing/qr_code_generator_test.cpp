/*
 * Pins the text of the pairing QR code, the scrambling of the hotspot password in it and the
 * number made from the Windows version. The fixture tests go through make(), which collects its
 * inputs from the fake host, the clock and the shared HotspotService. The plain tests call build()
 * with inputs written out by hand, so neither clock nor host plays a part. Because the shared
 * services outlive a single test, the fixture resets them before and after each one.
 */
#include "qr_pairing/qr_code_generator.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>

#include "common/channel_names.h"
#include "common/utils.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using test::runAwait;

// Builds one adapter in the shape the host reports: lists of maps, here with one entry each.
// wireless is a QVariant so that a case can pass something other than a boolean; an invalid one
// leaves the key out.
QVariantMap adapter(const char* address, const char* gateway, QVariant wireless = false) {
  QVariantMap map{
      {"AddressList", QVariantList{QVariantMap{{"Address", address}, {"IpMask", "255.255.255.0"}}}},
      {"GatewayList", QVariantList{QVariantMap{{"Address", gateway}}}}};
  if (wireless.isValid()) map.insert("Wireless", wireless);
  return map;
}

// The regular expression in the byte-for-byte test spells this id out again, so change both
// together.
const QString kUserId = QStringLiteral("0E4F2C1A-7B3D-11EE-8C90-0242AC120002");

class QrCodeGeneratorTest : public test::FakeHostTest {
 protected:
  QrCodeGeneratorTest() {
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
    host.answer(kBusiness, "userid", kUserId);
    host.answer(kBusiness, "username", QStringLiteral("Ann"));
    host.answer(kBusiness, "avatar", 1);
    host.answer(kShell, "appVersion", QStringLiteral("1.0.0"));
    host.answer(kShell, "osVersion", QStringLiteral("10.0"));
    // With no stored web address the text falls back to zelvo.example, which the first test
    // expects.
    host.answerNull(kShell, "regReadKey");
    host.answer(kShell, "adapters", QVariantMap{{"eth0", adapter("192.168.1.20", "192.168.1.1")}});
  }
  ~QrCodeGeneratorTest() override {
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
  }
};

// One wired adapter, no Wi-Fi network, no hotspot: id, na, ip, ma, ex only.
TEST_F(QrCodeGeneratorTest, OneWiredAdapterByteForByte) {
  // make() reads the clock itself, so the two readings enclose the moment it used.
  const qint64 before = utils::nowMs();
  const QString text = runAwait(QrCodeGenerator::make());
  const qint64 after = utils::nowMs();

  // ma has one to four digits and no leading zero. In ex, 1000 comes from the osVersion "10.0",
  // and the digit after it turns to 1 once a wireless adapter is present.
  const QRegularExpression shape(QStringLiteral(
      "^http://zelvo\\.example/device/\\?id=0E4F2C1A-7B3D-11EE-8C90-0242AC120002&na=Ann"
      "&ip=1:192\\.168\\.1\\.20:192\\.168\\.1\\.1&ma=(0|[1-9][0-9]{0,3})"
      "&ex=1\\.0\\.0_win_1000_0_0$"));
  const QRegularExpressionMatch match = shape.match(text);
  ASSERT_TRUE(match.hasMatch()) << text.toStdString();
  // From the clock at the moment it was built.
  const int ma = match.captured(1).toInt();
  bool seen = false;
  // ma is the time in milliseconds modulo 10000 and can wrap between the readings: from ...79999
  // to ...80001 it may be 9999, 0 or 1. A plain range check would fail there, so each millisecond
  // is tried.
  for (qint64 t = before; t <= after; ++t) seen = seen || t % 10000 == ma;
  EXPECT_TRUE(seen) << ma;
  // The web address comes from the settings: only its host and port.
  EXPECT_EQ(host.calls(kShell, "regReadKey").value(0).arguments.value(1),
            QVariant(QStringLiteral("web/address")));
  // Replaces the null answer from the constructor. The https scheme and the path are dropped, the
  // port stays.
  host.answer(kShell, "regReadKey", QStringLiteral("https://maker.example:8443/any/path"));
  EXPECT_TRUE(runAwait(QrCodeGenerator::make())
                  .startsWith(QLatin1String("http://maker.example:8443/device/?id=")));
}

TEST_F(QrCodeGeneratorTest, TheCurrentHotspotIsCarried) {
  host.answer(kShell, "isNotWirelessAdapter", false);
  host.answer(kShell, "wifiHotspotState",
              QVariantMap{{"active", true}, {"ssid", QStringLiteral("EueFk-QW5u")}});
  // Has to come before make(): it brings the host's hotspot state into the shared service. That
  // state holds no password, yet aw is expected to be the scrambled "jtnihzjj" of the test further
  // down, with its "=" escaped.
  runAwait(HotspotService::shared().refresh());
  EXPECT_TRUE(runAwait(QrCodeGenerator::make())
                  .endsWith(QLatin1String("&ap=EueFk-QW5u&aw=DxELDA0fDw8%3D&as=2")));
}

// The starting point for the table below; each row alters a copy of its own.
QrCodeGenerator::Inputs inputs() {
  QrCodeGenerator::Inputs in;
  in.webAddress = QStringLiteral("https://zelvo.example");
  in.userId = QStringLiteral("U1");
  in.userName = QStringLiteral("Ann");
  in.adapters = QVariantMap{{"eth0", adapter("192.168.1.20", "192.168.1.1")}};
  in.verName = QStringLiteral("2.3.4");
  in.osVersion = QStringLiteral("10.0.19045");
  // Modulo 10000 this gives the 8901 in the expected texts.
  in.nowMs = 1712345678901;
  return in;
}

// The text for unchanged inputs(). Rows with a failed hotspot, a name too short or a bad web
// address expect exactly this too, so such input adds no parameter at all.
const QString kBase = QStringLiteral(
    "http://zelvo.example/device/?id=U1&na=Ann&ip=1:192.168.1.20:192.168.1.1&ma=8901"
    "&ex=2.3.4_win_1000_0_0");

TEST(QrCodeGenerator, QueryVariants) {
  struct Case {
    const char* what;
    std::function<void(QrCodeGenerator::Inputs&)> change;
    QString text;
  };
  const Case cases[] = {
      {"as it is", [](auto&) {}, kBase},
      {"two adapters joined by #, one of them Wi-Fi",
       [](auto& in) { in.adapters.insert("wlan0", adapter("10.0.0.5", "10.0.0.1", true)); },
       QStringLiteral("http://zelvo.example/device/?id=U1&na=Ann"
                      "&ip=1:192.168.1.20:192.168.1.1#2:10.0.0.5:10.0.0.1&ma=8901"
                      "&ex=2.3.4_win_1000_1_0")},
      {"adapters without an address or gateway, and a Wireless that is no boolean",
       [](auto& in) {
         // The first map in each list decides. "a" counts as wired (1), as its Wireless is text;
         // "b" has no address; "c" is dropped because its first map lacks one, although the second
         // has it; "d" is no map. "e" is kept as wireless (2), since the number 3 before its map
         // is passed over.
         in.adapters = QVariantMap{
             {"a", adapter("10.0.0.5", "10.0.0.1", QStringLiteral("true"))},
             {"b", QVariantMap{{"AddressList", QVariantList{}},
                               {"GatewayList", QVariantList{QVariantMap{{"Address", "1.1.1.1"}}}}}},
             {"c", QVariantMap{{"AddressList", QVariantList{QVariantMap{{"IpMask", "x"}},
                                                            QVariantMap{{"Address", "1.2.3.4"}}}},
                               {"GatewayList", QVariantList{QVariantMap{{"Address", "1.1.1.1"}}}}}},
             {"d", QStringLiteral("not a map")},
             {"e",
              QVariantMap{{"AddressList", QVariantList{3, QVariantMap{{"Address", "5.5.5.5"}}}},
                          {"GatewayList", QVariantList{QVariantMap{{"Address", "5.5.5.1"}}}},
                          {"Wireless", true}}},
         };
       },
       QStringLiteral("http://zelvo.example/device/?id=U1&na=Ann"
                      "&ip=1:10.0.0.5:10.0.0.1#2:5.5.5.5:5.5.5.1&ma=8901&ex=2.3.4_win_1000_1_0")},
      {"no usable adapter", [](auto& in) { in.adapters.clear(); },
       QStringLiteral(
           "http://zelvo.example/device/?id=U1&na=Ann&ip&ma=8901&ex=2.3.4_win_1000_0_0")},
      {"a space, a colon and non-ASCII in the name; an empty user id",
       [](auto& in) {
         // An empty value leaves the bare key, "id" without "=". In the name a space becomes "+",
         // ü its two UTF-8 bytes, while ":" and "~" stay as they are.
         in.userId.clear();
         in.userName = QStringLiteral("Ann Lee:ü~");
       },
       QStringLiteral("http://zelvo.example/device/?id&na=Ann+Lee:%C3%BC~"
                      "&ip=1:192.168.1.20:192.168.1.1&ma=8901&ex=2.3.4_win_1000_0_0")},
      {"the Wi-Fi network", [](auto& in) { in.wifiName = QStringLiteral("Home Net#2"); },
       kBase + QStringLiteral("&ssid=Home+Net#2")},
      {"a hotspot; Base64 keeps its + / = escaped",
       [](auto& in) {
         in.wifiName = QStringLiteral("Home");
         // The expected aw is computed with scramblePassword itself, so this row checks only its
         // place and its escaping; the scrambling has its own test.
         in.hotspot =
             Hotspot::success(QStringLiteral("Ev8Zq-5byg5LiJ+/=="), QStringLiteral("srevnzxx"));
       },
       kBase + QStringLiteral("&ssid=Home&ap=Ev8Zq-5byg5LiJ%2B%2F%3D%3D&aw=") +
           QString::fromLatin1(QUrl::toPercentEncoding(*QrCodeGenerator::scramblePassword(
               QStringLiteral("Ev8Zq-5byg5LiJ+/=="), QStringLiteral("srevnzxx")))) +
           QStringLiteral("&as=2")},
      {"a failed hotspot", [](auto& in) { in.hotspot = Hotspot::failure(); }, kBase},
      {"a hotspot name too short to scramble with",
       [](auto& in) { in.hotspot = Hotspot::success(QStringLiteral("Eab-"), "abcdefgh"); }, kBase},
      {"a setting that is no web address",
       [](auto& in) { in.webAddress = QStringLiteral("ftp://elsewhere"); }, kBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QrCodeGenerator::Inputs in = inputs();
    c.change(in);
    EXPECT_EQ(QrCodeGenerator::build(in), c.text);
  }
}

// Eight letters of password: twelve Base64 characters, the last "="; the phone undoes it with
// the byte of the name at (length AND 7).
TEST(QrCodeGenerator, ScrambledPasswordOfEightLetters) {
  // "EueFk-QW5u" is 10 bytes: the key is its byte 2, "e" (0x65); j ^ 0x65 = 0x0f, …
  EXPECT_EQ(
      QrCodeGenerator::scramblePassword(QStringLiteral("EueFk-QW5u"), QStringLiteral("jtnihzjj")),
      QStringLiteral("DxELDA0fDw8="));
  // 14 bytes, and 14 AND 7 is 6, so the key is byte 6, "5".
  const QString name = QStringLiteral("Etu9b-5byg5LiJ");
  const QString aw = *QrCodeGenerator::scramblePassword(name, QStringLiteral("abcdefgh"));
  EXPECT_EQ(aw.size(), 12);
  EXPECT_TRUE(aw.endsWith(QLatin1Char('=')));
  QByteArray back = QByteArray::fromBase64(aw.toLatin1());
  // Counted in UTF-8 bytes, not in characters. XOR with the same byte undoes itself, so the loop
  // below restores the password.
  const char key = name.toUtf8()[name.toUtf8().size() & 7];
  for (char& c : back) c = static_cast<char>(c ^ key);
  EXPECT_EQ(back, QByteArray("abcdefgh"));

  // An empty password gives an empty text, which is not the same as no result.
  EXPECT_EQ(QrCodeGenerator::scramblePassword(name, QString()), QString());
  // A name of 7 bytes has no key: 7 AND 7 is 7, one past its last byte. The same holds for every
  // shorter name, while from 8 bytes on the index always fits.
  EXPECT_EQ(QrCodeGenerator::scramblePassword(QStringLiteral("Eabc1-x"), "abcdefgh"), std::nullopt);
}

TEST(QrCodeGenerator, WindowsVersionNumber) {
  // The number is major times 100 plus minor: "6.1" gives 601. A part that is missing or no number
  // counts as 0, and later parts do not move up, so "6.y.1" gives 600 and not 601.
  const std::pair<const char*, int> cases[] = {
      {"10.0", 1000}, {"10.0.19045", 1000}, {"6.1", 601},   {"12", 1200},
      {"", 0},        {"x.5", 5},           {"6.y.1", 600},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(QrCodeGenerator::windowsVersionNumber(QString::fromLatin1(text)), number) << text;
}

}  // namespace
}  // namespace zelvo
