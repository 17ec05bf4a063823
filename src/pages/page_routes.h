#pragma once

#include <QString>

#include "pages/connecting/connection_info.h"
#include "pages/navigator.h"

namespace zelvo {

// The route of a page that another page opens: its name and a new controller for it. Pages
// without a controller yet get a route without one. `argument` is the page's mode ("pc" or
// "mobile" for the scan page).
Navigator::Route makePageRoute(Navigator* navigator, const QString& name,
                               const QString& argument = {});

// The connecting page's route for a peer picked on the scan page.
Navigator::Route makeConnectingRoute(Navigator* navigator, ConnectionInfo info);

}  // namespace zelvo
