#include <QApplication>
#include <gtest/gtest.h>

#include "support/await.h"

// Widget tests need a QApplication; they draw offscreen (also when ctest lists them).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the machine's own buses; a test that needs one starts its own.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-session-bus");
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-system-bus");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
