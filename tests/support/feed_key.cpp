/*
 * Makes a new Ed25519 key pair and signs feeds with it. The constructor fills both members only
 * after the last step that can fail, so on an error both stay empty and ok() is false.
 */
#include "support/feed_key.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

#include "host/feed_signature.h"

namespace zelvo::test {

FeedKey::FeedKey() {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
  if (!key) return;
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  if (!bio ||
      PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    return;
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  // With a null output this only measures the size. The second call writes and moves cursor to the
  // end, which is why der.data() is not passed itself.
  const int derLength = i2d_PUBKEY(key.get(), nullptr);
  if (length <= 0 || derLength <= 0) return;
  QByteArray der(derLength, Qt::Uninitialized);
  auto* cursor = reinterpret_cast<unsigned char*>(der.data());
  if (i2d_PUBKEY(key.get(), &cursor) != derLength) return;
  // Copies the bytes, because data points into memory that bio frees.
  privatePem_ = QByteArray(data, length);
  publicKeyBase64_ = QString::fromLatin1(der.toBase64());
}

QByteArray FeedKey::sign(const QByteArray& feed) const {
  const std::optional<FeedSignature::Signed> signedFeed = FeedSignature::sign(feed, privatePem_);
  return signedFeed ? signedFeed->feed : QByteArray();
}

}  // namespace zelvo::test
