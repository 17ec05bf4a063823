/*
 * Parses, writes and reads wire JSON without letting malformed text throw. parse() checks nesting
 * depth before the library sees the text. ObjectReader then takes keys out of one object; its
 * getters go through find(), which treats null as absent, and they record failure in the shared
 * ok_ flag, which is never set back to true. A caller can therefore read every key first and judge
 * the result once.
 */
#include "common/json.h"

#include <limits>

namespace zelvo::json {

std::int64_t truncateNumber(const Json& number) {
  if (number.is_number_integer()) {
    if (number.is_number_unsigned()) {
      const auto u = number.get<std::uint64_t>();
      // Unsigned values above the signed maximum are capped, as a plain cast would turn them
      // negative.
      return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    return number.get<std::int64_t>();
  }
  const double d = number.get<double>();
  // Saturate: a cast of an out-of-range double is undefined behaviour.
  if (!(d > -9.2233720368547758e18)) return std::numeric_limits<std::int64_t>::min();
  // The bound is 2^63, the first double too large for the result type; the doubles below it cast
  // without overflow.
  if (!(d < 9.2233720368547758e18)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(d);
}

bool isInt64(const Json& value) {
  if (!value.is_number_integer()) return false;
  return !value.is_number_unsigned() ||
         value.get<std::uint64_t>() <=
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

std::string dump(const Json& value) {
  // The -1 means no line breaks or indentation, and false leaves non-ASCII characters unescaped.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {
// Nesting depth of JSON text, outside strings. Cheap single pass; lets us refuse hostile nesting
// before the recursive parts of the JSON library ever see it.
bool depthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string and brackets
        // after it are still ignored.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // Checked at each opening bracket, so the scan stops as soon as the limit is passed; [[1]]
        // peaks at depth 2.
        if (++depth > limit) return false;
        break;
      // Brackets are not matched by kind here; a mismatch such as [} is left for the parser to
      // reject.
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return true;
}
}  // namespace

std::optional<Json> parse(std::string_view text) {
  if (!depthWithin(text, kMaxDepth)) return std::nullopt;
  // With exceptions off, bad input yields a discarded value, which the next line turns into
  // nullopt.
  Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// Only a reference is kept, so the object must outlive the reader. Anything but an object fails
// the read from the start.
ObjectReader::ObjectReader(const Json& object) : object_(object), ok_(object.is_object()) {}

// The pointer leads into the object being read and must not be used after that object changes or
// goes away.
const Json* ObjectReader::find(std::string_view key) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

QString ObjectReader::string(std::string_view key) {
  // An empty string that is present is a valid value; only absence, null or a wrong type goes on
  // to the failure below.
  if (auto v = optString(key)) return *v;
  ok_ = false;
  return {};
}

QString ObjectReader::stringOr(std::string_view key, const QString& fallback) {
  // A wrong type also ends in the fallback, but optString() has by then cleared ok_, so the two
  // cases can be told apart.
  if (auto v = optString(key)) return *v;
  return fallback;
}

std::optional<QString> ObjectReader::optString(std::string_view key) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    ok_ = false;
    return std::nullopt;
  }
  return toQString(v->get_ref<const std::string&>());
}

bool ObjectReader::boolean(std::string_view key) {
  const Json* v = find(key);
  if (!v || !v->is_boolean()) {
    ok_ = false;
    return false;
  }
  return v->get<bool>();
}

bool ObjectReader::boolOr(std::string_view key, bool fallback) {
  const Json* v = find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    ok_ = false;
    return fallback;
  }
  return v->get<bool>();
}

std::int64_t ObjectReader::integer(std::string_view key) {
  if (auto v = optInteger(key)) return *v;
  ok_ = false;
  return 0;
}

std::int64_t ObjectReader::integerOr(std::string_view key, std::int64_t fallback) {
  if (auto v = optInteger(key)) return *v;
  return fallback;
}

std::optional<std::int64_t> ObjectReader::optInteger(std::string_view key) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  // A float fails even when whole: 3.0 is rejected here, while optNumber() reads it as 3. An
  // unsigned value above the signed range fails too.
  if (!isInt64(*v)) {
    ok_ = false;
    return std::nullopt;
  }
  return v->get<std::int64_t>();
}

std::int64_t ObjectReader::number(std::string_view key) {
  if (auto v = optNumber(key)) return *v;
  ok_ = false;
  return 0;
}

std::optional<std::int64_t> ObjectReader::optNumber(std::string_view key) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    ok_ = false;
    return std::nullopt;
  }
  // 2.9 gives 2 and -2.9 gives -2; out-of-range numbers are capped and do not fail the read.
  return truncateNumber(*v);
}

std::optional<Json> ObjectReader::optObject(std::string_view key) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  if (!v->is_object()) {
    ok_ = false;
    return std::nullopt;
  }
  return *v;
}

Json ObjectReader::objectOr(std::string_view key, Json fallback) {
  // The copy made by optObject() is moved out, so the object is not copied twice.
  if (auto v = optObject(key)) return std::move(*v);
  return fallback;
}

std::optional<Json> ObjectReader::optArray(std::string_view key) {
  const Json* v = find(key);
  if (!v) return std::nullopt;
  if (!v->is_array()) {
    ok_ = false;
    return std::nullopt;
  }
  return *v;
}

}  // namespace zelvo::json
