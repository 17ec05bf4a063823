/*
 * Turns the one-byte state and direction codes into their texts and back; parse compares against
 * text(), so both directions share one table.
 */
#include "transfer/transfer_state.h"

namespace zelvo {

const QString& TransferState::text() const {
  // Entries sit at their code's index: transferring() is 3 and yields "transfering", so reordering
  // either side mislabels states.
  static const QString texts[] = {QStringLiteral("cancelled"), QStringLiteral("failure"),
                                  QStringLiteral("finished"), QStringLiteral("transfering"),
                                  QStringLiteral("waiting")};
  return texts[value()];
}

std::optional<TransferState> TransferState::parse(const QString& text) {
  for (const auto& state : {waiting(), transferring(), finished(), failure(), cancelled()}) {
    if (state.text() == text) return state;
  }
  return std::nullopt;
}

const QString& TransferType::text() const {
  // Receive is code 0 and send 1, so this order is fixed too.
  static const QString texts[] = {QStringLiteral("receive"), QStringLiteral("send")};
  return texts[value()];
}

std::optional<TransferType> TransferType::parse(const QString& text) {
  if (text == send().text()) return send();
  if (text == receive().text()) return receive();
  return std::nullopt;
}

}  // namespace zelvo
