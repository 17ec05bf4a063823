/*
 * Signs a feed with an Ed25519 key and checks such signatures. sign() and verify() both use
 * split() to find where the signed bytes stop, so they agree on what was signed. Public keys go
 * through readPublicKey(), which turns DER into an OpenSSL key or nothing. Failures end in an
 * empty result or false, and sign() also reports a reason, taken from OpenSSL's error queue where
 * that has one.
 */
#include "host/feed_signature.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace zelvo {

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

const auto* bytes(const QByteArray& data) {
  return reinterpret_cast<const unsigned char*>(data.constData());
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// d2i_PUBKEY moves cursor past the bytes it parsed, which is how the last check finds leftovers. A
// valid key of another type, such as RSA, gives null as well.
Pkey readPublicKey(const QByteArray& der) {
  const unsigned char* cursor = bytes(der);
  Pkey key(d2i_PUBKEY(nullptr, &cursor, der.size()));
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  // Bytes after the structure: not the key we were given.
  if (cursor != bytes(der) + der.size()) return nullptr;
  return key;
}

QString openSslError() {
  // Takes the oldest queued error and drops the rest, so they cannot turn up in a later message.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return QStringLiteral("unknown error");
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return QString::fromLatin1(text);
}

}  // namespace

std::optional<FeedSignature::Parts> FeedSignature::split(const QByteArray& feed) {
  qsizetype end = feed.size();
  while (end > 0 && isAsciiSpace(feed[end - 1])) --end;
  const QByteArrayView body(feed.constData(), end);
  if (!body.endsWith(QByteArrayView(kEnd))) return std::nullopt;
  // The last marker counts: an earlier signature comment inside the feed belongs to the signed
  // bytes.
  const qsizetype start = body.lastIndexOf(QByteArrayView(kMarker));
  if (start < 0) return std::nullopt;
  // sizeof counts the terminating NUL, hence the -1: the marker has 34 characters. With 100 signed
  // bytes, start is 100, textStart 134 and end 226, which leaves 226 - 4 - 134 = 88 base64
  // characters for the 64 bytes.
  const qsizetype textStart = start + qsizetype(sizeof kMarker) - 1;
  const qsizetype textLength = end - qsizetype(sizeof kEnd - 1) - textStart;
  // In a comment without base64 the marker and the end can share one space, which gives a length
  // of -1.
  if (textLength <= 0) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(feed.mid(textStart, textLength),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != kSignatureBytes) return std::nullopt;
  return Parts{feed.left(start), decoded.decoded};
}

std::optional<QByteArray> FeedSignature::publicKeyFromBase64(const QString& base64) {
  const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  // The key is parsed only to prove that it is usable; the caller gets the DER bytes.
  if (!decoded || decoded.decoded.isEmpty() || !readPublicKey(decoded.decoded)) return std::nullopt;
  return decoded.decoded;
}

bool FeedSignature::verify(const QByteArray& feed, const QString& publicKeyBase64) {
  const std::optional<QByteArray> der = publicKeyFromBase64(publicKeyBase64);
  if (!der) return false;
  const std::optional<Parts> parts = split(feed);
  if (!parts) return false;
  const Pkey key = readPublicKey(*der);
  MdCtx ctx(EVP_MD_CTX_new());
  // Ed25519 hashes the message itself: no digest is named.
  const bool ok =
      ctx && key && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
      EVP_DigestVerify(ctx.get(), bytes(parts->signature), size_t(parts->signature.size()),
                       bytes(parts->content), size_t(parts->content.size())) == 1;
  // A failed check can leave errors in OpenSSL's queue, and a later openSslError() would report
  // them as its own.
  ERR_clear_error();
  return ok;
}

std::optional<FeedSignature::Signed> FeedSignature::sign(const QByteArray& feed,
                                                         const QByteArray& privateKeyPem,
                                                         QString* error) {
  const auto fail = [error](const QString& why) -> std::optional<Signed> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::unique_ptr<BIO, BioFree> bio(
      BIO_new_mem_buf(privateKeyPem.constData(), int(privateKeyPem.size())));
  if (!bio) return fail(openSslError());
  Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  if (!key) return fail(QStringLiteral("not a PEM private key: ") + openSslError());
  if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
    return fail(QStringLiteral("the key is not an Ed25519 key"));

  // Signing a feed that is already signed replaces its closing signature comment instead of adding
  // a second one.
  const std::optional<Parts> earlier = split(feed);
  const QByteArray content = earlier ? earlier->content : feed;
  MdCtx ctx(EVP_MD_CTX_new());
  QByteArray signature(kSignatureBytes, Qt::Uninitialized);
  // Goes in as the room in the buffer and comes back as the number of bytes written.
  size_t length = size_t(signature.size());
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     bytes(content), size_t(content.size())) != 1 ||
      length != size_t(kSignatureBytes))
    return fail(QStringLiteral("signing failed: ") + openSslError());

  // The first call only measures. The second writes through cursor and moves it, while der still
  // starts at the first byte.
  const int derLength = i2d_PUBKEY(key.get(), nullptr);
  if (derLength <= 0) return fail(QStringLiteral("no public key: ") + openSslError());
  QByteArray der(derLength, Qt::Uninitialized);
  auto* cursor = reinterpret_cast<unsigned char*>(der.data());
  if (i2d_PUBKEY(key.get(), &cursor) != derLength)
    return fail(QStringLiteral("no public key: ") + openSslError());

  Signed result;
  result.feed = content + QByteArray(kMarker) + signature.toBase64() + QByteArray(kEnd) + '\n';
  result.publicKeyBase64 = QString::fromLatin1(der.toBase64());
  return result;
}

}  // namespace zelvo
