#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/json.h"

namespace zelvo {

// The payload of "contents_session": which session starts and how many records it lists.
struct ContentSessionItem {
  QString sid;
  std::int64_t count = 0;
  std::optional<QString> portal;  // the PC sends "sharezone"

  // {"sid", "count", "portal"}.
  Json toJson() const;
  // "sid" and "count" (an integer) required; a "size", when present, must be an integer and is
  // dropped.
  static std::optional<ContentSessionItem> fromJson(const Json& map);

  friend bool operator==(const ContentSessionItem&, const ContentSessionItem&) = default;
};

}  // namespace zelvo
