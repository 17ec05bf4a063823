#include <gtest/gtest.h>
#include <QApplication>

#include "support/await.h"
#include "support/shared_services.h"

// Widget tests need a QApplication; they draw offscreen (also when ctest lists them).
int main(int argc, char** argv) {
  // No test reaches the machine's buses (NetworkManager, the file manager, whatever else listens
  // there): tests that need NetworkManager start their own bus and name it explicitly; everything
  // else, and every program a test starts, finds no bus at all.
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-tests-have-no-system-bus");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-tests-have-no-session-bus");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the machine's own buses; a test that needs one starts its own.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-session-bus");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-system-bus");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  zelvo::test::makeSharedServicesOnFirstUse();
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
