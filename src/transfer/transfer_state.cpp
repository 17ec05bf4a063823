/*
 * Turns text back into a transfer state or direction by comparing it with each known value's own
 * text, so the spellings stay in the factories.
 */
#include "transfer/transfer_state.h"

namespace zelvo {

std::optional<TransferState> TransferState::parse(const QString& text) {
  for (const auto& state : {waiting(), transferring(), finished(), failure(), cancelled()}) {
    if (state.text() == text) return state;
  }
  return std::nullopt;
}

std::optional<TransferType> TransferType::parse(const QString& text) {
  if (text == send().text()) return send();
  if (text == receive().text()) return receive();
  return std::nullopt;
}

}  // namespace zelvo
