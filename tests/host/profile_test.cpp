#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "host/host_paths.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/trusted_devices.h"

namespace zelvo {
namespace {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    paths = HostPaths::forProfile(dir.path());
  }
  std::shared_ptr<SettingsStore> store() const {
    return std::make_shared<SettingsStore>(paths.settingsFile);
  }

  QTemporaryDir dir;
  HostPaths paths;
};

TEST_F(ProfileTest, Defaults) {
  Profile profile(store(), paths, QLocale(QStringLiteral("pt_BR")));
  EXPECT_EQ(profile.userName(), Profile::systemUserName());
  EXPECT_FALSE(profile.userName().isEmpty());
  EXPECT_EQ(profile.avatar(), 1);
  EXPECT_EQ(profile.language(), QStringLiteral("pt-br"));
  EXPECT_EQ(profile.receivedPath(), dir.path() + QStringLiteral("/Downloads/Zelvo"));
}

TEST_F(ProfileTest, UserIdIsMadeOnceAndKept) {
  const QString id = Profile(store(), paths).userId();
  EXPECT_EQ(id.size(), 36);
  EXPECT_EQ(id, id.toUpper());
  const QUuid uuid = QUuid::fromString(id);
  EXPECT_FALSE(uuid.isNull());
  EXPECT_EQ(uuid.variant(), QUuid::DCE);  // RFC 4122
  Profile again(store(), paths);
  EXPECT_EQ(again.userId(), id);
  EXPECT_EQ(again.userId(), id);
  // Another installation gets another id.
  QTemporaryDir other;
  const HostPaths otherPaths = HostPaths::forProfile(other.path());
  EXPECT_NE(Profile(std::make_shared<SettingsStore>(otherPaths.settingsFile), otherPaths).userId(),
            id);
}

TEST_F(ProfileTest, SettersPersistAndRefuseBadValues) {
  {
    Profile profile(store(), paths);
    EXPECT_TRUE(profile.setUserName(QString::fromUtf8("Zoë")));
    EXPECT_TRUE(profile.setAvatar(17));
    EXPECT_TRUE(profile.setLanguage(QStringLiteral("zh-hant")));
    EXPECT_TRUE(profile.setReceivedPath(QStringLiteral("/srv/in//box/")));

    EXPECT_FALSE(profile.setUserName(QStringLiteral("  ")));
    EXPECT_FALSE(profile.setAvatar(-1));
    EXPECT_FALSE(profile.setLanguage(QStringLiteral("PT-BR")));
    EXPECT_FALSE(profile.setLanguage(QStringLiteral("bn")));
    EXPECT_FALSE(profile.setReceivedPath(QStringLiteral("relative/dir")));
  }
  Profile profile(store(), paths);
  EXPECT_EQ(profile.userName(), QString::fromUtf8("Zoë"));
  EXPECT_EQ(profile.avatar(), 17);
  EXPECT_EQ(profile.language(), QStringLiteral("zh-hant"));
  EXPECT_EQ(profile.receivedPath(), QStringLiteral("/srv/in/box"));
}

TEST(ProfileLanguage, SystemLocaleToLanguageCode) {
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {
      {"pt_BR", "pt-br"}, {"pt_PT", "pt"},      {"zh_TW", "zh-hant"}, {"zh_Hant", "zh-hant"},
      {"zh_HK", "zh-hk"}, {"zh_CN", "zh-hans"}, {"zh_SG", "zh-hans"}, {"zh", "zh-hans"},
      {"en_US", "en"},    {"en_GB", "en"},      {"de_AT", "de"},      {"fr_CA", "fr"},
      {"nb_NO", "nb"},    {"nn_NO", "nb"},      {"he_IL", "he"},      {"id_ID", "id"},
      {"ms_MY", "ms"},    {"sr_RS", "sr"},      {"uk_UA", "uk"},      {"ja_JP", "ja"},
      {"bn_BD", "en"},    {"C", "en"},          {"sw_KE", "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Profile::languageCodeFor(QLocale(QString::fromLatin1(c.locale))),
              QString::fromLatin1(c.code))
        << c.locale;
  }
  EXPECT_EQ(Profile::languageCodes().size(), 39);
  EXPECT_EQ(QSet<QString>(Profile::languageCodes().begin(), Profile::languageCodes().end()).size(),
            39);
}

TEST_F(ProfileTest, TrustedDevicesPersistUnderAnyId) {
  const TrustedDevice a{QStringLiteral("../x/y\\z"), QString::fromUtf8("Phone ü"), 3,
                        1712345678901};
  const TrustedDevice b{QStringLiteral("A1B2"), QStringLiteral("Tab"), 0, 5};
  {
    TrustedDevices devices(store());
    EXPECT_FALSE(devices.contains(a.id));
    EXPECT_TRUE(devices.add(a));
    EXPECT_TRUE(devices.add(b));
    EXPECT_FALSE(devices.add({QString(), QStringLiteral("none"), 1, 1}));
  }
  TrustedDevices devices(store());
  EXPECT_TRUE(devices.contains(a.id));
  EXPECT_FALSE(devices.contains(QStringLiteral("../x")));
  EXPECT_FALSE(devices.contains(QStringLiteral("a1b2")));
  EXPECT_FALSE(devices.contains(QString()));
  EXPECT_EQ(devices.find(a.id), a);
  EXPECT_EQ(devices.all().size(), 2);
  EXPECT_TRUE(devices.remove(a.id));
  EXPECT_FALSE(devices.contains(a.id));
  EXPECT_TRUE(devices.contains(b.id));
}

TEST(HostPaths, ProfileDirectoryHoldsEverything) {
  const HostPaths paths = HostPaths::forProfile(QStringLiteral("/tmp/p//q/"));
  EXPECT_EQ(paths.profileDir, QStringLiteral("/tmp/p/q"));
  EXPECT_EQ(paths.settingsFile, QStringLiteral("/tmp/p/q/settings.ini"));
  EXPECT_EQ(paths.documents, QStringLiteral("/tmp/p/q/Documents"));
  EXPECT_EQ(paths.localAppData, QStringLiteral("/tmp/p/q/AppData"));
  EXPECT_EQ(paths.downloads, QStringLiteral("/tmp/p/q/Downloads"));
  EXPECT_EQ(paths.pictures, QStringLiteral("/tmp/p/q/Pictures"));
  EXPECT_EQ(paths.commonDocuments, paths.documents);
  EXPECT_EQ(paths.commonPictures, paths.pictures);
  EXPECT_TRUE(paths.cacheDir.startsWith(QStringLiteral("/tmp/p/q/")));

  qputenv(HostPaths::kProfileVariable, "/tmp/from-env");
  EXPECT_EQ(HostPaths::fromEnvironment().profileDir, QStringLiteral("/tmp/from-env"));
  EXPECT_EQ(HostPaths::fromProfileOption(QStringLiteral("/tmp/opt")).profileDir,
            QStringLiteral("/tmp/opt"));
  qunsetenv(HostPaths::kProfileVariable);
  const HostPaths standard = HostPaths::fromEnvironment();
  EXPECT_TRUE(standard.profileDir.isEmpty());
  EXPECT_TRUE(standard.settingsFile.endsWith(QStringLiteral("/Zelvo/settings.ini")));
}

}  // namespace
}  // namespace zelvo
