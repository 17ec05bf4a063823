#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::test {

// A fresh Ed25519 key pair for signing update feeds in tests.
class FeedKey {
 public:
  FeedKey();

  bool ok() const { return !privatePem_.isEmpty(); }
  // PKCS#8 PEM, as `openssl genpkey -algorithm ed25519` writes it.
  const QByteArray& privatePem() const { return privatePem_; }
  // Base64 of the DER SubjectPublicKeyInfo: the form of the upgrade/publicKey setting.
  const QString& publicKeyBase64() const { return publicKeyBase64_; }
  // The feed followed by its signature comment.
  QByteArray sign(const QByteArray& feed) const;

 private:
  QByteArray privatePem_;
  QString publicKeyBase64_;
};

}  // namespace zelvo::test
