#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_command_runner.h"
#include "host/host.h"
#include "host/shell_host.h"
#include "support/await.h"

namespace zelvo {
namespace {

using test::FakeCommandRunner;
using test::runAwait;

class DesktopOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = QDir(dir.path()).canonicalPath();
    file = root + QStringLiteral("/a, b c.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    runner = std::make_shared<FakeCommandRunner>();
    LinuxHost::Options options;
    options.facts = SystemFacts{};
    host = std::make_unique<LinuxHost>(HostPaths::forProfile(root + QStringLiteral("/profile")),
                                       runner, options);
    host->install();
  }

  Desktop& desktop() { return host->host().desktop(); }
  bool open(const QString& target) { return runAwait(desktop().open(target)); }
  bool showInFolder(const QString& path) { return runAwait(desktop().showInFolder(path)); }
  bool openInstaller(const QString& path) { return runAwait(desktop().openInstaller(path)); }

  QTemporaryDir dir;
  QString root;
  QString file;
  std::shared_ptr<FakeCommandRunner> runner;
  std::unique_ptr<LinuxHost> host;
};

TEST_F(DesktopOpenTest, OpenHandsAnExistingPathToTheDesktop) {
  runner->install(QStringLiteral("xdg-open"));
  EXPECT_TRUE(open(file));
  EXPECT_TRUE(open(root));
  ASSERT_EQ(runner->calls.size(), 2);
  EXPECT_TRUE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/xdg-open"));
  EXPECT_EQ(runner->calls[0].arguments, QStringList{file});
  EXPECT_EQ(runner->calls[1].arguments, QStringList{root});

  runner->calls.clear();
  EXPECT_FALSE(open(root + QStringLiteral("/missing")));
  EXPECT_FALSE(open(QString()));
  // A file that is no package is no installer.
  EXPECT_FALSE(openInstaller(file));
  EXPECT_TRUE(runner->calls.isEmpty());

  runner->installed.clear();
  EXPECT_FALSE(open(file));
  runner->install(QStringLiteral("xdg-open"));
  runner->detachedStarts = false;
  EXPECT_FALSE(open(file));
}

TEST_F(DesktopOpenTest, WebAddressesOpenInTheBrowserOtherSchemesStayRefused) {
  runner->install(QStringLiteral("xdg-open"));
  const std::pair<QString, QString> opened[] = {
      {"https://zelvo.example/product/zelvo", "https://zelvo.example/product/zelvo"},
      {"http://zelvo.example:8080/a%20b?q=1", "http://zelvo.example:8080/a%20b?q=1"},
      {"HTTPS://zelvo.example/", "https://zelvo.example/"},
  };
  for (const auto& [address, handedOn] : opened) {
    SCOPED_TRACE(address.toStdString());
    runner->calls.clear();
    EXPECT_TRUE(open(address));
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_TRUE(runner->calls[0].detached);
    EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_EQ(runner->calls[0].arguments, QStringList{handedOn});
  }

  runner->calls.clear();
  for (const QString& refused : QStringList{
           "file:///etc/passwd", "javascript:alert(1)", "ftp://zelvo.example/", "smb://host/share",
           "https://", "https:///path", "https://user:secret@zelvo.example/", "zelvo.example",
           "-https://zelvo.example", "https://zelvo.example/ --new-window"}) {
    EXPECT_FALSE(open(refused)) << refused.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(DesktopOpenTest, SelectAsksTheFileManagerOverDbus) {
  runner->install(QStringLiteral("dbus-send"));
  runner->install(QStringLiteral("xdg-open"));
  EXPECT_TRUE(showInFolder(file));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_FALSE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/dbus-send"));
  // The comma is encoded: dbus-send would split the array at it.
  EXPECT_EQ(
      runner->calls[0].arguments,
      (QStringList{
          "--session", "--print-reply", "--dest=org.freedesktop.FileManager1", "--type=method_call",
          "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
          QStringLiteral("array:string:file://") + root + QStringLiteral("/a%2C%20b%20c.txt"),
          "string:"}));

  // No file manager answers: the folder is opened instead.
  runner->calls.clear();
  runner->respond = [](const FakeCommandRunner::Call&) { return FakeCommandRunner::failure(); };
  EXPECT_TRUE(showInFolder(file));
  ASSERT_EQ(runner->calls.size(), 2);
  EXPECT_TRUE(runner->calls[1].detached);
  EXPECT_EQ(runner->calls[1].program, QStringLiteral("/usr/bin/xdg-open"));
  EXPECT_EQ(runner->calls[1].arguments, QStringList{root});

  // Without dbus-send straight to the folder.
  runner->calls.clear();
  runner->installed.remove(QStringLiteral("dbus-send"));
  EXPECT_TRUE(showInFolder(file));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_EQ(runner->calls[0].arguments, QStringList{root});
}

TEST_F(DesktopOpenTest, ShowInFolderOnlyForAnExistingPath) {
  runner->install(QStringLiteral("dbus-send"));
  runner->install(QStringLiteral("xdg-open"));
  for (const QString& path :
       QStringList{root + QStringLiteral("/missing"), file + QStringLiteral("\" /x"), QString()}) {
    EXPECT_FALSE(showInFolder(path)) << path.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(DesktopOpenTest, AnInstallerGoesToTheDesktopsPackageInstaller) {
  runner->install(QStringLiteral("xdg-open"));
  const QString package = root + QStringLiteral("/Zelvo-5.2.0-0a1b; rm -rf ~ $(x).deb");
  QFile f(package);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(openInstaller(package));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_TRUE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/xdg-open"));
  // The path is the one argument, as it is.
  EXPECT_EQ(runner->calls[0].arguments, QStringList{package});

  runner->calls.clear();
  const QString link = root + QStringLiteral("/link.deb");
  ASSERT_TRUE(QFile::link(package, link));
  ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("folder.deb")));
  for (const QString& target : QStringList{root + QStringLiteral("/missing.deb"), link,
                                           root + QStringLiteral("/folder.deb")}) {
    EXPECT_FALSE(openInstaller(target)) << target.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty());

  runner->detachedStarts = false;
  EXPECT_FALSE(openInstaller(package));
}

TEST_F(DesktopOpenTest, NetworkSettingsOpenTheConnectionEditor) {
  EXPECT_FALSE(runAwait(desktop().openNetworkSettings()));
  runner->install(QStringLiteral("nm-connection-editor"));
  EXPECT_TRUE(runAwait(desktop().openNetworkSettings()));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_TRUE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/nm-connection-editor"));
  EXPECT_TRUE(runner->calls[0].arguments.isEmpty());
}

TEST(SystemFacts, DerivedFacts) {
  EXPECT_EQ(SystemFacts::osVersionFrom(QStringLiteral("12"), QStringLiteral("6.1.0-18-amd64")),
            QStringLiteral("12"));
  EXPECT_EQ(SystemFacts::osVersionFrom(QStringLiteral("22.04"), QStringLiteral("5.15.0")),
            QStringLiteral("22.04"));
  EXPECT_EQ(SystemFacts::osVersionFrom(QStringLiteral("unknown"), QStringLiteral("6.1.0-18-amd64")),
            QStringLiteral("6.1.0"));
  EXPECT_EQ(SystemFacts::osVersionFrom(QStringLiteral("rolling"), QStringLiteral("x")), QString());
  EXPECT_EQ(SystemFacts::categoryFromChassis(QStringLiteral("10\n")), QStringLiteral("laptop"));
  EXPECT_EQ(SystemFacts::categoryFromChassis(QStringLiteral("3\n")), QStringLiteral("desktop"));
  EXPECT_EQ(SystemFacts::categoryFromChassis(QString()), QStringLiteral("desktop"));
  EXPECT_EQ(SystemFacts::nationFor(QLocale(QStringLiteral("zh_CN"))), QStringLiteral("CN"));
  EXPECT_EQ(SystemFacts::nationFor(QLocale(QStringLiteral("pt_BR"))), QStringLiteral("BR"));
  EXPECT_EQ(SystemFacts::nationFor(QLocale::c()), QString());
  const SystemFacts facts = SystemFacts::detect();
  EXPECT_EQ(facts.appVersion, QStringLiteral(ZELVO_VERSION));
  EXPECT_FALSE(facts.osVersion.isEmpty());
}

}  // namespace
}  // namespace zelvo
