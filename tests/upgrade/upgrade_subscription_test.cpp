/*
 * Checks how an upgrade feed is read from XML and how a package is then chosen from it. The
 * reading tests pass text to UpgradeSubscription::read, whose answer is an XML error, a
 * subscription, or neither when well-formed XML lacks something the root needs. The matching tests
 * build their data in code and climb from one version scope, through a filter held against an
 * installation, to the choice between a feed's targets and its own package.
 */
#include "upgrade/upgrade_subscription.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvo {

// GoogleTest finds this by argument-dependent lookup when a comparison of packages fails. It has
// to stay outside the unnamed namespace below, where that lookup would not see it.
void PrintTo(const UpgradeWebPackage& p, std::ostream* os) {
  *os << p.version.toStdString() << ' ' << p.md5.toStdString() << ' ' << p.address.toStdString();
}

namespace {

const QString kMd5A = QStringLiteral("0123456789abcdef0123456789abcdef");

// Uses EXPECT, because ASSERT does not compile in a function that returns a value. After a failed
// read the caller gets a default subscription and runs on into its own checks.
UpgradeSubscription readOk(const QString& xml) {
  const UpgradeFeedRead read = UpgradeSubscription::read(xml);
  EXPECT_TRUE(read.xmlError.isEmpty()) << read.xmlError.toStdString();
  EXPECT_TRUE(read.subscription.has_value());
  return read.subscription.value_or(UpgradeSubscription{});
}

// The filter tests are written against these fixed values: channel release, language pt-BR, OS
// version 6.1 and region 0. Changing one of them changes which rows should match.
UpgradeInstallation installation(QString appVersion = QStringLiteral("5.1.0")) {
  return {appVersion, QStringLiteral("release"), QStringLiteral("pt-BR"), QStringLiteral("6.1"), 0};
}

TEST(UpgradeFeed, RootNeedsVersionMd5AddressAndAnIntegerForced) {
  const QString head = QStringLiteral("<Feed><Version>5.2</Version><MD5>X</MD5>");
  const struct {
    const char* what;
    QString xml;
    bool counts;
  } cases[] = {
      {"all four", head + "<Forced>0</Forced><Address>http://a/b</Address></Feed>", true},
      {"Forced negative", head + "<Forced>-3</Forced><Address>a</Address></Feed>", true},
      {"after a byte order mark",
       QChar(0xFEFF) + head + "<Forced>0</Forced><Address>http://a/b</Address></Feed>", true},
      {"no Forced", head + "<Address>http://a/b</Address></Feed>", false},
      {"Forced not an integer", head + "<Forced>yes</Forced><Address>a</Address></Feed>", false},
      {"Forced empty", head + "<Forced/><Address>a</Address></Feed>", false},
      {"no Address", head + "<Forced>1</Forced></Feed>", false},
      {"no MD5", "<Feed><Version>5.2</Version><Forced>1</Forced><Address>a</Address></Feed>",
       false},
      // Present but empty is present.
      {"empty texts", "<Feed><Version/><MD5/><Forced>1</Forced><Address/></Feed>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UpgradeFeedRead read = UpgradeSubscription::read(c.xml);
    // Holds for the rejected rows too: a missing element or a Forced of "yes" is not an XML error,
    // so the caller sees an empty error and no subscription.
    EXPECT_TRUE(read.xmlError.isEmpty());
    EXPECT_EQ(read.subscription.has_value(), c.counts);
  }
}

TEST(UpgradeFeed, ReadsTargetsByLocalNameInAnyOrderLaterChildrenReplacing) {
  // Prefixed and default namespaces, children out of order, unknown elements (nested) ignored,
  // a later child replacing an earlier one, targets that do not count dropped.
  const UpgradeSubscription feed = readOk(QStringLiteral(R"(<?xml version="1.0"?>
<!-- a feed -->
<z:Subscription xmlns:z="urn:zelvo:feed" xmlns="urn:other">
  <z:Forced>0</z:Forced>
  <Version>1.0</Version>
  <Unknown><Version>9.9</Version></Unknown>
  <z:Version>5.3.0</z:Version>
  <MD5>ABCDEF0123456789ABCDEF0123456789</MD5>
  <Address>http://feed.example/zelvo-5.3.0.deb</Address>
  <PublishTargets>
    <Target>
      <LocalFilter>
        <AppChannelScope><C>beta</C></AppChannelScope>
        <AppChannelScope><C>Release</C><C>Stable</C></AppChannelScope>
        <OSRegionScope><R>86</R><R>x</R><R> </R><R>0</R></OSRegionScope>
        <AppVersionScopes>
          <S z:maximum="5.2" z:minimum=""/>
          <S maximum="4.0"/>
        </AppVersionScopes>
        <OSLanguageScope><L>pt-BR</L><L>de <b>x</b></L></OSLanguageScope>
      </LocalFilter>
      <z:WebPackage timestamp="1">
        <Address>http://feed.example/old.deb</Address>
        <MD5>FFFF</MD5>
        <Version>5.2.0</Version>
        <MD5>0123456789ABCDEF0123456789ABCDEF</MD5>
      </z:WebPackage>
    </Target>
    <NoStamp>
      <WebPackage><Version>6.0</Version><MD5>a</MD5><Address>b</Address></WebPackage>
      <LocalFilter/>
    </NoStamp>
    <NoFilter>
      <WebPackage timestamp=""><Version>6.0</Version><MD5>a</MD5><Address>b</Address></WebPackage>
    </NoFilter>
    <Everyone>
      <WebPackage timestamp=""><Version>4.0</Version><MD5>b</MD5><Address>c</Address></WebPackage>
      <LocalFilter></LocalFilter>
    </Everyone>
  </PublishTargets>
</z:Subscription>
<!-- trailing comment -->
)"));
  // The later z:Version replaces the 1.0 although their namespaces differ. The 9.9 inside Unknown
  // is not a direct child of the root, so it does not count.
  EXPECT_EQ(feed.version, QStringLiteral("5.3.0"));
  EXPECT_EQ(feed.md5, QStringLiteral("abcdef0123456789abcdef0123456789"));
  EXPECT_EQ(feed.address, QStringLiteral("http://feed.example/zelvo-5.3.0.deb"));
  // Two of the four children of PublishTargets remain: NoStamp has no timestamp attribute and
  // NoFilter no LocalFilter. An empty timestamp is enough, as Everyone shows. ASSERT stops the
  // test on a shorter list, before the indexing below runs past its end.
  ASSERT_EQ(feed.targets.size(), 2);

  const UpgradePublishTarget& first = feed.targets[0];
  // The second MD5 replaces FFFF and comes back in lower case.
  EXPECT_EQ(first.package, (UpgradeWebPackage{QStringLiteral("5.2.0"), kMd5A,
                                              QStringLiteral("http://feed.example/old.deb")}));
  // The second AppChannelScope replaces the first whole, so beta is gone and not merged in. The
  // spelling "Release" is kept; case is ignored only when matching.
  EXPECT_EQ(first.filter.appChannels, (QStringList{"Release", "Stable"}));
  // "x" and the blank entry are dropped, while 0 stays: it is a region that an installation can
  // have.
  EXPECT_EQ(first.filter.osRegions, (QList<qint64>{86, 0}));
  // The S with only a maximum is dropped, while the empty minimum of the first one counts as
  // present.
  ASSERT_EQ(first.filter.appVersionScopes.size(), 1);
  EXPECT_EQ(first.filter.appVersionScopes[0].maximum, QStringLiteral("5.2"));
  EXPECT_EQ(first.filter.appVersionScopes[0].minimum, QString());
  // The text of the nested b element is joined to the text around it, which gives "de x".
  EXPECT_EQ(first.filter.osLanguages, (QStringList{"pt-BR", "de x"}));
  EXPECT_TRUE(first.filter.osVersionScopes.isEmpty());

  EXPECT_EQ(feed.targets[1].package.version, QStringLiteral("4.0"));
}

// The third text holds a complete feed and goes wrong only after it, at the second root. Reading
// therefore has to reach the end of the document before it hands out a subscription.
TEST(UpgradeFeed, MalformedXmlIsAnErrorAnywhereInTheDocument) {
  for (const QString& xml : {
           QString(),
           QStringLiteral("<Feed><Version>5.2</Feed>"),
           QStringLiteral("<Feed><Version>5.2</Version><MD5>a</MD5><Forced>1</Forced>"
                          "<Address>b</Address></Feed><Second/>"),
           QStringLiteral("<Feed><x:Version>5.2</x:Version></Feed>"),
           QStringLiteral("not xml"),
       }) {
    SCOPED_TRACE(xml.toStdString());
    const UpgradeFeedRead read = UpgradeSubscription::read(xml);
    EXPECT_FALSE(read.xmlError.isEmpty());
    EXPECT_FALSE(read.subscription.has_value());
  }
}

// An empty bound sets no limit, but the version itself has to parse even then: "dev" fails with
// both bounds empty. In the last row 5.1 is above the maximum 5.0 and below the minimum 5.2, so
// crossed bounds match nothing.
TEST(UpgradeFeed, ScopesMatchInclusiveBoundsAndNothingUnparsable) {
  const struct {
    const char* maximum;
    const char* minimum;
    const char* version;
    bool matched;
  } cases[] = {
      {"5.2", "", "5.2", true},
      {"5.2", "", "5.1.9", true},
      {"5.2", "", "5.2.0.1", false},
      // 5.2.0 is above 5.2.
      {"5.2", "", "5.2.0", false},
      {"", "5.1", "5.1", true},
      {"", "5.1", "5.0.99", false},
      {"", "", "1.0", true},
      {"", "", "dev", false},
      // A bound that is not a version matches nothing.
      {"6", "", "5.0", false},
      {"", "x.y", "5.0", false},
      {"5.0", "5.2", "5.1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("max ") + c.maximum + " min " + c.minimum + " version " + c.version);
    const UpgradeVersionScope scope{QString::fromLatin1(c.maximum), QString::fromLatin1(c.minimum)};
    EXPECT_EQ(scope.matched(QString::fromLatin1(c.version)), c.matched);
  }
}

// Within a list one matching entry is enough; across lists each non-empty one has to match. So
// [86, 0] accepts region 0, while twoLists fails: its channel matches but its region 86 does not.
TEST(UpgradeFeed, FilterNeedsEveryNonEmptyListToMatch) {
  const auto scope = [](const char* max, const char* min) {
    return QList<UpgradeVersionScope>{
        UpgradeVersionScope{QString::fromLatin1(max), QString::fromLatin1(min)}};
  };
  UpgradeLocalFilter channel;
  channel.appChannels = {QStringLiteral("Release")};
  UpgradeLocalFilter otherChannel;
  otherChannel.appChannels = {QStringLiteral("beta")};
  UpgradeLocalFilter region86;
  region86.osRegions = {86};
  UpgradeLocalFilter region0;
  region0.osRegions = {86, 0};
  UpgradeLocalFilter upTo52;
  upTo52.appVersionScopes = scope("5.2", "");
  UpgradeLocalFilter language;
  language.osLanguages = {QStringLiteral("PT-br")};
  UpgradeLocalFilter otherLanguage;
  otherLanguage.osLanguages = {QStringLiteral("pt")};
  UpgradeLocalFilter newOs;
  // Needs comparison by number: the installation's 6.1 is below 10.0, but as plain text "6.1"
  // sorts after "10.0" and would match.
  newOs.osVersionScopes = scope("", "10.0");
  UpgradeLocalFilter twoLists = channel;
  twoLists.osRegions = {86};
  UpgradeLocalFilter everyone;

  const struct {
    const char* what;
    const UpgradeLocalFilter& filter;
    const char* appVersion;
    bool matched;
  } cases[] = {
      {"channel Release against release", channel, "5.1.0", true},
      {"another channel", otherChannel, "5.1.0", false},
      {"regions [86] never match region 0", region86, "5.1.0", false},
      {"regions [86, 0]", region0, "5.1.0", true},
      {"max 5.2 against 5.2", upTo52, "5.2", true},
      {"max 5.2 against 5.1.9", upTo52, "5.1.9", true},
      {"max 5.2 against 5.2.0.1", upTo52, "5.2.0.1", false},
      {"a version scope and a program version that does not parse", upTo52, "dev", false},
      {"language ignoring case", language, "5.1.0", true},
      {"a language is not its region's", otherLanguage, "5.1.0", false},
      {"OS scope", newOs, "5.1.0", false},
      {"one list of two fails", twoLists, "5.1.0", false},
      {"all lists empty", everyone, "dev", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.filter.matched(installation(QString::fromLatin1(c.appVersion))), c.matched);
  }
}

TEST(UpgradeFeed, FirstMatchingTargetElseTheFeedsOwnPackageWhenNewer) {
  const UpgradeWebPackage own{QStringLiteral("5.3.0"), kMd5A, QStringLiteral("http://a/own")};
  const UpgradeWebPackage older{QStringLiteral("4.0"), kMd5A, QStringLiteral("http://a/older")};
  const UpgradeWebPackage beta{QStringLiteral("6.0"), kMd5A, QStringLiteral("http://a/beta")};
  UpgradeLocalFilter betaOnly;
  betaOnly.appChannels = {QStringLiteral("beta")};
  const UpgradeSubscription withTargets{
      own.version, own.md5, own.address, {{beta, betaOnly}, {older, UpgradeLocalFilter{}}}};
  // The target with an empty filter is chosen for everyone, even though it is older: the
  // version test is the caller's.
  EXPECT_EQ(withTargets.matched(installation()), older);

  // Its only target is for beta, so for a release installation the choice falls through to the
  // feed's own package.
  const UpgradeSubscription alone{own.version, own.md5, own.address, {{beta, betaOnly}}};
  const struct {
    const char* what;
    QString feedVersion;
    QString appVersion;
    bool offered;
  } cases[] = {
      {"newer", QStringLiteral("5.3.0"), QStringLiteral("5.1.0"), true},
      {"the same", QStringLiteral("5.1.0"), QStringLiteral("5.1.0"), false},
      {"5.1 is lower than 5.1.0", QStringLiteral("5.1"), QStringLiteral("5.1.0"), false},
      {"older", QStringLiteral("5.0"), QStringLiteral("5.1.0"), false},
      {"0.0.0.0 never", QStringLiteral("0.0.0.0"), QStringLiteral("dev"), false},
      {"not a version", QStringLiteral("latest"), QStringLiteral("5.1.0"), false},
      {"a program version that does not parse", QStringLiteral("5.3.0"), QStringLiteral("dev"),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UpgradeSubscription feed = alone;
    feed.version = c.feedVersion;
    const std::optional<UpgradeWebPackage> chosen = feed.matched(installation(c.appVersion));
    EXPECT_EQ(chosen.has_value(), c.offered);
    // EXPECT does not stop the test, and reading an empty optional is undefined.
    if (chosen) {
      EXPECT_EQ(*chosen, (UpgradeWebPackage{c.feedVersion, own.md5, own.address}));
    }
  }
}

}  // namespace
}  // namespace zelvo
