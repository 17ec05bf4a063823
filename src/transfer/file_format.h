#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "transfer/media_type.h"

namespace zelvo {

// One byte: every entry of the transfer list keeps one.
enum class FileFormatType : std::uint8_t {
  unsupported,
  contact,
  photo,
  video,
  music,
  doc,
  xls,
  ppt,
  pdf,
  txt,
  wps,
  zip,
  rtf,
  numbers,
  pages,
  keynote,
};

// contact, photo, video and music keep their kind; everything else is a plain file (never app).
MediaType toMediaType(FileFormatType type);

// A file kind and the lower-case extensions (without dot) that belong to it. One constant per
// kind; they are constant-initialised, so other static initialisers may use them.
class FileFormat {
 public:
  constexpr FileFormat(FileFormatType type, std::span<const std::string_view> extensions)
      : type_(type), extensions_(extensions) {}

  FileFormatType type() const { return type_; }
  MediaType mediaType() const { return toMediaType(type_); }
  std::span<const std::string_view> extensions() const { return extensions_; }
  bool contains(std::string_view lowerExtension) const;

  // By the extension of the path's last component (see pathExtension), case-insensitive.
  static const FileFormat& parse(const QString& path);
  // The first kind of the search order whose set holds the lower-cased extension (no dot).
  static const FileFormat& parseExtension(const QString& extension);

  // The kinds in search order: "oga" and "spx" are both video and music, and come out video.
  static std::span<const FileFormat* const> searchOrder();

  static const FileFormat kContact;
  static const FileFormat kPhoto;
  static const FileFormat kVideo;
  static const FileFormat kMusic;
  static const FileFormat kDoc;
  static const FileFormat kXls;
  static const FileFormat kPpt;
  static const FileFormat kPdf;
  static const FileFormat kTxt;
  static const FileFormat kWps;
  static const FileFormat kZip;
  static const FileFormat kRtf;
  static const FileFormat kNumbers;
  static const FileFormat kPages;
  static const FileFormat kKeynote;
  static const FileFormat kUnsupported;

  friend bool operator==(const FileFormat& a, const FileFormat& b) { return a.type_ == b.type_; }

 private:
  FileFormatType type_;
  std::span<const std::string_view> extensions_;
};

}  // namespace zelvo
