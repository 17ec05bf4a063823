#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/await.h"

// Every test binary gets a QCoreApplication so timers, sockets and coroutines have an event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  zelvo::test::settleBeforeExit();
  return code;
}
