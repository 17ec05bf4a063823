#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/locale_code.h"

// The string catalogue: every text the user reads, by key, in the 41 tables of
// translations/zelvo_<table>.ts (compiled into the core under ":/i18n"). A text id is the key
// itself, so qtTrId("scanPCBack") reads the installed catalogue. Event thread only.
namespace zelvo::l10n {

// ---- choosing a table

// The table for a locale named by its parts, as the host's language codes give them:
// zh with script Hans or Hant → "zh_Hans" / "zh_Hant"; pt with country BR → "pt_BR"; zh with
// country HK → "zh_HK"; otherwise the language's own table. Deprecated codes count as their
// current ones ("iw" is he, "in" is id). Nothing for a language without a table.
std::optional<QString> lookupAppLocalizations(const LocaleCode& locale);
// The same for a full locale such as the system's. A QLocale always carries a script and a
// territory, so Chinese of Hong Kong in its usual script is "zh_HK", any other Chinese goes by
// its script, and Portuguese is "pt_BR" only in Brazil.
std::optional<QString> lookupAppLocalizations(const QLocale& locale);
// True when the locale's language has a table (script and territory do not count).
bool isSupported(const QLocale& locale);

// Right to left for the Arabic and Hebrew tables.
Qt::LayoutDirection layoutDirection(const QString& tableName);

// ---- the installed catalogue

// Installs the locale's table on the application over the English one (a text the table lacks
// falls through to its language's table, then to English), with Qt's own translations of the
// language where they are installed, and removes what an earlier call installed. A locale
// without a table gets English. Returns the table's name. The application then receives
// QEvent::LanguageChange, on which windows retranslate.
QString installCatalogue(const QLocale& locale);
QString installCatalogue(const LocaleCode& locale);
// Takes the installed catalogue off the application.
void removeCatalogue();
// The installed table's name; empty when none is installed.
QString currentCatalogue();

// Asks the host's language and installs its table when there is one. Otherwise the catalogue
// stays as it is; when none is installed yet, the system's locale chooses (English when it has
// no table). Failures are logged, never thrown.
QCoro::Task<void> followHostLanguage();

// ---- texts

// One table to read texts from.
class Table {
 public:
  // The installed catalogue; the English table while none is installed.
  static const Table& current();
  // The English table alone (loaded on first use).
  static const Table& english();

  // The key's text; the key itself when no table has it (as qtTrId does), so a missing text
  // shows.
  QString text(const char* key) const;

 private:
  struct Source;
  explicit Table(const Source* source) : source_(source) {}
  const Source* source_;  // null: the application's installed translators
};

// The key's text in the current table.
QString text(const char* key);
// Each "%s" takes the next argument, in order ("%@" counts as "%s"); arguments are not read
// again, so an argument holding "%s" stays as it is. A "%s" without an argument stays.
QString fill(QString text, const QStringList& args);
// fill(text(key), args).
QString format(const char* key, const QStringList& args);

// A text not yet read: a function from a table to the text, evaluated only when a view or a
// service needs the text, so it follows the catalogue installed at that moment.
class LocalizedString {
 public:
  using Function = std::function<QString(const Table&)>;

  explicit LocalizedString(Function function) : function_(std::move(function)) {}

  static LocalizedString key(const char* key);
  static LocalizedString format(const char* key, QStringList args);

  // From the current table (English while no catalogue is installed).
  QString text() const { return function_(Table::current()); }
  // Always from the English table.
  QString toString() const { return function_(Table::english()); }

 private:
  Function function_;
};

}  // namespace zelvo::l10n
