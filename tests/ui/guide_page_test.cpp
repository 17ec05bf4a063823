/*
 * Drives the guide page with mouse events inside the windowed host's main window and reads back
 * the page index, the window's size and the navigator's routes. SetUp builds the chain from host
 * to window to page stack, and the stack turns the navigator's top route into the widget under
 * test. Page turns and window changes settle on the event loop, so the tests poll for them instead
 * of reading right after a click. A derived fixture puts a stack over its own navigator into the
 * same window to check that closing hides it.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTest>

#include "host/host.h"
#include "host_events/platform_mediator.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/routes.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "support/await.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"
#include "ui/page_factory.h"
#include "ui/pages/guide/guide_page.h"
#include "ui/views/page_stack.h"

namespace zelvo {
namespace {

using test::waitUntil;

// The guide as the window shows it after an installation: first page of the navigator, in the
// windowed host's main window.
class GuidePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()));
    host->install();
    windowed = std::make_unique<WindowedHost>(*host, window);
    windowed->install();
    // The guide and its navigator need each other, so the controller starts with a null navigator
    // and receives the real one once that has been built around it. The callback supplies the home
    // route that leaving the guide leads to.
    guide = std::make_shared<GuideController>(nullptr, [] {
      return Navigator::Route{routes::kHome, std::make_shared<HomeController>()};
    });
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kFirst, guide});
    guide->setNavigator(navigator.get());
    stack = new PageStack(*navigator, &makePage);
    window.setView(stack);
    window.show();
    page = qobject_cast<GuidePage*>(stack->top());
  }
  void TearDown() override {
    window.setView(nullptr);
    // No event loop turns between here and the resets, so pending deleteLater calls are carried
    // out by hand while the navigator, the guide and the host still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The windowed host was built over *host and goes before it.
    windowed.reset();
    host.reset();
    BusinessPlugin::resetForTesting();
    Shell::resetForTesting();
  }

  void tap(InteractiveButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  }
  // Returns false on a timeout without failing the test itself, so callers wrap it in ASSERT_TRUE.
  bool settledOn(int index) {
    return waitUntil([&] { return guide->currentIndex() == index; });
  }

  QTemporaryDir dir;
  std::unique_ptr<LinuxHost> host;
  MainWindow window;
  std::unique_ptr<WindowedHost> windowed;
  std::shared_ptr<GuideController> guide;
  std::unique_ptr<Navigator> navigator;
  PageStack* stack = nullptr;
  GuidePage* page = nullptr;
};

TEST_F(GuidePageTest, OpensWideWithoutTitleAreaAndHidesArrowsAtTheEnds) {
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(waitUntil([&] { return window.size() == QSize(800, 547); }));
  EXPECT_FALSE(window.titleBand()->isVisible());
  EXPECT_FALSE(page->leftArrow()->isVisible());
  EXPECT_TRUE(page->rightArrow()->isVisible());

  tap(page->rightArrow());
  ASSERT_TRUE(settledOn(1));
  EXPECT_TRUE(page->leftArrow()->isVisible());
  EXPECT_TRUE(page->rightArrow()->isVisible());
  EXPECT_EQ(page->indicator()->current(), 1);

  tap(page->rightArrow());
  ASSERT_TRUE(settledOn(2));
  EXPECT_FALSE(page->rightArrow()->isVisible());
  ASSERT_NE(page->startButton(), nullptr);
  EXPECT_TRUE(page->startButton()->isVisibleTo(page));

  tap(page->leftArrow());
  ASSERT_TRUE(settledOn(1));
}

TEST_F(GuidePageTest, DraggingTurnsOnePageAtATime) {
  ASSERT_NE(page, nullptr);
  // The pointer travels 500 pixels to the left, yet the index goes from 0 to 1 and no further.
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(600, 300));
  QTest::mouseMove(page, QPoint(300, 300));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(100, 300));
  ASSERT_TRUE(settledOn(1));
  // A short drag does not turn the page.
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(400, 300));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(380, 300));
  // The wait is meant to time out: an unwanted turn gets 600 ms to show itself.
  EXPECT_FALSE(
      waitUntil([&] { return guide->currentIndex() != 1; }, std::chrono::milliseconds(600)));
}

TEST_F(GuidePageTest, SkipLeadsToTheHomePageInTheNarrowWindow) {
  ASSERT_NE(page, nullptr);
  tap(page->skipButton());
  ASSERT_TRUE(waitUntil([&] { return window.size() == QSize(400, 640); }));
  ASSERT_TRUE(waitUntil([&] { return window.titleBand()->isVisible(); }));
  EXPECT_EQ(window.viewMargin(), 40);
  // The guide's route was replaced: the home page is alone, and going home stops there.
  EXPECT_EQ(navigator->names(), QStringList{"/HomePage"});
  EXPECT_EQ(stack->top()->objectName(), "/HomePage");
  navigator->push({routes::kScan, nullptr});
  navigator->backToHome();
  EXPECT_EQ(navigator->names(), QStringList{"/HomePage"});
}

// Nothing on the guide, nor on a home page whose set-up failed, owns the close button: the
// desktop's close (and Alt+F4) must still close the window.
class NobodyOwnsCloseTest : public GuidePageTest {
 protected:
  void closesWith(std::shared_ptr<QObject> firstPage) {
    PlatformMediator::resetForTesting();
    PlatformMediator::shared();  // the host's events reach this test's mediator
    // The stack below refers to this local navigator, so the view must be cleared and its deferred
    // deletion carried out before the function returns.
    Navigator shown(Navigator::Route{routes::kFirst, firstPage});
    window.setView(new PageStack(shown, &makePage));
    if (auto* home = qobject_cast<HomeController*>(firstPage.get())) {
      ASSERT_TRUE(waitUntil([&] { return home->status() == HomeController::Status::Failed; }));
    }
    ASSERT_TRUE(window.isVisible());
    window.close();  // what the desktop's close button and Alt+F4 send
    EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
    window.setView(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PlatformMediator::resetForTesting();
  }
};

TEST_F(NobodyOwnsCloseTest, OnTheGuide) { closesWith(guide); }

TEST_F(NobodyOwnsCloseTest, OnAHomePageWhoseSetUpFailed) {
  closesWith(std::make_shared<HomeController>([]() -> QCoro::Task<bool> { co_return false; }));
}

}  // namespace
}  // namespace zelvo
