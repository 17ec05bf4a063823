#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "base/enumerated.h"

namespace zelvo {

// The state of a transfer record; its text is what the history's "state" column stores. Held as
// a one-byte code: a session of a hundred thousand files keeps a state per file.
class TransferState : public Enumerated<TransferState, quint8> {
 public:
  static TransferState waiting() { return TransferState(kWaiting); }
  // The spelling is the one peers and stored histories already use.
  static TransferState transferring() { return TransferState(kTransferring); }
  static TransferState finished() { return TransferState(kFinished); }
  static TransferState failure() { return TransferState(kFailure); }
  static TransferState cancelled() { return TransferState(kCancelled); }

  // Exact text match; nullopt for anything else.
  static std::optional<TransferState> parse(const QString& text);

  const QString& text() const;
  // Finished or failed: a record that a session cancel must leave alone.
  bool isEnded() const { return *this == finished() || *this == failure(); }

 private:
  // Numbered in the order of their texts, so that states still sort as their texts do.
  static constexpr quint8 kCancelled = 0;
  static constexpr quint8 kFailure = 1;
  static constexpr quint8 kFinished = 2;
  static constexpr quint8 kTransferring = 3;
  static constexpr quint8 kWaiting = 4;

  constexpr explicit TransferState(quint8 code) : Enumerated(code) {}
};

// The direction of a transfer session; the history's "mode" column stores the text. A one-byte
// code, like the state.
class TransferType : public Enumerated<TransferType, quint8> {
 public:
  static TransferType send() { return TransferType(kSend); }
  static TransferType receive() { return TransferType(kReceive); }

  static std::optional<TransferType> parse(const QString& text);

  const QString& text() const;

 private:
  // In the order of their texts, as for the state.
  static constexpr quint8 kReceive = 0;
  static constexpr quint8 kSend = 1;

  constexpr explicit TransferType(quint8 code) : Enumerated(code) {}
};

}  // namespace zelvo
