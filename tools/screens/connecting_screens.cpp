// The screens of the connecting page.
#include <QApplication>
#include <QMessageBox>

#include "pages/page_routes.h"
#include "screens.h"

namespace zelvo::screens {

namespace {

// A phone's hotspot as the scan page finds it.
HotspotUser phoneHotspot() {
  return HotspotUser{QStringLiteral("wlan0"), QStringLiteral("Galaxy S23 de Alex"),
                     QStringLiteral("90819072"), 3, QStringLiteral("AuloL-R2FsYXh5")};
}

// The host's Wi-Fi join, never the real one: it stays unanswered (the attempt is pending), or
// it is refused (the attempt fails at once).
void scriptJoin(ScriptedWifi& wifi, bool pending) {
  wifi.onJoin = [pending](QString, QString, QString) -> QCoro::Task<bool> {
    if (pending) co_await OneShot<void>().wait(std::chrono::hours(1));
    co_return false;
  };
}

QMessageBox* visibleBox(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(top);
    if (box && box->isVisible() && box->objectName() == name) return box;
  }
  return nullptr;
}

}  // namespace

void shootConnectingPages(Shooter& shoot, const QString& profile) {
  {
    Client c(profile, Wifi::Up);
    scriptJoin(c.wifi, true);
    c.navigator->push(
        makeConnectingRoute(c.navigator.get(), ConnectionInfo::hotspot(phoneHotspot())));
    shoot.save(&c.w.window, QStringLiteral("connecting-pending"));
    c.navigator->backToHome();
  }
  {
    Client c(profile, Wifi::Up);
    scriptJoin(c.wifi, false);
    c.navigator->push(
        makeConnectingRoute(c.navigator.get(), ConnectionInfo::hotspot(phoneHotspot())));
    settle();
    if (QMessageBox* box = visibleBox(QStringLiteral("alertBox"))) {
      shoot.save(&c.w.window, QStringLiteral("connecting-retry"));
      shoot.save(box, QStringLiteral("connecting-retry-box"));
      // Not Retry: back to the home page.
      box->reject();
      settle();
    } else {
      std::fprintf(stderr, "connecting: the retry box did not show\n");
    }
  }
}

}  // namespace zelvo::screens
