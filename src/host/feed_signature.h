#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelvo {

// The update feed's signature: Ed25519 over the feed's exact bytes, carried in one XML comment
// at its very end:
//
//   <the signed bytes><!-- zelvo-feed-signature ed25519 BASE64 -->
//
// BASE64 is the 64-byte signature in standard base64 with padding. Only ASCII whitespace may
// follow the comment. The signed bytes are everything before "<!--" of that comment.
// Public keys travel as the base64 of their DER SubjectPublicKeyInfo
// (`openssl pkey -pubout -outform DER | base64 -w0`). Everything cryptographic is OpenSSL's.
class FeedSignature {
 public:
  FeedSignature() = delete;

  static constexpr char kMarker[] = "<!-- zelvo-feed-signature ed25519 ";
  static constexpr char kEnd[] = " -->";
  static constexpr int kSignatureBytes = 64;
  // The value under the program's key that holds the public key (as in the CLI's config).
  static inline const QString kPublicKeyValue = QStringLiteral("upgrade/publicKey");

  struct Parts {
    QByteArray content;
    QByteArray signature;
  };
  // Nothing when the feed does not end with a well-formed signature comment.
  static std::optional<Parts> split(const QByteArray& feed);

  // The DER of an Ed25519 SubjectPublicKeyInfo given as base64; nothing for anything else.
  static std::optional<QByteArray> publicKeyFromBase64(const QString& base64);

  // True only when the feed carries a signature that the key verifies over the bytes before it.
  static bool verify(const QByteArray& feed, const QString& publicKeyBase64);

  struct Signed {
    QByteArray feed;
    QString publicKeyBase64;
  };
  // The feed (without any signature comment it already ends with) followed by a new signature
  // comment and a line break. `privateKeyPem` is an Ed25519 private key in PEM (as from
  // `openssl genpkey -algorithm ed25519`); an encrypted one asks for its pass phrase on the
  // terminal. Nothing, with the reason in `error`, when the key is not usable.
  static std::optional<Signed> sign(const QByteArray& feed, const QByteArray& privateKeyPem,
                                    QString* error = nullptr);
};

}  // namespace zelvo
