/*
 * Checks which page the command line opens and how the stack of routes reports its changes. The
 * tests build a stack from a first route, push or replace on it, and collect the pushed, popped
 * and replaced signals as text, so one comparison covers both their order and the neighbouring
 * page. Where release matters, a QPointer taken before the change shows whether the controller
 * went with its route.
 */
#include "pages/navigator.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "pages/routes.h"

namespace zelvo {
namespace {

// The new shared_ptr is kept nowhere but in the route, so a QPointer to the controller turns null
// as soon as the last copy of the route is gone.
Navigator::Route route(const QString& name) { return {name, std::make_shared<QObject>()}; }

// The argument need not come first, but it must match whole and in case: "-x /installation" opens
// the guide, "/installation2" and "/Installation" do not.
TEST(RoutesTest, OnlyAnExactInstallationArgumentOpensTheGuide) {
  const std::pair<QStringList, QString> cases[] = {
      {{}, QStringLiteral("HomePage")},
      {{QStringLiteral("/installation")}, QStringLiteral("GuidePage")},
      {{QStringLiteral("-x"), QStringLiteral("/installation")}, QStringLiteral("GuidePage")},
      {{QStringLiteral("/installation2")}, QStringLiteral("HomePage")},
      {{QStringLiteral("/Installation")}, QStringLiteral("HomePage")},
  };
  for (const auto& [arguments, page] : cases) {
    EXPECT_EQ(routes::firstPage(arguments), page) << arguments.join(' ').toStdString();
  }
  EXPECT_EQ(routes::of(u"ConnectingPcPage"), routes::kConnecting);
}

// The route observer sees every page come and go, in order, with the page beneath it.
TEST(NavigatorTest, BackToHomeStopsAtTheHomePageOrTheFirstRoute) {
  Navigator navigator(route(routes::kFirst));
  QStringList seen;
  QObject::connect(&navigator, &Navigator::pushed,
                   [&](const Navigator::Route& r, const QString& previous) {
                     seen << "push " + r.name + " over " + previous;
                   });
  QObject::connect(&navigator, &Navigator::popped,
                   [&](const Navigator::Route& r, const QString& current) {
                     // The controller is still there while the observers hear of it.
                     EXPECT_TRUE(r.controller);
                     seen << "pop " + r.name + " to " + current;
                   });
  navigator.push(route(routes::kHome));
  navigator.push(route(routes::kScan));
  navigator.push(route(routes::kConnecting));
  // Taken while the route is still on top; a shared_ptr here would keep the controller alive and
  // hide a missing release.
  QPointer<QObject> connecting = navigator.top().controller.get();

  navigator.backToHome();
  EXPECT_EQ(navigator.names(), (QStringList{routes::kFirst, routes::kHome}));
  EXPECT_TRUE(connecting.isNull());  // released with its route
  EXPECT_EQ(seen,
            (QStringList{"push /HomePage over /", "push /ScanPcPage over /HomePage",
                         "push /ConnectingPcPage over /ScanPcPage",
                         "pop /ConnectingPcPage to /ScanPcPage", "pop /ScanPcPage to /HomePage"}));

  // Without a home page above it, the first route is where it stops; it is never popped.
  Navigator bare(route(routes::kFirst));
  bare.push(route(routes::kConnecting));
  bare.backToHome();
  EXPECT_EQ(bare.names(), QStringList{routes::kFirst});
  // With one route left pop() refuses and reports it by returning false, so the depth stays at 1.
  EXPECT_FALSE(bare.pop());
  EXPECT_EQ(bare.depth(), 1);
}

TEST(NavigatorTest, ReplaceSwapsThePageOnTopAndReleasesTheOldOne) {
  Navigator navigator(route(routes::kGuide));
  QPointer<QObject> guide = navigator.top().controller.get();
  QStringList seen;
  QObject::connect(&navigator, &Navigator::replaced,
                   [&](const Navigator::Route& now, const Navigator::Route& old) {
                     seen << old.name + " -> " + now.name;
                   });
  navigator.replace(route(routes::kHome));
  EXPECT_EQ(seen, QStringList{"/GuidePage -> /HomePage"});
  EXPECT_EQ(navigator.names(), QStringList{routes::kHome});
  EXPECT_TRUE(guide.isNull());
}

}  // namespace
}  // namespace zelvo
