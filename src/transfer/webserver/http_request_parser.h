#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

using HttpQueryItems = QList<QPair<QString, QString>>;

// The routable parts of a request target ("/path?query", an absolute URL or "*").
struct HttpRequestTarget {
  QString path;  // percent-decoded UTF-8
  // In order of appearance; form-decoded ('+' is a space, then percent-decoding, UTF-8).
  HttpQueryItems query;

  // nullopt when the target is not a URL at all.
  static std::optional<HttpRequestTarget> parse(QByteArrayView target, bool isConnect = false);
  // Form decoding of a query string, without the '?'; empty segments are skipped and a segment
  // without '=' is a key with an empty value.
  static HttpQueryItems parseQuery(QByteArrayView query);
};

// One request head, as taken off the wire.
struct HttpRequestHead {
  QString method;     // "GET", "HEAD", ...
  QByteArray target;  // exactly as sent
  QString path;       // from the target, percent-decoded
  HttpQueryItems query;
  // Names lower-cased; a repeated header is one entry with the values joined by ", ".
  QList<QPair<QString, QString>> headers;
  int httpMajor = 1;
  int httpMinor = 1;
  // Whether the connection may carry another request after this one.
  bool keepAlive = false;

  // The header's value, or nullopt; `lowerName` must be lower case.
  std::optional<QString> header(QStringView lowerName) const;
  // The first value of the query key, or nullopt.
  std::optional<QString> queryValue(QStringView key) const;
};

// Incremental HTTP/1.x request reader over libhttp-parser.
//
// - Bytes go in with feed() in any chunking; next() hands out one complete request at a time,
//   once its body (any method may carry one) has been read and thrown away. Bytes that follow a
//   request stay for the next call (pipelined requests).
// - A head (request line and headers) above kMaxHeadSize, or anything that is not HTTP, puts the
//   parser into a failed state for good: the connection answers 400 and closes.
// - After a request that switches protocols (Upgrade, CONNECT) nothing more is read: that
//   request comes out with keepAlive false.
// - Memory stays bounded by the head cap plus the bytes fed and not yet consumed.
class HttpRequestParser {
 public:
  static constexpr qsizetype kMaxHeadSize = 16 * 1024;

  enum class Result { NeedMore, Request, Error };

  HttpRequestParser();
  ~HttpRequestParser();
  HttpRequestParser(const HttpRequestParser&) = delete;
  HttpRequestParser& operator=(const HttpRequestParser&) = delete;

  void feed(QByteArrayView bytes);
  // Request: *out holds the next request. NeedMore: every fed byte is consumed. Error: see
  // errorText().
  Result next(HttpRequestHead* out);

  bool failed() const { return failed_; }
  QString errorText() const { return errorText_; }
  // Fed bytes not consumed yet.
  qsizetype pendingBytes() const { return pending_.size() - pendingOffset_; }

 private:
  struct Callbacks;

  Result fail(QString text);
  void resetMessage();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  QByteArray pending_;
  qsizetype pendingOffset_ = 0;
  bool failed_ = false;
  bool finished_ = false;  // a protocol switch ended HTTP on this connection
  QString errorText_;
};

}  // namespace zelvo
