/*
 * Gathers the facts from the build's version, Qt's system information, the chassis file and the
 * locale. detect() does the reading and hands the raw values to static functions that depend only
 * on their arguments, so their rules can be tried without the machine. An unusable source gives
 * "desktop" or an empty text, not an error.
 */
#include "host/system_facts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

namespace zelvo {

SystemFacts SystemFacts::detect(const QLocale& locale, const QString& dmiChassisFile) {
  SystemFacts facts;
  facts.appVersion = QStringLiteral(ZELVO_VERSION);
  facts.osVersion = osVersionFrom(QSysInfo::productVersion(), QSysInfo::kernelVersion());
  QString chassis;
  QFile file(dmiChassisFile);
  // A file that cannot be opened leaves the text empty, which counts as a desktop.
  if (file.open(QIODevice::ReadOnly)) chassis = QString::fromLatin1(file.read(64));
  facts.deviceCategory = categoryFromChassis(chassis);
  facts.nation = nationFor(locale);
  return facts;
}

QString SystemFacts::osVersionFrom(const QString& productVersion, const QString& kernelVersion) {
  static const QRegularExpression dotted(QStringLiteral("^\\d+(\\.\\d+)*$"));
  static const QRegularExpression prefix(QStringLiteral("^\\d+(\\.\\d+)*"));
  // "22.04" is returned as it is; "rolling" with kernel "6.5.0-21-generic" gives "6.5.0".
  if (dotted.match(productVersion).hasMatch()) return productVersion;
  const QRegularExpressionMatch m = prefix.match(kernelVersion);
  return m.hasMatch() ? m.captured(0) : QString();
}

QString SystemFacts::categoryFromChassis(const QString& chassisType) {
  bool ok = false;
  const int type = chassisType.trimmed().toInt(&ok);
  // Portable, Laptop, Notebook, Sub Notebook, Convertible, Detachable.
  if (ok && (type == 8 || type == 9 || type == 10 || type == 14 || type == 31 || type == 32))
    return QStringLiteral("laptop");
  return QStringLiteral("desktop");
}

QString SystemFacts::nationFor(const QLocale& locale) {
  const QLocale::Territory territory = locale.territory();
  if (territory == QLocale::AnyTerritory || territory == QLocale::World) return {};
  const QString code = QLocale::territoryToCode(territory);
  static const QRegularExpression twoLetters(QStringLiteral("^[A-Za-z]{2}$"));
  // Some territories have a numeric code, such as 419 for Latin America; those give an empty text.
  return twoLetters.match(code).hasMatch() ? code.toUpper() : QString();
}

}  // namespace zelvo
