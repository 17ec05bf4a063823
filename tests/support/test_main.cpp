#include <gtest/gtest.h>
#include <QCoreApplication>

#include "support/await.h"
#include "support/shared_services.h"

// Every test binary gets a QCoreApplication so timers, sockets and coroutines have an event loop.
int main(int argc, char** argv) {
  // No test reaches the machine's buses (NetworkManager, the file manager, whatever else listens
  // there): tests that need NetworkManager start their own bus and name it explicitly; everything
  // else, and every program a test starts, finds no bus at all.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-tests-have-no-system-bus");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-tests-have-no-session-bus");
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  zelvo::test::makeSharedServicesOnFirstUse();
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
