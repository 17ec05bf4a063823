#include "identity/application.h"
#include "storage/user_directory.h"

#include <gtest/gtest.h>

#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;
using test::waitUntil;

TEST(ApplicationVersionCode, FromUpToFourDottedNumbers) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"5.1.28.0", 501028000}, {"5.1", 501000000},
      {"5.1.2", 501002000},    {"5.1.2.3.4", 501002003},
      {"5.x.2", 500002000},    {"", 0},
      {"5..2.1", 500002001},   {"12.34.567.890", 1234567890},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(Application::versionCode(QString::fromLatin1(text)), code) << text;
  }
}

class ApplicationTest : public test::FakeHostTest {
 protected:
  void answerEverything() {
    host.fake.userId.answer(QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
    host.fake.userName.answer(QStringLiteral("Ann"));
    host.fake.avatar.answer(4);
    host.fake.osVersion.answer(QStringLiteral("10.0.19045"));
    host.fake.deviceCategory.answer(QStringLiteral("desktop"));
    host.fake.screenSize.answer(QSize(1920, 1080));
    host.fake.appVersion.answer(QStringLiteral("5.1.28.0"));
    host.fake.releaseChannel.answer(QStringLiteral("beta"));
  }
};

TEST_F(ApplicationTest, MakeUserFillsTheRecord) {
  answerEverything();
  const Peer user = runAwait(Application::makeUser("192.168.137.1", "50123"));
  EXPECT_EQ(user.id, QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(user.address, QStringLiteral("192.168.137.1"));
  EXPECT_EQ(user.httpPort, QStringLiteral("50123"));
  EXPECT_EQ(user.deviceModel, QStringLiteral("pc"));
  EXPECT_EQ(user.osType, QStringLiteral("windows"));
  EXPECT_EQ(user.osVer, QStringLiteral("10.0.19045"));
  EXPECT_EQ(user.deviceCategory, QStringLiteral("desktop"));
  EXPECT_EQ(user.releaseChannel, QStringLiteral("release"));  // not the host's "beta"
  EXPECT_EQ(user.status, QStringLiteral("IDLE"));
  EXPECT_EQ(user.screenWidth, 1920);
  EXPECT_EQ(user.screenHeight, 1080);
  EXPECT_EQ(user.appId, QStringLiteral("com.corvane.velmora.windows"));
  EXPECT_EQ(user.appVer, 501028000);
  EXPECT_EQ(user.name, QStringLiteral("Ann"));
  EXPECT_EQ(user.userIcon, 4);
  EXPECT_EQ(user.features, Json::object());
  EXPECT_EQ(user.extraInfo, Json::object());

  const Peer portless = runAwait(Application::makeUser("10.0.0.2"));
  EXPECT_EQ(portless.httpPort, QString());
  EXPECT_EQ(portless.address, QStringLiteral("10.0.0.2"));
}

TEST_F(ApplicationTest, MakeUserWaitsForEachHostValueInTurn) {
  // Each held call answers what a host without a value would: nothing, or the default.
  host.fake.userId.hold(std::optional<QString>());
  host.fake.osVersion.hold(QString());
  host.fake.deviceCategory.hold(QString());
  host.fake.screenSize.hold(QSize(0, 0));
  host.fake.appVersion.hold(QString());
  host.fake.userName.hold(QStringLiteral("zelvo"));
  host.fake.avatar.hold(1);
  const std::pair<const char*, std::function<bool()>> order[] = {
      {"userId", [&] { return host.fake.userId.release(); }},
      {"osVersion", [&] { return host.fake.osVersion.release(); }},
      {"deviceCategory", [&] { return host.fake.deviceCategory.release(); }},
      {"screenSize", [&] { return host.fake.screenSize.release(); }},
      {"appVersion", [&] { return host.fake.appVersion.release(); }},
      {"userName", [&] { return host.fake.userName.release(); }},
      {"avatar", [&] { return host.fake.avatar.release(); }},
  };

  QCoro::Task<Peer> making = Application::makeUser("10.0.0.2");
  QStringList expected;
  for (const auto& [method, release] : order) {
    expected << method;
    // Only the value awaited now has been asked for (a released answer arrives from the event
    // loop).
    ASSERT_TRUE(waitUntil([&] { return host.callNames() == expected; }))
        << host.callNames().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(making.isReady());
    ASSERT_TRUE(release()) << method;
  }
  const Peer user = runAwait(std::move(making));
  // What a host without values answers.
  EXPECT_EQ(user.id, QString());
  EXPECT_EQ(user.name, QStringLiteral("zelvo"));
  EXPECT_EQ(user.userIcon, 1);
  EXPECT_EQ(user.appVer, 0);
  EXPECT_EQ(user.screenWidth, 0);
}

TEST_F(ApplicationTest, MakeUserFailsWhenTheHostFails) {
  answerEverything();
  host.fake.avatar.fail();
  EXPECT_TRUE(runCatching(Application::makeUser("10.0.0.2")).failed());
}

TEST_F(ApplicationTest, IdentityIsFetchedOnceAndTheRestPerRead) {
  answerEverything();
  host.fake.nation.answer(QStringLiteral("CN"));
  host.fake.language.answer(std::optional<QString>());

  EXPECT_EQ(runAwait(Application::statisticsId()),
            QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(runAwait(Application::verName()), QStringLiteral("5.1.28.0"));
  EXPECT_EQ(runAwait(Application::ver()), 501028000);
  EXPECT_EQ(runAwait(Application::country()), QStringLiteral("cn"));
  EXPECT_EQ(runAwait(Application::language()), QStringLiteral("en"));

  host.fake.userId.answer(QStringLiteral("other"));
  host.fake.language.answer(QStringLiteral("de"));
  EXPECT_EQ(runAwait(Application::statisticsId()),
            QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(runAwait(Application::language()), QStringLiteral("de"));
  EXPECT_EQ(host.fake.userId.count(), 1);
  EXPECT_EQ(host.fake.appVersion.count(), 1);
  EXPECT_EQ(host.fake.language.count(), 2);

  Application::resetForTesting();
  host.fake.userId.answer(std::optional<QString>());
  EXPECT_EQ(runAwait(Application::statisticsId()), QString());
}

TEST_F(ApplicationTest, DefaultPathIsTheDocumentsFolderPlusZelvo) {
  host.fake.folder.answer(QStringLiteral("/home/a/Documents"));
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/home/a/Documents/Zelvo"));
  EXPECT_EQ(host.fake.folder.argument(0), Folder::Documents);
  host.fake.folder.answer(std::optional<QString>());
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/Zelvo"));
}

TEST(PeerOsVersion, ParsesPlainOrDottedNumbers) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"10", 10}, {"1.2.3", 123}, {"10.0.19045", 10019045}, {"abc", 0}, {"", 0}, {"1.x", 0},
  };
  for (const auto& [text, expected] : cases) {
    Peer user;
    user.osVer = QString::fromLatin1(text);
    EXPECT_EQ(user.parseValidVersion(), expected) << text;
  }
}

}  // namespace
}  // namespace zelvo
