#include "support/fake_host.h"

#include "service/application.h"
#include "service/network_utility.h"
#include "service/platform_service.h"

namespace zelvo::test {

FakeHost::FakeHost() : host_(Host::Parts{this, this, this, this, this, this, this}) {}

FakeHost::~FakeHost() = default;

void resetHostStateForTesting() {
  Application::resetForTesting();
  NetworkUtility::resetForTesting();
  setPlatformServiceForTesting(nullptr);
}

FakeHostTest::FakeHostTest() { resetHostStateForTesting(); }

FakeHostTest::~FakeHostTest() { resetHostStateForTesting(); }

}  // namespace zelvo::test
