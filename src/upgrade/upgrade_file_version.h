#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace zelvo {

// A dotted version of two to four non-negative parts. A missing third or fourth part is -1, so
// it orders below an explicit 0: 5.1 < 5.1.0.
struct UpgradeFileVersion {
  int major = 0;
  int minor = 0;
  int build = -1;
  int revision = -1;

  // Nothing unless the text is 2, 3 or 4 decimal integers joined by "." (no spaces, no "+"),
  // each fitting an int and none negative.
  static std::optional<UpgradeFileVersion> fromString(QStringView text);

  // Compares major, minor, build, revision in turn.
  friend auto operator<=>(const UpgradeFileVersion&, const UpgradeFileVersion&) = default;
};

namespace upgrade_text {

// A whole decimal integer with an optional "-" sign; nothing for anything else or a value
// beyond 64 bits.
std::optional<qint64> decimalInteger(QStringView text);

}  // namespace upgrade_text

}  // namespace zelvo
