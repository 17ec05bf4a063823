/*
 * Checks what NetworkUtility::setup() keeps for later plain reads: the number of adapters and the
 * first connected SSID.
 */
#include "storage/network_utility.h"

#include <gtest/gtest.h>

#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;

class NetworkUtilityTest : public test::FakeHostTest {};

TEST_F(NetworkUtilityTest, KeepsAdapterCountAndFirstWifi) {
  host.fake.adapters.answer(QList<NetworkAdapter>{NetworkAdapter{QStringLiteral("a")},
                                                  NetworkAdapter{QStringLiteral("b")}});
  host.fake.connectedSsids.answer(QStringList{"home", "guest"});
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 2);
  EXPECT_EQ(NetworkUtility::wifiName(), QStringLiteral("home"));

  // The second setup() must overwrite what the first one stored: 2 becomes 0, and "home" becomes
  // nullopt instead of lingering.
  host.fake.adapters.answer(QList<NetworkAdapter>());
  host.fake.connectedSsids.answer(QStringList());
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 0);
  EXPECT_EQ(NetworkUtility::wifiName(), std::nullopt);
}

}  // namespace
}  // namespace zelvo
