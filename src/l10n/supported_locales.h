#pragma once

#include <QString>
#include <span>

#include "platform/locale_code.h"

namespace zelvo::l10n {

// The 41 locales the program speaks, in the order the window offers them: the string catalogue
// has a table for each, and the one used follows the host's language.
std::span<const LocaleCode> supportedLocales();

// The name of a locale's table: the language, then "_" and the script or the country where the
// locale has one ("en", "pt_BR", "zh_Hans", "zh_HK"). The catalogue file is zelvo_<name>.qm.
QString tableName(const LocaleCode& locale);

// Whether one of the supported locales has this language code (37 codes; script and country do
// not count).
bool isSupportedLanguage(const QString& languageCode);

}  // namespace zelvo::l10n
