/*
 * Feeds raw bytes to the HTTP request parser and checks the heads it hands out, the input it
 * refuses and the bytes it leaves waiting. Most tests go through parse(), which cuts the input
 * into pieces of a chosen size and drains the parser after each piece, so the same expectations
 * are checked however the network splits a request. The tests that depend on the exact sequence of
 * feed() and next() drive the parser directly. The last test covers the parsing of the request
 * target alone.
 */
#include "transfer/webserver/http_request_parser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using Items = HttpQueryItems;
using Headers = QList<QPair<QString, QString>>;

struct Parsed {
  std::vector<HttpRequestHead> requests;
  bool failed = false;
};

// Feeds `wire` in pieces of `step` bytes (0: all at once) and collects what comes out.
Parsed parse(const QByteArray& wire, qsizetype step = 0) {
  HttpRequestParser parser;
  Parsed out;
  // At least 1, so the loop's step is never zero, even for empty input.
  const qsizetype piece = step > 0 ? step : std::max<qsizetype>(wire.size(), 1);
  for (qsizetype at = 0; at < wire.size() && !out.failed; at += piece) {
    // The last piece is cut to what is left: 16 bytes in steps of 7 arrive as 7, 7 and 2.
    parser.feed(QByteArrayView(wire).sliced(at, std::min(piece, wire.size() - at)));
    // One piece can complete several requests, so next() is called until it stops giving one.
    // NeedMore goes back for the next piece, while an error also ends the outer loop.
    for (;;) {
      HttpRequestHead head;
      const auto result = parser.next(&head);
      if (result == HttpRequestParser::Result::Request) {
        out.requests.push_back(std::move(head));
        continue;
      }
      out.failed = result == HttpRequestParser::Result::Error;
      break;
    }
  }
  return out;
}

// The size counts everything, including the closing blank line. The fixed parts take 24 and 4
// bytes, so headOfSize(100) holds 72 fill characters.
QByteArray headOfSize(qsizetype size) {
  const QByteArray start = "GET / HTTP/1.1\r\nX-Fill: ";
  const QByteArray end = "\r\n\r\n";
  return start + QByteArray(size - start.size() - end.size(), 'a') + end;
}

TEST(HttpRequestParser, ReadsOneHead) {
  struct Case {
    const char* name;
    QByteArray wire;
    QString method;
    QString path;
    Items query;
    Headers headers;
    int minor;
    bool keepAlive;
  };
  const std::vector<Case> cases = {
      {"GET with a form-encoded query",
       "GET /download?recordid=AB-1&name=a+b%20c%2B&flag HTTP/1.1\r\nHost: 10.0.0.1:80\r\n\r\n",
       "GET",
       "/download",
       {{"recordid", "AB-1"}, {"name", "a b c+"}, {"flag", ""}},
       {{"host", "10.0.0.1:80"}},
       1,
       true},
      {"path percent-decoded as UTF-8",
       "GET /a%20b/%E4%B8%AD.txt?k=%E4%B8%AD HTTP/1.1\r\n\r\n",
       "GET",
       "/a b/中.txt",
       {{"k", "中"}},
       {},
       1,
       true},
      {"header names lower-cased, repeats joined, values trimmed",
       "HEAD / HTTP/1.1\r\nAccept: a \r\nRange: bytes=5-\r\nACCEPT:b\r\n\r\n",
       "HEAD",
       "/",
       {},
       {{"accept", "a, b"}, {"range", "bytes=5-"}},
       1,
       true},
      {"empty query segments skipped, '=' in a value kept",
       "GET /q?a&&b=&=c&d=1=2& HTTP/1.1\r\n\r\n",
       "GET",
       "/q",
       {{"a", ""}, {"b", ""}, {"", "c"}, {"d", "1=2"}},
       {},
       1,
       true},
      {"absolute target",
       "GET http://h:8080/p?x=1 HTTP/1.1\r\n\r\n",
       "GET",
       "/p",
       {{"x", "1"}},
       {},
       1,
       true},
      {"HTTP/1.0 closes by default", "GET / HTTP/1.0\r\n\r\n", "GET", "/", {}, {}, 0, false},
      {"HTTP/1.0 asking to keep the connection",
       "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
       "GET",
       "/",
       {},
       {{"connection", "keep-alive"}},
       0,
       true},
      {"HTTP/1.1 asking to close",
       "GET / HTTP/1.1\r\nConnection: close\r\n\r\n",
       "GET",
       "/",
       {},
       {{"connection", "close"}},
       1,
       false},
      {"switch of protocols ends HTTP",
       "GET /ws HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n\x01\x02",
       "GET",
       "/ws",
       {},
       {{"connection", "Upgrade"}, {"upgrade", "websocket"}},
       1,
       false},
  };
  for (const Case& c : cases) {
    // Whole, byte by byte, and in sevens, which cuts through names, escapes and line ends. The
    // result must be the same each time.
    for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(step));
      const Parsed parsed = parse(c.wire, step);
      ASSERT_FALSE(parsed.failed);
      // Exactly one request also in the upgrade case, where two bytes follow the head: they belong
      // to the new protocol and must not be read as another request or cause an error.
      ASSERT_EQ(parsed.requests.size(), 1u);
      const HttpRequestHead& head = parsed.requests[0];
      EXPECT_EQ(head.method, c.method);
      EXPECT_EQ(head.path, c.path);
      // The list keeps the order of the query. Both "+" and "%20" decode to a space but "%2B" to a
      // plus, so "a+b%20c%2B" gives "a b c+". Only the first "=" separates, so "d=1=2" has the
      // value "1=2".
      EXPECT_EQ(head.query, c.query);
      // A repeated header is joined at the place of its first occurrence, so accept comes before
      // range although its second value arrives after it.
      EXPECT_EQ(head.headers, c.headers);
      EXPECT_EQ(head.httpMajor, 1);
      EXPECT_EQ(head.httpMinor, c.minor);
      EXPECT_EQ(head.keepAlive, c.keepAlive);
    }
  }
}

TEST(HttpRequestParser, LookupsAndRawTarget) {
  const Parsed parsed = parse("GET /d%20x?id=1&id=2 HTTP/1.1\r\nAccept-Ranges: bytes\r\n\r\n");
  ASSERT_EQ(parsed.requests.size(), 1u);
  const HttpRequestHead& head = parsed.requests[0];
  // The target stays as it came, with escapes and query, while path is decoded.
  EXPECT_EQ(head.target, QByteArray("/d%20x?id=1&id=2"));
  // With a repeated key the first value wins.
  EXPECT_EQ(head.queryValue(u"id"), QStringLiteral("1"));
  EXPECT_EQ(head.queryValue(u"none"), std::nullopt);
  EXPECT_EQ(head.header(u"accept-ranges"), QStringLiteral("bytes"));
  // Names match as a whole: "accept-ranges" does not answer for "range".
  EXPECT_EQ(head.header(u"range"), std::nullopt);
}

TEST(HttpRequestParser, RejectsMalformedAndOversizedHeads) {
  struct Case {
    const char* name;
    QByteArray wire;
    bool failed;
  };
  // Taken from the parser, so the boundary rows follow the limit if it changes. The binary row
  // states its length because it contains zero bytes, which would end a plain literal.
  const qsizetype cap = HttpRequestParser::kMaxHeadSize;
  const std::vector<Case> cases = {
      {"not HTTP", "HELLO\r\n\r\n", true},
      {"binary", QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), true},
      {"bad header line", "GET / HTTP/1.1\r\nno colon here\r\n\r\n", true},
      {"bad Content-Length", "POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n", true},
      {"space in the target", "GET /a b HTTP/1.1\r\n\r\n", true},
      {"head exactly at the cap", headOfSize(cap), false},
      {"head one byte over the cap", headOfSize(cap + 1), true},
      {"request line over the cap", "GET /" + QByteArray(cap, 'x') + " HTTP/1.1\r\n\r\n", true},
      {"endless head", "GET / HTTP/1.1\r\nX: " + QByteArray(4 * cap, 'y'), true},
  };
  for (const Case& c : cases) {
    // In pieces of 1000 the limit must hold for the sum of what was fed. The endless head has no
    // blank line, so size alone can reject it instead of waiting for more.
    for (qsizetype step : {qsizetype(0), qsizetype(1000)}) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(step));
      const Parsed parsed = parse(c.wire, step);
      EXPECT_EQ(parsed.failed, c.failed);
      EXPECT_EQ(parsed.requests.size(), c.failed ? 0u : 1u);
    }
  }
}

TEST(HttpRequestParser, FailureIsFinal) {
  HttpRequestParser parser;
  parser.feed("BROKEN\r\n\r\n");
  HttpRequestHead head;
  EXPECT_EQ(parser.next(&head), HttpRequestParser::Result::Error);
  EXPECT_FALSE(parser.errorText().isEmpty());
  // A valid request after the error must not revive the parser. Its bytes are discarded, as the
  // pending count of zero shows.
  parser.feed("GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(parser.next(&head), HttpRequestParser::Result::Error);
  EXPECT_EQ(parser.pendingBytes(), 0);
}

TEST(HttpRequestParser, SkipsBodiesAndKeepsPipelinedRequestsInOrder) {
  // The chunked body is the five bytes "GET /", which look like the start of a request. If the
  // body were not skipped, they would show up in the list or spoil the requests behind it.
  const QByteArray wire =
      "POST /upload?a=1 HTTP/1.1\r\nContent-Length: 11\r\n\r\nhello world"
      "PUT /chunked HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nGET /\r\n0\r\n\r\n"
      "GET /download?recordid=2 HTTP/1.1\r\n\r\n"
      "DELETE /last HTTP/1.1\r\nConnection: close\r\n\r\n"
      "GET /never HTTP/1.1\r\n\r\n";
  for (qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(5), qsizetype(64)}) {
    SCOPED_TRACE("pieces of " + std::to_string(step));
    const Parsed parsed = parse(wire, step);
    EXPECT_FALSE(parsed.failed);
    std::vector<std::string> seen;
    for (const HttpRequestHead& head : parsed.requests)
      seen.push_back(QString(head.method + QLatin1Char(' ') + head.path).toStdString());
    // Nothing after a request that closes the connection is read.
    EXPECT_EQ(seen, (std::vector<std::string>{"POST /upload", "PUT /chunked", "GET /download",
                                              "DELETE /last"}));
  }
}

TEST(HttpRequestParser, HandsOutOneRequestPerCallAndWaitsForTheBody) {
  HttpRequestParser parser;
  HttpRequestHead head;
  parser.feed(
      "GET /1 HTTP/1.1\r\n\r\nGET /2 HTTP/1.1\r\n\r\nPOST /3 HTTP/1.1\r\nContent-Length: "
      "4\r\n\r\nab");
  ASSERT_EQ(parser.next(&head), HttpRequestParser::Result::Request);
  EXPECT_EQ(head.path, QStringLiteral("/1"));
  EXPECT_GT(parser.pendingBytes(), 0);  // the rest waits for the next call
  ASSERT_EQ(parser.next(&head), HttpRequestParser::Result::Request);
  EXPECT_EQ(head.path, QStringLiteral("/2"));
  // The third one's body is not complete yet.
  EXPECT_EQ(parser.next(&head), HttpRequestParser::Result::NeedMore);
  parser.feed("cd");
  ASSERT_EQ(parser.next(&head), HttpRequestParser::Result::Request);
  EXPECT_EQ(head.path, QStringLiteral("/3"));
  EXPECT_EQ(parser.next(&head), HttpRequestParser::Result::NeedMore);
  EXPECT_EQ(parser.pendingBytes(), 0);
}

TEST(HttpRequestTarget, ParsesTargetsAndRefusesNonUrls) {
  struct Case {
    QByteArray target;
    bool ok;
    QString path;
  };
  // An escaped slash decodes to a real one, a fragment is dropped, and an absolute URL without a
  // path means "/". The asterisk stands as it is.
  const std::vector<Case> cases = {
      {"/x%2Fy", true, "/x/y"}, {"*", true, "*"}, {"http://h", true, "/"},
      {"/p#frag", true, "/p"},  {"", false, ""},  {"no slash", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    const auto target = HttpRequestTarget::parse(c.target);
    // Fatal on a mismatch, as the code below reads through the optional.
    ASSERT_EQ(target.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(target->path, c.path);
    }
  }
}

}  // namespace
}  // namespace zelvo
