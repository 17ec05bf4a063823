#pragma once

#include <QString>
#include <optional>

#include "base/enumerated.h"

namespace zelvo {

// The state of a transfer record; its text is what the history's "state" column stores.
class TransferState : public Enumerated<TransferState, QString> {
 public:
  static TransferState waiting() { return TransferState(QStringLiteral("waiting")); }
  // The spelling is the one peers and stored histories already use.
  static TransferState transferring() { return TransferState(QStringLiteral("transfering")); }
  static TransferState finished() { return TransferState(QStringLiteral("finished")); }
  static TransferState failure() { return TransferState(QStringLiteral("failure")); }
  static TransferState cancelled() { return TransferState(QStringLiteral("cancelled")); }

  // Exact text match; nullopt for anything else.
  static std::optional<TransferState> parse(const QString& text);

  const QString& text() const { return value(); }
  // Finished or failed: a record that a session cancel must leave alone.
  bool isEnded() const { return *this == finished() || *this == failure(); }

 private:
  explicit TransferState(QString text) : Enumerated(std::move(text)) {}
};

// The direction of a transfer session; the history's "mode" column stores the text.
class TransferType : public Enumerated<TransferType, QString> {
 public:
  static TransferType send() { return TransferType(QStringLiteral("send")); }
  static TransferType receive() { return TransferType(QStringLiteral("receive")); }

  static std::optional<TransferType> parse(const QString& text);

  const QString& text() const { return value(); }

 private:
  explicit TransferType(QString text) : Enumerated(std::move(text)) {}
};

}  // namespace zelvo
