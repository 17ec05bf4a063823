/*
 * Runs Discovery against fake phones on two separate links and checks which datagrams leave, from
 * which address, and what reaches the delegate. The fixture sets up both links and phones, but
 * each test starts the service itself with a builder that makes the PC's presence and counts its
 * calls. Incoming presences are recorded together with the local address they arrived on. Tests
 * for silence spin for a fixed time first, since a missing datagram gives no event to wait for.
 */
#include "transfer/socket/discovery.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "socket_test_support.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

// localAddress is the PC's own address on the link that carried the message, not the sender's.
struct Seen {
  UserPresenceMessage message;
  QHostAddress localAddress;
};

class RecordingDelegate : public DiscoveryDelegate {
 public:
  // The message is recorded before the hook runs, so it is counted even if the hook stops the
  // service.
  void onDiscovered(const UserPresenceMessage& message, const QHostAddress& localAddress) override {
    seen.push_back(Seen{message, localAddress});
    if (hook) hook();
  }
  std::vector<Seen> seen;
  std::function<void()> hook;
};

QByteArray bytesOf(const Json& map) { return QByteArray::fromStdString(json::dump(map)); }

// Unreadable bytes become a null value, so an empty result is never dereferenced.
Json parsed(const QByteArray& bytes) {
  auto value = json::parse(bytes.toStdString());
  return value ? *value : Json();
}

// Two links, as a PC with a Wi-Fi and an Ethernet adapter: 10.77.0.1 <-> phone 10.77.0.2 and
// 10.77.1.1 <-> phone 10.77.1.2, each phone in its own namespace with its discovery socket.
class DiscoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    wifi_ = std::make_unique<PeerNamespace>();
    // The second link needs its own device names and subnet, because the first one already uses
    // the defaults.
    ethernet_ = std::make_unique<PeerNamespace>(
        PeerNamespace::Options{"zv2", "zv3", "10.77.1.1/24", "10.77.1.2/24"});
    ASSERT_TRUE(wifi_->ok()) << wifi_->problem();
    ASSERT_TRUE(ethernet_->ok()) << ethernet_->problem();
    // Both phones can bind the port Discovery uses because each socket lives in its own namespace.
    ASSERT_TRUE(wifiPhone_.bind(Discovery::kPort, wifi_.get()));
    ASSERT_TRUE(ethernetPhone_.bind(Discovery::kPort, ethernet_.get()));
    // Only constructed here: tests decide when the service starts, and some need the state before
    // that.
    discovery_ = std::make_unique<Discovery>();
    discovery_->addDelegate(&delegate_);
  }

  void TearDown() override {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so discovery_ may still be
    // null. The delegate is declared later and destroyed first, so it has to be unregistered
    // before the members go.
    if (discovery_) discovery_->removeDelegate(&delegate_);
  }

  Discovery::PresenceBuilder builder() {
    // The parameters are taken by value so that the coroutine frame owns them. Status and forced
    // response are not set here. The tests find SEND and true in a broadcast but RECEIVE and false
    // in an answer, so Discovery supplies both.
    return
        [this](QHostAddress local, QString to) -> QCoro::Task<std::optional<UserPresenceMessage>> {
          // Lets a test prove that no presence was even built, not merely that none arrived.
          ++builds_;
          UserPresenceFields fields;
          fields.ip = local.toString();
          fields.userName = QStringLiteral("PC");
          co_return UserPresenceMessage(QStringLiteral("PC-ID"), to, fields);
        };
  }

  bool start() { return discovery_->startService(builder()); }

  static Json phonePresence(const QString& ip, bool forceResponse) {
    UserPresenceFields fields = FakePhone::phoneFields(ip);
    fields.status = UserStatus::SEND;
    fields.forceResponse = forceResponse;
    return UserPresenceMessage(QStringLiteral("PHONE-1"), QString(), fields).toJson();
  }

  // Members are destroyed in reverse order: Discovery goes first, then the phones' sockets, and
  // the namespaces they are bound in last.
  std::unique_ptr<PeerNamespace> wifi_;
  std::unique_ptr<PeerNamespace> ethernet_;
  FakeDiscoveryPeer wifiPhone_;
  FakeDiscoveryPeer ethernetPhone_;
  std::unique_ptr<Discovery> discovery_;
  RecordingDelegate delegate_;
  int builds_ = 0;
};

TEST_F(DiscoveryTest, BroadcastLeavesFromEveryLocalAddressCarryingItsOwnIp) {
  // Two addresses on the Wi-Fi adapter: each gets its own datagram from its own address.
  ASSERT_TRUE(runCommand("ip addr add 10.77.0.5/24 dev zv0"));
  ASSERT_TRUE(start());
  // Two addresses on the first link and one on the second. Loopback is not counted.
  EXPECT_EQ(discovery_->localAddresses().size(), 3);
  discovery_->broadcast();

  // One phone hears both addresses of its link, so it must get two datagrams while the other gets
  // one.
  ASSERT_TRUE(wifiPhone_.waitReceived(2));
  ASSERT_TRUE(ethernetPhone_.waitReceived(1));
  spin(200ms);  // nothing more comes: no duplicates, no answers to ourselves
  ASSERT_EQ(wifiPhone_.received().size(), 2u);
  ASSERT_EQ(ethernetPhone_.received().size(), 1u);

  std::vector<FakeDiscoveryPeer::Datagram> all = wifiPhone_.received();
  all.push_back(ethernetPhone_.received()[0]);
  QStringList ips;
  for (const auto& datagram : all) {
    const Json presence = parsed(datagram.data);
    const QString ip = QString::fromStdString(presence["ip"].get<std::string>());
    ips << ip;
    EXPECT_EQ(datagram.sender, QHostAddress(ip)) << "source address and \"ip\" differ";
    EXPECT_EQ(datagram.senderPort, Discovery::kPort);
    EXPECT_EQ(presence["status"], "SEND");
    EXPECT_EQ(presence["force_response"], true);
    EXPECT_EQ(presence["to"], "");
    EXPECT_EQ(presence["from"], "PC-ID");
  }
  // Arrival order is not fixed, so the addresses are sorted before they are compared.
  ips.sort();
  EXPECT_EQ(ips, (QStringList{"10.77.0.1", "10.77.0.5", "10.77.1.1"}));
  // Discovery uses the same port it broadcasts to, so its own presence must not come back to the
  // delegate.
  EXPECT_TRUE(delegate_.seen.empty());
}

TEST_F(DiscoveryTest, ForcedPresenceIsAnsweredToTheResolvedAddress) {
  struct Case {
    const char* name;
    QString ip;
    bool broadcast;
    bool forceResponse;
    QString delivered;  // the "ip" the delegate sees
    bool answered;      // the phone at 10.77.0.2 gets an answer
  };
  const Case cases[] = {
      {"plain, unicast", "10.77.0.2", false, true, "10.77.0.2", true},
      {"plain, broadcast", "10.77.0.2", true, true, "10.77.0.2", true},
      {"list holding the source", "192.168.9.9#10.77.0.2", true, true, "10.77.0.2", true},
      {"list without the source", "10.77.0.7#192.168.9.9", false, true, "10.77.0.7", false},
      {"no answer asked", "10.77.0.2", false, false, "10.77.0.2", false},
  };
  ASSERT_TRUE(start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both records are emptied for each case because the checks below expect exact counts.
    delegate_.seen.clear();
    wifiPhone_.clear();
    const QHostAddress target =
        c.broadcast ? QHostAddress(QStringLiteral("255.255.255.255")) : wifi_->localAddress();
    ASSERT_TRUE(
        wifiPhone_.sendTo(target, Discovery::kPort, bytesOf(phonePresence(c.ip, c.forceResponse))));

    ASSERT_TRUE(waitUntil([&] { return delegate_.seen.size() == 1; }));
    EXPECT_EQ(delegate_.seen[0].message.fields().ip, c.delivered);
    EXPECT_EQ(delegate_.seen[0].message.from(), "PHONE-1");
    EXPECT_EQ(delegate_.seen[0].localAddress, wifi_->localAddress());
    if (c.answered) {
      ASSERT_TRUE(wifiPhone_.waitReceived(1));
      const auto& answer = wifiPhone_.received()[0];
      EXPECT_EQ(answer.sender, wifi_->localAddress());
      EXPECT_EQ(answer.senderPort, Discovery::kPort);
      const Json presence = parsed(answer.data);
      EXPECT_EQ(presence["status"], "RECEIVE");
      // An answer must not request another one, or two peers that both obey the flag would reply
      // to each other without end.
      EXPECT_EQ(presence["force_response"], false);
      EXPECT_EQ(presence["to"], "PHONE-1");
      EXPECT_EQ(presence["ip"], "10.77.0.1");
    }
    // Gives a duplicate answer or second delivery time to show up before the counts are compared.
    spin(150ms);
    EXPECT_EQ(wifiPhone_.received().size(), c.answered ? 1u : 0u);
    EXPECT_EQ(delegate_.seen.size(), 1u);
  }
  // The other link heard none of it.
  EXPECT_TRUE(ethernetPhone_.received().empty());
}

TEST_F(DiscoveryTest, PresenceIsAttributedToTheInterfaceItArrivedOn) {
  ASSERT_TRUE(start());
  // The same phone id is used on the other link, so only the arrival interface can tell the two
  // apart. The answer must carry that link's address.
  ASSERT_TRUE(ethernetPhone_.sendTo(QHostAddress(QStringLiteral("255.255.255.255")),
                                    Discovery::kPort, bytesOf(phonePresence("10.77.1.2", true))));
  ASSERT_TRUE(waitUntil([&] { return delegate_.seen.size() == 1; }));
  EXPECT_EQ(delegate_.seen[0].localAddress, ethernet_->localAddress());
  ASSERT_TRUE(ethernetPhone_.waitReceived(1));
  EXPECT_EQ(parsed(ethernetPhone_.received()[0].data)["ip"], "10.77.1.1");
  EXPECT_TRUE(wifiPhone_.received().empty());
}

TEST_F(DiscoveryTest, InvalidDatagramsAreDroppedAndDiscoveryKeepsRunning) {
  ErrorEvents events;
  ASSERT_TRUE(start());
  const QHostAddress pc = wifi_->localAddress();
  // The flag separates bytes that do not parse, which raise an error event, from valid JSON that
  // is no presence, which is dropped silently. An empty datagram belongs to the first group.
  struct Case {
    QByteArray bytes;
    bool event;
  };
  const Case cases[] = {
      {"not json{", true},
      {QByteArray("\xff\xfe{}", 4), true},
      {QByteArray(), true},
      {"[1, 2]", false},                            // JSON, not a presence
      {R"({"msg_type": "user_presence"})", false},  // lacks "from" and "to"
  };
  int expectedEvents = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(wifiPhone_.sendTo(pc, Discovery::kPort, c.bytes));
    expectedEvents += c.event;
  }
  // A valid presence is sent last from the same socket. Its arrival shows that the listener
  // survived the bad datagrams and marks the point for counting events.
  ASSERT_TRUE(wifiPhone_.sendTo(pc, Discovery::kPort, bytesOf(phonePresence("10.77.0.2", false))));
  ASSERT_TRUE(waitUntil([&] { return delegate_.seen.size() == 1; }));
  EXPECT_EQ(events.count("error-discoveryStart"), expectedEvents);
  // The total equals the count for that one name, so no other kind of event was raised.
  EXPECT_EQ(events.size(), static_cast<std::size_t>(expectedEvents));
  EXPECT_TRUE(discovery_->isRunning());
}

TEST_F(DiscoveryTest, BroadcastOutsideTheRunningServiceSendsNothing) {
  discovery_->broadcast();  // before start
  ASSERT_TRUE(start());
  discovery_->stopService();
  discovery_->broadcast();  // after stop
  spin(300ms);
  EXPECT_TRUE(wifiPhone_.received().empty());
  EXPECT_TRUE(ethernetPhone_.received().empty());
  // The builder was not called either, so both broadcasts ended before any presence was made.
  EXPECT_EQ(builds_, 0);

  // Stopped, it neither hears nor answers.
  ASSERT_TRUE(wifiPhone_.sendTo(wifi_->localAddress(), Discovery::kPort,
                                bytesOf(phonePresence("10.77.0.2", true))));
  spin(200ms);
  EXPECT_TRUE(delegate_.seen.empty());
  EXPECT_TRUE(wifiPhone_.received().empty());
}

TEST_F(DiscoveryTest, DelegateMayStopTheServiceFromItsCallback) {
  ASSERT_TRUE(start());
  // The hook runs inside onDiscovered, so the service is stopped while it is still handling a
  // datagram.
  delegate_.hook = [this] { discovery_->stopService(); };
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(wifiPhone_.sendTo(wifi_->localAddress(), Discovery::kPort,
                                  bytesOf(phonePresence("10.77.0.2", false))));
  }
  ASSERT_TRUE(waitUntil([&] { return !delegate_.seen.empty(); }));
  spin(200ms);
  // Three were sent, but those after the first must not be delivered once the service has stopped.
  EXPECT_EQ(delegate_.seen.size(), 1u);
  EXPECT_FALSE(discovery_->isRunning());
  // And it can start again.
  delegate_.hook = nullptr;
  ASSERT_TRUE(start());
  ASSERT_TRUE(wifiPhone_.sendTo(wifi_->localAddress(), Discovery::kPort,
                                bytesOf(phonePresence("10.77.0.2", false))));
  // The record was not cleared, so the one new message brings the count to two.
  EXPECT_TRUE(waitUntil([&] { return delegate_.seen.size() == 2; }));
}

TEST_F(DiscoveryTest, SharedInstanceCanBeReplacedAndReset) {
  auto replacement = std::make_unique<Discovery>();
  // Ownership moves to the shared slot on the next line, so the address is kept to compare
  // identity.
  Discovery* raw = replacement.get();
  Discovery::resetShared(std::move(replacement));
  EXPECT_EQ(&Discovery::shared(), raw);
  ASSERT_TRUE(Discovery::shared().startService(builder()));
  Discovery::resetShared();
  // A fresh default instance, not the replaced one (which was running).
  EXPECT_FALSE(Discovery::shared().isRunning());
  // Keeps the instance used here from carrying over into later tests.
  Discovery::resetShared();
}

}  // namespace
}  // namespace zelvo::test
