#include "pages/page_routes.h"

#include "pages/qr_code/qr_code_page_controller.h"
#include "pages/routes.h"

namespace zelvo {

Navigator::Route makePageRoute(Navigator* navigator, const QString& name, const QString&) {
  if (name == routes::kQrCode)
    return Navigator::Route{name, std::make_shared<QrCodePageController>(navigator)};
  return Navigator::Route{name, nullptr};
}

Navigator::Route makeConnectingRoute(Navigator*, ConnectionInfo) {
  return Navigator::Route{routes::kConnecting, nullptr};
}

}  // namespace zelvo
