#include "l10n/app_localizations.h"

#include "platform/host.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <exception>
#include <memory>
#include <vector>

#include "l10n/supported_locales.h"

namespace zelvo::l10n {

namespace {

Q_LOGGING_CATEGORY(lcL10n, "zelvo.l10n")

const QString kResourceFolder = QStringLiteral(":/i18n/");
const QString kEnglish = QStringLiteral("en");

// Deprecated ISO 639 codes read as their current ones ("iw" → "he", "no" → "nb").
QString currentLanguageCode(const QString& code) {
  const QLocale::Language language = QLocale::codeToLanguage(code);
  // A code Qt does not know comes back unchanged, and isSupportedLanguage() later decides on it.
  return language == QLocale::AnyLanguage ? code : QLocale::languageToCode(language);
}

// The language part of a table's name: the table a regional one is laid over.
QString languageOf(const QString& tableName) { return tableName.section(QLatin1Char('_'), 0, 0); }

// The locale whose Qt translations (qtbase_*.qm) go with a table. Qt reads a bare "pt" as
// Brazil's and ships Traditional Chinese as zh_TW.
QLocale qtLocaleOf(const QString& tableName) {
  if (tableName == QStringLiteral("pt")) return QLocale(QLocale::Portuguese, QLocale::Portugal);
  if (tableName == QStringLiteral("zh_HK")) return QLocale(QLocale::Chinese, QLocale::Taiwan);
  return QLocale(tableName);
}

std::unique_ptr<QTranslator> loadTable(const QString& name) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(kResourceFolder + QStringLiteral("zelvo_") + name +
                        QStringLiteral(".qm"))) {
    qCWarning(lcL10n) << "no catalogue table" << name;
    // Null makes installTable() skip this layer and keep the others.
    return nullptr;
  }
  return translator;
}

// An empty name means that no catalogue is installed. The application holds only plain pointers to
// the translators, so this object must own them for as long as they are installed.
struct Installed {
  QString name;
  std::vector<std::unique_ptr<QTranslator>> translators;  // bottom first
};

Installed& installed() {
  static Installed state;
  return state;
}

QString installTable(const QString& name) {
  removeCatalogue();
  Installed& state = installed();
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(qtLocaleOf(name), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    state.translators.push_back(std::move(qt));
  // From general to specific: "pt_BR" gives en, pt, pt_BR, and "en" gives en alone. Qt asks the
  // translator installed last first, so a text missing from pt_BR is looked for in pt and then in
  // English.
  QStringList layers{kEnglish};
  if (languageOf(name) != kEnglish) layers << languageOf(name);
  if (name != languageOf(name)) layers << name;
  for (const QString& layer : layers)
    if (auto table = loadTable(layer)) state.translators.push_back(std::move(table));
  for (const auto& translator : state.translators)
    QCoreApplication::installTranslator(translator.get());
  // Remembers the name asked for even when its own table did not load; the layers below then
  // supply the texts.
  state.name = name;
  qCInfo(lcL10n) << "catalogue" << name;
  return name;
}

}  // namespace

std::optional<QString> lookupAppLocalizations(const LocaleCode& locale) {
  const QString language = currentLanguageCode(locale.language);
  if (language == QStringLiteral("zh")) {
    // A script given with the code wins over the country: zh with Hant and HK is zh_Hant, and
    // zh_HK needs a code without either script.
    if (locale.script == QStringLiteral("Hans")) return QStringLiteral("zh_Hans");
    if (locale.script == QStringLiteral("Hant")) return QStringLiteral("zh_Hant");
    if (locale.country == QStringLiteral("HK")) return QStringLiteral("zh_HK");
  }
  if (language == QStringLiteral("pt") && locale.country == QStringLiteral("BR"))
    return QStringLiteral("pt_BR");
  if (isSupportedLanguage(language)) return language;
  return std::nullopt;
}

// A QLocale for Hong Kong carries the Traditional script itself, so the territory is looked at
// inside that case. The same zh, Hant and HK is therefore zh_HK here but zh_Hant in the overload
// above.
std::optional<QString> lookupAppLocalizations(const QLocale& locale) {
  const QString language = QLocale::languageToCode(locale.language());
  if (language == QStringLiteral("zh")) {
    switch (locale.script()) {
      case QLocale::SimplifiedHanScript:
        return QStringLiteral("zh_Hans");
      case QLocale::TraditionalHanScript:
        return locale.territory() == QLocale::HongKong ? QStringLiteral("zh_HK")
                                                       : QStringLiteral("zh_Hant");
      default:
        return language;
    }
  }
  if (language == QStringLiteral("pt") && locale.territory() == QLocale::Brazil)
    return QStringLiteral("pt_BR");
  if (isSupportedLanguage(language)) return language;
  // No table at all; installCatalogue() then takes English, while followHostLanguage() keeps what
  // is installed.
  return std::nullopt;
}

bool isSupported(const QLocale& locale) {
  return isSupportedLanguage(QLocale::languageToCode(locale.language()));
}

Qt::LayoutDirection layoutDirection(const QString& tableName) {
  const QString language = languageOf(tableName);
  return language == QStringLiteral("ar") || language == QStringLiteral("he") ? Qt::RightToLeft
                                                                              : Qt::LeftToRight;
}

QString installCatalogue(const QLocale& locale) {
  return installTable(lookupAppLocalizations(locale).value_or(kEnglish));
}

QString installCatalogue(const LocaleCode& locale) {
  return installTable(lookupAppLocalizations(locale).value_or(kEnglish));
}

// With nothing installed this does nothing, so installTable() can call it without asking first.
void removeCatalogue() {
  Installed& state = installed();
  for (const auto& translator : state.translators)
    QCoreApplication::removeTranslator(translator.get());
  state.translators.clear();
  state.name.clear();
}

QString currentCatalogue() { return installed().name; }

QCoro::Task<void> followHostLanguage() {
  try {
    const std::optional<LocaleCode> locale = co_await host().profile().currentLocale();
    if (locale && lookupAppLocalizations(*locale)) {
      installCatalogue(*locale);
      co_return;
    }
  } catch (const std::exception& error) {
    qCWarning(lcL10n) << "the host's language is unknown:" << error.what();
  }
  if (currentCatalogue().isEmpty()) installCatalogue(QLocale::system());
}

// ---- texts

struct Table::Source {
  QTranslator translator;
};

const Table& Table::current() {
  // A null source stands for whatever is installed in the application, so this one object stays
  // right when the catalogue changes.
  static const Table installedTable(nullptr);
  return currentCatalogue().isEmpty() ? english() : installedTable;
}

const Table& Table::english() {
  // The table keeps a pointer to this source, so both are static. The translator is loaded but
  // never installed in the application.
  static Source source;
  static const Table table = [] {
    if (!source.translator.load(kResourceFolder + QStringLiteral("zelvo_en.qm")))
      qCWarning(lcL10n) << "no English catalogue table";
    return Table(&source);
  }();
  return table;
}

QString Table::text(const char* key) const {
  if (!source_) return qtTrId(key);
  const QString text = source_->translator.translate(nullptr, key);
  // An unknown id gives the id itself, as qtTrId() does in the other branch.
  return text.isNull() ? QString::fromLatin1(key) : text;
}

QString text(const char* key) { return Table::current().text(key); }

// Puts the arguments in order into "%s" and "%@" places: "%s/%@" with "a" and "b" gives "a/b".
// With "a" alone it gives "a/%s", and surplus arguments are dropped. The search runs over the
// pattern and not the result, so a "%s" inside an argument is never filled.
QString fill(QString text, const QStringList& args) {
  text.replace(QStringLiteral("%@"), QStringLiteral("%s"));
  QString filled;
  qsizetype from = 0;
  for (const QString& arg : args) {
    const qsizetype at = text.indexOf(QStringLiteral("%s"), from);
    if (at < 0) break;
    filled += QStringView(text).sliced(from, at - from) + arg;
    from = at + 2;
  }
  return filled + QStringView(text).sliced(from);
}

QString format(const char* key, const QStringList& args) { return fill(text(key), args); }

LocalizedString LocalizedString::key(const char* key) {
  // Copies the key, so the caller's pointer need not outlive this call.
  return LocalizedString(
      [key = QByteArray(key)](const Table& table) { return table.text(key.constData()); });
}

LocalizedString LocalizedString::format(const char* key, QStringList args) {
  // Filling waits until a table is given, so the same arguments can go into the pattern of any
  // language.
  return LocalizedString([key = QByteArray(key), args = std::move(args)](const Table& table) {
    return fill(table.text(key.constData()), args);
  });
}

}  // namespace zelvo::l10n
