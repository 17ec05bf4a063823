/*
 * Splits fed bytes into HTTP/1.x request heads with libhttp-parser and decodes their targets and
 * queries. feed() only queues; next() runs the queue through the library, whose callbacks gather
 * the URL and headers in Impl, decode the target when the head ends and pause the library when the
 * message ends, so one call yields at most one request. Body bytes have no callback and are
 * dropped. A failure is permanent, and after a request that rules out reuse of the connection no
 * more input is taken.
 */
#include "transfer/webserver/http_request_parser.h"

#include <http_parser.h>

#include <algorithm>

namespace zelvo {

namespace {

QString decodePercent(QByteArrayView bytes) {
  return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.toByteArray()));
}

}  // namespace

std::optional<HttpRequestTarget> HttpRequestTarget::parse(QByteArrayView target, bool isConnect) {
  HttpRequestTarget out;
  if (target == "*") {
    out.path = QStringLiteral("*");
    return out;
  }
  // http_parser_url stores offsets and lengths in 16 bits, so a target above 65535 bytes could not
  // be described correctly.
  if (target.isEmpty() || target.size() > 0xffff) return std::nullopt;
  http_parser_url url;
  http_parser_url_init(&url);
  if (http_parser_parse_url(target.data(), static_cast<size_t>(target.size()), isConnect ? 1 : 0,
                            &url) != 0) {
    return std::nullopt;
  }
  const auto field = [&](http_parser_url_fields which) {
    return target.sliced(url.field_data[which].off, url.field_data[which].len);
  };
  // A CONNECT target is host and port only, so its path stays empty instead of becoming "/".
  if (url.field_set & (1 << UF_PATH)) {
    out.path = decodePercent(field(UF_PATH));
  } else if (!isConnect) {
    out.path = QStringLiteral("/");  // "http://host" asks for the root
  }
  if (url.field_set & (1 << UF_QUERY)) out.query = parseQuery(field(UF_QUERY));
  return out;
}

HttpQueryItems HttpRequestTarget::parseQuery(QByteArrayView query) {
  HttpQueryItems items;
  qsizetype start = 0;
  // The last segment sets start to size + 1, which ends the loop. For "a=1&b" (size 5) start goes
  // 0, 4, 6; an empty query makes one pass over an empty segment and yields nothing.
  while (start <= query.size()) {
    qsizetype end = query.indexOf('&', start);
    if (end < 0) end = query.size();
    QByteArray segment = query.sliced(start, end - start).toByteArray();
    start = end + 1;
    if (segment.isEmpty()) continue;
    // '+' first, so an encoded "%2B" stays a plus.
    segment.replace('+', ' ');
    // Splits at the first '=' and before percent-decoding: "a=b=c" gives "a" and "b=c", and an
    // encoded "%3D" in a key does not split it.
    const qsizetype equals = segment.indexOf('=');
    if (equals < 0) {
      items.append({decodePercent(segment), QString()});
    } else {
      items.append({decodePercent(QByteArrayView(segment).first(equals)),
                    decodePercent(QByteArrayView(segment).sliced(equals + 1))});
    }
  }
  return items;
}

std::optional<QString> HttpRequestHead::header(QStringView lowerName) const {
  for (const auto& [name, value] : headers) {
    if (name == lowerName) return value;
  }
  return std::nullopt;
}

std::optional<QString> HttpRequestHead::queryValue(QStringView key) const {
  for (const auto& [name, value] : query) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// The state of the message being read, reached from libhttp-parser's C callbacks.
struct HttpRequestParser::Impl {
  http_parser parser{};
  http_parser_settings settings{};

  HttpRequestHead head;
  QByteArray url;
  QByteArray field;
  QByteArray value;
  bool readingValue = false;
  bool headComplete = false;
  bool messageComplete = false;
  bool badTarget = false;
  qsizetype headBytes = 0;

  void startMessage() {
    head = HttpRequestHead();
    url.clear();
    field.clear();
    value.clear();
    readingValue = false;
    headComplete = false;
    messageComplete = false;
    badTarget = false;
    headBytes = 0;
  }

  // Stores the header collected so far and clears the buffers for the next. It runs when a new
  // name begins and once more when the head ends, since the library does not announce the end of a
  // single header. The guard covers a head without headers.
  void finishHeader() {
    if (field.isEmpty() && !readingValue) return;
    const QString name = QString::fromLatin1(field).toLower();
    const QString text = QString::fromUtf8(value).trimmed();
    auto same = std::find_if(head.headers.begin(), head.headers.end(),
                             [&](const auto& entry) { return entry.first == name; });
    if (same == head.headers.end()) {
      head.headers.append({name, text});
    } else {
      same->second += QStringLiteral(", ") + text;
    }
    field.clear();
    value.clear();
    readingValue = false;
  }

  static Impl& of(http_parser* parser) { return *static_cast<Impl*>(parser->data); }

  static int onMessageBegin(http_parser* parser) {
    of(parser).startMessage();
    return 0;
  }
  static int onUrl(http_parser* parser, const char* at, size_t length) {
    of(parser).url.append(at, static_cast<qsizetype>(length));
    return 0;
  }
  static int onHeaderField(http_parser* parser, const char* at, size_t length) {
    Impl& self = of(parser);
    // The library may deliver a name or value in several pieces, so pieces are appended; only a
    // name piece that follows a value starts a new header.
    if (self.readingValue) self.finishHeader();
    self.field.append(at, static_cast<qsizetype>(length));
    return 0;
  }
  static int onHeaderValue(http_parser* parser, const char* at, size_t length) {
    Impl& self = of(parser);
    self.readingValue = true;
    self.value.append(at, static_cast<qsizetype>(length));
    return 0;
  }
  static int onHeadersComplete(http_parser* parser) {
    Impl& self = of(parser);
    self.finishHeader();
    const auto method = static_cast<http_method>(parser->method);
    auto target = HttpRequestTarget::parse(self.url, method == HTTP_CONNECT);
    if (!target) {
      // The -1 makes the library report a callback error; this flag lets next() name the target as
      // the cause.
      self.badTarget = true;
      return -1;
    }
    self.head.method = QString::fromLatin1(http_method_str(method));
    self.head.target = self.url;
    self.head.path = std::move(target->path);
    self.head.query = std::move(target->query);
    self.head.httpMajor = parser->http_major;
    self.head.httpMinor = parser->http_minor;
    self.headComplete = true;
    return 0;
  }
  static int onMessageComplete(http_parser* parser) {
    Impl& self = of(parser);
    // Asked here because the library's answer is only meaningful from its headers-complete or
    // message-complete callback.
    self.head.keepAlive = http_should_keep_alive(parser) != 0;
    self.messageComplete = true;
    // Stop right after this message: what follows belongs to the next request.
    http_parser_pause(parser, 1);
    return 0;
  }
};

HttpRequestParser::HttpRequestParser() : impl_(std::make_unique<Impl>()) {
  http_parser_init(&impl_->parser, HTTP_REQUEST);
  impl_->parser.data = impl_.get();
  http_parser_settings_init(&impl_->settings);
  impl_->settings.on_message_begin = &Impl::onMessageBegin;
  impl_->settings.on_url = &Impl::onUrl;
  impl_->settings.on_header_field = &Impl::onHeaderField;
  impl_->settings.on_header_value = &Impl::onHeaderValue;
  impl_->settings.on_headers_complete = &Impl::onHeadersComplete;
  impl_->settings.on_message_complete = &Impl::onMessageComplete;
  impl_->startMessage();
}

HttpRequestParser::~HttpRequestParser() = default;

void HttpRequestParser::feed(QByteArrayView bytes) {
  if (failed_ || finished_ || bytes.isEmpty()) return;
  // Consumed bytes are cut off here rather than after each request, so a run of pipelined requests
  // is read without shifting the buffer every time.
  if (pendingOffset_ > 0) {
    pending_.remove(0, pendingOffset_);
    pendingOffset_ = 0;
  }
  pending_.append(bytes);
}

HttpRequestParser::Result HttpRequestParser::fail(QString text) {
  failed_ = true;
  errorText_ = std::move(text);
  pending_.clear();
  pendingOffset_ = 0;
  return Result::Error;
}

HttpRequestParser::Result HttpRequestParser::next(HttpRequestHead* out) {
  if (failed_) return Result::Error;
  Impl& impl = *impl_;
  while (!finished_ && pendingOffset_ < pending_.size()) {
    qsizetype length = pending_.size() - pendingOffset_;
    // Never hand the parser more of a head than the cap allows, so an endless head fails at the
    // cap rather than at libhttp-parser's own, larger one.
    if (!impl.headComplete) length = std::min(length, kMaxHeadSize - impl.headBytes);
    const size_t consumed =
        http_parser_execute(&impl.parser, &impl.settings, pending_.constData() + pendingOffset_,
                            static_cast<size_t>(length));
    pendingOffset_ += static_cast<qsizetype>(consumed);
    // Counts towards the cap: after 16000 bytes of an unfinished head, the next pass offers at
    // most 384 more.
    if (!impl.headComplete) impl.headBytes += static_cast<qsizetype>(consumed);

    const http_errno error = HTTP_PARSER_ERRNO(&impl.parser);
    // HPE_PAUSED is the stop requested by onMessageComplete, not a failure.
    if (error != HPE_OK && error != HPE_PAUSED) {
      if (impl.badTarget) return fail(QStringLiteral("malformed request target"));
      return fail(QString::fromLatin1(http_errno_description(error)));
    }
    // A head of exactly kMaxHeadSize bytes passes, because headComplete is set by then; one still
    // open at that size fails.
    if (!impl.headComplete && impl.headBytes >= kMaxHeadSize) {
      return fail(QStringLiteral("request head larger than ") + QString::number(kMaxHeadSize) +
                  QStringLiteral(" bytes"));
    }
    if (impl.messageComplete) {
      http_parser_pause(&impl.parser, 0);
      // Such a request may still count as keep-alive for the library, so reuse is ruled out here.
      if (impl.parser.upgrade) impl.head.keepAlive = false;
      // Nothing after a switch of protocols or a last request is HTTP for us any more.
      if (!impl.head.keepAlive) finished_ = true;
      *out = std::move(impl.head);
      // Clears headComplete before the next request's first bytes go in; left true, it would let
      // that first slice skip the head cap.
      impl.startMessage();
      return Result::Request;
    }
  }
  // After the last request the leftover bytes are discarded, not parsed.
  if (finished_ || pendingOffset_ == pending_.size()) {
    pending_.clear();
    pendingOffset_ = 0;
  }
  return Result::NeedMore;
}

}  // namespace zelvo
