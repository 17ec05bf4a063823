#include "platform/locale_code.h"

#include <array>

namespace zelvo {

namespace {

struct LocaleRow {
  const char* code;
  const char* language;
  const char* script;
  const char* country;
};

constexpr std::array<LocaleRow, 39> kLocales{{
    {"ar", "ar", "", ""},          {"bg", "bg", "", ""},          {"cs", "cs", "", ""},
    {"da", "da", "", ""},          {"de", "de", "", ""},          {"el", "el", "", ""},
    {"en", "en", "", ""},          {"es", "es", "", ""},          {"et", "et", "", ""},
    {"fi", "fi", "", ""},          {"fr", "fr", "", ""},          {"he", "he", "", ""},
    {"pt", "pt", "", ""},          {"hr", "hr", "", ""},          {"hu", "hu", "", ""},
    {"id", "id", "", ""},          {"it", "it", "", ""},          {"ja", "ja", "", ""},
    {"ko", "ko", "", ""},          {"lt", "lt", "", ""},          {"lv", "lv", "", ""},
    {"ms", "ms", "", ""},          {"nb", "nb", "", ""},          {"nl", "nl", "", ""},
    {"pl", "pl", "", ""},          {"pt-br", "pt", "", "BR"},     {"ro", "ro", "", ""},
    {"ru", "ru", "", ""},          {"sk", "sk", "", ""},          {"sl", "sl", "", ""},
    {"sr", "sr", "", ""},          {"sv", "sv", "", ""},          {"th", "th", "", ""},
    {"tr", "tr", "", ""},          {"uk", "uk", "", ""},          {"vi", "vi", "", ""},
    {"zh-hans", "zh", "Hans", ""}, {"zh-hant", "zh", "Hant", ""}, {"zh-hk", "zh", "", "HK"},
}};

}  // namespace

QLocale LocaleCode::toQLocale() const {
  QString name = language;
  if (!script.isEmpty()) name += QLatin1Char('_') + script;
  if (!country.isEmpty()) name += QLatin1Char('_') + country;
  return QLocale(name);
}

std::optional<LocaleCode> LocaleCode::forCode(const QString& code) {
  for (const LocaleRow& row : kLocales) {
    if (code == QLatin1String(row.code)) {
      return LocaleCode{QString::fromLatin1(row.language), QString::fromLatin1(row.script),
                        QString::fromLatin1(row.country)};
    }
  }
  return std::nullopt;
}

}  // namespace zelvo
