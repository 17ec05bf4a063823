/*
 * Chooses the widget for a route by the runtime type of its controller, trying one known
 * controller class after another. The new page has no parent yet, so the caller has to take
 * ownership of it.
 */
#include "ui/page_factory.h"

#include "pages/connecting/connecting_controller.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/qr_code/qr_code_page_controller.h"
#include "pages/scan/scan_controller.h"
#include "pages/transfer/transfer_page_controller.h"
#include "ui/pages/connecting/connecting_pc_page.h"
#include "ui/pages/guide/guide_page.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/qr_code/qr_code_page.h"
#include "ui/pages/scan/scan_pc_page.h"
#include "ui/pages/transfer/transfer_page.h"
#include "ui/views/placeholder_page.h"

namespace zelvo {

BasePage* makePage(const Navigator::Route& route) {
  // Only a plain pointer is passed on; the route keeps its own hold on the controller. A null
  // controller fails each cast below and ends at the placeholder.
  QObject* controller = route.controller.get();
  if (auto* guide = qobject_cast<GuideController*>(controller)) return new GuidePage(guide);
  if (auto* home = qobject_cast<HomeController*>(controller)) return new HomePage(home);
  if (auto* qr = qobject_cast<QrCodePageController*>(controller)) return new QRCodePage(qr);
  if (auto* scan = qobject_cast<ScanController*>(controller)) return new ScanPcPage(scan);
  if (auto* c = qobject_cast<ConnectingController*>(controller)) return new ConnectingPcPage(c);
  if (auto* transfer = qobject_cast<TransferPageController*>(controller))
    return new TransferPage(transfer);
  return new PlaceholderPage(route.name);
}

}  // namespace zelvo
