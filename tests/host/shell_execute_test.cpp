#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "common/method_channel.h"
#include "fake_command_runner.h"
#include "host/host.h"
#include "host/shell_host.h"
#include "support/await.h"

namespace zelvo {
namespace {

using test::FakeCommandRunner;
using test::runAwait;

class ShellExecuteTest : public ::testing::Test {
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
                                       runner, messenger, options);
    host->install();
  }

  MethodResult execute(const QString& op, const QString& target, const QVariant& params) {
    return runAwait(messenger.callHost(channel_names::kShell, QStringLiteral("execute"),
                                       QVariantList{op, target, params, QVariant()}));
  }
  bool executeOk(const QString& op, const QString& target, const QVariant& params) {
    const MethodResult r = execute(op, target, params);
    EXPECT_TRUE(r.ok());
    return r.value.toBool();
  }

  QTemporaryDir dir;
  QString root;
  QString file;
  MethodChannelMessenger messenger;
  std::shared_ptr<FakeCommandRunner> runner;
  std::unique_ptr<LinuxHost> host;
};

TEST_F(ShellExecuteTest, OpenHandsAnExistingPathToTheDesktop) {
  runner->install(QStringLiteral("xdg-open"));
  EXPECT_TRUE(executeOk(QStringLiteral("open"), file, QVariant()));
  EXPECT_TRUE(executeOk(QStringLiteral("open"), root, QString()));
  ASSERT_EQ(runner->calls.size(), 2);
  EXPECT_TRUE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/xdg-open"));
  EXPECT_EQ(runner->calls[0].arguments, QStringList{file});
  EXPECT_EQ(runner->calls[1].arguments, QStringList{root});

  runner->calls.clear();
  EXPECT_FALSE(executeOk(QStringLiteral("open"), root + QStringLiteral("/missing"), QVariant()));
  EXPECT_FALSE(executeOk(QStringLiteral("open"), QString(), QVariant()));
  EXPECT_FALSE(executeOk(QStringLiteral("runas"), file, QVariant()));
  EXPECT_FALSE(executeOk(QStringLiteral("OPEN"), file, QVariant()));
  // Installer switches on a file that is no package start nothing.
  EXPECT_FALSE(executeOk(QStringLiteral("open"), file, QStringLiteral("/silent /RUNAPP")));
  EXPECT_TRUE(runner->calls.isEmpty());

  runner->installed.clear();
  EXPECT_FALSE(executeOk(QStringLiteral("open"), file, QVariant()));
  runner->install(QStringLiteral("xdg-open"));
  runner->detachedStarts = false;
  EXPECT_FALSE(executeOk(QStringLiteral("open"), file, QVariant()));
}

TEST_F(ShellExecuteTest, WebAddressesOpenInTheBrowserOtherSchemesStayRefused) {
  runner->install(QStringLiteral("xdg-open"));
  const std::pair<QString, QString> opened[] = {
      {"https://zelvo.example/product/zelvo", "https://zelvo.example/product/zelvo"},
      {"http://zelvo.example:8080/a%20b?q=1", "http://zelvo.example:8080/a%20b?q=1"},
      {"HTTPS://zelvo.example/", "https://zelvo.example/"},
  };
  for (const auto& [address, handedOn] : opened) {
    SCOPED_TRACE(address.toStdString());
    runner->calls.clear();
    EXPECT_TRUE(executeOk(QStringLiteral("open"), address, QVariant()));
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
    EXPECT_FALSE(executeOk(QStringLiteral("open"), refused, QVariant())) << refused.toStdString();
  }
  // Parameters would start something with arguments.
  EXPECT_FALSE(executeOk(QStringLiteral("open"), QStringLiteral("https://zelvo.example/"),
                         QStringLiteral("--incognito")));
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(ShellExecuteTest, SelectAsksTheFileManagerOverDbus) {
  runner->install(QStringLiteral("dbus-send"));
  runner->install(QStringLiteral("xdg-open"));
  const QString select = QStringLiteral("/select,\"") + file + QLatin1Char('"');
  EXPECT_TRUE(executeOk(QStringLiteral("open"), QStringLiteral("explorer.exe"), select));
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
  EXPECT_TRUE(executeOk(QStringLiteral("open"), QStringLiteral("explorer.exe"), select));
  ASSERT_EQ(runner->calls.size(), 2);
  EXPECT_TRUE(runner->calls[1].detached);
  EXPECT_EQ(runner->calls[1].program, QStringLiteral("/usr/bin/xdg-open"));
  EXPECT_EQ(runner->calls[1].arguments, QStringList{root});

  // Without dbus-send straight to the folder.
  runner->calls.clear();
  runner->installed.remove(QStringLiteral("dbus-send"));
  EXPECT_TRUE(executeOk(QStringLiteral("open"), QStringLiteral("explorer.exe"), select));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_EQ(runner->calls[0].arguments, QStringList{root});
}

TEST_F(ShellExecuteTest, SelectTakesOnlyItsExactForm) {
  runner->install(QStringLiteral("dbus-send"));
  runner->install(QStringLiteral("xdg-open"));
  for (const QString& params : QStringList{
           QStringLiteral("/select,") + file, QStringLiteral("/select,\"") + file,
           QStringLiteral("/select,\"") + file + QStringLiteral("\" /x"),
           QStringLiteral("/select,\"") + file + QStringLiteral("\"\"x\""),
           QStringLiteral("/select, \"") + file + QLatin1Char('"'), QStringLiteral("/select,\"\""),
           QStringLiteral("/select,\"") + root + QStringLiteral("/missing\""), QString()}) {
    EXPECT_FALSE(executeOk(QStringLiteral("open"), QStringLiteral("explorer.exe"), params))
        << params.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty());
  EXPECT_EQ(ShellHost::selectParameterPath(QStringLiteral("/select,\"/a b\"")),
            QStringLiteral("/a b"));
}

TEST_F(ShellExecuteTest, AnInstallerGoesToTheDesktopsPackageInstallerWithoutItsSwitches) {
  runner->install(QStringLiteral("xdg-open"));
  const QString package = root + QStringLiteral("/Zelvo-5.2.0-0a1b; rm -rf ~ $(x).deb");
  QFile f(package);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString installer = QStringLiteral("/silent /RUNAPP");
  EXPECT_TRUE(executeOk(QStringLiteral("open"), package, installer));
  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_TRUE(runner->calls[0].detached);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/xdg-open"));
  // The path is the one argument, as it is; the Windows switches go nowhere.
  EXPECT_EQ(runner->calls[0].arguments, QStringList{package});

  runner->calls.clear();
  const QString link = root + QStringLiteral("/link.deb");
  ASSERT_TRUE(QFile::link(package, link));
  ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("folder.deb")));
  for (const auto& [target, params] : std::initializer_list<std::pair<QString, QString>>{
           {root + QStringLiteral("/missing.deb"), installer},
           {link, installer},
           {root + QStringLiteral("/folder.deb"), installer},
           {package, QStringLiteral("/silent")},
           {package, QStringLiteral("/silent /RUNAPP --force")},
       }) {
    EXPECT_FALSE(executeOk(QStringLiteral("open"), target, params))
        << target.toStdString() << " " << params.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty());

  runner->detachedStarts = false;
  EXPECT_FALSE(executeOk(QStringLiteral("open"), package, installer));
}

TEST_F(ShellExecuteTest, NetworkSettingsOpenTheConnectionEditor) {
  EXPECT_FALSE(executeOk(QStringLiteral("cplopen"), QStringLiteral("NCPA.cpl"), QVariant()));
  runner->install(QStringLiteral("nm-connection-editor"));
  EXPECT_TRUE(executeOk(QStringLiteral("cplopen"), QStringLiteral("NCPA.cpl"), QVariant()));
  EXPECT_FALSE(executeOk(QStringLiteral("cplopen"), QStringLiteral("other.cpl"), QVariant()));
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
