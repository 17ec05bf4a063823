/*
 * Pins the exact names, codes and texts that transfer errors carry, how they print and which
 * parameters they become for statistics. Errors are built by a static constructor or straight from
 * name, code and message, then read back through their accessors or as compact JSON. The share
 * type is checked separately, by its numeric values and by the range its index conversion accepts.
 */
#include <gtest/gtest.h>

#include "transfer/transfer_error.h"

namespace zelvo {
namespace {

TEST(TransferError, NamedConstructorsCarryTheirNamesCodesAndMessages) {
  struct Case {
    TransferError error;
    const char* name;
    // A numeric code such as 101 reads back as the text "101". Leaving it out gives nullopt, which
    // is not the same as an empty code.
    std::optional<QString> code;
    const char* message;
  };
  // The strings are compared exactly and need not match the constructor's own name:
  // discoverySend() gives "error-discoverSend".
  const Case cases[] = {
      {TransferError::discoverySend(QStringLiteral("no route"), 101), "error-discoverSend",
       QStringLiteral("101"), "no route"},
      {TransferError::discoverySend(QStringLiteral("closed")), "error-discoverSend", std::nullopt,
       "closed"},
      {TransferError::discoveryStart(QStringLiteral("x")), "error-discoveryStart", std::nullopt,
       "x"},
      {TransferError::socketStream(QStringLiteral("x")), "error-socketStream", std::nullopt, "x"},
      {TransferError::heartBeat(QStringLiteral("x")), "error-heartBeat", std::nullopt, "x"},
      {TransferError::connectSocket(QStringLiteral("x")), "error-connectSocket", std::nullopt, "x"},
      {TransferError::sendMsgSocket(QStringLiteral("x")), "error-sendMsgSocket", std::nullopt, "x"},
      {TransferError::sendMsgState(QStringLiteral("x")), "error-sendMsgState", std::nullopt, "x"},
      {TransferError::receiveMoveFile(QStringLiteral("x")), "error-receiveMoveFile", std::nullopt,
       "x"},
      {TransferError::receiveCollection(QStringLiteral("3 transfer failure")),
       "error-receiveCollection", std::nullopt, "3 transfer failure"},
      {TransferError::uploadStream(QStringLiteral("unknow error")), "error-uploadStream",
       std::nullopt, "unknow error"},
      {TransferError::uploadWriteCache(), "error-uploadWriteCache", std::nullopt,
       "writeToCacheFailure"},
      {TransferError::waitTargetTimeout(), "error-waitTargetTimeout", std::nullopt,
       "wait target timeout. timeout is 30000"},
      {TransferError::firstPacketNotUserPresence(), "error-firstPacketNotUserPresence",
       std::nullopt, "first packet not UserPresenceMessage"},
      {TransferError::firstPacketUserKicked(), "error-firstPakcetUserKicked", std::nullopt,
       "first packet is UserKickedMessage"},
      {TransferError(QString::fromLatin1(transfer_error_name::kDownloadResStatusCode),
                     QStringLiteral("404"), QStringLiteral("error uri: http://h/download")),
       "error-downloadResStatusCode", QStringLiteral("404"), "error uri: http://h/download"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.name(), QString::fromLatin1(c.name));
    // Several rows share the message "x", so the row's name is printed to show which one failed.
    EXPECT_EQ(c.error.code(), c.code) << c.name;
    EXPECT_EQ(c.error.message(), QString::fromLatin1(c.message)) << c.name;
  }
}

TEST(TransferError, TextFormNamesTheClass) {
  // Read through the base class, yet the text must start with the derived class's name. No code
  // was given, and the text has no code part.
  const ErrorValue& base = TransferError::heartBeat(QStringLiteral("broken pipe"));
  EXPECT_EQ(base.toString(),
            QStringLiteral("TransferError: name = error-heartBeat message = broken pipe"));
}

TEST(TransferErrorStatistics, ParameterMapHasCodeOnlyWhenPresent) {
  // The whole string is compared, so key order counts too: name, message, then code if there is
  // one.
  EXPECT_EQ(json::dump(TransferErrorStatistics::event(TransferError::uploadWriteCache())),
            R"({"name":"error-uploadWriteCache","message":"writeToCacheFailure"})");
  // The number 13 comes out as the quoted text "13".
  EXPECT_EQ(json::dump(TransferErrorStatistics::event(
                TransferError::discoverySend(QStringLiteral("denied"), 13))),
            R"({"name":"error-discoverSend","message":"denied","code":"13"})");
  // An empty code is still a code.
  EXPECT_EQ(TransferErrorStatistics::event(
                TransferError(QStringLiteral("error-downloadFile"), QString(), QString()))
                .size(),
            3u);
}

TEST(ShareType, IndexesAndRange) {
  EXPECT_EQ(static_cast<int>(ShareType_SEND), 0);
  EXPECT_EQ(static_cast<int>(ShareType_RECEIVE), 1);
  EXPECT_EQ(shareTypeFromIndex(1), ShareType_RECEIVE);
  // 2 is the first index past the last value and -1 the last one below the first. Both must give
  // nullopt, not a cast to a value the type does not have.
  EXPECT_EQ(shareTypeFromIndex(2), std::nullopt);
  EXPECT_EQ(shareTypeFromIndex(-1), std::nullopt);
}

}  // namespace
}  // namespace zelvo
