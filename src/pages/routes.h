#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace zelvo::routes {

// A page pushed as a PC page route is named "/" + its page class; the first page is "/".
inline const QString kFirst = QStringLiteral("/");
inline const QString kGuide = QStringLiteral("/GuidePage");
inline const QString kHome = QStringLiteral("/HomePage");
inline const QString kQrCode = QStringLiteral("/QRCodePage");
inline const QString kScan = QStringLiteral("/ScanPcPage");
inline const QString kConnecting = QStringLiteral("/ConnectingPcPage");
inline const QString kTransfer = QStringLiteral("/TransferPage");

inline QString of(QStringView pageClass) { return QLatin1Char('/') + pageClass.toString(); }

// Where "back to the home page" stops.
inline bool isHome(const QString& name) { return name == kHome || name == kFirst; }

// The class of the first page: the guide when one argument is exactly "/installation" (the
// host passes it after an installation), the home page otherwise.
inline QString firstPage(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("/installation")) ? QStringLiteral("GuidePage")
                                                             : QStringLiteral("HomePage");
}

}  // namespace zelvo::routes
