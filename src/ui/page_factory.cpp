#include "ui/page_factory.h"

#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "ui/pages/guide/guide_page.h"
#include "ui/pages/home/home_page.h"

namespace zelvo {

BasePage* makePage(const Navigator::Route& route) {
  QObject* controller = route.controller.get();
  if (auto* guide = qobject_cast<GuideController*>(controller)) return new GuidePage(guide);
  if (auto* home = qobject_cast<HomeController*>(controller)) return new HomePage(home);
  return new BasePage;
}

}  // namespace zelvo
