/*
 * Pins the supported locales and their order by turning each entry into a tag and comparing the
 * result with a fixed list.
 */
#include "l10n/supported_locales.h"

#include <gtest/gtest.h>

#include <QSet>

namespace zelvo {
namespace {

TEST(SupportedLocalesTest, FortyOneInTheirOrderEachOnce) {
  QStringList names;
  for (const LocaleCode& locale : l10n::supportedLocales()) {
    // Empty parts add no hyphen: zh with script Hans gives zh-Hans, with country HK zh-HK, and
    // alone it stays zh.
    QString name = locale.language;
    if (!locale.script.isEmpty()) name += '-' + locale.script;
    if (!locale.country.isEmpty()) name += '-' + locale.country;
    names << name;
  }
  const QStringList expected = QStringLiteral(
                                   "ar bg bn cs da de el en es et fi fr he hr hu id it ja ko lt lv "
                                   "ms nb nl pl pt-BR pt ro ru "
                                   "sk sl sr sv th tr uk vi zh-Hans zh-Hant zh-HK zh")
                                   .split(' ');
  EXPECT_EQ(names, expected);
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
}  // namespace zelvo
