#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelvo {

// The envelope of an upload: the gzip of the payload, encrypted with AES-128-CBC (PKCS#7) under a
// fresh random key that also serves as IV, and that key encrypted with RSA (PKCS#1 v1.5) under
// the service's public key:
//
//   0x03 | length of the encrypted key (4 bytes, little-endian) | encrypted key | AES output
//
// The IV equal to the key is what the service decrypts with; the key is new for every upload,
// so no two uploads share a key and IV.
class UploadEnvelope {
 public:
  static constexpr char kFlag = 3;
  static constexpr int kKeyBytes = 16;

  UploadEnvelope() = delete;

  // gzip (RFC 1952) at level 6, window 15, memory level 8, default strategy; nullopt on failure.
  static std::optional<QByteArray> gzip(const QByteArray& data);

  // The DER SubjectPublicKeyInfo of an RSA key given as base64 text, or nullopt when the text is
  // not base64 or not such a key.
  static std::optional<QByteArray> publicKeyFromBase64(const QString& base64);

  // The envelope of `payload` for the RSA key in `publicKeyDer`; nullopt when the key cannot be
  // read or any step fails.
  static std::optional<QByteArray> encrypt(const QByteArray& payload,
                                           const QByteArray& publicKeyDer);
};

}  // namespace zelvo
