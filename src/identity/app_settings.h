#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace zelvo::app_settings {

// Values under the program's key in the host's settings store that the program's own parts
// read (beside the statistics switch, URL and key, which analytics/ names).

// The maker's web address: the QR page's link and the mobile-client page.
inline const QString kWebAddressKey = QStringLiteral("web/address");
inline const QString kDefaultWebAddress = QStringLiteral("https://zelvo.example");

// What the web address, the statistics URL and the update feed URL must be: an absolute http or
// https URL with a host.
inline bool isHttpUrl(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

// The maker's web address: the setting when it is an http or https URL, else the default.
QCoro::Task<QString> webAddress();

// This desktop's network settings (the host's "cplopen NCPA.cpl"), not awaited; a failure is
// logged.
void openNetworkSettings();

}  // namespace zelvo::app_settings
