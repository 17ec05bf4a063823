// The screens of the scan page.
#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>

#include "connecting/discover_service.h"
#include "hotspot/ssid_helper.h"
#include "pages/page_routes.h"
#include "pages/scan/scan_controller.h"
#include "screens.h"
#include "ui/pages/scan/scan_pc_page.h"

namespace zelvo::screens {

namespace {

// Who is around: peers announced on the network and phones' hotspots, in the order found. Names
// in several scripts, and a long one.
struct Peer {
  bool hotspot;
  QString name;  // the announced user name, or the network name
  int icon;
};

const std::vector<Peer>& peers() {
  static const std::vector<Peer> all = {
      {false, QStringLiteral("Pixel 8"), 2},
      {true, SsidHelper::generateSsid(QStringLiteral("Mia"), 5), 5},
      {false, QStringLiteral("山田のiPhone 15 Pro Max"), 4},
      {true, QStringLiteral("DIRECT-7b-Xperia 1 V"), 0},
      {false, QStringLiteral("هاتف سارة"), 7},
      {true, QStringLiteral("AndroidAP_5f3a"), 0},
  };
  return all;
}

void waitFor(const std::function<bool()>& done, int ms = 3000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// The first `count` peers: the hotspots come from the Wi-Fi adapter, the others announce
// themselves.
ScanController* openScan(Client& c, const QString& mode, int count) {
  // The home page makes the PC's hotspot first; that would empty the scan page's list.
  waitFor([] { return HotspotService::shared().hotspot().has_value(); });
  QStringList networks;
  for (int i = 0; i < count; ++i)
    if (peers()[i].hotspot) networks << peers()[i].name;
  HostChannel& shell = c.w.root.shell().channel();
  shell.on(QStringLiteral("adapters"), {}, [](QVariantList) -> QCoro::Task<MethodResult> {
    co_return MethodResult::success(
        QVariantMap{{QStringLiteral("wlan0"), QVariantMap{{QStringLiteral("Wireless"), true}}}});
  });
  shell.on(QStringLiteral("scanWifi"), ArgSpec({ArgType::Text}),
           [networks](QVariantList) -> QCoro::Task<MethodResult> {
             co_return MethodResult::success(QVariant(networks).toList());
           });
  c.navigator->push(makePageRoute(c.navigator.get(), routes::kScan, mode));
  auto* scan = qobject_cast<ScanController*>(c.navigator->top().controller.get());
  if (!scan) return nullptr;
  waitFor([&] { return scan->users().size() == std::size_t(networks.size()); });
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Peer& peer = peers()[i];
    if (peer.hotspot) continue;
    UserPresenceFields fields;
    fields.userName = peer.name;
    fields.userIcon = peer.icon;
    Q_EMIT DiscoverService::shared().discovered(DiscoverUserInfo{
        UserPresenceMessage(QStringLiteral("PEER-%1").arg(++n), QStringLiteral("PC"), fields),
        QStringLiteral("10.77.0.1")});
  }
  waitFor([&] { return scan->users().size() == std::size_t(count); });
  return scan;
}

SendMoreListView* openDialog() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<SendMoreListView*>(top); dialog && dialog->isVisible())
      return dialog;
  return nullptr;
}

}  // namespace

void shootScanPages(Shooter& shoot, const QString& profile) {
  for (const QString& mode : {QStringLiteral("mobile"), QStringLiteral("pc")}) {
    for (int count : {0, 3, 6}) {
      Client c(profile, Wifi::Up);
      ScanController* scan = openScan(c, mode, count);
      if (!scan) continue;
      shoot.save(&c.w.window, QStringLiteral("scan-%1-%2-peers").arg(mode).arg(count));
      if (count == 3 && mode == QLatin1String("mobile")) {
        // The tip over the peer with the long name.
        if (auto* page = c.w.window.findChild<ScanPcPage*>()) {
          FoundPeerView* view = page->userViews().at(2);
          const QPointF at(25, 25);
          QEnterEvent enter(at, view->mapTo(view->window(), at), view->mapToGlobal(at));
          QCoreApplication::sendEvent(view, &enter);
          shoot.save(&c.w.window, QStringLiteral("scan-tip"));
        }
      }
      if (count == 6) {
        scan->onTapUser(scan->radarModels().back());
        settle();
        if (SendMoreListView* dialog = openDialog()) {
          shoot.save(dialog, QStringLiteral("scan-%1-more-dialog").arg(mode));
          dialog->reject();
        }
      }
    }
  }
  {
    Client c(profile, Wifi::Up, QSize(800, 640));
    if (openScan(c, QStringLiteral("pc"), 6))
      shoot.save(&c.w.window, QStringLiteral("scan-pc-6-peers-800"));
  }
  // Connect by address (the link shows on every scan page above): the empty form, a name
  // instead of an address, a port out of range.
  {
    Client c(profile, Wifi::Up);
    ScanController* scan = openScan(c, QStringLiteral("pc"), 0);
    auto* page = c.w.window.findChild<ScanPcPage*>();
    if (scan && page) {
      scan->onTapConnectByAddress();
      settle();
      if (ConnectAddressDialog* dialog = page->addressDialog()) {
        shoot.save(dialog, QStringLiteral("scan-address-empty"));
        dialog->addressEdit()->setText(QStringLiteral("pc-kitchen.local"));
        scan->connectByAddress(dialog->addressEdit()->text());
        shoot.save(dialog, QStringLiteral("scan-address-bad-input"));
        dialog->addressEdit()->setText(QStringLiteral("192.168.1.20:0"));
        scan->connectByAddress(dialog->addressEdit()->text());
        shoot.save(dialog, QStringLiteral("scan-address-bad-port"));
        scan->onCancelAddress();
      }
    }
  }
}

}  // namespace zelvo::screens
