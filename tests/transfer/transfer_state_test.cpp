/*
 * Checks the text form of transfer states and directions, and how they order. Each value is turned
 * into text and parsed back, and sorting the values must agree with sorting their texts.
 */
#include "transfer/transfer_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zelvo {
namespace {

// The texts are what the history stores and peers send: each code must give its own text back,
// and read back as itself.
TEST(TransferStateTest, EachStateAndDirectionKeepsItsTextAndParsesBack) {
  const std::pair<TransferState, const char*> states[] = {
      {TransferState::waiting(), "waiting"},     {TransferState::transferring(), "transfering"},
      {TransferState::finished(), "finished"},   {TransferState::failure(), "failure"},
      {TransferState::cancelled(), "cancelled"},
  };
  for (const auto& [state, text] : states) {
    EXPECT_EQ(state.text(), QString::fromLatin1(text));
    EXPECT_EQ(TransferState::parse(QString::fromLatin1(text)), state) << text;
  }
  const std::pair<TransferType, const char*> types[] = {
      {TransferType::send(), "send"},
      {TransferType::receive(), "receive"},
  };
  for (const auto& [type, text] : types) {
    EXPECT_EQ(type.text(), QString::fromLatin1(text));
    EXPECT_EQ(TransferType::parse(QString::fromLatin1(text)), type) << text;
  }
  // Matching is exact: an empty text, another case and an unlisted word are refused by both
  // parsers. "transferring" fails because the text in use has a single r in the middle.
  for (const char* text : {"", "Finished", "transferring", "sent"}) {
    EXPECT_FALSE(TransferState::parse(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(TransferType::parse(QString::fromLatin1(text))) << text;
  }
}

TEST(TransferStateTest, StatesSortAsTheirTexts) {
  std::vector<TransferState> states = {TransferState::waiting(), TransferState::transferring(),
                                       TransferState::finished(), TransferState::failure(),
                                       TransferState::cancelled()};
  // The expected order is cancelled, failure, finished, transfering, waiting, whatever order the
  // values are declared in.
  std::sort(states.begin(), states.end());
  EXPECT_TRUE(std::is_sorted(states.begin(), states.end(),
                             [](const auto& a, const auto& b) { return a.text() < b.text(); }));
  // Directions follow their texts as well: "receive" comes before "send".
  EXPECT_LT(TransferType::receive(), TransferType::send());
}

}  // namespace
}  // namespace zelvo
