/*
 * Keeps the text form of each media kind in one table that both directions of the conversion
 * search, so writing and parsing cannot drift apart in spelling.
 */
#include "transfer/media_type.h"

#include <array>
#include <utility>

namespace zelvo {

namespace {
constexpr std::array<std::pair<MediaType, const char*>, 6> kTexts = {{
    {MediaType::file, "file"},
    {MediaType::photo, "photo"},
    {MediaType::video, "video"},
    {MediaType::music, "music"},
    {MediaType::contact, "contact"},
    {MediaType::app, "app"},
}};
}  // namespace

QString stringValue(MediaType type) {
  for (const auto& [value, text] : kTexts) {
    if (value == type) return QString::fromLatin1(text);
  }
  // Reached only by a value that is not one of the six enumerators, for instance one cast from an
  // integer.
  return QStringLiteral("file");
}

std::optional<MediaType> MediaTypeExtension::parse(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  for (const auto& [value, name] : kTexts) {
    if (*text == QLatin1String(name)) return value;
  }
  return std::nullopt;
}

}  // namespace zelvo
