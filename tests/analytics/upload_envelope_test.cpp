#include "analytics/upload_envelope.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QtEndian>

#include "support/statistics_collector.h"

namespace zelvo {
namespace {

using test::TestRsaKey;

TEST(UploadEnvelopeTest, TheServiceOpensTheEnvelopeWithItsPrivateKey) {
  for (const int bits : {1024, 2048}) {
    SCOPED_TRACE(bits);
    TestRsaKey key(bits);
    ASSERT_TRUE(key.ok());
    const auto der = UploadEnvelope::publicKeyFromBase64(key.publicKeyBase64());
    ASSERT_TRUE(der);
    const QByteArray payload = QByteArray(R"([{"id":1,"events":"x"}])").repeated(200);
    const auto envelope = UploadEnvelope::encrypt(payload, *der);
    ASSERT_TRUE(envelope);

    ASSERT_EQ((*envelope)[0], char(3));
    const quint32 sealed = qFromLittleEndian<quint32>(envelope->constData() + 1);
    EXPECT_EQ(sealed, quint32(bits / 8));
    // The AES part is whole blocks.
    EXPECT_EQ((envelope->size() - 5 - qsizetype(sealed)) % 16, 0);

    QString problem;
    const auto opened = test::openEnvelope(key, *envelope, &problem);
    ASSERT_TRUE(opened) << problem.toStdString();
    EXPECT_EQ(*opened, payload);
  }
}

TEST(UploadEnvelopeTest, EveryUploadHasItsOwnKey) {
  TestRsaKey key(1024);
  const auto der = UploadEnvelope::publicKeyFromBase64(key.publicKeyBase64());
  ASSERT_TRUE(der);
  const QByteArray payload("[]");
  const auto first = UploadEnvelope::encrypt(payload, *der);
  const auto second = UploadEnvelope::encrypt(payload, *der);
  ASSERT_TRUE(first && second);
  const auto firstKey = key.decrypt(first->mid(5, 128));
  const auto secondKey = key.decrypt(second->mid(5, 128));
  ASSERT_TRUE(firstKey && secondKey);
  EXPECT_NE(*firstKey, *secondKey);
  EXPECT_NE(first->mid(5 + 128), second->mid(5 + 128));
}

TEST(UploadEnvelopeTest, GzipIsAStandardMemberWithMaximumWindow) {
  const QByteArray data = QByteArray("usage statistics ").repeated(1000);
  const auto packed = UploadEnvelope::gzip(data);
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->left(3), QByteArray("\x1f\x8b\x08"));
  EXPECT_LT(packed->size(), data.size() / 10);
  EXPECT_EQ(test::gunzip(*packed), data);
  EXPECT_EQ(test::gunzip(*UploadEnvelope::gzip(QByteArray())), QByteArray());
}

TEST(UploadEnvelopeTest, OnlyAnRsaSubjectPublicKeyInfoIsAccepted) {
  TestRsaKey rsa(1024);
  const QString good = rsa.publicKeyBase64();

  EVP_PKEY* ec = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  ASSERT_NE(ec, nullptr);
  unsigned char* der = nullptr;
  const int length = i2d_PUBKEY(ec, &der);
  const QString ecKey =
      QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), length).toBase64());
  OPENSSL_free(der);
  EVP_PKEY_free(ec);

  const QByteArray goodDer = QByteArray::fromBase64(good.toLatin1());
  const struct {
    const char* what;
    QString text;
  } bad[] = {
      {"empty", QString()},
      {"not base64", QStringLiteral("not*base64!")},
      {"not a key", QString::fromLatin1(QByteArray("hello world").toBase64())},
      {"an EC key", ecKey},
      {"cut short", QString::fromLatin1(goodDer.left(goodDer.size() - 10).toBase64())},
      {"trailing bytes", QString::fromLatin1(QByteArray(goodDer + "xx").toBase64())},
  };
  EXPECT_TRUE(UploadEnvelope::publicKeyFromBase64(good));
  EXPECT_TRUE(
      UploadEnvelope::publicKeyFromBase64(QStringLiteral("  ") + good + QStringLiteral("\n")));
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(UploadEnvelope::publicKeyFromBase64(c.text));
    EXPECT_FALSE(UploadEnvelope::encrypt("[]", QByteArray::fromBase64(c.text.toLatin1())));
  }
}

}  // namespace
}  // namespace zelvo
