#include "support/fake_host.h"

#include "identity/application.h"
#include "storage/network_utility.h"

namespace zelvo::test {

FakeHost::FakeHost() : host_(Host::Parts{this, this, this, this, this, this, this}) {}

FakeHost::~FakeHost() = default;

void resetHostStateForTesting() {
  Application::resetForTesting();
  NetworkUtility::resetForTesting();
}

FakeHostTest::FakeHostTest() { resetHostStateForTesting(); }

FakeHostTest::~FakeHostTest() { resetHostStateForTesting(); }

}  // namespace zelvo::test
