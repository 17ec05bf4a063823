#include <QApplication>
#include <gtest/gtest.h>

#include "support/await.h"

// Widget tests need a QApplication; they draw offscreen (also when ctest lists them).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
