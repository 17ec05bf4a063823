#include "transfer/socket/ad_user.h"

#include <optional>

#include "common/logging.h"

namespace zelvo {

namespace {

// A decimal integer with an optional sign and surrounding blanks, as the peers' own parsers take
// it; nothing on overflow.
std::optional<std::int64_t> parseDecimal(const QString& text) {
  // toLongLong returns 0 on failure, which is also a valid value, so only ok tells the two apart.
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

// The whole text is tried first, so "14" stays 14. Joining loses the place of the dots: "1.23" and
// "12.3" both give 123, so the results do not sort as versions do.
std::int64_t ADUser::parseValidVersion() const {
  if (const std::optional<std::int64_t> value = parseDecimal(osVer)) return *value;
  if (const std::optional<std::int64_t> joined =
          parseDecimal(osVer.split(QLatin1Char('.')).join(QString())))
    return *joined;
  qCInfo(lcTransfer).noquote() << QStringLiteral("_parseValidVerson: Error osVer = ") + osVer;
  return 0;
}

}  // namespace zelvo
