#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/await.h"

// Every test binary gets a QCoreApplication so timers, sockets and coroutines have an event loop.
int main(int argc, char** argv) {
  // No test reaches the machine's own buses; a test that needs one starts its own.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-session-bus");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-system-bus");
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
