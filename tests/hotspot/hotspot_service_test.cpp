#include "hotspot/hotspot_service.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/channel_names.h"
#include "host_events/platform_mediator.h"
#include "hotspot/ssid_helper.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using Mode = HotspotService::CreateMode;
using Status = HotspotService::Status;
using test::runAwait;
using test::waitUntil;

// A host whose Wi-Fi adapter behaves as NetworkManager's does: starting the hotspot takes the
// adapter off its network, stopping gives it back.
class HotspotServiceTest : public test::FakeHostTest {
 protected:
  HotspotServiceTest() {
    host.answer(kBusiness, "username", QStringLiteral("Ann"));
    host.answer(kBusiness, "avatar", 19);
    host.answer(kShell, "regWriteKey", true);
    host.answer(kShell, "supportWifiDirect", true);  // no retry after a refused start
    host.script(kShell, "isNotWirelessAdapter", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(noAdapter);
    });
    scriptState();
    host.script(kShell, "startWifi", [this](QVariantList args) -> QCoro::Task<MethodResult> {
      if (!hostStarts) co_return MethodResult::success();
      displaced = network;
      network.clear();
      activeSsid = args.value(0).toString();
      co_return MethodResult::success(QVariantMap{{"adapter", QStringLiteral("wlan0")}});
    });
    host.script(kShell, "stopWifi", [this](QVariantList) -> QCoro::Task<MethodResult> {
      activeSsid.clear();
      network = displaced;
      co_return MethodResult::success();
    });
    PlatformMediator::resetForTesting();
  }
  ~HotspotServiceTest() override { PlatformMediator::resetForTesting(); }

  void scriptState() {
    host.script(kShell, "wifiHotspotState", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(QVariantMap{{"active", !activeSsid.isEmpty()},
                                                  {"ssid", activeSsid},
                                                  {"adapter", QStringLiteral("wlan0")},
                                                  {"network", network},
                                                  {"sharesConnection", shares}});
    });
  }

  int starts() const { return host.count(kShell, "startWifi"); }

  bool noAdapter = false;
  bool hostStarts = true;
  bool shares = false;
  QString network;
  QString displaced;
  QString activeSsid;
};

TEST_F(HotspotServiceTest, CreationOutcomes) {
  struct Case {
    const char* what;
    Mode mode;
    bool noAdapter;
    const char* network;
    bool hostStarts;
    bool stateUnknown;  // the host lacks "wifiHotspotState"
    Status status;
    int starts;
  };
  const Case cases[] = {
      {"no Wi-Fi adapter", Mode::OnRequest, true, "", true, false, Status::NoWifiAdapter, 0},
      // Never take the user off a network unasked...
      {"on a network at start-up", Mode::AtStartUp, false, "Home", true, false,
       Status::ConnectedToNetwork, 0},
      // ...but when asked.
      {"on a network, asked", Mode::OnRequest, false, "Home", true, false, Status::Up, 1},
      {"free adapter at start-up", Mode::AtStartUp, false, "", true, false, Status::Up, 1},
      {"host refuses", Mode::AtStartUp, false, "", false, false, Status::Failed, 1},
      // Without the host's report neither the sharing nor the outcome can be known: nothing
      // is started that could only ever count as failed.
      {"host cannot report", Mode::OnRequest, false, "", true, true, Status::Failed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.clearCalls();
    noAdapter = c.noAdapter;
    network = QString::fromLatin1(c.network);
    hostStarts = c.hostStarts;
    activeSsid.clear();
    if (c.stateUnknown) host.fail(kShell, "wifiHotspotState", "unimplemented");

    HotspotService service;
    QSignalSpy announced(&service, &HotspotService::announced);
    const Hotspot made = runAwait(service.create(c.mode));

    EXPECT_EQ(service.status(), c.status);
    EXPECT_EQ(starts(), c.starts);
    EXPECT_FALSE(service.busy());
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0][0].value<Hotspot>(), made);
    EXPECT_EQ(service.hotspot(), made);
    EXPECT_EQ(made.isValid(), c.status == Status::Up);
    if (c.status == Status::ConnectedToNetwork) {
      EXPECT_EQ(service.network(), QStringLiteral("Home"));
    }
    if (made.isValid()) {
      EXPECT_TRUE(SsidHelper::isOurType(made.name));
      EXPECT_EQ(SsidHelper::extractUserNameFromSSID(made.name), QStringLiteral("Ann"));
      EXPECT_EQ(SsidHelper::extractRandom(made.name.mid(1, 4)).iconIndex, 19 & 15);
      EXPECT_EQ(made.password, SsidHelper::generatePassword(made.name));
      EXPECT_EQ(host.calls(kShell, "startWifi").value(0).arguments,
                (QVariantList{made.name, made.password}));
    }
    if (c.starts > 0) {
      // The name of each hotspot asked for is kept.
      const auto written = host.calls(kShell, "regWriteKey");
      ASSERT_EQ(written.size(), 1);
      EXPECT_EQ(written[0].arguments.mid(1, 2),
                (QVariantList{HotspotService::kSsidRegistryValue,
                              host.calls(kShell, "startWifi")[0].arguments[0]}));
    }
    if (c.stateUnknown) scriptState();
  }
}

// A name change before any hotspot, then during the start-up creation, then after it; the user
// stops the hotspot; names change again.
TEST_F(HotspotServiceTest, ReCreationsWhileBusyAreDroppedAndAStoppedHotspotStaysOff) {
  HotspotService service;
  service.followProfileChanges(PlatformMediator::shared());
  QSignalSpy announced(&service, &HotspotService::announced);
  // Nothing made yet: nothing to re-create.
  PlatformMediator::shared().raise(NativeEvent::userNameChanged, QStringLiteral("Ann"));
  test::spin(std::chrono::milliseconds(20));
  EXPECT_EQ(host.count(kShell, "isNotWirelessAdapter"), 0);

  host.hold(kShell, "isNotWirelessAdapter", false);
  auto startUp = service.create(Mode::AtStartUp);
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kShell, "isNotWirelessAdapter") == 1; }));
  EXPECT_TRUE(service.busy());
  host.answer(kBusiness, "username", QStringLiteral("Bo"));
  PlatformMediator::shared().raise(NativeEvent::userNameChanged, QStringLiteral("Bo"));
  // The refresh button is dropped as well, at once.
  EXPECT_TRUE(service.safeReCreate(Mode::OnRequest).isReady());
  test::spin(std::chrono::milliseconds(20));
  EXPECT_EQ(host.heldCount(kShell, "isNotWirelessAdapter"), 1);
  ASSERT_TRUE(host.release(kShell, "isNotWirelessAdapter"));
  const Hotspot first = runAwait(std::move(startUp));
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(announced.size(), 1);
  EXPECT_FALSE(service.busy());

  // Now a new avatar re-creates it; meanwhile there is no hotspot, and the running access point
  // is replaced, not stopped.
  PlatformMediator::shared().raise(NativeEvent::iconChanged, 4);
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kShell, "isNotWirelessAdapter") == 1; }));
  EXPECT_FALSE(service.hotspot().has_value());
  ASSERT_TRUE(host.release(kShell, "isNotWirelessAdapter"));
  ASSERT_TRUE(waitUntil([&] { return announced.size() == 2; }));
  const Hotspot second = announced[1][0].value<Hotspot>();
  EXPECT_TRUE(second.isValid());
  EXPECT_NE(second.name, first.name);
  EXPECT_EQ(SsidHelper::extractUserNameFromSSID(second.name), QStringLiteral("Bo"));
  EXPECT_EQ(host.count(kShell, "stopWifi"), 0);

  host.answer(kShell, "isNotWirelessAdapter", false);
  runAwait(service.destroy());
  EXPECT_EQ(host.count(kShell, "stopWifi"), 1);
  EXPECT_EQ(service.status(), Status::Off);
  EXPECT_FALSE(service.hotspot().has_value());
  PlatformMediator::shared().raise(NativeEvent::userNameChanged, QStringLiteral("Cy"));
  test::spin(std::chrono::milliseconds(20));
  EXPECT_EQ(starts(), 2);
  EXPECT_EQ(announced.size(), 2);
}

// What a later run learns from the host.
TEST_F(HotspotServiceTest, RefreshReadsTheRunningHotspotOrWhyThereIsNone) {
  struct Case {
    const char* what;
    bool noAdapter;
    const char* active;
    const char* network;
    Status status;
    std::optional<Hotspot> hotspot;
  };
  const Case cases[] = {
      {"up", false, "EueFk-QW5u", "", Status::Up,
       Hotspot::success(QStringLiteral("EueFk-QW5u"), QStringLiteral("jtnihzjj"))},
      {"on a network", false, "", "Home", Status::ConnectedToNetwork, std::nullopt},
      {"idle", false, "", "", Status::Off, std::nullopt},
      {"no adapter", true, "", "", Status::NoWifiAdapter, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    noAdapter = c.noAdapter;
    activeSsid = QString::fromLatin1(c.active);
    network = QString::fromLatin1(c.network);
    HotspotService service;
    EXPECT_EQ(runAwait(service.refresh()), c.status);
    EXPECT_EQ(service.hotspot(), c.hotspot);
    EXPECT_EQ(service.network(), network);
  }

  // After a failed attempt the failure is the reason, not the network the adapter went back to.
  noAdapter = false;
  activeSsid.clear();
  network.clear();
  hostStarts = false;
  HotspotService service;
  runAwait(service.create(Mode::OnRequest));
  network = QStringLiteral("Home");
  EXPECT_EQ(runAwait(service.refresh()), Status::Failed);
}

// A hotspot that shares the PC's connection starts only once the user has agreed, and the
// agreement is kept for later runs (the store).
TEST_F(HotspotServiceTest, SharingHotspotWaitsForTheUsersAgreement) {
  shares = true;
  host.answerNull(kShell, "regReadKey");
  for (const Mode mode : {Mode::AtStartUp, Mode::OnRequest}) {
    HotspotService service;
    const Hotspot made = runAwait(service.create(mode));
    EXPECT_FALSE(made.isValid());
    EXPECT_EQ(service.status(), Status::SharingNotAccepted);
    EXPECT_TRUE(service.sharesConnection());
    EXPECT_EQ(runAwait(service.refresh()), Status::SharingNotAccepted);
  }
  EXPECT_EQ(starts(), 0);

  HotspotService service;
  runAwait(service.acceptSharing());
  const auto writes = host.calls(kShell, "regWriteKey");
  ASSERT_FALSE(writes.isEmpty());
  EXPECT_EQ(writes.last().arguments.value(1), QVariant(QStringLiteral("HOTSPOT_SHARING_ACCEPTED")));
  EXPECT_EQ(writes.last().arguments.value(2).toLongLong(), 1);
  host.answer(kShell, "regReadKey", 1);
  EXPECT_TRUE(runAwait(service.create(Mode::OnRequest)).isValid());
  EXPECT_EQ(service.status(), Status::Up);
  EXPECT_EQ(starts(), 1);
}

}  // namespace
}  // namespace zelvo
