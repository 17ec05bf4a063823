// The screens of the connecting page.
#include "screens.h"

namespace zelvo::screens {

void shootConnectingPages(Shooter&, const QString&) {}

}  // namespace zelvo::screens
