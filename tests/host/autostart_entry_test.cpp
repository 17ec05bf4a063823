// The autostart entry: where it goes, how its command is quoted, written and removed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/autostart_entry.h"

namespace zelvo {
namespace {

// Sets an environment variable for the test's life, then puts the old value back.
class ScopedEnv {
 public:
  // The old value is read in the initialisers, before the body changes the variable. An unset
  // variable and an empty one both read as an empty array, so had_ records which it was.
  ScopedEnv(const char* name, const std::optional<QByteArray>& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  // An unset variable is removed again and not left behind as an empty one.
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  QByteArray old_;
  bool had_;
};

// One setting of XDG_CONFIG_HOME and the entry path it must give, the latter always relative to
// the temporary folder. The flag is needed because unset and empty are separate cases.
struct PathCase {
  const char* what;
  bool xdgSet;
  const char* xdg;  // relative to the temporary folder when it does not start with "/"
  const char* expected;
};

TEST(AutostartEntryTest, EntryGoesUnderTheConfigHomeTheSpecificationNames) {
  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("home"));
  // HOME is redirected as well, since the fallback cases build their path from it and would
  // otherwise give the real home folder.
  const ScopedEnv homeEnv("HOME", home.toUtf8());
  const QString config = dir.filePath(QStringLiteral("cfg"));
  const PathCase cases[] = {
      {"absolute XDG_CONFIG_HOME", true, "cfg", "cfg/autostart/zelvo.desktop"},
      {"unset", false, "", "home/.config/autostart/zelvo.desktop"},
      {"empty", true, "", "home/.config/autostart/zelvo.desktop"},
      {"relative, which XDG directories ignore", true, "relative/cfg",
       "home/.config/autostart/zelvo.desktop"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<QByteArray> xdg;
    if (c.xdgSet) {
      const QString value = QString::fromUtf8(c.xdg);
      // The temporary folder's name is known only at run time, so "cfg" is swapped here for its
      // absolute path. "relative/cfg" goes through unchanged, as that case needs a relative value.
      xdg = (value == QLatin1String("cfg") ? config : value).toUtf8();
    }
    // Lives for one turn of the loop, so each case starts from the original environment.
    const ScopedEnv env("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(autostart::entryPath(), dir.filePath(QString::fromUtf8(c.expected)));
  }
}

TEST(AutostartEntryTest, ExecQuotesEachArgumentAsTheDesktopEntrySpecificationSays) {
  struct Case {
    const char* what;
    QStringList command;
    std::optional<QString> exec;
  };
  // Two layers of escaping apply. An argument with special characters is put in double quotes with
  // a backslash before each quote, backslash, dollar sign or backtick, and then each backslash is
  // doubled. One backslash in a path therefore ends up as four, and a double quote as two
  // backslashes and the quote. A percent sign is doubled without any quoting, and arguments that
  // need nothing stay bare.
  const Case cases[] = {
      {"plain", {"/usr/bin/zelvo", "--hidden"}, QStringLiteral("/usr/bin/zelvo --hidden")},
      {"a space",
       {"/opt/my apps/zelvo", "--hidden"},
       QStringLiteral("\"/opt/my apps/zelvo\" --hidden")},
      {"shell characters",
       {"/tmp/$(rm -rf ~)`x`/zelvo"},
       // Quoted, with $ and ` escaped, each backslash then doubled by the string escape.
       QStringLiteral("\"/tmp/\\\\$(rm -rf ~)\\\\`x\\\\`/zelvo\"")},
      {"a double quote", {"/tmp/a\"b/zelvo"}, QStringLiteral("\"/tmp/a\\\\\"b/zelvo\"")},
      {"a backslash", {"/tmp/a\\b/zelvo"}, QStringLiteral("\"/tmp/a\\\\\\\\b/zelvo\"")},
      {"a field code", {"/tmp/100%f/zelvo"}, QStringLiteral("/tmp/100%%f/zelvo")},
      {"a profile beside it",
       {"/usr/bin/zelvo", "--hidden", "--profile", "/home/a b"},
       QStringLiteral("/usr/bin/zelvo --hidden --profile \"/home/a b\"")},
      {"a line break cannot be written", {"/tmp/a\nExec=evil"}, std::nullopt},
      {"nor another control character", {QStringLiteral("/tmp/a") + QChar(0x1b)}, std::nullopt},
      {"no program", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(autostart::execValue(c.command), c.exec);
  }
}

// Takes the entry through its whole life in one temporary config folder; the steps build on one
// another, so their order matters.
TEST(AutostartEntryTest, WrittenThenRemoved) {
  QTemporaryDir dir;
  // The folder is only named here and not created, so the first write has to make both it and the
  // autostart folder inside it.
  const ScopedEnv env("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("cfg")).toUtf8());
  const QString path = dir.filePath(QStringLiteral("cfg/autostart/zelvo.desktop"));

  // Removing what is not there is no failure.
  EXPECT_TRUE(autostart::remove());
  EXPECT_FALSE(autostart::exists());

  // The folder is made.
  ASSERT_TRUE(autostart::write({QStringLiteral("/usr/bin/zelvo"), QStringLiteral("--hidden")}));
  EXPECT_TRUE(autostart::exists());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  file.close();
  EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Exec=/usr/bin/zelvo --hidden")));
  // Matches "Exec=" anywhere in a line, so a second command line under any key ending that way
  // would be counted too.
  EXPECT_EQ(lines.filter(QStringLiteral("Exec=")).size(), 1);

  // Written again: replaced, not appended to.
  ASSERT_TRUE(autostart::write({QStringLiteral("/opt/zelvo"), QStringLiteral("--hidden")}));
  // The same QFile object is opened again after its close and so reads the file now at that path.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  file.close();
  // The line break is part of the match, so nothing may follow the last argument.
  EXPECT_TRUE(text.contains(QStringLiteral("Exec=/opt/zelvo --hidden\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("/usr/bin/zelvo")));

  // A command that cannot be written leaves the entry as it was.
  EXPECT_FALSE(autostart::write({QStringLiteral("/tmp/a\nb")}));
  EXPECT_TRUE(autostart::exists());

  EXPECT_TRUE(autostart::remove());
  // Looks at the path directly, so the check does not depend on the autostart functions agreeing
  // with each other.
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace zelvo
