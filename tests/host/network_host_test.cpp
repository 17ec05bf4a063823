#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include <qcoro/qcorotimer.h>

#include "host/network_host.h"
#include "network_manager_mock.h"
#include "support/await.h"
#include "support/netns.h"

namespace zelvo {
namespace {

using test::NetworkManagerMock;
using test::runAwait;
using test::spin;
using test::waitUntil;

QString fixture(const char* name) {
  // Not __FILE__: a compiler cache may make it relative to the build folder.
  return QStringLiteral(ZELVO_TEST_SOURCE_DIR "/host/data/") + QString::fromLatin1(name);
}

QByteArray readFixture(const char* name) {
  QFile file(fixture(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

TEST(RouteTable, DefaultGatewaysPerInterfaceByMetric) {
  const QHash<QString, QStringList> gateways =
      NetworkHost::parseDefaultGateways(readFixture("proc_net_route"));
  // eth0: two default routes, the lower metric first; the on-link route carries no gateway.
  EXPECT_EQ(gateways.value(QStringLiteral("eth0")),
            (QStringList{QStringLiteral("192.168.1.1"), QStringLiteral("192.168.1.254")}));
  // wlan0: a gateway route to another network is no default gateway.
  EXPECT_EQ(gateways.value(QStringLiteral("wlan0")), QStringList{QStringLiteral("10.0.0.1")});
  // A default route without gateway, one that is not up, and unreadable lines count for nothing.
  EXPECT_FALSE(gateways.contains(QStringLiteral("tun0")));
  EXPECT_FALSE(gateways.contains(QStringLiteral("eth1")));
  EXPECT_FALSE(gateways.contains(QStringLiteral("eth2")));
  EXPECT_TRUE(NetworkHost::parseDefaultGateways({}).isEmpty());
}

// `out` is shared: a start the test abandons (quitting during a creation) may still end after the
// test's own variables are gone.
QCoro::Task<void> startInto(std::shared_ptr<NetworkHost> host, QString ssid, QString password,
                            std::shared_ptr<std::optional<HotspotStart>> out) {
  *out = co_await host->startWifi(ssid, password);
}

// Every text and byte array in a value, to find where a secret went.
void collectTexts(const QVariant& value, QStringList& texts) {
  if (value.typeId() == QMetaType::QVariantMap) {
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
      texts.append(it.key());
      collectTexts(it.value(), texts);
    }
  } else if (value.typeId() == QMetaType::QVariantList ||
             value.typeId() == QMetaType::QStringList) {
    for (const QVariant& item : value.toList()) collectTexts(item, texts);
  } else if (value.typeId() == QMetaType::QByteArray) {
    texts.append(QString::fromUtf8(value.toByteArray()));
  } else {
    texts.append(value.toString());
  }
}

class NetworkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sys = dir.path() + QStringLiteral("/net");
    QDir().mkpath(sys + QStringLiteral("/eth0"));
    QDir().mkpath(sys + QStringLiteral("/wlan0/wireless"));
    const QString error = nm.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  }

  std::shared_ptr<NetworkHost> make(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    NetworkHost::Options options;
    options.routeFile = fixture("proc_net_route");
    options.sysClassNet = sys;
    options.interfaces = [] {
      return QList<InterfaceInfo>{
          {QStringLiteral("lo"),
           true,
           {{QStringLiteral("127.0.0.1"), QStringLiteral("255.0.0.0")}}},
          {QStringLiteral("eth0"),
           false,
           {{QStringLiteral("192.168.1.20"), QStringLiteral("255.255.255.0")}}},
          {QStringLiteral("wlan0"),
           false,
           {{QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0")}}},
          {QStringLiteral("docker0"), false, {}},
      };
    };
    options.displacedFile = displacedFile();
    // Only ever the private bus of this test.
    options.networkManagerBus = nm.address();
    options.activationLimit = limit;
    return std::make_shared<NetworkHost>(options);
  }

  QString displacedFile() const { return dir.path() + QStringLiteral("/displaced"); }

  // wlan0 on the network "Home"; its settings path.
  QString onHome() {
    wlan0 = nm.addWifiDevice(QStringLiteral("wlan0"), NetworkManagerMock::kDeviceActivated);
    return nm.putOnNetwork(wlan0, QStringLiteral("Home"), &homeUuid);
  }

  // The settings sent with the one AddAndActivateConnection2 call, and its options.
  std::pair<QVariantMap, QVariantMap> sent() {
    const QList<QVariantList> calls = nm.managerCalls(QStringLiteral("AddAndActivateConnection2"));
    EXPECT_EQ(calls.size(), 1);
    const QVariantList args = calls.value(0);
    return {args.value(0).toMap(), args.value(3).toMap()};
  }

  QStringList reactivated() {
    QStringList settings;
    for (const QVariantList& call : nm.managerCalls(QStringLiteral("ActivateConnection")))
      settings.append(call.value(0).toString() + QLatin1Char('@') + call.value(1).toString());
    return settings;
  }

  QTemporaryDir dir;
  QString sys;
  NetworkManagerMock nm;
  QString wlan0;
  QString homeUuid;
};

TEST_F(NetworkManagerTest, AdaptersTakeTheWirelessStateFromNetworkManager) {
  onHome();
  const QList<NetworkAdapter> adapters = runAwait(make()->adapters());
  ASSERT_EQ(adapters.size(), 2);
  const NetworkAdapter& eth0 = adapters[0];
  EXPECT_EQ(eth0.key, QStringLiteral("eth0"));
  EXPECT_FALSE(eth0.wireless);
  EXPECT_EQ(eth0.state, WirelessState::NotConnected);
  EXPECT_EQ(eth0.gateways.value(0), QStringLiteral("192.168.1.1"));
  const NetworkAdapter& wifi = adapters[1];
  EXPECT_EQ(wifi.key, QStringLiteral("wlan0"));
  EXPECT_TRUE(wifi.wireless);
  EXPECT_EQ(wifi.state, WirelessState::Connected);
  EXPECT_EQ(runAwait(make()->connectedSsids()), QStringList{QStringLiteral("Home")});
}

// The hotspot is made in memory only, with the password in its security settings alone, and
// stopping it leaves nothing stored and puts the device back on its network, also from another
// run (zelvo-cli hotspot stop).
TEST_F(NetworkManagerTest, HotspotIsVolatileAndStoppingItBringsTheNetworkBack) {
  const QString home = onHome();
  const QStringList storedBefore = nm.connections();
  const QString ssid = QStringLiteral("Etu1A-QW5uIExlZQ==");
  const QString password = QStringLiteral("qwertyui");

  const std::optional<HotspotStart> answer = runAwait(make()->startWifi(ssid, password));
  EXPECT_EQ(answer, (HotspotStart{true, QStringLiteral("wlan0")}));

  const auto [settings, options] = sent();
  EXPECT_EQ(options, (QVariantMap{{QStringLiteral("persist"), QStringLiteral("volatile")}}));
  const QVariantMap connection = settings.value(QStringLiteral("connection")).toMap();
  EXPECT_EQ(connection.value(QStringLiteral("id")), QVariant(QStringLiteral("Zelvo Hotspot")));
  EXPECT_EQ(connection.value(QStringLiteral("autoconnect")), QVariant(false));
  const QVariantMap wireless = settings.value(QStringLiteral("802-11-wireless")).toMap();
  EXPECT_EQ(wireless.value(QStringLiteral("ssid")).toByteArray(), ssid.toUtf8());
  EXPECT_EQ(wireless.value(QStringLiteral("mode")), QVariant(QStringLiteral("ap")));
  QVariantMap security = settings.value(QStringLiteral("802-11-wireless-security")).toMap();
  EXPECT_EQ(security.value(QStringLiteral("key-mgmt")), QVariant(QStringLiteral("wpa-psk")));
  EXPECT_EQ(security.take(QStringLiteral("psk")), QVariant(password));
  QVariantMap rest = settings;
  rest.insert(QStringLiteral("802-11-wireless-security"), security);
  QStringList texts;
  collectTexts(rest, texts);
  EXPECT_FALSE(texts.contains(password)) << texts.join(' ').toStdString();
  EXPECT_EQ(settings.value(QStringLiteral("ipv4")).toMap().value(QStringLiteral("method")),
            QVariant(QStringLiteral("shared")));
  // Nothing stored through the calls that keep a connection.
  EXPECT_TRUE(nm.calls(QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
                       QStringLiteral("AddConnection"))
                  .isEmpty());

  const NetworkHost::HotspotState up = runAwait(make()->hotspotState());
  EXPECT_TRUE(up.active);
  EXPECT_EQ(up.ssid, ssid);
  EXPECT_EQ(up.device, QStringLiteral("wlan0"));
  EXPECT_TRUE(up.sharesConnection);
  EXPECT_TRUE(QFile::exists(displacedFile()));

  runAwait(make()->stopWifi());
  EXPECT_EQ(nm.connections(), storedBefore);
  EXPECT_EQ(reactivated(), QStringList{home + QLatin1Char('@') + wlan0});
  EXPECT_FALSE(QFile::exists(displacedFile()));
  EXPECT_EQ(runAwait(make()->hotspotState()).otherConnection, QString::fromUtf8("Home"));

  // Once given back, it is forgotten: stopping again brings nothing up.
  runAwait(make()->stopWifi());
  EXPECT_EQ(reactivated().size(), 1);
}

// The start waits for NetworkManager's StateChanged signal: up, down, or none within the limit
// (then the half-made access point is taken down). A start that fails gives the network back.
TEST_F(NetworkManagerTest, StartFollowsTheStateSignal) {
  struct Case {
    const char* name;
    std::optional<uint> signalled;  // nothing: no signal
    bool up;
  };
  const Case cases[] = {
      {"activated", 2u, true}, {"deactivated", 4u, false}, {"silent", std::nullopt, false}};
  QString network = onHome();
  nm.setActivationState(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto answered = std::make_shared<std::optional<HotspotStart>>();
    std::optional<HotspotStart>& answer = *answered;
    const int before = nm.managerCalls(QStringLiteral("AddAndActivateConnection2")).size();
    const int restoredBefore = reactivated().size();
    const int downBefore = nm.managerCalls(QStringLiteral("DeactivateConnection")).size();
    auto host = make(std::chrono::milliseconds(700));
    auto task = startInto(host, QStringLiteral("Etu1A-QW5u"), QStringLiteral("abcdefgh"), answered);
    ASSERT_TRUE(waitUntil([&] {
      return nm.managerCalls(QStringLiteral("AddAndActivateConnection2")).size() == before + 1;
    }));
    spin(std::chrono::milliseconds(100));
    EXPECT_FALSE(answer) << "answered before NetworkManager said the access point is up";
    const QString active = nm.deviceActiveConnection(wlan0);
    if (c.signalled) nm.emitStateChanged(active, *c.signalled);
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->active, c.up);
    const QList<QVariantList> downs = nm.managerCalls(QStringLiteral("DeactivateConnection"));
    EXPECT_EQ(downs.size() > downBefore, !c.signalled.has_value());
    EXPECT_EQ(reactivated().size() > restoredBefore, !c.up);
    if (!c.up) {
      EXPECT_EQ(reactivated().last(), network + QLatin1Char('@') + wlan0);
    }
    runAwait(host->stopWifi());
    // On a network of its own for the next case.
    network = nm.putOnNetwork(wlan0, QStringLiteral("Home-%1").arg(QLatin1String(c.name)));
  }
}

// The hotspot goes to a device that can be an access point, a free one first; without one
// NetworkManager is not asked to make anything.
TEST_F(NetworkManagerTest, TheDeviceUsedCanBeAnAccessPoint) {
  const QString noAccessPoint = nm.addWifiDevice(QStringLiteral("wlan0"));
  nm.setAccessPointCapable(noAccessPoint, false);
  auto host = make();
  EXPECT_TRUE(runAwait(host->isNotWirelessAdapter()));
  EXPECT_FALSE(
      runAwait(host->startWifi(QStringLiteral("Etu1A-QW5u"), QStringLiteral("abcdefgh")))->active);
  EXPECT_TRUE(nm.managerCalls(QStringLiteral("AddAndActivateConnection2")).isEmpty());

  const QString busy =
      nm.addWifiDevice(QStringLiteral("wlan1"), NetworkManagerMock::kDeviceActivated);
  nm.putOnNetwork(busy, QStringLiteral("Home"));
  const QString free = nm.addWifiDevice(QStringLiteral("wlan2"));
  EXPECT_FALSE(runAwait(host->isNotWirelessAdapter()));
  const NetworkHost::HotspotState state = runAwait(host->hotspotState());
  EXPECT_EQ(state.device, QStringLiteral("wlan2"));
  EXPECT_TRUE(state.otherConnection.isEmpty());
  const std::optional<HotspotStart> answer =
      runAwait(host->startWifi(QStringLiteral("Etu1A-QW5u"), QStringLiteral("abcdefgh")));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->adapter, QStringLiteral("wlan2"));
  EXPECT_EQ(nm.managerCalls(QStringLiteral("AddAndActivateConnection2")).value(0).value(1),
            QVariant(free));
  // A free device displaced nothing.
  EXPECT_FALSE(QFile::exists(displacedFile()));
}

// A phone's network is joined in memory only and never becomes the default route; when it goes
// down, or the program quits, the device goes back to its network.
TEST_F(NetworkManagerTest, JoinedPhoneNetworkIsVolatileAndTheNetworkComesBack) {
  const QString home = onHome();
  auto host = make();
  EXPECT_TRUE(runAwait(host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("DIRECT-ab-Phone"),
                                      QStringLiteral("90819072"))));
  const auto [settings, options] = sent();
  EXPECT_EQ(options.value(QStringLiteral("persist")), QVariant(QStringLiteral("volatile")));
  EXPECT_EQ(
      settings.value(QStringLiteral("connection")).toMap().value(QStringLiteral("autoconnect")),
      QVariant(false));
  EXPECT_EQ(settings.value(QStringLiteral("802-11-wireless")).toMap().value(QStringLiteral("mode")),
            QVariant(QStringLiteral("infrastructure")));
  EXPECT_EQ(settings.value(QStringLiteral("802-11-wireless-security"))
                .toMap()
                .value(QStringLiteral("psk")),
            QVariant(QStringLiteral("90819072")));
  EXPECT_EQ(settings.value(QStringLiteral("ipv4")).toMap().value(QStringLiteral("never-default")),
            QVariant(true));

  // The phone closes its network.
  nm.emitStateChanged(nm.deviceActiveConnection(wlan0), 4);
  ASSERT_TRUE(waitUntil([&] { return !reactivated().isEmpty(); }));
  EXPECT_EQ(reactivated(), QStringList{home + QLatin1Char('@') + wlan0});

  // Joined again, then the program quits.
  nm.putOnNetwork(wlan0, QStringLiteral("Home2"));
  ASSERT_TRUE(runAwait(
      host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("DIRECT-ab-Phone"), QString())));
  const QString joined = nm.deviceActiveConnection(wlan0);
  host->shutdown();
  EXPECT_EQ(nm.managerCalls(QStringLiteral("DeactivateConnection")).last().value(0),
            QVariant(joined));
  EXPECT_EQ(reactivated().size(), 2);
  EXPECT_TRUE(nm.activeConnections().size() >= 1);
}

// The session on the phone's network is over: leaving takes that network down (its settings go
// with it) and brings the earlier one back, once; other devices keep their networks.
TEST_F(NetworkManagerTest, LeavingTheJoinedNetworkBringsTheEarlierOneBackOnce) {
  const QString home = onHome();
  const QString wlan1 =
      nm.addWifiDevice(QStringLiteral("wlan1"), NetworkManagerMock::kDeviceActivated);
  nm.putOnNetwork(wlan1, QStringLiteral("Office"));
  const QString office = nm.deviceActiveConnection(wlan1);
  const QStringList stored = nm.connections();
  auto host = make();
  runAwait(host->leaveJoinedNetwork());  // nothing joined yet
  ASSERT_TRUE(runAwait(host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("DIRECT-ab-Phone"),
                                      QStringLiteral("90819072"))));
  const QString joined = nm.deviceActiveConnection(wlan0);

  runAwait(host->leaveJoinedNetwork());
  EXPECT_EQ(nm.managerCalls(QStringLiteral("DeactivateConnection")).value(0).value(0),
            QVariant(joined));
  EXPECT_EQ(reactivated(), QStringList{home + QLatin1Char('@') + wlan0});
  EXPECT_EQ(nm.connections(), stored);
  EXPECT_EQ(nm.deviceActiveConnection(wlan1), office);

  // The joined network's end, a second leave and quitting bring nothing more.
  spin(std::chrono::milliseconds(200));
  runAwait(host->leaveJoinedNetwork());
  host->shutdown();
  EXPECT_EQ(reactivated().size(), 1);
  EXPECT_EQ(nm.managerCalls(QStringLiteral("DeactivateConnection")).size(), 1);
}

// Quitting while NetworkManager still brings the hotspot up takes it down and gives the network
// back.
TEST_F(NetworkManagerTest, QuittingDuringACreationStopsItAndGivesTheNetworkBack) {
  const QString home = onHome();
  nm.setActivationState(1);
  auto host = make();
  auto answered = std::make_shared<std::optional<HotspotStart>>();
  auto task = startInto(host, QStringLiteral("Etu1A-QW5u"), QStringLiteral("abcdefgh"), answered);
  ASSERT_TRUE(waitUntil(
      [&] { return !nm.managerCalls(QStringLiteral("AddAndActivateConnection2")).isEmpty(); }));
  spin(std::chrono::milliseconds(100));
  const QString making = nm.deviceActiveConnection(wlan0);
  const QStringList stored = nm.connections();
  host->shutdown();
  EXPECT_EQ(nm.managerCalls(QStringLiteral("DeactivateConnection")).value(0).value(0),
            QVariant(making));
  EXPECT_EQ(reactivated(), QStringList{home + QLatin1Char('@') + wlan0});
  EXPECT_EQ(nm.connections().size(), stored.size() - 1);
  EXPECT_FALSE(QFile::exists(displacedFile()));
}

TEST(NetworkManagerAbsent, EveryWifiOperationAnswersNothing) {
  NetworkHost::Options options;
  options.networkManagerBus = QStringLiteral("unix:path=/nonexistent/zelvo-test-bus");
  auto host = std::make_shared<NetworkHost>(options);
  EXPECT_TRUE(runAwait(host->isNotWirelessAdapter()));
  EXPECT_TRUE(runAwait(host->connectedSsids()).isEmpty());
  EXPECT_TRUE(runAwait(host->scanWifi(QStringLiteral("wlan0"))).isEmpty());
  EXPECT_FALSE(runAwait(host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("N"), QString())));
  EXPECT_EQ(runAwait(host->hotspotState()), NetworkHost::HotspotState{});
  // Handled, not started.
  EXPECT_EQ(runAwait(host->startWifi(QStringLiteral("Net"), QStringLiteral("abcdefgh"))),
            HotspotStart{});
  // Values that cannot make a WPA2 hotspot are refused before anything is asked.
  EXPECT_EQ(runAwait(host->startWifi(QStringLiteral("Net"), QStringLiteral("short"))),
            std::nullopt);
  EXPECT_EQ(runAwait(host->startWifi(QString(), QStringLiteral("abcdefgh"))), std::nullopt);
  runAwait(host->stopWifi());
  host->shutdown();
}

// The real interface list and routing table, in a namespace of our own.
TEST(NetworkHostNetns, AdaptersListVethWithAddressAndGateway) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions::withVeth().addCommand(
      {"ip", "route", "add", "default", "via", "10.77.0.254", "dev", "zt0"}));

  NetworkHost::Options options;
  options.networkManagerBus = QStringLiteral("unix:path=/nonexistent/zelvo-test-bus");
  NetworkHost host(options);
  // No loopback, and zt1 has no IPv4.
  EXPECT_EQ(
      runAwait(host.adapters()),
      (QList<NetworkAdapter>{{QStringLiteral("zt0"),
                              {{QStringLiteral("10.77.0.1"), QStringLiteral("255.255.255.0")}},
                              {QStringLiteral("10.77.0.254")},
                              false,
                              WirelessState::NotConnected}}));
}

}  // namespace
}  // namespace zelvo
