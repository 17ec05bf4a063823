// The screens of the transfer page.
#include "screens.h"

namespace zelvo::screens {

void shootTransferPages(Shooter&, const QString&) {}

}  // namespace zelvo::screens
