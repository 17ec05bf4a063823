#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace zelvo::utils {

// A new RFC 4122 version-1 (time-based) UUID: 36 characters with hyphens, upper case.
QString uuid();

// Local date-time at `ms` milliseconds after 1970-01-01 UTC; nullopt stays nullopt.
std::optional<QDateTime> fromMillisecondsSinceEpoch(std::optional<std::int64_t> ms);

// Milliseconds since 1970-01-01 UTC, now.
std::int64_t nowMs();

}  // namespace zelvo::utils
