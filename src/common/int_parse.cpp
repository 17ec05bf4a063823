/*
 * Turns loosely typed JSON values into 64-bit integers through one shared text parser.
 */
#include "common/int_parse.h"

#include <charconv>
#include <string>

namespace zelvo {

namespace {
std::optional<std::int64_t> parseIntText(const std::string& text) {
  // Accepts an optional sign and decimal digits only, like the phone's int.parse.
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a leading minus but no plus, so the plus is stepped over first.
  if (first != last && *first == '+') ++first;
  if (first == last) return std::nullopt;
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Leftover characters, as in "12a", and values beyond 64 bits reject the whole text, so a partly
  // read number is not returned and the caller's default applies.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}
}  // namespace

std::int64_t IntParse::toInt(const Json& value) {
  if (value.is_number()) return json::truncateNumber(value);
  if (value.is_string()) return parseIntText(value.get_ref<const std::string&>()).value_or(0);
  return 0;
}

std::int64_t toLenientInt(const Json& value, std::int64_t fallback) {
  if (value.is_null()) return fallback;
  if (value.is_number()) return json::truncateNumber(value);
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string())
    return parseIntText(value.get_ref<const std::string&>()).value_or(fallback);
  return fallback;
}

}  // namespace zelvo
