#include <gtest/gtest.h>
#include <QDir>
#include <QStandardPaths>

#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "pages/navigator.h"
#include "pages/qr_code/qr_code_page_controller.h"
#include "pages/routes.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/netns.h"
#include "support/qr_reader.h"
#include "ui/views/qr_view.h"

// "Connect to PC" opens the scan page, which looks for PCs: never on the machine's network.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

// What a phone's camera would read from the code on screen, logo tile included.
QString decode(const QImage& image) {
  const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbar.isEmpty()) return QStringLiteral("<zbarimg missing>");
  // Scaled up as a camera close to the screen sees it.
  return QString::fromUtf8(test::readQrCode(image.scaled(image.size() * 3))).trimmed();
}

TEST(QrViewTest, TheCodeOnScreenReadsBackAsItsText) {
  const QStringList texts = {
      QStringLiteral("https://zelvo.example"),
      // A payload as long as a PC with two adapters and a hotspot makes.
      QStringLiteral("https://zelvo.example/device/?id=E144D3C3-09FF-4B02-A671-8E5E24B827E8&na="
                     "Alex%20Smith&ip=1:192.168.1.20:192.168.1.1#2:10.42.0.1:10.42.0.1&ma=3532&"
                     "ex=1.0.0_win_1200_0_0&ap=EuloL-QWxleA%3D%3D&aw=JTcwJyMgNSc%3D&as=2"),
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    QrView view;
    view.setText(text);
    EXPECT_EQ(decode(view.render(180, true)), text);
  }
}

class QrCodePageControllerTest : public test::FakeHostTest {
 protected:
  QrCodePageControllerTest() {
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
    host.fake.userName.answer(QStringLiteral("Ann"));
    host.fake.userId.answer(QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B"));
    host.fake.appVersion.answer(QStringLiteral("1.0.0"));
    host.fake.osVersion.answer(QStringLiteral("12"));
    host.fake.storedValue.answer(QVariant());
    host.fake.noWirelessAdapter.answer(false);
    host.fake.hotspotState.answer(WifiHotspotState{});
  }
  ~QrCodePageControllerTest() override {
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
  }
};

TEST_F(QrCodePageControllerTest, TheWebAddressShowsUntilThePayloadIsReady) {
  host.fake.adapters.hold(QList<NetworkAdapter>{});
  QrCodePageController page(nullptr);
  page.onInitState();
  ASSERT_TRUE(test::waitUntil([&] { return host.fake.adapters.heldCount() == 1; }));
  EXPECT_EQ(page.codeText(), "https://zelvo.example");
  EXPECT_FALSE(page.payload());
  host.fake.adapters.release();
  ASSERT_TRUE(test::waitUntil([&] { return page.payload().has_value(); }));
  EXPECT_EQ(page.codeText(), *page.payload());
  EXPECT_TRUE(page.codeText().contains("/device/?id=")) << page.codeText().toStdString();
  // No hotspot: none of its lines show.
  EXPECT_FALSE(page.showsHotspotIntro());
  EXPECT_FALSE(page.showsHotspotName());
  EXPECT_FALSE(page.showsHotspotPassword());
}

QList<NetworkAdapter> wiredAt(const char* address) {
  return {NetworkAdapter{"eth0", {{address, "255.255.255.0"}}, {"10.9.0.1"}, false}};
}

// A new hotspot redraws the code; when two builds overlap and the newer ends first, the older one
// ending later does not put its stale code back.
TEST_F(QrCodePageControllerTest, ANewHotspotRedrawsAndTheNewerOfTwoBuildsStays) {
  std::vector<OneShot<QList<NetworkAdapter>>> gates;
  host.fake.adapters.script([&gates]() -> QCoro::Task<QList<NetworkAdapter>> {
    OneShot<QList<NetworkAdapter>> gate;
    gates.push_back(gate);
    co_return co_await gate;
  });
  QrCodePageController page(nullptr);
  page.onInitState();
  ASSERT_TRUE(test::waitUntil([&] { return gates.size() == 1; }));
  int redraws = 0;
  QObject::connect(&page, &QrCodePageController::updateRequested, [&] { ++redraws; });

  Q_EMIT HotspotService::shared().announced(Hotspot::success("EueFk-QW5u", "abcdefgh"));
  ASSERT_TRUE(test::waitUntil([&] { return gates.size() == 2; }));
  gates[1].complete(wiredAt("10.9.0.22"));
  ASSERT_TRUE(test::waitUntil([&] { return page.payload().has_value(); }));
  EXPECT_TRUE(page.codeText().contains("10.9.0.22")) << page.codeText().toStdString();
  const int afterNewer = redraws;
  EXPECT_GE(afterNewer, 1);

  gates[0].complete(wiredAt("10.9.0.11"));
  test::spin(std::chrono::milliseconds(100));
  EXPECT_TRUE(page.codeText().contains("10.9.0.22")) << page.codeText().toStdString();
  EXPECT_FALSE(page.codeText().contains("10.9.0.11"));
  EXPECT_EQ(redraws, afterNewer);

  // A failed hotspot is no reason to build again.
  Q_EMIT HotspotService::shared().announced(Hotspot::failure());
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(gates.size(), 2u);
}

// "Connect to PC" from the menu while the code shows: the scan page for PCs takes the code
// page's place above the home page.
TEST_F(QrCodePageControllerTest, ConnectToPcReplacesTheCodePageWithThePcScan) {
  host.fake.adapters.answer(QList<NetworkAdapter>{});
  Navigator navigator(Navigator::Route{routes::kHome, nullptr});
  auto page = std::make_shared<QrCodePageController>(&navigator);
  navigator.push(Navigator::Route{routes::kQrCode, page});
  page->onInitState();
  page.reset();  // the navigator holds it
  PlatformMediator::shared().raise(NativeEvent::connectPc);
  EXPECT_EQ(navigator.names(), (QStringList{routes::kHome, routes::kScan}));
}

}  // namespace
}  // namespace zelvo
