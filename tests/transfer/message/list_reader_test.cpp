/*
 * Checks that ListReader cuts a byte stream into packets correctly, however the stream is split
 * into chunks. A frame is one byte of version, one of type, four of length with the lowest byte
 * first, then the body. Tests push chunks in with read and take finished packets out with next or
 * takeAll, watching the pending, closed and failed states in between. Logging is shared by the
 * whole process, so the frame debug line is switched off before the tests and on only while a
 * capture object lives.
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <random>
#include <vector>

#include "transfer/message/list_reader.h"

namespace zelvo {
namespace {

// A raw frame built by hand, independent of the encoder.
QByteArray frame(int version, int type, const QByteArray& body) {
  QByteArray out;
  out.append(static_cast<char>(version));
  out.append(static_cast<char>(type));
  const auto length = static_cast<std::uint32_t>(body.size());
  // Lowest byte first: a length of 258 is written as 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>(length >> shift));
  return out + body;
}
QByteArray jsonFrame(const QByteArray& body) { return frame(1, 1, body); }
QByteArray chain(std::initializer_list<QByteArray> parts) {
  QByteArray out;
  for (const auto& part : parts) out += part;
  return out;
}
// Announces a length without supplying a body. It builds an empty frame and overwrites bytes 2 to
// 5, so the length can be one that would be impractical to send.
QByteArray header(int version, int type, std::uint32_t length) {
  QByteArray out = frame(version, type, {});
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<char>(length >> (8 * i));
  return out;
}

// The packet holds no version, so frames that differ only in version must give equal packets.
SocketMessagePacket packet(int type, const QByteArray& body) {
  return {type, static_cast<std::uint32_t>(body.size()), body};
}

// The per-frame debug line stays off except where a test looks at it.
void setFrameDebugLog(bool on) {
  // These rules apply to the whole process and replace those set by an earlier call, so the last
  // call wins.
  QLoggingCategory::setFilterRules(on ? QStringLiteral("zelvo.message.debug=true")
                                      : QStringLiteral("zelvo.message.debug=false"));
}
// The variable exists only so that its initializer runs before main and registers the environment
// in time. GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const quietFrames = ::testing::AddGlobalTestEnvironment([] {
  struct Quiet : ::testing::Environment {
    void SetUp() override { setFrameDebugLog(false); }
  };
  return new Quiet;
}());

// Collects this process's log lines of the message category while a test runs.
class LogCapture {
 public:
  LogCapture() {
    // The list outlives each capture, so lines from an earlier test have to be dropped first.
    lines().clear();
    setFrameDebugLog(true);
    previous_ = qInstallMessageHandler(&LogCapture::handle);
  }
  ~LogCapture() {
    // Puts back the handler found at construction; otherwise later tests would go on collecting
    // messages.
    qInstallMessageHandler(previous_);
    setFrameDebugLog(false);
  }
  // Static because a Qt message handler is a plain function pointer and has no way to reach a
  // particular capture object.
  static QStringList& lines() {
    static QStringList all;
    return all;
  }

 private:
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // Compares the text of the category, not its pointer, after checking for null. Messages of
    // other categories are dropped while the capture is active, as nothing is passed on to the
    // previous handler.
    if (context.category && QByteArray(context.category) == "zelvo.message") lines() << text;
  }
  QtMessageHandler previous_;
};

TEST(ListReader, KeepAliveAndEmptyJsonBodyAreDelivered) {
  ListReader reader;
  reader.read(chain({frame(1, 0, {}), frame(1, 1, {})}));
  const auto packets = reader.takeAll();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0], packet(0, {}));
  EXPECT_EQ(packets[1], packet(1, {}));
  // Framing does not look into the body: an empty one is delivered and only fails when it is
  // decoded.
  EXPECT_FALSE(packets[1].decode());
  EXPECT_FALSE(reader.next());
}

TEST(ListReader, TwoFramesInOneChunkComeInOrder) {
  ListReader reader;
  reader.read(chain({jsonFrame(R"({"n":1})"), jsonFrame(R"({"n":2})")}));
  EXPECT_EQ(reader.queued(), 2u);
  EXPECT_EQ(reader.next(), packet(1, R"({"n":1})"));
  EXPECT_EQ(reader.next(), packet(1, R"({"n":2})"));
  EXPECT_FALSE(reader.next());
}

TEST(ListReader, OneByteAtATimeDeliversAfterTheLastByte) {
  const QByteArray bytes = jsonFrame(R"({"a":"bc"})");
  ListReader reader;
  // Stops one byte short. The body has 10 bytes and the header 6, so 15 single bytes must deliver
  // nothing and the 16th completes the packet.
  for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
    reader.read(bytes.sliced(i, 1));
    ASSERT_EQ(reader.queued(), 0u) << "after byte " << i;
  }
  reader.read(bytes.sliced(bytes.size() - 1));
  EXPECT_EQ(reader.takeAll(), std::vector{packet(1, R"({"a":"bc"})")});
}

TEST(ListReader, SplitHeaderWaitsForAllSixBytes) {
  const QByteArray bytes = jsonFrame("{}");
  ListReader reader;
  reader.read(bytes.first(3));
  reader.read(QByteArray());  // empty chunks change nothing
  EXPECT_EQ(reader.queued(), 0u);
  // Pending means that a body is under way. Three of the six header bytes don't count, and neither
  // do five.
  EXPECT_FALSE(reader.hasPending());
  reader.read(bytes.sliced(3, 2));
  EXPECT_FALSE(reader.hasPending());
  reader.read(bytes.sliced(5));
  EXPECT_EQ(reader.takeAll(), std::vector{packet(1, "{}")});
}

TEST(ListReader, ChunkCompletingABodyAlsoStartsTheNextFrame) {
  const QByteArray first = jsonFrame(R"({"first":true})");
  const QByteArray second = jsonFrame(R"({"second":true})");
  const QByteArray stream = chain({first, second});
  // Cut inside the first body, then inside the second header, then inside the second body.
  const qsizetype cuts[] = {10, first.size() + 4, first.size() + 9};
  ListReader reader;
  reader.read(stream.first(cuts[0]));
  EXPECT_TRUE(reader.hasPending());
  EXPECT_EQ(reader.queued(), 0u);
  reader.read(stream.sliced(cuts[0], cuts[1] - cuts[0]));
  EXPECT_EQ(reader.next(), packet(1, R"({"first":true})"));
  EXPECT_FALSE(reader.hasPending());
  reader.read(stream.sliced(cuts[1], cuts[2] - cuts[1]));
  EXPECT_TRUE(reader.hasPending());
  EXPECT_FALSE(reader.next());
  reader.read(stream.sliced(cuts[2]));
  EXPECT_EQ(reader.next(), packet(1, R"({"second":true})"));
}

TEST(ListReader, WrongVersionIsLoggedAndDeliveredAnyway) {
  LogCapture log;
  ListReader reader;
  reader.read(frame(2, 1, "{}"));
  EXPECT_EQ(reader.takeAll(), std::vector{packet(1, "{}")});
  // The length line comes before the version warning, and it appears only because the capture
  // switched the debug line on.
  EXPECT_EQ(LogCapture::lines(), QStringList({QStringLiteral("read: length = 2"),
                                              QStringLiteral("wrong message version (2)")}));
}

TEST(ListReader, CloseDropsQueuedPacketsAndIgnoresLaterInput) {
  ListReader reader;
  // The second frame is cut to its header and three body bytes, so close has both a queued packet
  // and a half-read body to drop.
  reader.read(chain({jsonFrame("{}"), jsonFrame(R"({"partial":1})").first(9)}));
  ASSERT_EQ(reader.queued(), 1u);
  reader.close();
  EXPECT_TRUE(reader.closed());
  EXPECT_FALSE(reader.next());
  EXPECT_FALSE(reader.hasPending());
  reader.read(chain({jsonFrame("{}"), frame(1, 0, {})}));
  EXPECT_FALSE(reader.next());
  // Closing is not an error: closed and failed are separate states.
  EXPECT_FALSE(reader.failed());
}

// The connection drains packets in a loop and may close itself while handling one: the packets
// behind it must not be handed on.
TEST(ListReader, ClosingWhileDrainingStopsDelivery) {
  ListReader reader;
  reader.read(chain({jsonFrame("{}"), jsonFrame("{}"), jsonFrame("{}")}));
  int handled = 0;
  // next must return nothing once the reader is closed, which is what ends this loop after one of
  // the three packets.
  while (auto p = reader.next()) {
    ++handled;
    reader.close();
  }
  EXPECT_EQ(handled, 1);
}

TEST(ListReader, AnnouncedLengthAboveTheBoundFailsTheStream) {
  ListReader reader;
  // One above the bound is the smallest length that must fail; the bound itself is accepted in the
  // next test.
  reader.read(chain({jsonFrame("{}"), header(1, 1, Reader::kMaxBodyLength + 1), jsonFrame("{}")}));
  EXPECT_TRUE(reader.failed());
  EXPECT_FALSE(reader.hasPending());
  // The frame before the liar stays deliverable; nothing after it is read.
  EXPECT_EQ(reader.takeAll(), std::vector{packet(1, "{}")});
  // Failure lasts: with the refused header the reader has lost the frame boundaries, so even a
  // well-formed frame is ignored afterwards.
  reader.read(jsonFrame("{}"));
  EXPECT_FALSE(reader.next());

  ListReader huge;
  // As a signed 32-bit number this length would be -1 and would pass a plain upper limit, so the
  // comparison has to be unsigned or wider.
  huge.read(header(1, 1, 0xFFFFFFFFu));
  EXPECT_TRUE(huge.failed());
}

// The announced length is the peer's word: memory follows the bytes that really arrive.
TEST(ListReader, BodyOfExactlyTheBoundIsAcceptedAndGrowsWithWhatArrives) {
  ListReader reader;
  reader.read(header(1, 1, Reader::kMaxBodyLength));
  EXPECT_FALSE(reader.failed());
  // The header alone starts a body, before a single byte of it has arrived.
  EXPECT_TRUE(reader.hasPending());
  const QByteArray kibibyte(1024, 'x');
  for (int i = 0; i < 100; ++i) reader.read(kibibyte);
  // After 100 KiB the buffer may hold at most 200 KiB. That leaves room for growth by doubling but
  // not for reserving the announced length at once.
  EXPECT_LE(reader.pendingCapacity(), 2 * 100 * 1024);

  const QByteArray mebibyte(1 << 20, 'x');
  // Starts at the 100 KiB already fed, so fed is the number of body bytes received before each
  // step.
  for (std::uint32_t fed = 100 * 1024; fed < Reader::kMaxBodyLength; fed += mebibyte.size()) {
    ASSERT_EQ(reader.queued(), 0u);
    ASSERT_LE(reader.pendingCapacity(), 2 * (fed + 1024));
    // The last piece is shortened so that the total hits the bound exactly; surplus bytes would be
    // taken as the start of another header.
    reader.read(QByteArrayView(mebibyte).first(
        std::min<qsizetype>(mebibyte.size(), Reader::kMaxBodyLength - fed)));
  }
  auto p = reader.next();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->length, Reader::kMaxBodyLength);
  EXPECT_EQ(p->data.size(), static_cast<qsizetype>(Reader::kMaxBodyLength));
  EXPECT_EQ(p->data.capacity(), p->data.size());  // no overshoot kept alive with the packet
  EXPECT_FALSE(reader.failed());
}

TEST(ListReader, FromModeGivesAFreshReader) {
  auto reader = Reader::fromMode();
  reader->read(jsonFrame("{}"));
  EXPECT_EQ(reader->next(), packet(1, "{}"));
}

// Whatever the cuts, the same byte stream yields the same packets.
TEST(ListReader, RandomFramesCutAtRandomPointsYieldTheSamePackets) {
  // A fixed seed makes a failing round repeat with the same standard library.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    std::vector<SocketMessagePacket> expected;
    QByteArray stream;
    const int frames = std::uniform_int_distribution(0, 20)(rng);
    for (int i = 0; i < frames; ++i) {
      // About a quarter of the frames have type 0, and they get bodies too, so the reader must go
      // by the length and not by the type.
      const int type = std::uniform_int_distribution(0, 3)(rng) == 0 ? 0 : 1;
      // About one frame in ten has the wrong version and is still expected in the output.
      const int version = std::uniform_int_distribution(0, 9)(rng) == 0 ? 2 : 1;
      // Mostly short bodies, now and then a long one that spans many chunks.
      const int maxLength = std::uniform_int_distribution(0, 9)(rng) == 0 ? 5000 : 40;
      QByteArray body(std::uniform_int_distribution(0, maxLength)(rng), '\0');
      // Any byte value may occur, including ones that look like a header, so only the announced
      // length can mark the end of a body.
      for (auto& c : body) c = static_cast<char>(std::uniform_int_distribution(0, 255)(rng));
      stream += frame(version, type, body);
      expected.push_back(packet(type, body));
    }

    ListReader reader;
    std::vector<SocketMessagePacket> got;
    qsizetype pos = 0;
    const int maxCut = std::uniform_int_distribution(1, 64)(rng);
    while (pos < stream.size()) {
      // A cut of 0 feeds an empty chunk on purpose. The loop still ends, because maxCut is at
      // least 1 and later cuts move on.
      const qsizetype cut =
          std::min<qsizetype>(std::uniform_int_distribution(0, maxCut)(rng), stream.size() - pos);
      reader.read(QByteArrayView(stream).sliced(pos, cut));
      pos += cut;
      // Taking packets after each chunk mixes draining with half-read frames, which a single
      // takeAll at the end would not test.
      for (auto& p : reader.takeAll()) got.push_back(std::move(p));
    }
    ASSERT_EQ(got, expected) << "round " << round;
    EXPECT_FALSE(reader.hasPending());
  }
}

}  // namespace
}  // namespace zelvo
