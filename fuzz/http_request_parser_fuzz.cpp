// Feeds arbitrary bytes to the HTTP request reader in pieces whose sizes the input chooses, and
// checks that the cutting never changes the requests that come out, that a failure is final, and
// that no request is bigger than the head cap allows.
//
// Input: byte 0 = number of cut sizes (low 3 bits), then that many cut sizes (one byte each,
// 0 = an empty read), then the stream itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "transfer/webserver/http_request_parser.h"

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

struct Outcome {
  std::vector<zelvo::HttpRequestHead> requests;
  bool failed = false;
};

bool sameHead(const zelvo::HttpRequestHead& a, const zelvo::HttpRequestHead& b) {
  return a.method == b.method && a.target == b.target && a.path == b.path && a.query == b.query &&
         a.headers == b.headers && a.httpMajor == b.httpMajor && a.httpMinor == b.httpMinor &&
         a.keepAlive == b.keepAlive;
}

void drain(zelvo::HttpRequestParser& parser, Outcome& out) {
  for (;;) {
    zelvo::HttpRequestHead head;
    const auto result = parser.next(&head);
    if (result == zelvo::HttpRequestParser::Result::Request) {
      check(head.target.size() <= zelvo::HttpRequestParser::kMaxHeadSize, "target within cap");
      out.requests.push_back(std::move(head));
      continue;
    }
    if (result == zelvo::HttpRequestParser::Result::Error) {
      check(!out.failed || parser.failed(), "failure is final");
      out.failed = true;
      check(parser.pendingBytes() == 0, "a failed parser keeps no input");
    }
    return;
  }
}

Outcome run(const std::uint8_t* data, std::size_t size, const std::vector<std::size_t>& cuts) {
  zelvo::HttpRequestParser parser;
  Outcome out;
  std::size_t pos = 0;
  std::size_t turn = 0;
  while (pos < size) {
    std::size_t piece = cuts.empty() ? size : cuts[turn++ % cuts.size()];
    if (piece > size - pos) piece = size - pos;
    parser.feed(
        QByteArrayView(reinterpret_cast<const char*>(data) + pos, static_cast<qsizetype>(piece)));
    pos += piece;
    drain(parser, out);
    if (out.failed) {
      // Once failed, more input changes nothing.
      parser.feed("GET / HTTP/1.1\r\n\r\n");
      zelvo::HttpRequestHead head;
      check(parser.next(&head) == zelvo::HttpRequestParser::Result::Error, "stays failed");
      break;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t cutCount = data[0] & 7u;
  if (size < 1 + cutCount) return 0;
  std::vector<std::size_t> cuts;
  bool anyNonZero = false;
  for (std::size_t i = 0; i < cutCount; ++i) {
    cuts.push_back(data[1 + i]);
    anyNonZero = anyNonZero || data[1 + i] != 0;
  }
  if (!anyNonZero) cuts.clear();
  const std::uint8_t* stream = data + 1 + cutCount;
  const std::size_t length = size - 1 - cutCount;

  const Outcome whole = run(stream, length, {});
  const Outcome cut = run(stream, length, cuts);
  check(whole.failed == cut.failed, "cutting changes failure");
  check(whole.requests.size() == cut.requests.size(), "cutting changes the request count");
  for (std::size_t i = 0; i < whole.requests.size(); ++i)
    check(sameHead(whole.requests[i], cut.requests[i]), "cutting changes a request");
  return 0;
}
