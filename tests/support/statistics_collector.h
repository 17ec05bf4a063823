#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "common/json.h"
#include "support/test_http_server.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace zelvo::test {

// An RSA key pair made for one test; the public half as the base64 SubjectPublicKeyInfo that
// the settings hold.
class TestRsaKey {
 public:
  explicit TestRsaKey(int bits = 2048);
  ~TestRsaKey();
  TestRsaKey(const TestRsaKey&) = delete;
  TestRsaKey& operator=(const TestRsaKey&) = delete;

  bool ok() const { return key_ != nullptr; }
  QString publicKeyBase64() const;
  // RSA PKCS#1 v1.5 decryption; nullopt on failure.
  std::optional<QByteArray> decrypt(const QByteArray& sealed) const;

 private:
  EVP_PKEY* key_ = nullptr;
};

// What a statistics service does with an upload envelope: the key with RSA, the body with
// AES-128-CBC (IV = key), then gunzip. Nullopt with `problem` set when any step fails.
std::optional<QByteArray> openEnvelope(const TestRsaKey& key, const QByteArray& envelope,
                                       QString* problem = nullptr);
// gunzip of a whole gzip member; nullopt when it is not one.
std::optional<QByteArray> gunzip(const QByteArray& data);

// A statistics service on a TestHttpServer: holds the private key, opens every posted envelope
// and keeps the decoded JSON batches; answers as told.
class StatisticsCollector {
 public:
  enum class Answer { Confirm, WrongLength, ServerError, Silent };
  static inline const QString kPath = QStringLiteral("/collect");

  StatisticsCollector();

  bool listen(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
  QString url() const;
  void setAnswer(Answer answer) { answer_ = answer; }

  const TestRsaKey& key() const { return key_; }
  TestHttpServer& server() { return server_; }
  int postCount() const { return int(batches_.size()) + int(problems_.size()); }
  // The decoded payload of each post that opened, oldest first.
  const QList<Json>& batches() const { return batches_; }
  // Why posts could not be opened (bad length parameter, bad envelope, bad JSON).
  const QStringList& problems() const { return problems_; }

 private:
  TestHttpServer::Response handle(const TestHttpServer::Request& request);

  TestRsaKey key_;
  TestHttpServer server_;
  Answer answer_ = Answer::Confirm;
  QList<Json> batches_;
  QStringList problems_;
};

}  // namespace zelvo::test
