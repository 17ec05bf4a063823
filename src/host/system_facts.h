#pragma once

#include <QLocale>
#include <QString>

namespace zelvo {

// Facts about this machine and build that the shell channel reports.
struct SystemFacts {
  QString appVersion;
  // Dotted numbers.
  QString osVersion;
  // "desktop" or "laptop".
  QString deviceCategory;
  // ISO 3166 two letters, upper case; empty when the locale names no country.
  QString nation;

  // The running system's facts.
  static SystemFacts detect(
      const QLocale& locale = QLocale::system(),
      const QString& dmiChassisFile = QStringLiteral("/sys/class/dmi/id/chassis_type"));

  // The product version when it is dotted numbers, else the numeric start of the kernel's.
  static QString osVersionFrom(const QString& productVersion, const QString& kernelVersion);
  // From the SMBIOS chassis type number: portable kinds are laptops, anything else a desktop.
  static QString categoryFromChassis(const QString& chassisType);
  static QString nationFor(const QLocale& locale);
};

}  // namespace zelvo
