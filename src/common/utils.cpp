/*
 * Wraps libuuid and Qt's clock functions for identifiers and millisecond timestamps.
 */
#include "common/utils.h"

#include <uuid/uuid.h>

namespace zelvo::utils {

QString uuid() {
  uuid_t raw;
  uuid_generate_time(raw);
  // Holds 36 characters plus the terminating null; only the 36 go into the QString.
  char text[37];
  uuid_unparse_upper(raw, text);
  return QString::fromLatin1(text, 36);
}

std::optional<QDateTime> fromMillisecondsSinceEpoch(std::optional<std::int64_t> ms) {
  if (!ms) return std::nullopt;
  return QDateTime::fromMSecsSinceEpoch(*ms);
}

std::int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace zelvo::utils
