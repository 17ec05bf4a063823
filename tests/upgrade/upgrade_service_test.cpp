/*
 * Runs the update check end to end against a loopback feed server and looks at what it leaves
 * behind: requests counted by the server, files in the updater directory, questions recorded by
 * the confirm prompt, and programs recorded by the fake runner. SetUp builds a state in which a
 * check succeeds, and a test then changes the feed, the package, the stored settings or the answer
 * before running it. The service is a shared object that reaches the host through the channel, so
 * the host is installed before the service is replaced and outlives it in TearDown. Two plain
 * tests at the end need no host.
 */
#include "upgrade/upgrade_service.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include "common/method_channel.h"
#include "host/business_host.h"
#include "host/fake_command_runner.h"
#include "host/feed_signature.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "plugins/shell.h"
#include "storage/user_directory.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/feed_key.h"
#include "support/netns.h"
#include "support/test_http_server.h"
#include "upgrade/upgrade_settings.h"

// The tests count on a loopback of their own. FailuresEndTheRunSilently, for one, connects to a
// port it has just released, which another process could take over on a shared loopback.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::runAwait;
using Response = test::TestHttpServer::Response;

// The stored URL has only "/" as its path, so requests arriving here also show that the service
// fills in this path itself.
const QString kFeedPath = QStringLiteral("/pc/ZelvoSubscription.xml");
const QString kPackagePath = QStringLiteral("/pool/zelvo_5.2.0_amd64.deb");

// Gives lower-case hex, the form used in the installer's file name. The feed carries the same
// digest in upper case, so a check passes only if the service ignores case when comparing and
// writes lower case into the name.
QString md5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The bytes are the same at each call ("0 ", "7919 ", "15838 " and so on after the header), so the
// MD5 and the installer's name are stable. The size ends just above 300 * 1024 = 307200 bytes,
// which is enough for a download to be cut or slowed part way through.
QByteArray makePackage() {
  QByteArray bytes("!<arch>\ndebian-binary   ");
  for (int i = 0; bytes.size() < 300 * 1024; ++i) bytes += QByteArray::number(i * 7919) + ' ';
  return bytes;
}

// Warnings and worse of the program's categories, while it lives.
class WarningLog {
 public:
  // The pointer is set before the handler is installed, and the destructor undoes the two in
  // reverse, so the handler finds a live log whenever it runs. There is one slot for the process:
  // two logs must not be alive at once.
  WarningLog() {
    current() = this;
    previous_ = qInstallMessageHandler(&WarningLog::handle);
  }
  ~WarningLog() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  QStringList lines;

 private:
  // Qt takes a plain function as message handler, with no room for an object, so the log in use is
  // reached through this static slot. Being a function-local static, it needs no definition
  // outside the class.
  static WarningLog*& current() {
    static WarningLog* log = nullptr;
    return log;
  }
  // Messages are not passed on to the previous handler, so nothing is printed while a log lives.
  // Debug and info messages are dropped, and so are warnings from categories outside "zelvo.",
  // such as Qt's own.
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (current() && type != QtDebugMsg && type != QtInfoMsg && context.category &&
        QByteArray(context.category).startsWith("zelvo."))
      current()->lines << text;
  }
  QtMessageHandler previous_ = nullptr;
};

// The real host (with the real signature check) under a private profile, a feed server on
// loopback in this process's own network namespace, and programs recorded instead of started.
class UpgradeServiceTest : public ::testing::Test {
 protected:
  // The order matters: the channel state gets its messenger first, then the host is installed on
  // it, then the settings and the server are filled in through the host, and last the service is
  // created. The data directory is asked for at the end because the answer depends on the
  // installed host.
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(key_.ok() && otherKey_.ok());
    test::resetChannelStateForTesting(&messenger_);
    runner_ = std::make_shared<test::FakeCommandRunner>();
    // Makes the program known to the fake runner. The hand-over is later expected as
    // "/usr/bin/xdg-open".
    runner_->install(QStringLiteral("xdg-open"));
    LinuxHost::Options options;
    // The installed version is 5.1.0, so the default feed's 5.2.0 counts as newer and a feed
    // naming 5.1.0 does not.
    options.facts = SystemFacts{QStringLiteral("5.1.0"), QStringLiteral("12"),
                                QStringLiteral("desktop"), QStringLiteral("BR")};
    host_ = std::make_unique<LinuxHost>(HostPaths::forProfile(dir_.filePath(QStringLiteral("p"))),
                                        runner_, messenger_, options);
    host_->install();
    ASSERT_TRUE(host_->profile().setLanguage(QStringLiteral("pt-br")));
    host_->business().setConfirmPrompt([this](ConfirmRequest request) -> QCoro::Task<int> {
      // Recording the request before answering lets a test tell "asked and declined" from "never
      // asked". The answer is read at the time of the question, so a test can change answer_
      // between two checks.
      confirms_.append(request);
      co_return answer_;
    });

    ASSERT_TRUE(server_.listen());
    // No path: the feed's own path is used.
    setStored(UpgradeSettings::kUrlKey, server_.url(QStringLiteral("/")).toString());
    setStored(UpgradeSettings::kPublicKeyKey, key_.publicKeyBase64());
    serveFeed(feed());
    server_.setResponse(kPackagePath, {200, "OK", package_});

    UpgradeService::Options serviceOptions;
    // Long enough that a loopback transfer does not run into them, short enough that a hanging run
    // still ends by itself.
    serviceOptions.feedTimeout = 10s;
    serviceOptions.downloadStallTimeout = 10s;
    UpgradeService::resetForTesting(std::make_unique<UpgradeService>(serviceOptions));
    updater_ = runAwait(UserDirectory::data()) + QStringLiteral("/Updater");
  }

  void TearDown() override {
    // The service goes before the host it works with, and the channel lets go of messenger_ while
    // that member still exists, since fixture members are destroyed only after TearDown returns.
    UpgradeService::resetForTesting();
    host_.reset();
    test::resetChannelStateForTesting(nullptr);
  }

  // An empty value removes the entry instead of storing an empty string, which is how a test makes
  // a setting missing. ASSERT_TRUE leaves only this helper, not the calling test, and needs the
  // helper to return void.
  void setStored(const QString& name, const QString& value) {
    const QString key = ShellHost::registryKey(Shell::kRegistryKey, name);
    if (value.isEmpty())
      host_->settings().remove(key);
    else
      ASSERT_TRUE(host_->settings().setValue(key, value));
  }

  // A feed whose own package is 5.2.0 (MD5 in upper case, as the feed may write it).
  QByteArray feed(const QString& version = QStringLiteral("5.2.0"), QString packageMd5 = {},
                  const QString& targets = {}) const {
    // Tests for null, not for empty: a default-constructed QString asks for the real package's
    // digest, while a text given by the test is written into the feed as it stands, even a
    // malformed one.
    if (packageMd5.isNull()) packageMd5 = md5(package_).toUpper();
    // The four values go in with one arg() call, which replaces them in a single pass, so a "%1"
    // inside the targets text would not be expanded a second time.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<ZelvoSubscription>\n"
               "  <Version>%1</Version>\n  <MD5>%2</MD5>\n  <Forced>0</Forced>\n"
               "  <Address>%3</Address>\n  <PublishTargets>%4</PublishTargets>\n"
               "</ZelvoSubscription>\n")
        .arg(version, packageMd5, server_.url(kPackagePath).toString(), targets)
        .toUtf8();
  }
  // With sign set to false the text is served untouched, which is for feeds that a test has
  // already signed, altered after signing, or wants unsigned.
  void serveFeed(const QByteArray& text, bool sign = true) {
    server_.setResponse(kFeedPath, {200, "OK", sign ? key_.sign(text) : text});
  }

  // The digest is part of the name, so packages with the same version but different bytes do not
  // share a file.
  QString installerPath() const {
    return updater_ + QStringLiteral("/Zelvo-5.2.0-") + md5(package_) + QStringLiteral(".deb");
  }
  // Hidden and system files are listed too, so a leftover temporary download cannot escape the
  // checks. A directory that does not exist gives an empty list, the same as one without files.
  QStringList updaterFiles() const {
    return QDir(updater_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  // A file that cannot be opened reads as empty. Comparing with package_, which is never empty,
  // therefore also proves that the file exists.
  QByteArray contents(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Creates the parent directories because SetUp only works out the updater path and does not make
  // it. An existing file is truncated first.
  void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Drives the whole run to its end. The result is true when the installer was handed over, and
  // false when the user declined or there was nothing to offer.
  bool check() { return runAwait(UpgradeService::shared().showUpgradeDialog()); }
  int packageRequests() const { return server_.requestCount(kPackagePath); }
  QList<test::FakeCommandRunner::Call> handOvers() const { return runner_->calls; }

  QTemporaryDir dir_;
  MethodChannelMessenger messenger_;
  std::shared_ptr<test::FakeCommandRunner> runner_;
  std::unique_ptr<LinuxHost> host_;
  test::TestHttpServer server_;
  test::FeedKey key_;
  test::FeedKey otherKey_;
  QByteArray package_ = makePackage();
  QString updater_;
  QList<ConfirmRequest> confirms_;
  // 1 stands for the first button, "OK", and 2 for the second, "Cancel".
  int answer_ = 1;
};

TEST_F(UpgradeServiceTest, ANewerPackageIsDownloadedCheckedOfferedAndHandedOver) {
  EXPECT_TRUE(check());

  EXPECT_EQ(server_.requestCount(kFeedPath), 1);
  EXPECT_EQ(packageRequests(), 1);
  EXPECT_EQ(contents(installerPath()), package_);
  // Nothing but the installer: the temporary download was moved into place.
  EXPECT_EQ(updaterFiles(), QStringList{QFileInfo(installerPath()).fileName()});

  ASSERT_EQ(confirms_.size(), 1);
  EXPECT_EQ(confirms_[0].title, QStringLiteral("Upgrade Zelvo"));
  EXPECT_EQ(confirms_[0].message,
            QStringLiteral("A new version of Zelvo is available, Upgrade now? (Installation will "
                           "be proceed at next run if click cancel)"));
  EXPECT_EQ(confirms_[0].firstButton, QStringLiteral("OK"));
  EXPECT_EQ(confirms_[0].secondButton, QStringLiteral("Cancel"));
  EXPECT_EQ(confirms_[0].tickBoxText, QString());
  EXPECT_EQ(confirms_[0].extra, QStringLiteral("upgrade.xml"));

  ASSERT_EQ(handOvers().size(), 1);
  EXPECT_TRUE(handOvers()[0].detached);
  EXPECT_EQ(handOvers()[0].program, QStringLiteral("/usr/bin/xdg-open"));
  // The sole argument is the installer's full path, and the program is started detached.
  EXPECT_EQ(handOvers()[0].arguments, QStringList{installerPath()});

  // The next run finds it in place: no download; "Cancel" starts nothing and keeps the file.
  answer_ = 2;
  // The request count stays at 1 while the question count rises to 2: the second run accepts the
  // file on disk, asks again, and stops at the answer.
  EXPECT_FALSE(check());
  EXPECT_EQ(packageRequests(), 1);
  EXPECT_EQ(confirms_.size(), 2);
  EXPECT_EQ(handOvers().size(), 1);
  EXPECT_EQ(contents(installerPath()), package_);
}

TEST_F(UpgradeServiceTest, StartCheckRunsTheWholeCheckWithoutBeingAwaited) {
  UpgradeService::startCheck();
  // Nothing can have been asked yet, because the run needs the event loop to fetch the feed and
  // the loop has not turned since startCheck() returned.
  EXPECT_TRUE(confirms_.isEmpty());
  // The hand-over is the last step seen from outside, so once it is recorded the question must
  // already have been asked.
  ASSERT_TRUE(test::waitUntil([&] { return !handOvers().isEmpty(); }, 20s));
  EXPECT_EQ(confirms_.size(), 1);
  EXPECT_EQ(handOvers()[0].arguments, QStringList{installerPath()});
}

TEST_F(UpgradeServiceTest, AnInstallerAlreadyThereIsUsedOnlyWithTheRightMd5) {
  const struct {
    const char* what;
    QByteArray existing;
    int downloads;
  } cases[] = {
      {"the right bytes: no download", package_, 0},
      {"other bytes: removed and downloaded again", QByteArray("stale"), 1},
      {"empty: removed and downloaded again", QByteArray(), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The server's counter runs on through the cases, so each case compares against its own
    // starting value: 0 more requests for the right bytes, 1 more for the others.
    const int before = packageRequests();
    confirms_.clear();
    writeFile(installerPath(), c.existing);
    EXPECT_TRUE(check());
    EXPECT_EQ(packageRequests() - before, c.downloads);
    EXPECT_EQ(contents(installerPath()), package_);
    EXPECT_EQ(confirms_.size(), 1);
  }
}

TEST_F(UpgradeServiceTest, AWrongMd5DeletesTheDownloadAndAsksNothing) {
  // The server sends other bytes than the feed's MD5 names.
  server_.setResponse(kPackagePath, {200, "OK", package_ + "tampered"});
  // The feed is valid and newer, so the run does reach the download. The single request below
  // shows that a mismatch is not followed by another attempt in the same run.
  EXPECT_FALSE(check());
  EXPECT_EQ(packageRequests(), 1);
  EXPECT_TRUE(updaterFiles().isEmpty()) << updaterFiles().join(u' ').toStdString();
  EXPECT_TRUE(confirms_.isEmpty());
  EXPECT_TRUE(handOvers().isEmpty());
}

TEST_F(UpgradeServiceTest, AFeedThatDoesNotVerifyIsNotUsed) {
  QByteArray tampered = key_.sign(feed());
  // The version is altered after signing. 5.3.0 is still newer than 5.1.0, so the signature alone
  // can stop this feed.
  tampered.replace("<Version>5.2.0</Version>", "<Version>5.3.0</Version>");
  const QByteArray otherSigner = otherKey_.sign(feed());
  const struct {
    const char* what;
    QByteArray served;
    QString storedKey;
  } cases[] = {
      {"unsigned", feed(), key_.publicKeyBase64()},
      {"changed after signing", tampered, key_.publicKeyBase64()},
      {"signed by someone else", otherSigner, key_.publicKeyBase64()},
      {"the key stored is not an Ed25519 key", key_.sign(feed()), QStringLiteral("AAAA")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Served as prepared; signing here would give the unsigned and altered cases a valid
    // signature.
    serveFeed(c.served, false);
    setStored(UpgradeSettings::kPublicKeyKey, c.storedKey);
    const int feedsBefore = server_.requestCount(kFeedPath);
    EXPECT_FALSE(check());
    // The feed is requested even when the stored key is unusable, unlike when no key is stored at
    // all. The package is never requested, although the server would deliver a matching one.
    EXPECT_EQ(server_.requestCount(kFeedPath), feedsBefore + 1);
    EXPECT_EQ(packageRequests(), 0);
    EXPECT_TRUE(confirms_.isEmpty());
  }
  EXPECT_TRUE(updaterFiles().isEmpty());
}

TEST_F(UpgradeServiceTest, WithoutAUrlOrKeyNothingIsFetchedAndNothingWarned) {
  for (const QString& missing : {UpgradeSettings::kUrlKey, UpgradeSettings::kPublicKeyKey}) {
    SCOPED_TRACE(missing.toStdString());
    // Both settings are written back before one is removed, so each pass lacks exactly one of
    // them.
    setStored(UpgradeSettings::kUrlKey, server_.url(QStringLiteral("/")).toString());
    setStored(UpgradeSettings::kPublicKeyKey, key_.publicKeyBase64());
    setStored(missing, QString());
    // Created after the settings are changed, so it collects only what the check itself reports.
    WarningLog log;
    EXPECT_FALSE(check());
    EXPECT_EQ(server_.requestCount(), 0);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
  }
  EXPECT_TRUE(confirms_.isEmpty());
  // An unconfigured check does not even create the updater directory.
  EXPECT_FALSE(QFileInfo::exists(updater_));
}

TEST_F(UpgradeServiceTest, FailuresEndTheRunSilently) {
  // A port nobody listens on (in this namespace).
  QTcpServer closed;
  // Listening lets the system choose a free port, and closing leaves it unused, so a connection to
  // it is refused at once.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();

  // An empty LocalFilter matches any installation, so this target displaces the feed's own
  // package. Its 5.0 is older than the installed 5.1.0, so nothing is offered, although the feed
  // itself names 5.2.0.
  const QString olderForEveryone =
      QStringLiteral(
          "<T><WebPackage timestamp=\"1\"><Version>5.0</Version><MD5>%1</MD5><Address>%2</Address>"
          "</WebPackage><LocalFilter/></T>")
          .arg(md5(package_), server_.url(kPackagePath).toString());
  const struct {
    const char* what;
    QString url;
    std::optional<Response> feedResponse;
    // Despite its name this is the plain text, which the loop signs after the edits made here. The
    // malformed feeds thus carry a valid signature and are turned down for their content.
    QByteArray signedFeed;
    std::optional<Response> packageResponse;
  } cases[] = {
      {"feed 404", {}, Response{404, "Not Found"}, {}, {}},
      {"feed redirected",
       {},
       Response{302, "Found", {}, {{"Location", "http://127.0.0.1:1/"}}},
       {},
       {}},
      {"connection refused", refused, {}, {}, {}},
      {"a feed over 1 MiB", {}, Response{200, "OK", QByteArray(1536 * 1024, ' ')}, {}, {}},
      {"package 404", {}, {}, feed(), Response{404, "Not Found"}},
      {"package cut short",
       {},
       {},
       feed(),
       [&] {
         Response r{200, "OK", package_};
         // The package has over 307200 bytes, so the transfer starts and breaks off early, leaving
         // a partial file for the run to remove.
         r.cutAfter = 1000;
         return r;
       }()},
      {"not well-formed", {}, {}, feed().replace("</ZelvoSubscription>", "</Zelvo>"), {}},
      {"no subscription", {}, {}, feed().replace("<Forced>0</Forced>", ""), {}},
      {"not newer", {}, {}, feed(QStringLiteral("5.1.0")), {}},
      {"an older target for everyone",
       {},
       {},
       feed(QStringLiteral("5.2.0"), {}, olderForEveryone),
       {}},
      {"an MD5 that is no MD5",
       {},
       {},
       feed(QStringLiteral("5.2.0"), QStringLiteral("../../x")),
       {}},
      {"an address that is not http",
       {},
       {},
       feed().replace(server_.url(kPackagePath).toString().toUtf8(), "ftp://127.0.0.1/x.deb"),
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // URL, feed and package are set again for each case, since the server and the settings keep
    // what the previous case left. An empty field means the working default, so a case differs
    // from a successful run only in what it names.
    setStored(UpgradeSettings::kUrlKey,
              c.url.isEmpty() ? server_.url(QStringLiteral("/")).toString() : c.url);
    if (c.feedResponse)
      server_.setResponse(kFeedPath, *c.feedResponse);
    else
      serveFeed(c.signedFeed.isEmpty() ? feed() : c.signedFeed);
    server_.setResponse(kPackagePath, c.packageResponse.value_or(Response{200, "OK", package_}));
    // Catching exceptions here separates a run that returned false from one that threw; the
    // service must do the former.
    const test::Outcome<bool> outcome =
        test::runCatching(UpgradeService::shared().showUpgradeDialog());
    EXPECT_FALSE(outcome.failed());
    EXPECT_EQ(outcome.value, std::optional<bool>(false));
    EXPECT_TRUE(confirms_.isEmpty());
    EXPECT_TRUE(updaterFiles().isEmpty()) << updaterFiles().join(u' ').toStdString();
  }
  EXPECT_TRUE(handOvers().isEmpty());
}

TEST_F(UpgradeServiceTest, TheTargetForThisInstallationIsChosen) {
  // The feed's own package is for everyone else; this installation (release channel, language
  // pt-BR, region 0, version 5.1.0) gets the target's.
  const QString targets =
      QStringLiteral(
          "<Beta><WebPackage timestamp=\"1\"><Version>9.0</Version><MD5>%1</MD5>"
          "<Address>http://127.0.0.1:1/beta.deb</Address></WebPackage>"
          "<LocalFilter><AppChannelScope><C>beta</C></AppChannelScope></LocalFilter></Beta>"
          "<China><WebPackage timestamp=\"1\"><Version>9.0</Version><MD5>%1</MD5>"
          "<Address>http://127.0.0.1:1/cn.deb</Address></WebPackage>"
          "<LocalFilter><OSRegionScope><R>86</R></OSRegionScope></LocalFilter></China>"
          "<Ours><WebPackage timestamp=\"1\"><Version>5.2.0</Version><MD5>%1</MD5>"
          "<Address>%2</Address></WebPackage>"
          "<LocalFilter><AppChannelScope><C>Release</C></AppChannelScope>"
          "<OSLanguageScope><L>pt-br</L></OSLanguageScope>"
          "<AppVersionScopes><S maximum=\"5.1.0\" minimum=\"\"/></AppVersionScopes>"
          "<OSRegionScope><R>0</R></OSRegionScope></LocalFilter></Ours>")
          .arg(md5(package_), server_.url(kPackagePath).toString());
  // The feed's own entry has the package's address but the digest of other bytes, so a run that
  // used it would fail the MD5 check. The Beta and China entries name 9.0, above the 5.2.0
  // expected: the filters decide, not the highest version.
  serveFeed(feed(QStringLiteral("7.0"), md5(QByteArray("other")), targets));

  const UpgradeInstallation facts = runAwait(UpgradeService::shared().installation());
  EXPECT_EQ(facts.appVersion, QStringLiteral("5.1.0"));
  // The feed writes "Release" and "pt-br" while these facts read "release" and "pt-BR", so the
  // filters must match without regard to case. The version scope ends at 5.1.0, the installed
  // version, so its maximum is inclusive, and its empty minimum sets no lower bound.
  EXPECT_EQ(facts.releaseChannel, QStringLiteral("release"));
  EXPECT_EQ(facts.languageTag, QStringLiteral("pt-BR"));
  EXPECT_EQ(facts.osVersion, QStringLiteral("12"));
  EXPECT_EQ(facts.region, 0);

  const std::optional<UpgradeWebPackage> chosen =
      runAwait(UpgradeService::shared().fetchUpgradeData());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->version, QStringLiteral("5.2.0"));
  EXPECT_EQ(chosen->address, server_.url(kPackagePath).toString());
  EXPECT_TRUE(check());
  EXPECT_EQ(contents(installerPath()), package_);
}

TEST_F(UpgradeServiceTest, AFeedWithAByteOrderMarkIsVerifiedAsServed) {
  // The mark is part of the signed bytes. Removing it before verification would break the
  // signature, and the parser has to accept it afterwards.
  serveFeed(QByteArray("\xEF\xBB\xBF") + feed());
  const std::optional<UpgradeWebPackage> chosen =
      runAwait(UpgradeService::shared().fetchUpgradeData());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->version, QStringLiteral("5.2.0"));
}

TEST_F(UpgradeServiceTest, OverlappingRunsEachEndWithTheWholeInstaller) {
  // Slow enough that both downloads run at once.
  Response slow{200, "OK", package_};
  // 307200 bytes in chunks of 16384 make 19 chunks, so at 10 ms apart a download lasts roughly 190
  // ms, ample time for the second run to start its own.
  slow.chunkSize = 16 * 1024;
  slow.chunkInterval = 10ms;
  server_.setResponse(kPackagePath, slow);
  // Temporary downloads: one abandoned long ago, one another run may still be writing.
  const QString abandoned = installerPath() + QStringLiteral(".old.part");
  const QString recent = installerPath() + QStringLiteral(".recent.part");
  writeFile(abandoned, "half");
  writeFile(recent, "half");
  {
    // Opened for reading and writing because setFileTime() needs an open file and the content
    // should stay. Set back two hours, it counts as abandoned, while the file just written does
    // not.
    QFile f(abandoned);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600),
                              QFileDevice::FileModificationTime));
  }

  auto first = std::make_shared<std::optional<bool>>();
  auto second = std::make_shared<std::optional<bool>>();
  // The slot is passed by value so that the coroutine keeps a share of it. If an assertion ends
  // the test early, a run still in progress has somewhere to write. The lambda captures nothing,
  // so the coroutine does not depend on it either.
  auto run = [](std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
    *out = co_await UpgradeService::shared().showUpgradeDialog();
  };
  auto a = run(first);
  auto b = run(second);
  ASSERT_TRUE(test::waitUntil([&] { return first->has_value() && second->has_value(); }, 30s));
  // Both found no installer and downloaded: the two downloads overlapped.
  EXPECT_EQ(packageRequests(), 2);
  EXPECT_EQ(**first, true);
  EXPECT_EQ(**second, true);
  EXPECT_EQ(contents(installerPath()), package_);
  // The old temporary file is gone, the recent one is kept, and neither run left its own. The
  // installer sorts first because its name is the beginning of the other.
  EXPECT_EQ(updaterFiles(),
            (QStringList{QFileInfo(installerPath()).fileName(), QFileInfo(recent).fileName()}));
  ASSERT_EQ(handOvers().size(), 2);
  EXPECT_EQ(handOvers()[1].arguments, QStringList{installerPath()});
}

TEST(UpgradeServiceFacts, LanguageTagOfTheHostsLocale) {
  // Codes are matched exactly: "pt-br" gives "pt-BR", but "PT-BR" gives an empty tag, as does
  // "bn", which is not among the host's locales.
  const struct {
    const char* code;
    const char* tag;
  } cases[] = {
      {"en", "en"},       {"pt-br", "pt-BR"}, {"zh-hans", "zh-Hans"}, {"zh-hant", "zh-Hant"},
      {"zh-hk", "zh-HK"}, {"de", "de"},       {"PT-BR", ""},          {"bn", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(
        UpgradeService::languageTag(BusinessPlugin::localeForCode(QString::fromLatin1(c.code))),
        QString::fromLatin1(c.tag));
  }
}

TEST(UpgradeServiceFacts, TheHostReadsTheKeyWhereTheProgramKeepsIt) {
  // The host and the program each declare these names for themselves. If they drifted apart, one
  // side would write a setting or expect installer parameters that the other does not know, and
  // nothing would fail to compile.
  EXPECT_EQ(ShellHost::kProgramKeyPath, Shell::kRegistryKey);
  EXPECT_EQ(FeedSignature::kPublicKeyValue, UpgradeSettings::kPublicKeyKey);
  EXPECT_EQ(ShellHost::kInstallerParameters, UpgradeService::kInstallerParameters);
}

}  // namespace
}  // namespace zelvo
