// The home page's view over its controller on a scripted host: what the hotspot row shows in each
// state, the links, the files-packaged header and its Cancel, the user row.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "l10n/app_localizations.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "support/home_fixture.h"
#include "support/netns.h"
#include "ui/pages/home/home_page.h"
#include "ui/views/unsupported_hotspot_dialog.h"

// The home page starts the connect service: its listener and discovery stay in here.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using Row = HomeController::HotspotRow;
using test::waitUntil;

void tap(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

class HomePageTest : public test::HomeFixture {
 protected:
  HomePageTest() {
    host.fake.open.answer(false);
    host.fake.openNetworkSettings.answer(false);
  }
  // The page points to the base fixture's controller, so it goes while that still exists; base
  // destructors run after this one.
  ~HomePageTest() override {
    page.reset();
    navigator.reset();
  }

  // The page for a freshly started controller, once its hotspot row shows `row`.
  HomePage& show(Row row) {
    // A table test calls this several times, so the old page is dropped before start() replaces
    // the controller it points to.
    page.reset();
    navigator.reset();
    HomeController& home = start();
    // The route carries no controller: the page is built by hand below, and the navigator serves
    // to record where the links lead.
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kHome, nullptr});
    home.setNavigator(navigator.get());
    page = std::make_unique<HomePage>(&home);
    page->resize(400, 640);
    page->show();
    EXPECT_TRUE(ready());
    // The row settles asynchronously. A timeout prints the state reached as a number and the test
    // goes on, since a function that returns a reference cannot use ASSERT.
    EXPECT_TRUE(waitUntil([&] { return home.hotspotRow() == row; })) << int(home.hotspotRow());
    return *page;
  }

  std::unique_ptr<Navigator> navigator;
  std::unique_ptr<HomePage> page;
};

TEST_F(HomePageTest, TheHotspotRowSaysWhatTheHotspotIsOrWhyItIsOff) {
  // `setUp` flips the fixture's switches before the controller starts, `row` is the state to wait
  // for, the four flags are the expected visibility, and `shows` judges the value's text. Without
  // a card, for example, the value is hidden and the unsupported link visible, so that case
  // accepts any text.
  struct Case {
    const char* what;
    std::function<void(HomePageTest&)> setUp;
    Row row;
    bool value, unsupported, refresh, start;
    std::function<bool(const QString&)> shows;
  };
  const Case cases[] = {
      {"up", [](HomePageTest&) {}, Row::Name, true, false, false, false,
       [](const QString& text) { return text.startsWith('E') && text.contains('-'); }},
      {"the card refuses", [](HomePageTest& t) { t.cardStarts = false; }, Row::Failed, true, false,
       true, false,
       [](const QString& text) { return text == qtTrId("scanPCTips_Initialization_failed"); }},
      {"no Wi-Fi card", [](HomePageTest& t) { t.noAdapter = true; }, Row::NotSupported, false, true,
       false, false, [](const QString&) { return true; }},
      {"on the user's network", [](HomePageTest& t) { t.network = "Home <i>5G</i>"; },
       Row::OnNetwork, true, false, false, true,
       [](const QString& text) {
         return text == l10n::format("hotspotOffOnNetwork", {QStringLiteral("Home <i>5G</i>")});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so services and switches go back to their defaults first;
    // otherwise the card that refuses in the second case would still refuse in the fourth.
    resetServices();
    cardStarts = true;
    noAdapter = false;
    network.clear();
    ssid.clear();
    c.setUp(*this);
    HomePage& shown = show(c.row);
    EXPECT_EQ(shown.hotspotValue()->isVisible(), c.value);
    EXPECT_EQ(shown.unsupportedLink()->isVisible(), c.unsupported);
    EXPECT_EQ(shown.refreshButton()->isVisible(), c.refresh);
    EXPECT_EQ(shown.startHotspotLink()->isVisible(), c.start);
    EXPECT_TRUE(c.shows(shown.hotspotValue()->text()))
        << shown.hotspotValue()->text().toStdString();
    // A network's name is its owner's choice: never markup.
    EXPECT_EQ(shown.hotspotValue()->textFormat(), Qt::PlainText);
  }
}

TEST_F(HomePageTest, LinksOpenTheirPagesTheClientPageAndTheSettings) {
  HomePage& shown = show(Row::Name);
  EXPECT_EQ(shown.userLink()->text(), "Ann");

  tap(shown.qrLink());
  // Read at once: the tap changes the route before it returns, while the host calls further down
  // have to be waited for.
  EXPECT_EQ(navigator->top().name, routes::kQrCode);
  navigator->pop();
  tap(shown.searchLink());
  EXPECT_EQ(navigator->top().name, routes::kScan);
  navigator->pop();

  tap(shown.getClientLink());
  ASSERT_TRUE(waitUntil([&] { return host.fake.open.count() == 1; }));
  EXPECT_EQ(host.fake.open.argument(0), "https://zelvo.example/product/zelvo");

  tap(shown.userLink());
  EXPECT_TRUE(waitUntil([&] { return host.fake.showSettings.count() == 1; }));
}

TEST_F(HomePageTest, FilesHandedInShowTheirHeaderUntilCancelled) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  HomePage& shown = show(Row::Name);
  EXPECT_FALSE(shown.showsPackagedHeader());
  // An argument with the /waitfile: prefix puts the path among the service's pending files;
  // cancelling has to empty that list as well as hide the header.
  ExternalService::shared().alreadyRunning({"/waitfile:" + path});
  ASSERT_TRUE(waitUntil([&] { return shown.showsPackagedHeader(); }));
  ASSERT_TRUE(shown.cancelFilesLink()->isVisible());
  tap(shown.cancelFilesLink());
  EXPECT_TRUE(waitUntil([&] { return !shown.showsPackagedHeader(); }));
  EXPECT_TRUE(ExternalService::shared().pending().isEmpty());
}

// Without a card that can carry a hotspot the link explains why, and the explanation's own link
// opens this desktop's network settings.
TEST_F(HomePageTest, TheUnsupportedHotspotDialogLinksToTheNetworkSettings) {
  // Set before show(), which starts the controller that looks for the card.
  noAdapter = true;
  HomePage& shown = show(Row::NotSupported);
  tap(shown.unsupportedLink());
  UnsupportedHotspotDialog* dialog = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    // The dialog is a window of its own, so it is looked up among the application's top-level
    // widgets; the visibility test skips one that exists but is not shown.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<UnsupportedHotspotDialog*>(top); d && d->isVisible()) dialog = d;
    return dialog != nullptr;
  }));
  tap(dialog->networkLink());
  ASSERT_TRUE(waitUntil([&] { return host.fake.openNetworkSettings.count() == 1; }));
  // The link goes through the settings call, not through opening an address.
  EXPECT_EQ(host.fake.open.count(), 0);
  dialog->close();
}

}  // namespace
}  // namespace zelvo
