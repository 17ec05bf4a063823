/*
 * Writes byte counts and speeds as short text, dividing until the number fits its unit.
 */
#include "pages/transfer/size_text.h"

#include <array>
#include <cmath>

namespace zelvo {

SizeNumber getSizeNumber(double bytes) {
  static constexpr std::array<const char*, 9> kUnits{"B",  "KB", "MB", "GB", "TB",
                                                     "PB", "EB", "ZB", "YB"};
  double value = bytes;
  std::size_t i = 0;
  // Beyond YB the number grows instead of the unit.
  while (value > 1000 && i + 1 < kUnits.size()) {
    // 1500000 bytes become 1464.8, still above 1000, then 1.43, giving "1.4MB"; undivided bytes
    // show no decimals.
    value /= 1024;
    ++i;
  }
  return {QString::number(value, 'f', i == 0 ? 0 : 1), QString::fromLatin1(kUnits[i])};
}

QString speedText(double bytesPerSecond) {
  return sizeText(std::trunc(bytesPerSecond)) + QStringLiteral("/s");
}

}  // namespace zelvo
