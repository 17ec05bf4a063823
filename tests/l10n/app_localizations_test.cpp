/*
 * Checks the text tables from their source files up to the texts the program shows. Some tests
 * read the .ts sources and the embedded .qm tables directly, to find missing or damaged
 * translations without a fallback hiding them. Others install a catalogue for a locale or for the
 * host's language code and then read texts through the l10n functions. The installed catalogue is
 * shared by the whole process, so the fixtures that install one remove it afterwards, and tests
 * without such a fixture count on English being in force.
 */
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "l10n/supported_locales.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using l10n::LocalizedString;

// One entry of a .ts file. The text stays empty if the entry has no translation element.
struct Message {
  QString id;
  QString text;
};

// The messages of one source catalogue file, in file order.
std::vector<Message> readTs(const QString& table) {
  QFile file(QStringLiteral(ZELVO_TRANSLATIONS_DIR "/zelvo_") + table + QStringLiteral(".ts"));
  // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so do not
  // compile in a function that returns one.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << table.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // A translation element carries no id of its own, so its text goes to the message opened last.
    if (xml.name() == QStringLiteral("message"))
      messages.push_back({xml.attributes().value(QStringLiteral("id")).toString(), {}});
    else if (xml.name() == QStringLiteral("translation") && !messages.empty())
      messages.back().text = xml.readElementText();
  }
  // Besides malformed XML this catches child elements inside a translation, such as plural forms,
  // since readElementText raises an error on them.
  EXPECT_FALSE(xml.hasError()) << table.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// One embedded table on its own, without the layers beneath it.
std::unique_ptr<QTranslator> embedded(const QString& table) {
  // The translator is not installed in the application; tests ask it directly, so a null result
  // means that this very table lacks the key.
  auto translator = std::make_unique<QTranslator>();
  EXPECT_TRUE(translator->load(QStringLiteral(":/i18n/zelvo_") + table + QStringLiteral(".qm")))
      << table.toStdString();
  return translator;
}

// "pt_BR" gives "pt", and a plain "en" gives itself, which is how the tests below tell a regional
// table from a language's own.
QString languageOf(const QString& table) { return table.section(QLatin1Char('_'), 0, 0); }

// Leaves the application without a catalogue, as the process starts.
class CatalogueTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a catalogue left installed halfway cannot change the texts
  // of the next test.
  void TearDown() override { l10n::removeCatalogue(); }
};

TEST_F(CatalogueTest, EveryTableTranslatesEveryKeyWithItsPlaceholdersAndTheProductName) {
  // The English source defines the set of keys. If it were empty the loops below would check
  // nothing and pass, hence the ASSERT.
  const std::vector<Message> english = readTs(QStringLiteral("en"));
  ASSERT_FALSE(english.empty());
  QSet<QString> englishIds;
  for (const Message& m : english) englishIds.insert(m.id);

  const auto en = embedded(QStringLiteral("en"));
  for (const LocaleCode& locale : l10n::supportedLocales()) {
    const QString table = l10n::tableName(locale);
    SCOPED_TRACE(table.toStdString());
    // The table's own texts over its language's (regional tables hold only what differs); no
    // English beneath, so a missing text shows here.
    const auto language = embedded(languageOf(table));
    // Null for a language's own table, which is already loaded as the lower layer.
    const auto regional = table == languageOf(table) ? nullptr : embedded(table);
    for (const Message& key : english) {
      SCOPED_TRACE(key.id.toStdString());
      const QByteArray id = key.id.toLatin1();
      QString text = regional ? regional->translate(nullptr, id.constData()) : QString();
      // isNull means the regional table lacks the key, so the language's text is used. A text that
      // is present but empty is not replaced and is reported below.
      if (text.isNull()) text = language->translate(nullptr, id.constData());
      if (text.isEmpty()) {
        ADD_FAILURE() << "no text";
        continue;
      }
      // Compares the embedded English table with its source file, so a compiled table that no
      // longer matches the source fails.
      EXPECT_EQ(en->translate(nullptr, id.constData()), key.text);
      // Arguments are filled in by position, so a translation with fewer placeholders would lose
      // one and a translation with more would show a raw "%s".
      EXPECT_EQ(text.count(QStringLiteral("%s")), key.text.count(QStringLiteral("%s")));
      if (key.text.contains(QStringLiteral("zelvo"), Qt::CaseInsensitive)) {
        EXPECT_TRUE(text.contains(QStringLiteral("zelvo"), Qt::CaseInsensitive))
            << text.toStdString();
      }
      // A sentence left in English means the table was never translated.
      if (table != QStringLiteral("en") && key.id == QStringLiteral("connectedDragFiles")) {
        // One long sentence serves as the sample, because short texts may rightly be the same in
        // two languages.
        EXPECT_NE(text, key.text);
      }
    }
    // A text under a key the program does not know would never be shown.
    for (const Message& m : readTs(table))
      EXPECT_TRUE(englishIds.contains(m.id)) << m.id.toStdString();
  }
}

TEST_F(CatalogueTest, EnglishTextsAreKeptByteForByte) {
  // Spaces and punctuation count as much as the words: "Solution: " ends in a space. The texts are
  // read as UTF-8 because some hold characters outside ASCII.
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"scanPCSoftAP_Not_Sup_Sol", "Solution: "},
      {"scanPCClick_To_Open_NCPA", "Click here to open 'Network Connection"},
      {"scanPCSoftAP_Not_Sup_Rea2", "Reason 2: This PC have no 'wireless network card"},
      {"scanPCTips_Hotspot_waiting", "Waiting to be connected \u2026"},
      {"scanPCTipsPackage", "Files packaged, connect to transfer ..."},
      {"scanPCTips_Initializing", "Initializing ..."},
      {"scanPCInput_hotspot", "Enter hotspot password :"},
      {"scanPCTips_ConnPC4",
       "Requirement : Both PCs are either in the same LAN ( including WiFi ) or hotspot created "
       "by another PC."},
      {"scanPCTips_Scan2", "1. Tap [ Scan QR Code ] in [ Connect to PC ] on mobile"},
      {"scanPCGuide_Content2", "Remote View \u00b7 PPT Control \u00b7 Backup \u00b7 Play To"},
      {"dialogAppUpgradePrompt",
       "A new version of %s is available, Upgrade now? (Installation will be proceed at next run "
       "if click cancel)"},
      {"dialogPeerRequestMessage", "Would you accept %s's connection request?"},
      {"hostSettingsBrowse", "Browse\u2026"},
      {"hostAlreadyRunning", "%s is already running."},
  };
  l10n::installCatalogue(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QString expected = QString::fromUtf8(c.text);
    EXPECT_EQ(l10n::text(c.key), expected);                       // through qtTrId
    EXPECT_EQ(LocalizedString::key(c.key).toString(), expected);  // the English table alone
  }
}

TEST(FillTest, EachPlaceholderTakesTheNextArgument) {
  // No catalogue is installed here, so the pattern comes from the English table.
  EXPECT_EQ(l10n::format("dialogExitPromptPC", {QStringLiteral("My Phone")}),
            QStringLiteral("Disconnect from My Phone?"));
  EXPECT_EQ(LocalizedString::format("dialogHistorySendTitle",
                                    {QStringLiteral("Ann"), QStringLiteral("12:30")})
                .toString(),
            QStringLiteral("Send to Ann, Time: 12:30"));

  // Both "%s" and "%@" are placeholders and draw on the same list in order. A placeholder without
  // an argument stays as it is, and a surplus argument is dropped.
  const struct {
    const char* text;
    QStringList args;
    const char* filled;
  } cases[] = {
      {"Disconnect from %@?", {"My Phone"}, "Disconnect from My Phone?"},
      {"%@ to %s", {"a", "b"}, "a to b"},
      // An argument is not read again: a peer named "%s" stays "%s".
      {"Would you accept %s's connection request?",
       {"%s"},
       "Would you accept %s's connection request?"},
      {"%s, %s", {"%s", "x"}, "%s, x"},
      {"%s and %s", {"only"}, "only and %s"},
      {"no placeholder", {"unused"}, "no placeholder"},
      {"%s", {}, "%s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // For "%s, %s" with "%s" and "x", filling goes on behind the inserted argument and gives "%s,
    // x". Searching from the start again would replace the inserted "%s" and give "x, %s".
    EXPECT_EQ(l10n::fill(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.filled));
  }
}

TEST(LookupTest, ChoosesTheTableOfALocale) {
  // Language, script and territory as bare codes, with empty parts left empty. A script that has a
  // table wins over the territory, then a territory that has one, then the language alone: "fr"
  // with "CA" ends at "fr". The older codes "iw", "in" and "no" lead to "he", "id" and "nb".
  const struct {
    LocaleCode locale;
    std::optional<QString> table;
  } codes[] = {
      {{"zh", "Hans", ""}, "zh_Hans"}, {{"zh", "Hant", ""}, "zh_Hant"},
      {{"zh", "", "HK"}, "zh_HK"},     {{"zh", "Hant", "HK"}, "zh_Hant"},  // the script first
      {{"zh", "", ""}, "zh"},          {{"pt", "", "BR"}, "pt_BR"},
      {{"pt", "", ""}, "pt"},          {{"pt", "", "PT"}, "pt"},
      {{"iw", "", ""}, "he"},          {{"he", "", ""}, "he"},
      {{"in", "", ""}, "id"},          {{"no", "", ""}, "nb"},
      {{"fr", "", "CA"}, "fr"},        {{"bn", "", ""}, "bn"},
      {{"xx", "", ""}, std::nullopt},  {{"", "", ""}, std::nullopt},
  };
  for (const auto& c : codes) {
    SCOPED_TRACE(l10n::tableName(c.locale).toStdString());
    // An unknown language gives no value here; the fallback to English belongs to
    // installCatalogue.
    EXPECT_EQ(l10n::lookupAppLocalizations(c.locale), c.table);
  }
  // Every supported locale selects its own table.
  for (const LocaleCode& locale : l10n::supportedLocales())
    EXPECT_EQ(l10n::lookupAppLocalizations(locale), l10n::tableName(locale));

  // Full locales, as the system gives them: always with a script and a territory.
  const struct {
    const char* name;
    std::optional<QString> table;
  } locales[] = {
      {"zh_CN", "zh_Hans"},
      {"zh", "zh_Hans"},
      {"zh_TW", "zh_Hant"},
      {"zh_HK", "zh_HK"},
      {"zh_Hans_HK", "zh_Hans"},
      {"pt_BR", "pt_BR"},
      {"pt_PT", "pt"},
      {"iw", "he"},
      {"in", "id"},
      {"no", "nb"},
      {"fr_CA", "fr"},
      {"sr_Latn_RS", "sr"},
      {"de_AT", "de"},
      {"C", std::nullopt},
      {"fil", std::nullopt},
  };
  for (const auto& c : locales) {
    SCOPED_TRACE(c.name);
    const QLocale locale(QString::fromLatin1(c.name));
    EXPECT_EQ(l10n::lookupAppLocalizations(locale), c.table);
    // isSupported has to agree with the lookup for each locale, including those without a table.
    EXPECT_EQ(l10n::isSupported(locale), c.table.has_value());
  }
}

TEST_F(CatalogueTest, TextsFollowTheInstalledTableAndFallThroughItsLayers) {
  // No catalogue: English, for handles too.
  const LocalizedString files = LocalizedString::key("connectedFiles");
  EXPECT_EQ(l10n::currentCatalogue(), QString());
  EXPECT_EQ(l10n::text("dialogOK"), QStringLiteral("OK"));
  // The handle holds the key, not a text: this same object is read again after each change of
  // catalogue below.
  EXPECT_EQ(files.text(), QStringLiteral("Files"));

  // Brazilian texts where they differ; the rest from European Portuguese.
  EXPECT_EQ(l10n::installCatalogue(QLocale(QLocale::Portuguese, QLocale::Brazil)),
            QStringLiteral("pt_BR"));
  const auto brazil = embedded(QStringLiteral("pt_BR"));
  // A precondition for the next check: were the key in the Brazilian table, the comparison would
  // not exercise the layer beneath.
  ASSERT_TRUE(brazil->translate(nullptr, "scanPCGuide_Title3").isNull());  // same as pt
  EXPECT_EQ(l10n::text("scanPCGuide_Title3"),
            embedded(QStringLiteral("pt"))->translate(nullptr, "scanPCGuide_Title3"));
  EXPECT_EQ(files.text(), QStringLiteral("Arquivos"));  // European: "Ficheiros"
  // toString keeps to the English table whatever is installed, while text follows the catalogue.
  EXPECT_EQ(files.toString(), QStringLiteral("Files"));
  EXPECT_EQ(l10n::format("dialogExitPromptPC", {QStringLiteral("Ana")}),
            QStringLiteral("Desconectar de Ana?"));

  // zh_Hans holds nothing of its own: the Simplified Chinese texts.
  EXPECT_EQ(l10n::installCatalogue(LocaleCode{"zh", "Hans", ""}), QStringLiteral("zh_Hans"));
  // The selected table's name is still "zh_Hans", though the text comes from the layer below it.
  EXPECT_EQ(files.text(), embedded(QStringLiteral("zh"))->translate(nullptr, "connectedFiles"));

  // A language without a table gets English.
  EXPECT_EQ(l10n::installCatalogue(QLocale(QLocale::Swahili)), QStringLiteral("en"));
  EXPECT_EQ(files.text(), QStringLiteral("Files"));

  l10n::removeCatalogue();
  EXPECT_EQ(files.text(), QStringLiteral("Files"));
  EXPECT_EQ(l10n::text("connectedFiles"), QStringLiteral("Files"));
}

TEST_F(CatalogueTest, QtsOwnTextsAndTheLanguageChangeEventFollowTheCatalogue) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
  // Counts the language changes that reach any object of the application's thread. It returns
  // false so that each event still goes on to its receiver.
  struct Counter : QObject {
    int changes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::LanguageChange) ++changes;
      return false;
    }
  } counter;
  QCoreApplication::instance()->installEventFilter(&counter);

  l10n::installCatalogue(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Abbrechen"));
  // Delivers events that are still queued before the count is read.
  QCoreApplication::processEvents();
  // The exact number is left open, since one catalogue may install several translators and each of
  // them sends its own event.
  EXPECT_GT(counter.changes, 0);

  // The next catalogue takes the earlier one's translators off, Qt's included.
  counter.changes = 0;
  l10n::installCatalogue(QLocale(QLocale::English));
  EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancel"));
  QCoreApplication::processEvents();
  EXPECT_GT(counter.changes, 0);
  QCoreApplication::instance()->removeEventFilter(&counter);
}

class FollowHostLanguageTest : public test::FakeHostTest {
 protected:
  // Done in the destructor so that no TearDown of the base class is overridden. It runs before the
  // base's members are destroyed, so the fake host still exists at this point.
  ~FollowHostLanguageTest() override { l10n::removeCatalogue(); }
  // An empty optional stands for a host that gives no answer.
  void hostSays(std::optional<QString> code) { host.fake.language.answer(std::move(code)); }
};

TEST_F(FollowHostLanguageTest, InstallsTheHostsLanguageAndKeepsTheTableOtherwise) {
  // At start, a host without an answer leaves the choice to the system.
  hostSays(std::nullopt);
  test::runAwait(l10n::followHostLanguage());
  // The expected table is worked out from the system's locale, so the test does not depend on the
  // language of the machine it runs on.
  EXPECT_EQ(l10n::currentCatalogue(),
            l10n::lookupAppLocalizations(QLocale::system()).value_or(QStringLiteral("en")));

  // The steps build on each other: an answer that is not accepted must leave the table of the step
  // before, so their order matters. Codes are matched exactly, as "PT-BR" leaves "pt" in place and
  // "pt-br" then installs "pt_BR". A missing answer now keeps the table too, unlike at the start,
  // when none was installed.
  const struct {
    std::optional<QString> answer;
    const char* catalogue;  // installed afterwards
  } steps[] = {
      {QStringLiteral("zh-hant"), "zh_Hant"},
      {QStringLiteral("bn"), "zh_Hant"},  // not a host code: unchanged
      {QStringLiteral("zh-hk"), "zh_HK"},
      {QStringLiteral("pt"), "pt"},  // Portugal's table, though Qt reads a bare "pt" as Brazil's
      {QStringLiteral("PT-BR"), "pt"},
      {QStringLiteral("pt-br"), "pt_BR"},
      {std::nullopt, "pt_BR"},
      {QStringLiteral("he"), "he"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.answer.value_or(QStringLiteral("(none)")).toStdString());
    hostSays(step.answer);
    test::runAwait(l10n::followHostLanguage());
    EXPECT_EQ(l10n::currentCatalogue(), QString::fromLatin1(step.catalogue));
  }
  // Reads a text as well, so that not just the catalogue's name but its contents are shown to have
  // changed.
  EXPECT_EQ(l10n::text("connectedFiles"), QStringLiteral("קבצים"));
  EXPECT_EQ(l10n::layoutDirection(l10n::currentCatalogue()), Qt::RightToLeft);

  // A failing host changes nothing and throws nothing.
  host.fake.language.fail();
  // runCatching would report an exception as a failure, so this shows that followHostLanguage
  // handles the host's error itself.
  EXPECT_FALSE(test::runCatching(l10n::followHostLanguage()).failed());
  EXPECT_EQ(l10n::currentCatalogue(), QStringLiteral("he"));
}

}  // namespace
}  // namespace zelvo
