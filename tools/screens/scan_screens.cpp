// The screens of the scan page.
#include "screens.h"

namespace zelvo::screens {

void shootScanPages(Shooter&, const QString&) {}

}  // namespace zelvo::screens
