#pragma once

#include "pages/navigator.h"
#include "ui/views/base_page.h"

namespace zelvo {

// The view of a route, chosen by its controller; a route without a known controller gets a
// page with only a way back.
BasePage* makePage(const Navigator::Route& route);

}  // namespace zelvo
