#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace zelvo {

// A UI locale named by the host's language code: a language, and a script or a country where
// the code has one.
struct LocaleCode {
  QString language;
  QString script;   // "Hans" / "Hant", or empty
  QString country;  // "BR" / "HK", or empty

  QLocale toQLocale() const;
  friend bool operator==(const LocaleCode&, const LocaleCode&) = default;

  // The table: exact, case-sensitive match of one of the 39 codes.
  static std::optional<LocaleCode> forCode(const QString& code);
};

}  // namespace zelvo
