/*
 * Maps a page name to a route with a newly made controller, held by a shared pointer so that it
 * can live as long as its route.
 */
#include "pages/page_routes.h"

#include "pages/connecting/connecting_controller.h"
#include "pages/qr_code/qr_code_page_controller.h"
#include "pages/routes.h"
#include "pages/scan/scan_controller.h"

namespace zelvo {

Navigator::Route makePageRoute(Navigator* navigator, const QString& name, const QString& argument) {
  if (name == routes::kQrCode)
    return Navigator::Route{name, std::make_shared<QrCodePageController>(navigator)};
  // With the default empty argument the scan page opens in mobile mode.
  if (name == routes::kScan)
    return Navigator::Route{
        name, std::make_shared<ScanController>(navigator, scanTypeFromArgument(argument))};
  // Other names are not refused: they get a route with a null controller.
  return Navigator::Route{name, nullptr};
}

Navigator::Route makeConnectingRoute(Navigator* navigator, ConnectionInfo info) {
  return Navigator::Route{routes::kConnecting, std::make_shared<ConnectingController>(
                                                   navigator, std::move(info),
                                                   ConnectingController::Environment::standard())};
}

}  // namespace zelvo
