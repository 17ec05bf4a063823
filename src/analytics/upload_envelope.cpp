/*
 * Packs a payload into one byte string in a fixed order: compress, encrypt under a new random key,
 * encrypt that key with the service's RSA key, then join the parts. encrypt() drives these steps
 * and gives nullopt when one fails, so a partial envelope is not returned. publicKeyFromBase64()
 * turns key text into the DER bytes that encrypt() takes, and both run the same RSA check. No
 * state is kept between calls, and the OpenSSL contexts and keys are freed by their owning
 * pointers on every return path.
 */
#include "analytics/upload_envelope.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <QtEndian>
#include <memory>

#include "base/logging.h"

namespace zelvo {

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Gives null for unreadable DER, for a key of another algorithm and for extra bytes, so callers
// need only test the pointer.
Pkey readRsaKey(const QByteArray& der) {
  const auto* data = reinterpret_cast<const unsigned char*>(der.constData());
  // d2i_PUBKEY moves `data` past the bytes it parsed, which the end comparison below depends on.
  Pkey key(d2i_PUBKEY(nullptr, &data, der.size()));
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return nullptr;
  // Trailing bytes after the structure mean this is not the key we were given.
  if (data != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()) return nullptr;
  return key;
}

std::optional<QByteArray> rsaEncrypt(EVP_PKEY* key, const QByteArray& plain) {
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(key, nullptr));
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
    return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
  size_t length = 0;
  // Without an output buffer this call only reports the largest size the result can have; the
  // second call sets `length` to the real one, 256 bytes for a 2048-bit key.
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, in, plain.size()) <= 0) return std::nullopt;
  QByteArray out(qsizetype(length), Qt::Uninitialized);
  if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length, in,
                       plain.size()) <= 0)
    return std::nullopt;
  out.resize(qsizetype(length));
  return out;
}

std::optional<QByteArray> aesEncrypt(const QByteArray& key, const QByteArray& plain) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
  // PKCS#7 padding is the cipher's default.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, k) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes of input become 48, 32 from
  // the update and 16 from the final call.
  QByteArray out(plain.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int last = 0;
  if (EVP_EncryptUpdate(ctx.get(), o, &written,
                        reinterpret_cast<const unsigned char*>(plain.constData()),
                        int(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), o + written, &last) != 1)
    return std::nullopt;
  out.resize(written + last);
  return out;
}

}  // namespace

std::optional<QByteArray> UploadEnvelope::gzip(const QByteArray& data) {
  z_stream stream{};
  // 15 + 16: a window of 2^15 with a gzip header and trailer instead of zlib's.
  if (deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  // deflateBound() covers the worst case for these settings, so a single Z_FINISH call can
  // complete the stream and any status but Z_STREAM_END counts as failure.
  QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int status = deflate(&stream, Z_FINISH);
  const qsizetype produced = qsizetype(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  out.resize(produced);
  return out;
}

std::optional<QByteArray> UploadEnvelope::publicKeyFromBase64(const QString& base64) {
  // White space around the text is trimmed first, because the strict decoding refuses characters
  // outside the base64 alphabet.
  const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
  if (!readRsaKey(*decoded)) return std::nullopt;
  return *decoded;
}

std::optional<QByteArray> UploadEnvelope::encrypt(const QByteArray& payload,
                                                  const QByteArray& publicKeyDer) {
  const Pkey key = readRsaKey(publicKeyDer);
  if (!key) {
    qCWarning(lcStatistics) << "the statistics public key is not an RSA key";
    return std::nullopt;
  }
  const std::optional<QByteArray> compressed = gzip(payload);
  if (!compressed) return std::nullopt;

  QByteArray secret(kKeyBytes, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), kKeyBytes) != 1)
    return std::nullopt;
  const std::optional<QByteArray> body = aesEncrypt(secret, *compressed);
  const std::optional<QByteArray> sealedKey = rsaEncrypt(key.get(), secret);
  // The key is wiped as soon as both encryptions have run, ahead of the check, so the failure
  // return is covered too.
  OPENSSL_cleanse(secret.data(), size_t(secret.size()));
  if (!body || body->isEmpty() || !sealedKey || sealedKey->isEmpty()) return std::nullopt;

  QByteArray envelope;
  envelope.reserve(1 + 4 + sealedKey->size() + body->size());
  envelope.append(kFlag);
  char length[4];
  // A 256-byte encrypted key gives the length bytes 00 01 00 00, and the AES output then starts at
  // offset 1 + 4 + 256 = 261.
  qToLittleEndian<quint32>(quint32(sealedKey->size()), length);
  envelope.append(length, 4);
  envelope.append(*sealedKey);
  envelope.append(*body);
  return envelope;
}

}  // namespace zelvo
