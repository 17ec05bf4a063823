#pragma once

#include <QString>

namespace zelvo {

// A byte count as the page writes it: the threshold is 1000 but the divisor 1024, so 1000 bytes
// stay "1000B" while 1001 bytes become "1.0KB".
struct SizeNumber {
  QString number;
  QString unit;
  QString text() const { return number + unit; }
};

SizeNumber getSizeNumber(double bytes);
inline QString sizeText(double bytes) { return getSizeNumber(bytes).text(); }
// The integer part of the speed, written as a size, then "/s".
QString speedText(double bytesPerSecond);

}  // namespace zelvo
