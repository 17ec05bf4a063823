#pragma once

#include <cstdint>

#include "common/json.h"

namespace zelvo {

struct IntParse {
  // Integers as they are, floats truncated toward zero, integer strings parsed; absent, other
  // strings, booleans and everything else give 0.
  static std::int64_t toInt(const Json& value);
};

// The lenient integer rule of presence and backup readers: like IntParse, but booleans count as
// 1 / 0 and anything unreadable gives `fallback`.
std::int64_t toLenientInt(const Json& value, std::int64_t fallback);

}  // namespace zelvo
