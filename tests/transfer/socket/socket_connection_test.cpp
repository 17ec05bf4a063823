/*
 * Runs a PC-side connection over loopback against a scripted phone and checks its beats, closing,
 * write queue, length bound and held reading. The fixture takes a matched phone and connection
 * from LoopbackPair. Tests either attach the counting callbacks through connectAttached or use
 * connectReading and call listen themselves. Callbacks run from the event loop, so a test has to
 * let it turn with waitUntil or spin before it reads messages_ or disconnects_.
 */
#include "transfer/socket/socket_connection.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "socket_test_support.h"
#include "transfer/message/list_reader.h"
#include "transfer/message/user_presence_message.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

class SocketConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    ASSERT_TRUE(pair_.listen());
  }

  // Connects a phone and attaches counting callbacks.
  void connectAttached(ConnectionTimings timings = fastTimings()) {
    // Reading has already begun when listen attaches the callbacks. The phone must stay quiet
    // until this returns, because a message read earlier completes firstMessage() but never
    // reaches messages_.
    connectReading(timings);
    connection_->listen([this](const Json& map) { messages_.push_back(map); },
                        [this] { ++disconnects_; });
  }
  void connectReading(ConnectionTimings timings = fastTimings()) {
    // Calling this again within a test replaces the pair, which is how the table-driven tests get
    // a fresh connection per case. On a timeout connect returns two null pointers and the members
    // keep their earlier values.
    auto [phone, connection] = pair_.connect(timings);
    ASSERT_TRUE(phone && connection);
    phone_ = std::move(phone);
    connection_ = std::move(connection);
  }

  static Json message(int n) {
    Json map = Json::object();
    map["msg_type"] = "custom_msg";
    map["n"] = n;
    return map;
  }

  // Declared first and so destroyed last: the listener outlives both ends of the connection.
  LoopbackPair pair_;
  std::unique_ptr<FakePhone> phone_;
  std::shared_ptr<SocketConnection> connection_;
  std::vector<Json> messages_;
  int disconnects_ = 0;
};

TEST_F(SocketConnectionTest, KeepAliveOnlyPeerKeepsTheConnectionForAMinute) {
  connectAttached();
  QTimer phoneBeat;
  QObject::connect(&phoneBeat, &QTimer::timeout, [this] { phone_->sendKeepAlive(); });
  // One beat every 250 ms puts about four inside the 1000 ms silence limit, so a single late beat
  // does not close the connection.
  phoneBeat.start(fastTimings().heartbeatInterval);

  spin(3000ms);  // sixty seconds at production pace

  EXPECT_FALSE(connection_->isClosed());
  EXPECT_TRUE(phone_->isConnected());
  EXPECT_EQ(disconnects_, 0);
  // Keep-alives count as life but not as messages: they reach no callback and leave firstMessage()
  // open.
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(connection_->firstMessage().isCompleted());
  // Our own beat every 250 ms: about twelve keep-alives in three seconds.
  EXPECT_GE(phone_->keepAlivesReceived(), 9);
  // The upper bound matters too: a beat running twice would give about 24.
  EXPECT_LE(phone_->keepAlivesReceived(), 14);
}

TEST_F(SocketConnectionTest, SilentPeerIsClosedBetweenTwentyAndTwentyFiveScaledSeconds) {
  connectAttached();
  // A real message gives a known moment for the last received bytes. The clock starts once it has
  // been delivered, and the phone sends nothing after it.
  phone_->sendFrame(message(1));
  ASSERT_TRUE(waitUntil([&] { return messages_.size() == 1; }));
  QElapsedTimer sinceLastBytes;
  sinceLastBytes.start();

  ASSERT_TRUE(phone_->waitDisconnected(3000ms));
  const qint64 elapsed = sinceLastBytes.elapsed();
  // Silence limit 1000 ms, beats every 250 ms; timers drift by about 5 %.
  EXPECT_GE(elapsed, 950);
  // The 1000 ms limit plus up to one 250 ms beat makes 1250; the other 150 ms is slack for a busy
  // machine.
  EXPECT_LE(elapsed, 1250 + 150);
  EXPECT_TRUE(connection_->isClosed());
  EXPECT_TRUE(connection_->closeSignal().isCompleted());
  ASSERT_TRUE(waitUntil([&] { return disconnects_ > 0; }));
  // The wait above proves only that at least one report came. The extra time lets a duplicate show
  // itself.
  spin(300ms);
  EXPECT_EQ(disconnects_, 1);
}

TEST_F(SocketConnectionTest, PeerCloseReportsOneDisconnect) {
  struct Case {
    const char* name;
    bool halfCloseFirst;
  };
  for (const Case& c : {Case{"half-close, then close", true}, Case{"close", false}}) {
    SCOPED_TRACE(c.name);
    // Reset before connecting, so the count covers this case's connection alone.
    disconnects_ = 0;
    connectAttached();
    if (c.halfCloseFirst) {
      phone_->halfClose();
      // The half-close by itself must already be reported as the disconnect; the full close that
      // follows must not add a second one.
      ASSERT_TRUE(waitUntil([&] { return disconnects_ > 0; }));
      spin(100ms);
    }
    phone_->close();
    ASSERT_TRUE(waitUntil([&] { return disconnects_ > 0; }));
    spin(300ms);
    EXPECT_EQ(disconnects_, 1);
    EXPECT_FALSE(connection_->alive());
    // A local close afterwards reports nothing more.
    connection_->close();
    spin(100ms);
    EXPECT_EQ(disconnects_, 1);
  }
}

TEST_F(SocketConnectionTest, LargeFrameLeavesWholeBeforeAFrameQueuedMeanwhile) {
  connectReading();
  // A small send buffer keeps the system from swallowing the 6 MiB frame in one go, so part of it
  // has to wait in the connection's own queue.
  connection_->socket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
  Json big = message(1);
  big["blob"] = std::string(6 * 1024 * 1024, 'x');

  std::vector<int> completed;
  OneShot<void> bigDone = connection_->sendData(big);
  // The socket took only a part; the rest waits in our queue.
  EXPECT_FALSE(bigDone.isCompleted());
  EXPECT_GT(connection_->queuedBytes(), 0);
  // Sent while the big frame is still partly queued. Were its bytes written straight to the
  // socket, they would land inside the big frame's body and break the phone's reader.
  OneShot<void> smallDone = connection_->sendData(message(2));
  bigDone.onCompleted([&] { completed.push_back(1); });
  smallDone.onCompleted([&] { completed.push_back(2); });

  auto first = phone_->nextMessage(10s);
  auto second = phone_->nextMessage(5s);
  ASSERT_TRUE(first && second);
  EXPECT_EQ((*first)["n"], 1);
  EXPECT_EQ((*first)["blob"].get<std::string>().size(), 6u * 1024 * 1024);
  EXPECT_EQ((*second)["n"], 2);
  EXPECT_FALSE(phone_->readerFailed());
  ASSERT_TRUE(waitUntil([&] { return completed.size() == 2; }));
  EXPECT_EQ(completed, (std::vector<int>{1, 2}));
}

TEST_F(SocketConnectionTest, AnnouncedLengthAboveTheBoundClosesAndReportsOnce) {
  struct Case {
    std::uint32_t length;
    bool closes;
  };
  // One above the bound and the largest 32-bit value must close; the bound itself must not. The
  // allowed case leaves its connection open.
  const Case cases[] = {
      {ListReader::kMaxBodyLength + 1, true},
      {0xFFFFFFFFu, true},
      {ListReader::kMaxBodyLength, false},  // allowed; its body simply has not come yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Exists before the connection does, so no error is missed, and is new for each case, so
    // counts do not add up across cases.
    ErrorEvents events;
    disconnects_ = 0;
    connectAttached();
    QByteArray header;
    header.append(char(1)).append(char(1));
    // The length goes out lowest byte first: 0x01020304 would be sent as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) header.append(char((c.length >> shift) & 0xFF));
    phone_->sendRaw(header);
    // After a refused header this frame must not be parsed as a message either, so messages_ stays
    // empty in every case.
    phone_->sendFrame(message(7));  // read as body bytes in the allowed case

    if (c.closes) {
      ASSERT_TRUE(phone_->waitDisconnected(2s));
      ASSERT_TRUE(waitUntil([&] { return disconnects_ > 0; }));
      spin(200ms);
      EXPECT_EQ(disconnects_, 1);
      EXPECT_EQ(events.count("error-socketStream"), 1);
      EXPECT_TRUE(connection_->isClosed());
    } else {
      spin(300ms);
      EXPECT_EQ(disconnects_, 0);
      EXPECT_EQ(events.count("error-socketStream"), 0);
      EXPECT_FALSE(connection_->isClosed());
    }
    EXPECT_TRUE(messages_.empty());
  }
}

TEST_F(SocketConnectionTest, SendOnAClosedConnectionCompletesAtOnceAndWritesNothing) {
  struct Case {
    const char* name;
    bool localClose;
  };
  for (const Case& c : {Case{"closed here", true}, Case{"closed by the phone", false}}) {
    SCOPED_TRACE(c.name);
    connectReading();
    if (c.localClose) {
      connection_->close();
      ASSERT_TRUE(phone_->waitDisconnected());
    } else {
      phone_->close();
      ASSERT_TRUE(waitUntil([&] { return !connection_->alive(); }));
    }
    // Compared with a baseline and not with zero, since the phone may have received bytes before
    // the close.
    const qint64 before = phone_->bytesReceived();
    OneShot<void> done = connection_->sendData(message(1));
    // Completing at once matters to callers that await the send: on a dead connection nothing else
    // would ever wake them.
    EXPECT_TRUE(done.isCompleted());
    EXPECT_EQ(connection_->queuedBytes(), 0);
    spin(100ms);
    EXPECT_EQ(phone_->bytesReceived(), before);
  }
}

TEST_F(SocketConnectionTest, FirstMessageCompletesFirstMessageAndReachesOnMessageOnceAttached) {
  connectReading();
  phone_->sendPresence(QStringLiteral("PHONE"), QString(), FakePhone::phoneFields("10.0.0.2"));
  ASSERT_TRUE(waitUntil([&] { return connection_->firstMessage().isCompleted(); }));
  EXPECT_EQ((*connection_->firstMessage().value())["msg_type"], "user_presence");

  // Before listen nobody else saw it; afterwards every message reaches the callback, and two
  // frames in one write arrive in order.
  connection_->listen([this](const Json& map) { messages_.push_back(map); }, [] {});
  // Both frames go in one write, so the reader must not stop after the first message it finds in a
  // chunk.
  QByteArray two;
  Json a = message(1), b = message(2);
  two += SocketMessagePacket::packetData(a);
  two += SocketMessagePacket::packetData(b);
  phone_->sendRaw(two);
  ASSERT_TRUE(waitUntil([&] { return messages_.size() == 2; }));
  EXPECT_EQ(messages_[0]["n"], 1);
  EXPECT_EQ(messages_[1]["n"], 2);
  // Later messages do not replace the stored first one.
  EXPECT_EQ((*connection_->firstMessage().value())["msg_type"], "user_presence");
}

TEST_F(SocketConnectionTest, FirstMessageOfAnAttachedConnectionGoesBothWays) {
  connectAttached();
  phone_->sendFrame(message(5));
  ASSERT_TRUE(waitUntil([&] { return messages_.size() == 1; }));
  ASSERT_TRUE(connection_->firstMessage().isCompleted());
  EXPECT_EQ((*connection_->firstMessage().value())["n"], 5);
  EXPECT_EQ(messages_[0]["n"], 5);
}

TEST_F(SocketConnectionTest, CallbackMayDestroyTheConnectionMidRead) {
  connectReading();
  int calls = 0;
  bool disconnected = false;
  connection_->listen(
      [&](const Json&) {
        ++calls;
        connection_.reset();  // the controller lets go while two frames are pending
      },
      [&] { disconnected = true; });
  QByteArray two;
  Json a = message(1), b = message(2);
  two += SocketMessagePacket::packetData(a);
  two += SocketMessagePacket::packetData(b);
  phone_->sendRaw(two);
  ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
  // Dropping the fixture's pointer must also end the socket, which the phone sees as a disconnect.
  EXPECT_TRUE(phone_->waitDisconnected());
  spin(100ms);
  EXPECT_EQ(calls, 1);
  // A destroyed connection stays silent: neither the second frame nor a disconnect is reported to
  // callbacks whose owner has let go.
  EXPECT_FALSE(disconnected);
}

TEST_F(SocketConnectionTest, HeldReadingKeepsTheRestInOrderAndIsNotSilence) {
  connectReading();
  std::vector<int> seen;
  connection_->listen(
      [&](const Json& map) {
        seen.push_back(map["n"].get<int>());
        // Held inside the callback, as the controller does after an announcement.
        if (seen.size() == 1) connection_->holdReading(true);
      },
      [&] { ++disconnects_; });
  QByteArray three;
  for (int n : {1, 2, 3}) {
    Json map = message(n);
    three += SocketMessagePacket::packetData(map);
  }
  phone_->sendRaw(three);
  ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
  // Frames 2 and 3 came with the write that was being read when the hold began; 4 arrives during
  // the hold. Both kinds must be kept.
  phone_->sendFrame(message(4));
  // Past the silence limit (1000 ms) with nothing read: still open.
  spin(1500ms);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_FALSE(connection_->isClosed());
  EXPECT_EQ(disconnects_, 0);

  // Releasing must deliver the kept frames by itself, because the phone sends nothing new to
  // trigger a read.
  connection_->holdReading(false);
  ASSERT_TRUE(waitUntil([&] { return seen.size() == 4; }));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  phone_->sendFrame(message(5));
  ASSERT_TRUE(waitUntil([&] { return seen.size() == 5; }));
  EXPECT_FALSE(connection_->isClosed());
}

TEST_F(SocketConnectionTest, CallbackMayCloseTheConnectionMidRead) {
  connectReading();
  int calls = 0;
  connection_->listen(
      [&](const Json&) {
        ++calls;
        connection_->close();
      },
      [this] { ++disconnects_; });
  QByteArray two;
  Json a = message(1), b = message(2);
  two += SocketMessagePacket::packetData(a);
  two += SocketMessagePacket::packetData(b);
  phone_->sendRaw(two);
  ASSERT_TRUE(phone_->waitDisconnected());
  ASSERT_TRUE(waitUntil([&] { return disconnects_ > 0; }));
  spin(100ms);
  EXPECT_EQ(calls, 1);
  // Unlike destruction, a close from inside the callback is still reported, once, while the
  // pending second frame is dropped.
  EXPECT_EQ(disconnects_, 1);
}

TEST_F(SocketConnectionTest, BytesThatArrivedBeforeListeningAreRead) {
  // The phone speaks before the PC starts handling events.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  auto phone = FakePhone::connectTo(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(phone->waitConnected());
  phone->sendFrame(message(9));
  ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
  QTcpSocket* socket = server.nextPendingConnection();
  // nextPendingConnection returns a child of the server; detaching it keeps the server from
  // deleting it.
  socket->setParent(nullptr);
  // Waits until the bytes are buffered, so their arrival signal has already passed. A connection
  // that only waited for the next signal would never read them.
  ASSERT_TRUE(waitUntil([&] { return socket->bytesAvailable() > 0; }));
  RawSocketClientConnectionImpl connection(socket, fastTimings());
  connection._listenSocketEvent();
  ASSERT_TRUE(waitUntil([&] { return connection.firstMessage().isCompleted(); }));
  EXPECT_EQ((*connection.firstMessage().value())["n"], 9);
}

}  // namespace
}  // namespace zelvo::test
