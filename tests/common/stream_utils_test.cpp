/*
 * Checks what passes through a sink built by StreamUtils::progress. Each test pushes chunks,
 * errors or an end signal into that sink and compares what comes out downstream with what the
 * handler counted. Collector is the downstream end: bytes are joined in one buffer, while errors
 * and the end signal are logged in order as text.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "common/stream_utils.h"

namespace zelvo {
namespace {

struct Collector {
  QByteArray data;
  QStringList events;

  // The callbacks capture this, so the Collector must stay in place and outlive every sink made
  // from it, copies included.
  ByteSink sink() {
    return {[this](QByteArrayView chunk) { data.append(chunk); },
            [this](const QString& error) { events << QStringLiteral("error: ") + error; },
            [this] { events << QStringLiteral("end"); }};
  }
};

TEST(StreamUtils, ProgressCountsChunksTheHandlerPassesOn) {
  Collector out;
  qint64 received = 0;
  int calls = 0;
  ByteSink in = StreamUtils::progress(
      [&](QByteArrayView chunk, const ByteSink& sink) {
        ++calls;
        received += chunk.size();
        sink.write(chunk);
      },
      out.sink());
  const ByteSink copy = in;  // copies feed the same downstream
  in.write("hello ");
  // An empty chunk still counts as a call: the sizes 6 + 0 + 5 give 11 bytes received, but over
  // three calls.
  copy.write("");
  copy.write("world");
  in.end();
  EXPECT_EQ(out.data, QByteArray("hello world"));
  EXPECT_EQ(received, 11);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(out.events, QStringList{QStringLiteral("end")});
}

TEST(StreamUtils, ErrorsPassStraightThroughAndHandlerDecidesOnData) {
  Collector out;
  int calls = 0;
  // A handler that holds back all data: only it decides what reaches the sink.
  ByteSink in =
      StreamUtils::progress([&](QByteArrayView, const ByteSink&) { ++calls; }, out.sink());
  in.write("dropped");
  in.fail(QStringLiteral("connection reset"));
  EXPECT_TRUE(out.data.isEmpty());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(out.events, QStringList{QStringLiteral("error: connection reset")});

  // Without a handler, data goes straight on; a sink without callbacks ignores everything.
  Collector plain;
  ByteSink passThrough = StreamUtils::progress({}, plain.sink());
  passThrough.write("abc");
  EXPECT_EQ(plain.data, QByteArray("abc"));
  ByteSink toNowhere = StreamUtils::progress({}, ByteSink{});
  toNowhere.write("x");
  toNowhere.fail(QStringLiteral("e"));
  toNowhere.end();
}

}  // namespace
}  // namespace zelvo
