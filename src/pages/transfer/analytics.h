#pragma once

#include <QString>
#include <functional>

#include "common/json.h"

namespace zelvo {

// The usage-statistics event call of the pages. Until events are stored and uploaded they are
// only logged; an observer (tests, the headless client) may watch them.
class Analytics {
 public:
  Analytics() = delete;
  using Observer = std::function<void(const QString& name, const Json& values)>;

  // `values` is an object whose key order is kept.
  static void event(const QString& name, const Json& values);
  // Replaces the observer; an empty one removes it.
  static void setObserver(Observer observer);
};

}  // namespace zelvo
