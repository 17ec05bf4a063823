#pragma once

#include <QHashFunctions>
#include <compare>
#include <utility>

namespace zelvo {

// Base for value types that behave like enumerations but carry one plain value (a string mode,
// an integer code). Derived passes itself:  class TransferCode : public Enumerated<TransferCode,
// int>. Values of the same class are equal when their values are; values of different classes
// do not compare at all. Ordering is the value's: QString by UTF-16 code units, integers
// numerically.
template <class Derived, class Value>
class Enumerated {
 public:
  using ValueType = Value;

  constexpr const Value& value() const { return value_; }

  friend bool operator==(const Derived& a, const Derived& b) { return a.value() == b.value(); }
  friend std::weak_ordering operator<=>(const Derived& a, const Derived& b) {
    // QString in Qt 6.4 has no <=>; its < compares UTF-16 code units.
    if (a.value() < b.value()) return std::weak_ordering::less;
    if (b.value() < a.value()) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
  }
  friend size_t qHash(const Derived& e, size_t salt = 0) { return qHash(e.value(), salt); }

 protected:
  constexpr explicit Enumerated(Value value) : value_(std::move(value)) {}

 private:
  Value value_;
};

}  // namespace zelvo
