#pragma once

#include <QString>
#include <optional>

namespace zelvo {

// The coarse kind of a shared item, as it travels in "type" members, the history's "type"
// columns and the download query's "metadatatype".
enum class MediaType { file, photo, video, music, contact, app };

// "file", "photo", "video", "music", "contact", "app".
QString stringValue(MediaType type);

struct MediaTypeExtension {
  // Exact, case-sensitive lookup of the text forms; nullopt for anything else or no text.
  // Readers treat nullopt as MediaType::file.
  static std::optional<MediaType> parse(const std::optional<QString>& text);
};

}  // namespace zelvo
