#pragma once

#include <span>

#include "plugins/business_plugin.h"

namespace zelvo::l10n {

// The 41 locales the program speaks, in the order the window offers them: the string catalogue
// has a table for each, and the one used follows the host's language.
std::span<const LocaleCode> supportedLocales();

}  // namespace zelvo::l10n
