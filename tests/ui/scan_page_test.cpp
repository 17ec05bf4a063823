/*
 * Feeds the scan page with discovery announcements and checks what the radar, the hover tip, the
 * dialog of further peers and the mode texts show. An announcement leaves as a DiscoverService
 * signal, the ScanController keeps it as a user and the page makes a view for it, so the tests
 * emit, wait for the controller or the page to catch up, and then read widgets. Hover and taps are
 * synthetic events sent straight to a widget. Tapping a peer ends in the controller's route
 * factory, which here records the connection instead of opening a page.
 */
#include <gtest/gtest.h>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "common/channel_names.h"
#include "connecting/discover_service.h"
#include "host_events/platform_mediator.h"
#include "hostile_names.h"
#include "hotspot/hotspot_service.h"
#include "pages/routes.h"
#include "pages/scan/scan_controller.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "ui/pages/scan/scan_pc_page.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using channel_names::kBusiness;
using channel_names::kShell;
using test::waitUntil;

// Delivered synchronously, so a test can read the tip right after the call. The local, window and
// global positions all describe the widget's centre.
void enter(QWidget& w) {
  const QPointF at(w.width() / 2.0, w.height() / 2.0);
  QEnterEvent event(at, w.mapTo(w.window(), at), w.mapToGlobal(at));
  QCoreApplication::sendEvent(&w, &event);
}

void leave(QWidget& w) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(&w, &event);
}

void tap(QWidget& w) {
  const QPoint at(w.width() / 2, w.height() / 2);
  QTest::mousePress(&w, Qt::LeftButton, {}, at);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, at);
}

// The scan page over its controller, on a scripted host without Wi-Fi adapters; peers come from
// discovery announcements.
class ScanPageTest : public test::FakeHostTest {
 protected:
  ScanPageTest() {
    PlatformMediator::resetForTesting();
    HotspotService::resetForTesting();
    host.answer(kBusiness, "userid", QStringLiteral("LOCAL"));
    host.answer(kBusiness, "username", QStringLiteral("Ann"));
    host.answer(kBusiness, "avatar", 3);
    host.answerNull(kBusiness, "language");
    host.answer(kShell, "adapters", QVariantMap{});
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kHome, nullptr});
    // The factory notes whom the controller wants to connect to in `pushed` and hands back a route
    // without a controller, so no connection is started.
    auto made = std::make_shared<ScanController>(
        navigator.get(), ScanType::mobile, 1h, [this](Navigator*, ConnectionInfo info) {
          pushed.push_back(info);
          return Navigator::Route{routes::kConnecting, nullptr};
        });
    // Borrowed: the navigator's route shares ownership, which keeps this pointer valid until the
    // navigator is reset.
    controller = made.get();
    navigator->push(Navigator::Route{routes::kScan, made});
    page = std::make_unique<ScanPcPage>(controller);
    page->resize(400, 640);
    page->show();
    page->initState();
  }
  ~ScanPageTest() override {
    // The page holds the raw controller pointer, so it goes before the navigator that keeps the
    // controller alive.
    page.reset();
    navigator.reset();
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
  }

  // Announces PEER-1 to PEER-count and waits for exactly that many users. Peers announced before
  // are announced again: discover(6) followed by discover(7) must end at 7 users, not 13, so a
  // repeated id may not add a second entry.
  void discover(int count) {
    for (int n = 1; n <= count; ++n) {
      UserPresenceFields fields;
      fields.userName = QStringLiteral("Phone %1").arg(n);
      fields.userIcon = n;
      Q_EMIT DiscoverService::shared().discovered(DiscoverUserInfo{
          UserPresenceMessage(QStringLiteral("PEER-%1").arg(n), QStringLiteral("LOCAL"), fields),
          QStringLiteral("10.77.0.1")});
    }
    ASSERT_TRUE(waitUntil([&] { return controller->users().size() == std::size_t(count); }));
  }

  std::unique_ptr<Navigator> navigator;
  ScanController* controller = nullptr;
  std::unique_ptr<ScanPcPage> page;
  std::vector<ConnectionInfo> pushed;
};

TEST_F(ScanPageTest, PeersSitAtTheirPositionsMirroredRightToLeft) {
  // Six peers get five views: the last view stands for the rest and opens the dialog that lists
  // them.
  discover(6);
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    page->setLayoutDirection(direction);
    const std::vector<FoundPeerView*>& views = page->userViews();
    ASSERT_EQ(views.size(), 5u);
    const int width = page->radarArea()->width();
    ASSERT_EQ(width, 400);
    for (std::size_t i = 0; i < views.size(); ++i) {
      SCOPED_TRACE(i);
      QPointF expected = radar::slotCentre(int(i), width);
      // Mirroring touches x alone: in the 400-wide area a centre at 100 moves to 300 and keeps its
      // height.
      if (direction == Qt::RightToLeft) expected.setX(width - expected.x());
      // QRectF keeps the half pixels that QRect::center() would round away; the tolerance of 1
      // covers the rounding of the geometry itself.
      const QPointF centre = QRectF(views[i]->geometry()).center();
      EXPECT_NEAR(centre.x(), expected.x(), 1);
      EXPECT_NEAR(centre.y(), expected.y(), 1);
      EXPECT_EQ(views[i]->size(), QSize(50, 70));
    }
    EXPECT_TRUE(views.back()->model().isMore());
    EXPECT_EQ(views[0]->model().name, "Phone 1");
    // The radar in the middle of its area.
    EXPECT_EQ(page->radar()->geometry(), QRect(50, 0, 300, 300));
  }
}

TEST_F(ScanPageTest, TheTipShowsTheWholeNameWhileThePointerIsOver) {
  UserPresenceFields fields;
  fields.userName = QString(300, u'W');
  Q_EMIT DiscoverService::shared().discovered(
      DiscoverUserInfo{UserPresenceMessage("PEER-L", "LOCAL", fields), "10.77.0.1"});
  ASSERT_TRUE(waitUntil([&] { return page->userViews().size() == 1; }));
  FoundPeerView& view = *page->userViews()[0];
  EXPECT_TRUE(view.shownName().endsWith(QChar(0x2026)));
  enter(view);
  ASSERT_TRUE(page->tip()->isVisible());
  EXPECT_LE(page->tip()->width(), 90);
  // Ten lines have nine breaks between them.
  EXPECT_EQ(page->tip()->text().count(u'\n'), 9) << "ten lines at most";
  EXPECT_TRUE(page->rect().contains(page->tip()->geometry()));
  leave(view);
  EXPECT_FALSE(page->tip()->isVisible());
}

// A peer's name is its own choice: the radar and its tip show it as it is, never as markup.
TEST_F(ScanPageTest, HostileNamesShowLiterallyOnTheRadarAndInTheTip) {
  const QStringList names = test::hostileNames();
  for (int n = 0; n < names.size(); ++n) {
    UserPresenceFields fields;
    fields.userName = names[n];
    Q_EMIT DiscoverService::shared().discovered(DiscoverUserInfo{
        UserPresenceMessage(QStringLiteral("PEER-H%1").arg(n), "LOCAL", fields), "10.77.0.1"});
  }
  // One view for each of the four hostile names; they fit on the radar without a view that stands
  // for further peers.
  ASSERT_TRUE(waitUntil([&] { return page->userViews().size() == 4; }));
  for (FoundPeerView* view : page->userViews()) {
    SCOPED_TRACE(view->model().name.toStdString());
    for (const QLabel* label : view->findChildren<QLabel*>())
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    enter(*view);
    ASSERT_TRUE(page->tip()->isVisible());
    EXPECT_EQ(page->tip()->textFormat(), Qt::PlainText);
    // Lines broken for width, but each line is the name's own characters.
    for (QString line : page->tip()->text().split(u'\n')) {
      // The ellipsis marks a cut and a line break may leave spaces at the ends, neither of which
      // belongs to the name at that place, so both are taken off before the comparison.
      line.remove(QChar(0x2026));
      EXPECT_TRUE(view->model().name.contains(line.trimmed())) << line.toStdString();
    }
    leave(*view);
  }
}

TEST_F(ScanPageTest, TheMoreDialogListsEveryPeerAndATappedRowOpensItsPage) {
  discover(6);
  tap(*page->userViews().back());
  SendMoreListView* dialog = page->moreDialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->size(), QSize(250, 400));
  ASSERT_EQ(dialog->rows().size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(dialog->rows()[i]->shownName(), QStringLiteral("Phone %1").arg(i + 1));

  // Found while it shows: the list follows.
  discover(7);
  ASSERT_EQ(page->moreDialog()->rows().size(), 7u);

  // Rows count from 0 and peers from 1, so row 5 is PEER-6.
  tap(*page->moreDialog()->rows()[5]);
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(waitUntil([&] { return !pushed.empty(); }));
  ASSERT_TRUE(pushed[0].user);
  EXPECT_EQ(pushed[0].user->id, "PEER-6");
  // The tap hides the dialog at once but its deletion is deferred; delivering that event here lets
  // the next check see that the page no longer has one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page->moreDialog());

  // The close button closes it without going anywhere.
  tap(*page->userViews().back());
  ASSERT_TRUE(page->moreDialog());
  tap(*page->moreDialog()->closeButton());
  EXPECT_EQ(pushed.size(), 1u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page->moreDialog());
}

TEST_F(ScanPageTest, TheDescriptionFollowsTheMode) {
  EXPECT_EQ(page->titleLabel()->text(), qtTrId("scanPCTips_Search1"));
  EXPECT_FALSE(page->noteLabel()->isVisible());
  // The mode switches inside raise(), so the texts are read without waiting.
  PlatformMediator::shared().raise(NativeEvent::connectPc);
  EXPECT_EQ(page->titleLabel()->text(), qtTrId("scanPCConnPC"));
  EXPECT_TRUE(page->noteLabel()->isVisible());
  EXPECT_EQ(page->noteLabel()->text(), qtTrId("scanPCTips_ConnPC4"));
}

}  // namespace
}  // namespace zelvo
