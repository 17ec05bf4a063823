#include "host/feed_signature.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "fake_command_runner.h"
#include "host/host.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "support/await.h"
#include "support/feed_key.h"
#include "support/statistics_collector.h"

namespace zelvo {
namespace {

// Mixes CRLF and LF line endings on purpose: the signature covers bytes, so signing must not
// normalise them.
const QByteArray kFeed = QByteArrayLiteral(
    "<?xml version=\"1.0\"?>\r\n<Feed>\n  <Version>5.2.0</Version>\n  <MD5>ab</MD5>\n</Feed>\n");

TEST(FeedSignature, SignedFeedIsTheFeedAndOneTrailingCommentThatVerifies) {
  const test::FeedKey key;
  ASSERT_TRUE(key.ok());
  const std::optional<FeedSignature::Signed> signedFeed =
      FeedSignature::sign(kFeed, key.privatePem());
  ASSERT_TRUE(signedFeed);
  EXPECT_EQ(signedFeed->publicKeyBase64, key.publicKeyBase64());
  // The original bytes come first and unchanged; whatever signing adds comes after them.
  EXPECT_TRUE(signedFeed->feed.startsWith(kFeed));
  // An Ed25519 signature is 64 bytes, which base64 writes as 86 characters and two equals signs.
  // The anchors leave no room for anything else after the feed.
  static const QRegularExpression comment(
      QStringLiteral("^<!-- zelvo-feed-signature ed25519 [A-Za-z0-9+/]{86}== -->\n$"));
  EXPECT_TRUE(comment.match(QString::fromLatin1(signedFeed->feed.mid(kFeed.size()))).hasMatch())
      << signedFeed->feed.mid(kFeed.size()).toStdString();
  EXPECT_TRUE(FeedSignature::verify(signedFeed->feed, key.publicKeyBase64()));

  // Signing again replaces the signature instead of signing it.
  const std::optional<FeedSignature::Signed> again =
      FeedSignature::sign(signedFeed->feed, key.privatePem());
  ASSERT_TRUE(again);
  // A second marker would mean that the old comment had been signed as part of the feed.
  EXPECT_EQ(again->feed.count(FeedSignature::kMarker), 1);
  EXPECT_TRUE(again->feed.startsWith(kFeed));
  EXPECT_TRUE(FeedSignature::verify(again->feed, key.publicKeyBase64()));
}

TEST(FeedSignature, AnythingButTheSignedBytesUnderTheRightKeyFails) {
  const test::FeedKey key;
  const test::FeedKey otherKey;
  test::TestRsaKey rsa(1024);
  ASSERT_TRUE(key.ok() && otherKey.ok());
  const QByteArray good = key.sign(kFeed);
  ASSERT_FALSE(good.isEmpty());
  // sizeof counts the terminating null of the marker, hence the minus one. The result is the
  // position of the first character after the marker.
  const qsizetype signatureAt =
      good.indexOf(FeedSignature::kMarker) + qsizetype(sizeof FeedSignature::kMarker) - 1;
  QByteArray tamperedContent = good;
  // Same length as before, so only the content differs and the comment stays where it was.
  tamperedContent.replace("5.2.0", "5.3.0");
  QByteArray tamperedSignature = good;
  // Swaps between two base64 letters, so the character is sure to change and the text still
  // decodes; the failure then comes from the signature check, not from the decoding.
  tamperedSignature[signatureAt] = tamperedSignature[signatureAt] == 'A' ? 'B' : 'A';

  // Whitespace after the comment is tolerated because it lies outside the signed part. A line
  // break before the comment becomes part of the signed bytes and fails. Cutting three characters
  // removes the line break and most of the closing mark, so the comment is no longer complete.
  const struct {
    const char* what;
    QByteArray feed;
    QString key;
    bool verified;
  } cases[] = {
      {"as signed", good, key.publicKeyBase64(), true},
      {"line endings after the comment", good + " \r\n\t\n", key.publicKeyBase64(), true},
      {"unsigned", kFeed, key.publicKeyBase64(), false},
      {"a changed byte", tamperedContent, key.publicKeyBase64(), false},
      {"a changed signature", tamperedSignature, key.publicKeyBase64(), false},
      {"a line break added before the comment",
       QByteArray(good).insert(good.indexOf(FeedSignature::kMarker), '\n'), key.publicKeyBase64(),
       false},
      {"something after the comment", good + "<x/>", key.publicKeyBase64(), false},
      {"the comment cut short", good.left(good.size() - 3), key.publicKeyBase64(), false},
      {"another key", good, otherKey.publicKeyBase64(), false},
      {"an RSA key", good, rsa.publicKeyBase64(), false},
      {"no key", good, QString(), false},
      {"a key that is not base64", good, QStringLiteral("not a key!"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FeedSignature::verify(c.feed, c.key), c.verified);
  }
}

TEST(FeedSignature, OnlyEd25519KeysAreTaken) {
  const test::FeedKey key;
  test::TestRsaKey rsa(1024);
  EXPECT_TRUE(FeedSignature::publicKeyFromBase64(key.publicKeyBase64()));
  // Spaces and line breaks around a pasted key are ignored.
  EXPECT_TRUE(FeedSignature::publicKeyFromBase64(QStringLiteral(" ") + key.publicKeyBase64() +
                                                 QStringLiteral("\n")));
  EXPECT_FALSE(FeedSignature::publicKeyFromBase64(rsa.publicKeyBase64()));
  // Valid base64, but its three bytes hold no key structure.
  EXPECT_FALSE(FeedSignature::publicKeyFromBase64(QStringLiteral("AAAA")));
  // Bytes after the key structure.
  const QByteArray der = QByteArray::fromBase64(key.publicKeyBase64().toLatin1()) + "x";
  EXPECT_FALSE(FeedSignature::publicKeyFromBase64(QString::fromLatin1(der.toBase64())));

  QString why;
  // A failed signing gives no feed and fills in the reason through the optional last argument.
  EXPECT_FALSE(FeedSignature::sign(kFeed, QByteArrayLiteral("no key here"), &why));
  EXPECT_FALSE(why.isEmpty());
}

// The host's check of an update feed, with the key stored under the program's key.
class VerifyUpgradeConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    LinuxHost::Options options;
    options.facts = SystemFacts{};
    host = std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()),
                                       std::make_shared<test::FakeCommandRunner>(), options);
    host->install();
  }

  void setKey(const QString& key) {
    host->settings().setValue(
        ShellHost::registryKey(ShellHost::kProgramKeyPath, FeedSignature::kPublicKeyValue), key);
  }
  bool verify(const QString& feed) {
    return test::runAwait(host->host().profile().verifyUpgradeFeed(feed));
  }

  QTemporaryDir dir;
  std::unique_ptr<LinuxHost> host;
};

TEST_F(VerifyUpgradeConfigTest, TrueOnlyForAFeedSignedWithTheStoredKey) {
  const test::FeedKey key;
  const test::FeedKey otherKey;
  const QString feed = QString::fromUtf8(key.sign(kFeed));
  EXPECT_FALSE(verify(feed));  // no key stored
  // The key changes between calls on the same host, so each verification has to use the key stored
  // at that moment.
  setKey(otherKey.publicKeyBase64());
  EXPECT_FALSE(verify(feed));
  setKey(key.publicKeyBase64());
  EXPECT_TRUE(verify(feed));
  // Works on a copy, because replace() edits the string in place and the signed feed should stay
  // intact.
  EXPECT_FALSE(verify(QString(feed).replace(QStringLiteral("5.2.0"), QStringLiteral("5.2.1"))));

  // Non-ASCII text signed as UTF-8 verifies; bytes that were not UTF-8 cannot arrive intact.
  const QByteArray utf8 = QStringLiteral("<Feed>Zelvo – ünïcode</Feed>\n").toUtf8();
  EXPECT_TRUE(verify(QString::fromUtf8(key.sign(utf8))));
  // The lone byte E9 decodes to the replacement character, which is written back as the three
  // bytes EF BF BD, so the host checks other bytes than those that were signed.
  EXPECT_FALSE(verify(QString::fromUtf8(key.sign(QByteArrayLiteral("<Feed>\xe9</Feed>\n")))));
}

}  // namespace
}  // namespace zelvo
