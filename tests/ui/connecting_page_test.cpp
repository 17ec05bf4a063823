/*
 * Shows the connecting page in a real page stack and checks its labels and buttons against a
 * scripted host. A test pushes the page through the navigator, takes it from the top of the stack
 * and clicks or reads its widgets. Since the attempt stays pending, the page does not move on by
 * itself while a test looks at it.
 */
#include <gtest/gtest.h>
#include <QTest>

#include "common/channel_names.h"
#include "l10n/app_localizations.h"
#include "pages/connecting/connecting_controller.h"
#include "pages/routes.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "ui/page_factory.h"
#include "ui/pages/connecting/connecting_pc_page.h"
#include "ui/views/page_stack.h"

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using test::waitUntil;

// The connecting page above the home page in a page stack, on a scripted host that leaves the
// attempt pending: the Wi-Fi join and the user id (which a connection out needs) never come.
class ConnectingPageTest : public test::FakeHostTest {
 protected:
  // The answers are scripted before the stack exists, so that they are in place for the first
  // page. The English catalogue is needed because the tests compare whole sentences, and the stack
  // is shown because a child widget counts as visible just when its parents are.
  ConnectingPageTest() {
    host.answerNull(kBusiness, "setFlutterViewMargin");
    host.answer(kShell, "appVersion", QStringLiteral("5.1.28.0"));
    host.answerNull(kShell, "syscommand");
    host.hold(kShell, "joinWifi", false);
    host.hold(kBusiness, "userid", QString());
    l10n::installCatalogue(QLocale(QStringLiteral("en")));
    stack = std::make_unique<PageStack>(navigator, &makePage);
    stack->resize(400, 600);
    stack->show();
  }
  ~ConnectingPageTest() override {
    // The stack goes first, then the objects it left to deleteLater, while the navigator, the host
    // and the catalogue are still there for their destructors.
    stack.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    l10n::removeCatalogue();
  }

  // Null when the top page is of another type, so callers check it first. The pointer is good
  // until the page is popped.
  ConnectingPcPage* show(ConnectionInfo info) {
    navigator.push({routes::kConnecting,
                    std::make_shared<ConnectingController>(&navigator, std::move(info),
                                                           ConnectingController::Environment())});
    return qobject_cast<ConnectingPcPage*>(stack->top());
  }

  static void tap(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

  Navigator navigator{{routes::kFirst, std::make_shared<QObject>()}};
  std::unique_ptr<PageStack> stack;
};

TEST_F(ConnectingPageTest, NamesThePeerAndShowsTheShortVersion) {
  Peer peer;
  peer.name = QStringLiteral("Pixel 8");
  peer.address = QStringLiteral("10.0.0.9");
  const HotspotUser hotspot{QStringLiteral("wlan0"), QStringLiteral("Ann"), std::nullopt, 1,
                            QStringLiteral("EuloL-QW5u")};
  const std::vector<std::pair<ConnectionInfo, QString>> cases = {
      {ConnectionInfo::lan(peer, QStringLiteral("10.0.0.2")), "Connecting to Pixel 8"},
      {ConnectionInfo::hotspot(hotspot), "Connecting to Ann"},
  };
  for (const auto& [info, text] : cases) {
    SCOPED_TRACE(text.toStdString());
    ConnectingPcPage* page = show(info);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->connectingLabel()->text(), text);
    ASSERT_TRUE(waitUntil([&] { return page->versionLabel()->text() == "v5.1"; }));
    EXPECT_TRUE(page->versionLabel()->isVisible());
    EXPECT_EQ(page->productLabel()->text(), "Zelvo");
    navigator.pop();
  }
}

TEST_F(ConnectingPageTest, TitleButtonsMinimiseAndCloseTheWindowAndBackGoesHome) {
  const HotspotUser hotspot{QStringLiteral("wlan0"), QStringLiteral("Ann"), std::nullopt, 1,
                            QStringLiteral("EuloL-QW5u")};
  ConnectingPcPage* page = show(ConnectionInfo::hotspot(hotspot));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->titleRow()->height(), 40);
  // The order of the taps matters: the calls are compared by index below, the first number
  // belonging to this button.
  tap(page->minimizeButton());
  tap(page->closeButton());
  ASSERT_TRUE(waitUntil([&] { return host.count(kShell, "syscommand") == 2; }));
  EXPECT_EQ(host.calls(kShell, "syscommand")[0].arguments, QVariantList{61472});
  EXPECT_EQ(host.calls(kShell, "syscommand")[1].arguments, QVariantList{61536});

  tap(page->backButton());
  EXPECT_EQ(navigator.names(), QStringList{routes::kFirst});
  // The page has left the stack as well as the route list, although its attempt was still pending.
  EXPECT_EQ(stack->pages().size(), 1u);
}

}  // namespace
}  // namespace zelvo
