#include "qr_pairing/qr_symbol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include "support/qr_reader.h"

namespace zelvo {
namespace {

// What a reader makes of the symbol drawn `scale` pixels per module inside a quiet zone of four
// modules: zbarimg on a PNG.
QByteArray decoded(const QrSymbol& symbol, int scale = 4) {
  constexpr int kQuietZone = 4;
  const int side = (symbol.size() + 2 * kQuietZone) * scale;
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(255);
  for (int y = 0; y < symbol.size(); ++y) {
    for (int x = 0; x < symbol.size(); ++x) {
      if (!symbol.isDark(x, y)) continue;
      for (int dy = 0; dy < scale; ++dy) {
        uchar* row = image.scanLine((y + kQuietZone) * scale + dy);
        for (int dx = 0; dx < scale; ++dx) row[(x + kQuietZone) * scale + dx] = 0;
      }
    }
  }
  return test::readQrCode(image);
}

class QrSymbolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ./dev installs zbar-tools: a missing reader is a broken set-up, not a reason to skip.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (Debian zbar-tools) is needed to read the symbols back";
  }
};

TEST_F(QrSymbolTest, ARealReaderReadsThePayloadBack) {
  const QByteArray payloads[] = {
      "http://zelvo.example/device/?id=0E4F2C1A-7B3D-11EE-8C90-0242AC120002&na=Ann"
      "&ip=1:192.168.1.20:192.168.1.1&ma=4711&ex=1.0.0_win_1000_0_0",
      "http://zelvo.example/device/?id=0E4F2C1A-7B3D-11EE-8C90-0242AC120002&na=Ann+Lee"
      "&ip=1:192.168.1.20:192.168.1.1#2:10.0.0.5:10.0.0.1&ma=8&ex=1.0.0_win_1000_1_0"
      "&ssid=Home&ap=EueFk-QW5u&aw=DxELDA0fDw8%3D&as=2",
      "x",
  };
  for (const QByteArray& payload : payloads) {
    SCOPED_TRACE(payload.toStdString());
    const std::optional<QrSymbol> symbol = QrSymbol::encode(payload);
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(symbol->size(), 17 + 4 * symbol->version());
    EXPECT_EQ(decoded(*symbol), payload);
  }
}

// Level L in 8-bit mode holds 17 bytes in version 1 and 32 in version 2. Digits would fit
// version 1 far longer in numeric mode, and level M holds only 14 bytes there.
TEST_F(QrSymbolTest, SmallestVersionAtLevelLInByteMode) {
  const std::pair<QByteArray, int> cases[] = {
      {QByteArray(17, '7'), 1}, {QByteArray(18, '7'), 2},    {QByteArray(32, 'a'), 2},
      {QByteArray(33, 'a'), 3}, {QByteArray(2953, 'a'), 40},
  };
  for (const auto& [data, version] : cases) {
    const std::optional<QrSymbol> symbol = QrSymbol::encode(data);
    ASSERT_TRUE(symbol.has_value()) << data.size();
    EXPECT_EQ(symbol->version(), version) << data.size();
    EXPECT_EQ(symbol->size(), 17 + 4 * version);
  }
  EXPECT_EQ(decoded(*QrSymbol::encode(QByteArray(18, '7'))), QByteArray(18, '7'));
  EXPECT_FALSE(QrSymbol::encode(QByteArray(2954, 'a')).has_value());
}

}  // namespace
}  // namespace zelvo
