#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fake_command_runner.h"
#include "host/network_host.h"
#include "support/await.h"
#include "support/netns.h"

namespace zelvo {
namespace {

using test::FakeCommandRunner;
using test::runAwait;

QString fixture(const char* name) {
  // Not __FILE__: a compiler cache may make it relative to the build folder.
  return QStringLiteral(ZELVO_TEST_SOURCE_DIR "/host/data/") +
         QString::fromLatin1(name);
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

TEST(NmcliTerse, SplitsAtUnescapedColonsAndUnescapes) {
  const QList<QStringList> rows = NetworkHost::parseTerse(
      "yes:Home\\:Net\n"
      "no:back\\\\slash\\\\:x\r\n"
      "\n"
      ":\n"
      "Caf\xc3\xa9\n");
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0], (QStringList{QStringLiteral("yes"), QStringLiteral("Home:Net")}));
  // "\\\\:" is an escaped backslash followed by a separator.
  EXPECT_EQ(rows[1], (QStringList{QStringLiteral("no"), QStringLiteral("back\\slash\\"),
                                  QStringLiteral("x")}));
  EXPECT_EQ(rows[2], (QStringList{QString(), QString()}));
  EXPECT_EQ(rows[3], QStringList{QString::fromUtf8("Caf\xc3\xa9")});
}

TEST(NmcliValues, RefusesWhatNmcliCouldTakeAsAnOption) {
  for (const char* ok : {"", "Home", "E tu1-QWxp", "a-b", "pass word", "x=-y"})
    EXPECT_TRUE(NetworkHost::isSafeValue(QString::fromUtf8(ok))) << ok;
  for (const QString& bad :
       QStringList{QStringLiteral("-a"), QStringLiteral("--ask"), QStringLiteral("-"),
                   QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                   QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))})
    EXPECT_FALSE(NetworkHost::isSafeValue(bad)) << bad.toStdString();
}

// A machine with a wired and a wireless interface, as sysfs and the interface list show them.
class NetworkHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sys = dir.path() + QStringLiteral("/net");
    QDir().mkpath(sys + QStringLiteral("/eth0"));
    QDir().mkpath(sys + QStringLiteral("/wlan0/wireless"));
    QDir().mkpath(sys + QStringLiteral("/wlp2/phy80211"));
    runner = std::make_shared<FakeCommandRunner>();
  }

  std::shared_ptr<NetworkHost> make() {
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
           {{QStringLiteral("192.168.1.20"), QStringLiteral("255.255.255.0")},
            {QStringLiteral("192.168.7.3"), QStringLiteral("255.255.0.0")}}},
          {QStringLiteral("wlan0"),
           false,
           {{QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0")}}},
          {QStringLiteral("docker0"), false, {}},
      };
    };
    options.displacedFile = dir.path() + QStringLiteral("/displaced");
    return std::make_shared<NetworkHost>(runner, options);
  }

  QTemporaryDir dir;
  QString sys;
  std::shared_ptr<FakeCommandRunner> runner;
};

TEST_F(NetworkHostTest, WirelessInterfacesFromSysfs) {
  auto host = make();
  EXPECT_EQ(host->wirelessInterfaces(),
            (QStringList{QStringLiteral("wlan0"), QStringLiteral("wlp2")}));
  EXPECT_FALSE(host->isWireless(QStringLiteral("eth0")));
  EXPECT_FALSE(host->isWireless(QStringLiteral("../net/wlan0")));
}

TEST_F(NetworkHostTest, AdapterMapWithWirelessStateFromNmcli) {
  runner->install(QStringLiteral("nmcli"));
  runner->respond = [](const FakeCommandRunner::Call&) {
    return FakeCommandRunner::success(
        "eth0:ethernet:connected\nwlan0:wifi:connected\nlo:loopback:unmanaged\n");
  };
  const QVariantMap map = runAwait(make()->adapters());

  EXPECT_EQ(map.keys(), (QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")}));
  const QVariantMap eth0 = map.value(QStringLiteral("eth0")).toMap();
  EXPECT_EQ(eth0.value(QStringLiteral("AddressList")).toList(),
            (QVariantList{QVariantMap{{QStringLiteral("Address"), QStringLiteral("192.168.1.20")},
                                      {QStringLiteral("IpMask"), QStringLiteral("255.255.255.0")}},
                          QVariantMap{{QStringLiteral("Address"), QStringLiteral("192.168.7.3")},
                                      {QStringLiteral("IpMask"), QStringLiteral("255.255.0.0")}}}));
  EXPECT_EQ(
      eth0.value(QStringLiteral("GatewayList")).toList(),
      (QVariantList{QVariantMap{{QStringLiteral("Address"), QStringLiteral("192.168.1.1")}},
                    QVariantMap{{QStringLiteral("Address"), QStringLiteral("192.168.1.254")}}}));
  EXPECT_EQ(eth0.value(QStringLiteral("Wireless")), QVariant(false));
  // Connected, but no wireless network.
  EXPECT_EQ(eth0.value(QStringLiteral("WirelessState")), QVariant(0));
  const QVariantMap wlan0 = map.value(QStringLiteral("wlan0")).toMap();
  EXPECT_EQ(wlan0.value(QStringLiteral("Wireless")), QVariant(true));
  EXPECT_EQ(wlan0.value(QStringLiteral("WirelessState")), QVariant(1));

  ASSERT_EQ(runner->calls.size(), 1);
  EXPECT_EQ(runner->calls[0].program, QStringLiteral("/usr/bin/nmcli"));
  EXPECT_EQ(runner->calls[0].arguments, (QStringList{"--terse", "--escape", "yes", "--fields",
                                                     "DEVICE,TYPE,STATE", "device", "status"}));
}

TEST_F(NetworkHostTest, WithoutNmcliEveryWifiOperationAnswersNothing) {
  auto host = make();
  const QVariantMap map = runAwait(host->adapters());
  EXPECT_EQ(map.value(QStringLiteral("wlan0")).toMap().value(QStringLiteral("WirelessState")),
            QVariant(0));
  EXPECT_TRUE(runAwait(host->connectedSsids()).isEmpty());
  EXPECT_TRUE(runAwait(host->scanWifi(QStringLiteral("wlan0"))).isEmpty());
  EXPECT_FALSE(runAwait(
      host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("Net"), QStringLiteral("password"))));
  EXPECT_FALSE(
      runAwait(host->startWifi(QStringLiteral("Net"), QStringLiteral("password"))).isValid());
  runAwait(host->stopWifi());
  EXPECT_TRUE(runAwait(host->isNotWirelessAdapter()));
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(NetworkHostTest, WithoutWirelessDeviceNmcliIsNotAsked) {
  QDir(sys + QStringLiteral("/wlan0")).removeRecursively();
  QDir(sys + QStringLiteral("/wlp2")).removeRecursively();
  runner->install(QStringLiteral("nmcli"));
  auto host = make();
  EXPECT_TRUE(runAwait(host->isNotWirelessAdapter()));
  EXPECT_TRUE(runAwait(host->connectedSsids()).isEmpty());
  EXPECT_FALSE(
      runAwait(host->startWifi(QStringLiteral("Net"), QStringLiteral("password"))).isValid());
  runAwait(host->adapters());
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(NetworkHostTest, NmcliArgumentListsAndAnswers) {
  runner->install(QStringLiteral("nmcli"));
  auto host = make();
  const QString hostile = QStringLiteral("x; rm -rf ~ `id` $(id) \"'");

  runner->respond = [](const FakeCommandRunner::Call&) {
    return FakeCommandRunner::success("no:Other\nyes:Home\\:Net\nyes:Home\\:Net\nyes:\n");
  };
  EXPECT_EQ(runAwait(host->connectedSsids()), QStringList{QStringLiteral("Home:Net")});
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"--terse", "--escape", "yes", "--fields", "ACTIVE,SSID", "device", "wifi",
                         "list", "--rescan", "no"}));

  runner->respond = [](const FakeCommandRunner::Call&) {
    return FakeCommandRunner::success("Etu1A-QWxp\n\nDIRECT-ab\nDIRECT-ab\nCaf\xc3\xa9\\:x\n");
  };
  EXPECT_EQ(runAwait(host->scanWifi(QStringLiteral("wlan0"))),
            (QStringList{QStringLiteral("Etu1A-QWxp"), QStringLiteral("DIRECT-ab"),
                         QString::fromUtf8("Caf\xc3\xa9:x")}));
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"--terse", "--escape", "yes", "--fields", "SSID", "device", "wifi", "list",
                         "ifname", "wlan0", "--rescan", "auto"}));

  runner->respond = nullptr;
  EXPECT_TRUE(runAwait(host->joinWifi(QStringLiteral("wlan0"), hostile, QStringLiteral("pa ss"))));
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"--wait", "30", "device", "wifi", "connect", hostile, "password", "pa ss",
                         "ifname", "wlan0"}));
  // An open network: no password keyword at all.
  EXPECT_TRUE(runAwait(host->joinWifi(QStringLiteral("wlp2"), QStringLiteral("Open"), QString())));
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"--wait", "30", "device", "wifi", "connect", "Open", "ifname", "wlp2"}));

  const QVariant started = runAwait(host->startWifi(hostile, QStringLiteral("abcdefgh")));
  EXPECT_EQ(started, QVariant(QVariantMap{{QStringLiteral("adapter"), QStringLiteral("wlan0")},
                                          {QStringLiteral("ssid"), hostile}}));
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"--wait", "30", "device", "wifi", "hotspot", "ifname", "wlan0", "con-name",
                         "Zelvo Hotspot", "ssid", hostile, "password", "abcdefgh"}));

  runAwait(host->stopWifi());
  EXPECT_EQ(runner->calls.last().arguments,
            (QStringList{"connection", "down", "id", "Zelvo Hotspot"}));
  for (const auto& call : runner->calls) EXPECT_EQ(call.program, QStringLiteral("/usr/bin/nmcli"));
}

TEST_F(NetworkHostTest, NmcliFailuresGiveTheNothingAnswers) {
  runner->install(QStringLiteral("nmcli"));
  runner->respond = [](const FakeCommandRunner::Call&) { return FakeCommandRunner::failure(10); };
  auto host = make();
  EXPECT_TRUE(runAwait(host->connectedSsids()).isEmpty());
  EXPECT_TRUE(runAwait(host->scanWifi(QStringLiteral("wlan0"))).isEmpty());
  EXPECT_FALSE(runAwait(host->joinWifi(QStringLiteral("wlan0"), QStringLiteral("N"), QString())));
  EXPECT_FALSE(
      runAwait(host->startWifi(QStringLiteral("N"), QStringLiteral("abcdefgh"))).isValid());
}

TEST_F(NetworkHostTest, RefusedValuesNeverReachNmcli) {
  runner->install(QStringLiteral("nmcli"));
  auto host = make();
  const QString wlan = QStringLiteral("wlan0");
  EXPECT_FALSE(runAwait(host->joinWifi(wlan, QStringLiteral("-a"), QStringLiteral("password"))));
  EXPECT_FALSE(runAwait(host->joinWifi(wlan, QStringLiteral("Net"), QStringLiteral("-s"))));
  EXPECT_FALSE(runAwait(host->joinWifi(wlan, QStringLiteral("Net\nifname"), QString())));
  EXPECT_FALSE(runAwait(host->joinWifi(wlan, QString(), QString())));
  // Adapters must be wireless interfaces of this machine.
  EXPECT_FALSE(runAwait(host->joinWifi(QStringLiteral("eth0"), QStringLiteral("Net"), QString())));
  EXPECT_FALSE(runAwait(host->joinWifi(QStringLiteral("--ask"), QStringLiteral("Net"), QString())));
  EXPECT_TRUE(runAwait(host->scanWifi(QStringLiteral("nosuch"))).isEmpty());
  EXPECT_FALSE(
      runAwait(host->startWifi(QStringLiteral("--ask"), QStringLiteral("abcdefgh"))).isValid());
  // Without a password nmcli would invent one.
  EXPECT_FALSE(runAwait(host->startWifi(QStringLiteral("Net"), QString())).isValid());
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(NetworkHostTest, HotspotSupportFromAccessPointCapability) {
  runner->install(QStringLiteral("nmcli"));
  auto host = make();
  struct Case {
    const char* wlan0;
    const char* wlp2;
    bool notWireless;
  };
  for (const Case& c : {Case{"WIFI-PROPERTIES.AP:no\n", "WIFI-PROPERTIES.AP:no\n", true},
                        Case{"WIFI-PROPERTIES.AP:no\n", "WIFI-PROPERTIES.AP:yes\n", false},
                        // Unreadable: the device is given the benefit of the doubt.
                        Case{"", "WIFI-PROPERTIES.AP:no\n", false}}) {
    runner->calls.clear();
    runner->respond = [&c](const FakeCommandRunner::Call& call) {
      return FakeCommandRunner::success(call.arguments.last() == QStringLiteral("wlan0") ? c.wlan0
                                                                                         : c.wlp2);
    };
    EXPECT_EQ(runAwait(host->isNotWirelessAdapter()), c.notWireless) << c.wlan0 << c.wlp2;
    ASSERT_FALSE(runner->calls.isEmpty());
    EXPECT_EQ(runner->calls.first().arguments,
              (QStringList{"--terse", "--escape", "yes", "--fields", "WIFI-PROPERTIES.AP", "device",
                           "show", "wlan0"}));
  }
}

// NetworkManager as nmcli shows and changes it: active connections (one per device), and the
// hotspot's network name.
struct FakeNetworkManager {
  struct Active {
    QString name;
    QString uuid;
    QString device;
    QString state = QStringLiteral("activated");
  };
  QList<Active> active;
  QString hotspotSsid;
  bool hotspotStarts = true;
  // A start that fails still takes the device off its network, as a real activation may.
  bool failedStartDropsNetwork = true;
  QHash<QString, QString> names{{QStringLiteral("home-uuid"), QStringLiteral("Home")}};

  static QString escaped(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char(':'), QStringLiteral("\\:"));
  }
  void dropDevice(const QString& device) {
    active.removeIf([&](const Active& a) { return a.device == device; });
  }

  CommandResult operator()(const FakeCommandRunner::Call& call) {
    const QStringList& a = call.arguments;
    const QString line = a.join(QLatin1Char(' '));
    if (line.endsWith(QLatin1String("NAME,UUID,DEVICE,STATE connection show --active"))) {
      QByteArray out;
      for (const Active& c : active)
        out += QStringList{escaped(c.name), c.uuid, c.device, c.state}
                   .join(QLatin1Char(':'))
                   .toUtf8() +
               '\n';
      return FakeCommandRunner::success(out);
    }
    if (line.endsWith(QLatin1String("802-11-wireless.ssid connection show id Zelvo Hotspot")))
      return FakeCommandRunner::success("802-11-wireless.ssid:" + escaped(hotspotSsid).toUtf8() +
                                        "\n");
    if (a.contains(QStringLiteral("hotspot"))) {
      const QString device = a.value(a.indexOf(QStringLiteral("ifname")) + 1);
      if (!hotspotStarts) {
        if (failedStartDropsNetwork) dropDevice(device);
        return FakeCommandRunner::failure(4);
      }
      dropDevice(device);
      active.append({QStringLiteral("Zelvo Hotspot"), QStringLiteral("hotspot-uuid"), device});
      hotspotSsid = a.value(a.indexOf(QStringLiteral("ssid")) + 1);
      return FakeCommandRunner::success();
    }
    if (line == QLatin1String("connection down id Zelvo Hotspot")) {
      const qsizetype before = active.size();
      active.removeIf([](const Active& c) { return c.name == QStringLiteral("Zelvo Hotspot"); });
      return active.size() < before ? FakeCommandRunner::success() : FakeCommandRunner::failure(10);
    }
    if (line.startsWith(QLatin1String("--wait 30 connection up uuid "))) {
      dropDevice(QStringLiteral("wlan0"));
      active.append({names.value(a.last()), a.last(), QStringLiteral("wlan0")});
      return FakeCommandRunner::success();
    }
    return FakeCommandRunner::failure(2);
  }
};

class NetworkManagerHotspotTest : public NetworkHostTest {
 protected:
  void SetUp() override {
    NetworkHostTest::SetUp();
    runner->install(QStringLiteral("nmcli"));
    runner->respond = [this](const FakeCommandRunner::Call& call) { return nm(call); };
  }

  bool start(NetworkHost& host, const char* ssid) {
    return runAwait(host.startWifi(QString::fromLatin1(ssid), QStringLiteral("abcdefgh")))
        .isValid();
  }
  QStringList commands() const {
    QStringList lines;
    for (const auto& call : runner->calls) lines << call.arguments.join(QLatin1Char(' '));
    return lines;
  }
  static QString bringBack(const char* uuid) {
    return QStringLiteral("--wait 30 connection up uuid ") + QString::fromLatin1(uuid);
  }

  FakeNetworkManager nm;
};

TEST_F(NetworkManagerHotspotTest, StateTellsOurAccessPointFromTheNetworkTheDeviceIsOn) {
  using Active = FakeNetworkManager::Active;
  struct Case {
    const char* what;
    QList<Active> active;
    NetworkHost::HotspotState state;
  };
  const QString wlan = QStringLiteral("wlan0");
  const Case cases[] = {
      {"idle", {}, {false, {}, wlan, {}}},
      {"on a network",
       {{QStringLiteral("Wired"), QStringLiteral("w-uuid"), QStringLiteral("eth0")},
        {QStringLiteral("Home:5G"), QStringLiteral("home-uuid"), wlan}},
       {false, {}, wlan, QStringLiteral("Home:5G")}},
      {"still joining a network",
       {{QStringLiteral("Home"), QStringLiteral("home-uuid"), wlan, QStringLiteral("activating")}},
       {false, {}, wlan, QStringLiteral("Home")}},
      {"ours up",
       {{QStringLiteral("Zelvo Hotspot"), QStringLiteral("hotspot-uuid"), wlan}},
       {true, QStringLiteral("Ea:b1-QW5u"), wlan, {}}},
      {"ours on the other device",
       {{QStringLiteral("Zelvo Hotspot"), QStringLiteral("hotspot-uuid"), QStringLiteral("wlp2")}},
       {true, QStringLiteral("Ea:b1-QW5u"), QStringLiteral("wlp2"), {}}},
      {"ours still starting",
       {{QStringLiteral("Zelvo Hotspot"), QStringLiteral("hotspot-uuid"), wlan,
         QStringLiteral("activating")}},
       {false, {}, wlan, {}}},
  };
  auto host = make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nm.active = c.active;
    nm.hotspotSsid = QStringLiteral("Ea:b1-QW5u");
    EXPECT_EQ(runAwait(host->hotspotState()), c.state);
  }
  EXPECT_EQ(runner->calls.first().arguments,
            (QStringList{"--terse", "--escape", "yes", "--fields", "NAME,UUID,DEVICE,STATE",
                         "connection", "show", "--active"}));
}

// A later run (zelvo-cli hotspot stop) gives back what an earlier one took.
TEST_F(NetworkManagerHotspotTest, StartTakesTheDeviceOffItsNetworkAndStopGivesItBack) {
  nm.active = {{QStringLiteral("Home"), QStringLiteral("home-uuid"), QStringLiteral("wlan0")}};
  ASSERT_TRUE(start(*make(), "Eone1-QW5u"));
  // Replacing our own running hotspot keeps what the first one displaced.
  ASSERT_TRUE(start(*make(), "Etwo2-QW5u"));
  EXPECT_EQ(
      runAwait(make()->hotspotState()),
      (NetworkHost::HotspotState{true, QStringLiteral("Etwo2-QW5u"), QStringLiteral("wlan0"), {}}));

  runner->calls.clear();
  runAwait(make()->stopWifi());
  EXPECT_EQ(commands().first(), QStringLiteral("connection down id Zelvo Hotspot"));
  EXPECT_EQ(commands().last(), bringBack("home-uuid"));
  EXPECT_EQ(runAwait(make()->hotspotState()).otherConnection, QStringLiteral("Home"));

  // Once given back, it is forgotten: stopping again changes nothing.
  runner->calls.clear();
  runAwait(make()->stopWifi());
  EXPECT_EQ(commands(), QStringList{QStringLiteral("connection down id Zelvo Hotspot")});
}

TEST_F(NetworkManagerHotspotTest, AFailedStartGivesTheNetworkBackUnlessItStayed) {
  for (const bool dropped : {true, false}) {
    SCOPED_TRACE(dropped);
    nm.active = {{QStringLiteral("Home"), QStringLiteral("home-uuid"), QStringLiteral("wlan0")}};
    nm.hotspotStarts = false;
    nm.failedStartDropsNetwork = dropped;
    runner->calls.clear();
    EXPECT_FALSE(start(*make(), "Eone1-QW5u"));
    EXPECT_EQ(commands().contains(bringBack("home-uuid")), dropped);
    EXPECT_EQ(runAwait(make()->hotspotState()).otherConnection, QStringLiteral("Home"));
  }
}

// The device was free: stopping leaves it free, also when an old record lies around (a hotspot
// stopped behind our back earlier).
TEST_F(NetworkManagerHotspotTest, AHotspotOnAFreeDeviceGivesNothingBack) {
  QFile stale(dir.path() + QStringLiteral("/displaced"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("old-uuid");
  stale.close();
  ASSERT_TRUE(start(*make(), "Eone1-QW5u"));
  runner->calls.clear();
  runAwait(make()->stopWifi());
  EXPECT_EQ(commands(), QStringList{QStringLiteral("connection down id Zelvo Hotspot")});
  EXPECT_TRUE(nm.active.isEmpty());
}

// The real interface list and routing table, in a namespace of our own.
TEST(NetworkHostNetns, AdaptersListVethWithAddressAndGateway) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions::withVeth().addCommand(
      {"ip", "route", "add", "default", "via", "10.77.0.254", "dev", "zt0"}));

  auto runner = std::make_shared<FakeCommandRunner>();
  NetworkHost host(runner);
  const QVariantMap map = runAwait(host.adapters());
  EXPECT_EQ(map.keys(), QStringList{QStringLiteral("zt0")});  // no loopback, zt1 has no IPv4
  const QVariantMap zt0 = map.value(QStringLiteral("zt0")).toMap();
  EXPECT_EQ(
      zt0.value(QStringLiteral("AddressList")).toList(),
      (QVariantList{QVariantMap{{QStringLiteral("Address"), QStringLiteral("10.77.0.1")},
                                {QStringLiteral("IpMask"), QStringLiteral("255.255.255.0")}}}));
  EXPECT_EQ(
      zt0.value(QStringLiteral("GatewayList")).toList(),
      (QVariantList{QVariantMap{{QStringLiteral("Address"), QStringLiteral("10.77.0.254")}}}));
  EXPECT_EQ(zt0.value(QStringLiteral("Wireless")), QVariant(false));
  EXPECT_EQ(zt0.value(QStringLiteral("WirelessState")), QVariant(0));
}

}  // namespace
}  // namespace zelvo
