/*
 * Keeps the fixed list of locales that have a string table, and derives table names and language
 * support from it. Nothing here loads a catalogue.
 */
#include "l10n/supported_locales.h"

#include <array>

namespace zelvo::l10n {

namespace {

LocaleCode code(const char* language, const char* script = "", const char* country = "") {
  return LocaleCode{QString::fromLatin1(language), QString::fromLatin1(script),
                    QString::fromLatin1(country)};
}

}  // namespace

std::span<const LocaleCode> supportedLocales() {
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // 41 goes with the list: with fewer entries it would still compile and leave blank locales at
  // the end.
  static const std::array<LocaleCode, 41> locales{
      code("ar"), code("bg"),           code("bn"),         code("cs"),
      code("da"), code("de"),           code("el"),         code("en"),
      code("es"), code("et"),           code("fi"),         code("fr"),
      code("he"), code("hr"),           code("hu"),         code("id"),
      code("it"), code("ja"),           code("ko"),         code("lt"),
      code("lv"), code("ms"),           code("nb"),         code("nl"),
      code("pl"), code("pt", "", "BR"), code("pt"),         code("ro"),
      code("ru"), code("sk"),           code("sl"),         code("sr"),
      code("sv"), code("th"),           code("tr"),         code("uk"),
      code("vi"), code("zh", "Hans"),   code("zh", "Hant"), code("zh", "", "HK"),
      code("zh"),
  };
  return locales;
}

QString tableName(const LocaleCode& locale) {
  QString name = locale.language;
  // zh with script Hans gives "zh_Hans", pt with country BR gives "pt_BR"; a bare "en" stays as it
  // is.
  if (!locale.script.isEmpty()) name += QLatin1Char('_') + locale.script;
  if (!locale.country.isEmpty()) name += QLatin1Char('_') + locale.country;
  return name;
}

bool isSupportedLanguage(const QString& languageCode) {
  // An exact, case-sensitive match: "pt" is found, "PT" and "pt_BR" are not.
  for (const LocaleCode& locale : supportedLocales())
    if (locale.language == languageCode) return true;
  return false;
}

}  // namespace zelvo::l10n
