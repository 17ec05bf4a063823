// Every text key the program's code asks for is in the catalogue: a typo would show the raw key
// on screen.
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "l10n/app_localizations.h"

namespace zelvo {
namespace {

TEST(CatalogueKeysTest, EveryKeyUsedInTheCodeHasAnEnglishText) {
  // Literals passed to the catalogue's readers, and literals of the catalogue's key families
  // (the key fields of page models and of the host's menus).
  const QRegularExpression use(QStringLiteral(
      R"re((?:qtTrId|l10n::text|l10n::format|LocalizedString::key|LocalizedString::format)\(\s*"([A-Za-z][A-Za-z0-9_]*)")re"));
  const QRegularExpression family(QStringLiteral(
      R"re("((?:scanPC|dialog|connected|setting[A-Z]|host[A-Z]|commonAppName|STRID_)[A-Za-z0-9_]*)")re"));
  // Literals of those shapes that are not texts.
  const QStringList notKeys = {QStringLiteral("hostSettingsChanged")};
  int found = 0;
  for (const char* folder :
       {"src/ui", "src/pages", "src/service", "src/upgrade", "tools/screens"}) {
    QDirIterator files(QStringLiteral(ZELVO_SOURCE_DIR "/") + QLatin1String(folder),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QString source = QString::fromUtf8(file.readAll());
      for (const QRegularExpression* pattern : {&use, &family}) {
        for (auto match = pattern->globalMatch(source); match.hasNext();) {
          const QString key = match.next().captured(1);
          if (notKeys.contains(key)) continue;
          ++found;
          const QByteArray latin = key.toLatin1();
          EXPECT_NE(l10n::Table::english().text(latin.constData()), key)
              << latin.constData() << " in " << path.toStdString();
        }
      }
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace zelvo
