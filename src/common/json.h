#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zelvo {

// Wire JSON: keeps the key order we write and tells integers from floats.
using Json = nlohmann::ordered_json;

namespace json {

inline QString toQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string toStd(const QString& text) { return text.toStdString(); }
inline Json str(const QString& text) { return Json(text.toStdString()); }
// A QString that may be null on our side becomes JSON null.
inline Json strOrNull(const std::optional<QString>& text) {
  return text ? Json(text->toStdString()) : Json(nullptr);
}

// A JSON number as a 64-bit integer the way the phone's side reads it: integers as they are,
// floats truncated toward zero and saturated at the 64-bit range.
std::int64_t truncateNumber(const Json& number);
// True for JSON integers that fit a signed 64-bit value (larger ones read like floats elsewhere).
bool isInt64(const Json& value);

// The dump we put on the wire: compact, UTF-8 kept as is, invalid UTF-8 replaced rather than
// thrown.
std::string dump(const Json& value);

// Parses text as JSON without throwing; nullopt for bad UTF-8, bad JSON or nesting deeper than
// kMaxDepth (deep nesting would exhaust the stack in the recursive copy, compare and dump).
inline constexpr int kMaxDepth = 128;
std::optional<Json> parse(std::string_view text);

// Reads the keys of one received JSON object by the wire's lenient rules: an absent key or a null
// takes the given default (or, for a required key, fails), a value of the wrong type fails the
// whole read. Check ok() once after reading every key.
class ObjectReader {
 public:
  explicit ObjectReader(const Json& object);

  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  const Json& object() const { return object_; }

  // The value under key, or nullptr when it is absent or null.
  const Json* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }

  QString string(std::string_view key);
  QString stringOr(std::string_view key, const QString& fallback = {});
  std::optional<QString> optString(std::string_view key);

  bool boolean(std::string_view key);
  bool boolOr(std::string_view key, bool fallback);

  // JSON integers only (a float is the wrong type).
  std::int64_t integer(std::string_view key);
  std::int64_t integerOr(std::string_view key, std::int64_t fallback);
  std::optional<std::int64_t> optInteger(std::string_view key);

  // Any JSON number, floats truncated toward zero.
  std::int64_t number(std::string_view key);
  std::optional<std::int64_t> optNumber(std::string_view key);

  // Objects and arrays, copied out.
  std::optional<Json> optObject(std::string_view key);
  Json objectOr(std::string_view key, Json fallback);
  std::optional<Json> optArray(std::string_view key);

 private:
  const Json& object_;
  bool ok_;
};

}  // namespace json
}  // namespace zelvo
