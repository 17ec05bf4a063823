/*
 * Plays the receiving end of statistics uploads. handle() checks the method and the announced
 * length, then openEnvelope() undoes the RSA, AES and gzip layers. Each request adds exactly one
 * entry, either a JSON batch or a problem text, which is why postCount() can add up the two lists.
 * The reply is chosen by the scripted answer alone.
 */
#include "support/statistics_collector.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <QUrlQuery>
#include <QtEndian>

namespace zelvo::test {

TestRsaKey::TestRsaKey(int bits) {
  // The function is variadic and reads the RSA size as a size_t, so the cast is needed. It returns
  // null on failure, which ok() reports.
  key_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(bits));
}

TestRsaKey::~TestRsaKey() { EVP_PKEY_free(key_); }

QString TestRsaKey::publicKeyBase64() const {
  // Starting from null makes i2d_PUBKEY allocate the buffer itself. The bytes are copied into the
  // QByteArray before that buffer is freed.
  unsigned char* der = nullptr;
  const int length = i2d_PUBKEY(key_, &der);
  if (length <= 0) return {};
  const QByteArray bytes(reinterpret_cast<const char*>(der), length);
  OPENSSL_free(der);
  return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> TestRsaKey::decrypt(const QByteArray& sealed) const {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_, nullptr);
  std::optional<QByteArray> result;
  size_t length = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
  // Without an output buffer the first decrypt call only gives an upper bound for the length, 256
  // bytes for a 2048-bit key. The second call writes the text and sets the true length, to which
  // `out` then shrinks, say from 256 to 16.
  if (ctx && EVP_PKEY_decrypt_init(ctx) > 0 &&
      EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0 &&
      EVP_PKEY_decrypt(ctx, nullptr, &length, in, sealed.size()) > 0) {
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &length, in,
                         sealed.size()) > 0) {
      out.resize(qsizetype(length));
      result = out;
    }
  }
  EVP_PKEY_CTX_free(ctx);
  return result;
}

std::optional<QByteArray> gunzip(const QByteArray& data) {
  z_stream stream{};
  // 15 is the largest window size, and adding 16 makes zlib accept a gzip wrapper only, not a zlib
  // one.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  QByteArray out;
  char chunk[16384];
  int status = Z_OK;
  // Each round refills the same chunk. The loop ends at the end of the member, on bad data, or
  // with Z_BUF_ERROR when the input runs out early, so cut or empty input cannot loop forever.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
  }
  // Bytes left over after the member also count as failure.
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

std::optional<QByteArray> openEnvelope(const TestRsaKey& key, const QByteArray& envelope,
                                       QString* problem) {
  const auto fail = [problem](const char* why) -> std::optional<QByteArray> {
    if (problem) *problem = QString::fromLatin1(why);
    return std::nullopt;
  };
  // The envelope is the flag byte, four bytes of key length in little-endian order, the sealed key
  // and then the body. With a 256-byte sealed key the body starts at 5 + 256 = 261.
  if (envelope.size() < 5 || envelope[0] != 3) return fail("no flag byte 3");
  const quint32 sealedLength = qFromLittleEndian<quint32>(envelope.constData() + 1);
  // Must come before the mid() calls, which would quietly return a shorter piece for a length past
  // the end.
  if (qsizetype(sealedLength) > envelope.size() - 5) return fail("key length past the end");
  const std::optional<QByteArray> aesKey = key.decrypt(envelope.mid(5, sealedLength));
  if (!aesKey || aesKey->size() != 16) return fail("RSA did not give a 16-byte key");
  const QByteArray body = envelope.mid(5 + sealedLength);

  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const auto* k = reinterpret_cast<const unsigned char*>(aesKey->constData());
  // EVP_DecryptUpdate may need room for one block more than its input, hence the extra 16 bytes.
  QByteArray plain(body.size() + 16, Qt::Uninitialized);
  int written = 0;
  int last = 0;
  // The final step checks the padding and writes behind what the update wrote, so the plain text
  // is `written + last` bytes long.
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, k, k) == 1 &&
                  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &written,
                                    reinterpret_cast<const unsigned char*>(body.constData()),
                                    int(body.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + written,
                                      &last) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return fail("AES-128-CBC with IV = key did not open the body");
  plain.resize(written + last);
  const std::optional<QByteArray> text = gunzip(plain);
  if (!text) return fail("the body is not gzip");
  return text;
}

StatisticsCollector::StatisticsCollector() {
  server_.setHandler(kPath,
                     [this](const TestHttpServer::Request& request) { return handle(request); });
}

bool StatisticsCollector::listen(const QHostAddress& address) { return server_.listen(address); }

QString StatisticsCollector::url() const { return server_.url(kPath).toString(); }

TestHttpServer::Response StatisticsCollector::handle(const TestHttpServer::Request& request) {
  TestHttpServer::Response response;
  const QUrlQuery query(QUrl(QString::fromUtf8(request.target)).query());
  // A missing or malformed "length" reads as 0, so a post with a body is then recorded as a length
  // problem.
  const qint64 announced = query.queryItemValue(QStringLiteral("length")).toLongLong();
  QString problem;
  if (request.method != "POST") {
    problems_ << QStringLiteral("method ") + QString::fromLatin1(request.method);
  } else if (announced != request.body.size()) {
    problems_ << QStringLiteral("length %1 for %2 bytes").arg(announced).arg(request.body.size());
  } else if (const auto text = openEnvelope(key_, request.body, &problem)) {
    const auto parsed = json::parse(std::string_view(text->constData(), text->size()));
    if (parsed)
      batches_ << *parsed;
    else
      problems_ << QStringLiteral("payload is not JSON");
  } else {
    problems_ << problem;
  }
  // The outcome above plays no part here: with Confirm even an envelope that did not open gets
  // code 200.
  switch (answer_) {
    case Answer::Confirm:
      response.body =
          QByteArray(R"({"code":200,"len":)") + QByteArray::number(request.body.size()) + '}';
      break;
    case Answer::WrongLength:
      // One byte short of the true size, so a client that compares the length with what it sent
      // can tell the difference.
      response.body =
          QByteArray(R"({"code":200,"len":)") + QByteArray::number(request.body.size() - 1) + '}';
      break;
    case Answer::ServerError:
      response.status = 500;
      response.reason = "Internal Server Error";
      response.body = R"({"code":500})";
      break;
    case Answer::Silent:
      // The post is still recorded above; only the reply is held back.
      response.answer = false;
      break;
  }
  return response;
}

}  // namespace zelvo::test
