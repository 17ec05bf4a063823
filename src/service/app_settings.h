#pragma once

#include <QString>

namespace zelvo::app_settings {

// Values under the program's key in the host's settings store that the program's own parts
// read (beside the statistics switch, URL and key, which analytics/ names).

// The maker's web address: the QR page's link and the mobile-client page.
inline const QString kWebAddressKey = QStringLiteral("web/address");
inline const QString kDefaultWebAddress = QStringLiteral("https://zelvo.example");

}  // namespace zelvo::app_settings
