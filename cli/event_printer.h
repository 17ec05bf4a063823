#pragma once

#include <QString>

#include "common/json.h"

namespace zelvo::cli {

// Writes events to stdout: readable lines, or one JSON object per line.
class EventPrinter {
 public:
  explicit EventPrinter(bool json) : json_(json) {}
  // `text` for people; `event` (with its "event" key) for scripts.
  void print(const QString& text, Json event) const;
  // Text for people only (nothing with --json); `text` is written as it is, without a newline.
  void write(const QString& text) const;
  void error(const QString& text) const;
  bool json() const { return json_; }

 private:
  bool json_;
};

}  // namespace zelvo::cli
