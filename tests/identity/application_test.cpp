/*
 * Runs the identity code against a fake host, which answers, holds, fails and logs calls by
 * channel and method name. The user record is put together from one awaited host call after
 * another, so the tests check the values, the order of the calls and what a null or failing answer
 * does. Identity values are kept in static state between reads, while the language is asked for
 * again on each read. Two plain tables at the start and end cover the separate ways in which
 * version texts become numbers.
 */
#include "identity/application.h"
#include "storage/user_directory.h"

#include <gtest/gtest.h>

#include "common/channel_names.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;
using test::waitUntil;

const QString& kBiz = channel_names::kBusiness;
const QString& kShell = channel_names::kShell;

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
  // Gives makeUser a full set of answers. A test that wants one value to differ sets it after this
  // call.
  void answerEverything() {
    host.answer(kBiz, "userid", QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
    host.answer(kBiz, "username", QStringLiteral("Ann"));
    host.answer(kBiz, "avatar", 4);
    host.answer(kShell, "osVersion", QStringLiteral("10.0.19045"));
    host.answer(kShell, "deviceCategory", QStringLiteral("desktop"));
    host.answer(kShell, "screenWidth", 1920);
    host.answer(kShell, "screenHeight", 1080);
    host.answer(kShell, "appVersion", QStringLiteral("5.1.28.0"));
    host.answer(kShell, "releaseChannel", QStringLiteral("beta"));
  }
};

TEST_F(ApplicationTest, MakeUserFillsTheRecord) {
  answerEverything();
  const Peer user = runAwait(Application::makeUser("192.168.137.1", "50123"));
  EXPECT_EQ(user.id, QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(user.address, QStringLiteral("192.168.137.1"));
  EXPECT_EQ(user.httpPort, QStringLiteral("50123"));
  // The host is given no answer for the model, the system type, the status or the application id:
  // makeUser supplies these itself.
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

  // The port argument may be left out and then yields an empty text.
  const Peer portless = runAwait(Application::makeUser("10.0.0.2"));
  EXPECT_EQ(portless.httpPort, QString());
  EXPECT_EQ(portless.address, QStringLiteral("10.0.0.2"));
}

TEST_F(ApplicationTest, MakeUserWaitsForEachHostValueInTurn) {
  const std::pair<QString, QString> order[] = {
      {kBiz, "userid"},        {kShell, "osVersion"},    {kShell, "deviceCategory"},
      {kShell, "screenWidth"}, {kShell, "screenHeight"}, {kShell, "appVersion"},
      {kBiz, "username"},      {kBiz, "avatar"},
  };
  // Each call is held before makeUser starts, so none can be answered ahead of its release below.
  for (const auto& [channel, method] : order) host.hold(channel, method, QVariant());

  QCoro::Task<Peer> making = Application::makeUser("10.0.0.2");
  QStringList expected;
  for (const auto& [channel, method] : order) {
    // The list grows by one entry per round and is compared with the whole call log, so a call
    // made too early, twice or out of order fails the wait.
    expected << channel + ' ' + method;
    // Only the value awaited now has been asked for (a released answer arrives from the event
    // loop).
    ASSERT_TRUE(waitUntil([&] { return host.callNames() == expected; }))
        << host.callNames().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(making.isReady());
    ASSERT_TRUE(host.release(channel, method)) << method.toStdString();
  }
  const Peer user = runAwait(std::move(making));
  // Null answers take their defaults.
  EXPECT_EQ(user.id, QString());
  EXPECT_EQ(user.name, QStringLiteral("zelvo"));
  EXPECT_EQ(user.userIcon, 1);
  EXPECT_EQ(user.appVer, 0);
  EXPECT_EQ(user.screenWidth, 0);
}

TEST_F(ApplicationTest, MakeUserFailsWhenTheHostFails) {
  answerEverything();
  // The avatar is the last value asked for, so this shows that a late failure still fails the
  // whole task instead of returning a partly filled record.
  host.fail(kBiz, "avatar", "unimplemented");
  EXPECT_TRUE(runCatching(Application::makeUser("10.0.0.2")).failed());
}

TEST_F(ApplicationTest, IdentityIsFetchedOnceAndTheRestPerRead) {
  answerEverything();
  host.answer(kShell, "nation", QStringLiteral("CN"));
  host.answerNull(kBiz, "language");

  EXPECT_EQ(runAwait(Application::statisticsId()),
            QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(runAwait(Application::verName()), QStringLiteral("5.1.28.0"));
  EXPECT_EQ(runAwait(Application::ver()), 501028000);
  // The host's "CN" comes back in lower case.
  EXPECT_EQ(runAwait(Application::country()), QStringLiteral("cn"));
  EXPECT_EQ(runAwait(Application::language()), QStringLiteral("en"));

  // Changed answers tell a kept value from a fresh one: the id must stay as first read, the
  // language must change.
  host.answer(kBiz, "userid", QStringLiteral("other"));
  host.answer(kBiz, "language", QStringLiteral("de"));
  EXPECT_EQ(runAwait(Application::statisticsId()),
            QStringLiteral("9F2C6A10-0000-11EE-8000-0242AC120002"));
  EXPECT_EQ(runAwait(Application::language()), QStringLiteral("de"));
  EXPECT_EQ(host.count(kBiz, "userid"), 1);
  // verName and ver were both read, yet they share a single fetch of the version text.
  EXPECT_EQ(host.count(kShell, "appVersion"), 1);
  EXPECT_EQ(host.count(kBiz, "language"), 2);

  Application::resetForTesting();
  // After the reset the id is fetched anew, and a null answer gives an empty id.
  host.answerNull(kBiz, "userid");
  EXPECT_EQ(runAwait(Application::statisticsId()), QString());
}

TEST_F(ApplicationTest, DefaultPathIsTheDocumentsFolderPlusZelvo) {
  host.answer(kShell, "specialFolderPath", QStringLiteral("/home/a/Documents"));
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/home/a/Documents/Zelvo"));
  // value(0) yields a default entry if no call was logged, so a missing call shows as a failed
  // comparison rather than an out-of-range access.
  EXPECT_EQ(host.calls(kShell, "specialFolderPath").value(0).arguments, QVariantList{5});
  host.answerNull(kShell, "specialFolderPath");
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/Zelvo"));
}

TEST(PeerOsVersion, ParsesPlainOrDottedNumbers) {
  // The dots are dropped and the digits joined, so "10.0.19045" becomes 10019045, with no weights
  // as in versionCode. One bad part makes the whole result 0: "1.x" gives 0, not 1.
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
