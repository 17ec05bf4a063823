/*
 * Classifies a path or a bare extension as a file kind by looking it up in fixed tables. parse()
 * cuts the extension off the path, and parseExtension() lower-cases it and walks kSearchOrder
 * until a table holds it, with kUnsupported as the fallback. The results are references to static
 * constants, so callers may keep them. A new kind needs a table, a constant and an entry in
 * kSearchOrder; without that entry no lookup can return it.
 */
#include "transfer/file_format.h"
#include "file_system/safe_path.h"

#include <algorithm>

namespace zelvo {

namespace {
using namespace std::string_view_literals;

// Entries in these tables must be lower case and without a dot, because contains() compares
// exactly and parseExtension() lower-cases only its input. An entry written "JPG" could not be
// found through it.
constexpr std::string_view kContactExt[] = {"vcf"sv, "x-vcard"sv};
constexpr std::string_view kPhotoExt[] = {
    "bmp"sv, "png"sv,  "jpg"sv,  "jpeg"sv, "tiff"sv, "tif"sv,  "ico"sv,  "pic"sv,
    "pct"sv, "pict"sv, "pntg"sv, "gif"sv,  "heic"sv, "heif"sv, "webp"sv,
};
constexpr std::string_view kVideoExt[] = {
    "mp4"sv,   "3gp"sv,   "3gp2"sv, "3g2"sv, "3gpp"sv, "amv"sv, "asf"sv,  "axv"sv,  "divx"sv,
    "dv"sv,    "flv"sv,   "f4v"sv,  "gvi"sv, "gxf"sv,  "m1v"sv, "m2p"sv,  "m2t"sv,  "m2ts"sv,
    "m2v"sv,   "m4v"sv,   "mks"sv,  "mkv"sv, "moov"sv, "mov"sv, "mp2v"sv, "mpeg"sv, "mpeg1"sv,
    "mpeg2"sv, "mpeg4"sv, "mpg"sv,  "mpv"sv, "mt2s"sv, "mts"sv, "mxf"sv,  "mxg"sv,  "nsv"sv,
    "nuv"sv,   "oga"sv,   "ogm"sv,  "ogv"sv, "ogx"sv,  "spx"sv, "ps"sv,   "qt"sv,   "rec"sv,
    "rm"sv,    "rmvb"sv,  "tod"sv,  "ts"sv,  "tts"sv,  "vob"sv, "vro"sv,  "webm"sv, "wm"sv,
    "wmv"sv,   "wtv"sv,   "xesc"sv, "avi"sv, "vfw"sv,  "m75"sv, "m15"sv,
};
// "oga" and "spx" are also in the video table, which is searched first. Removing them here would
// not change parse(), but it would change contains() and extensions() of kMusic.
constexpr std::string_view kMusicExt[] = {
    "aac"sv,  "aiff"sv, "aif"sv, "aifc"sv, "ac3"sv,  "amr"sv, "aob"sv, "ape"sv, "axa"sv,  "caf"sv,
    "flac"sv, "it"sv,   "m2a"sv, "m4r"sv,  "m4a"sv,  "m4b"sv, "mka"sv, "mlp"sv, "mod"sv,  "mp1"sv,
    "mp2"sv,  "mp3"sv,  "mpa"sv, "mpc"sv,  "mpga"sv, "oga"sv, "ogg"sv, "oma"sv, "opus"sv, "rmi"sv,
    "s3m"sv,  "spx"sv,  "tta"sv, "voc"sv,  "vqf"sv,  "wav"sv, "w64"sv, "wma"sv, "wv"sv,   "xa"sv,
    "xm"sv,   "m4p"sv,  "au"sv,  "ulw"sv,  "snd"sv,  "ra"sv,  "mid"sv, "mmf"sv,
};
constexpr std::string_view kDocExt[] = {"docx"sv, "docm"sv, "dotx"sv, "dotm"sv, "doc"sv, "dot"sv};
constexpr std::string_view kXlsExt[] = {"xls"sv,  "xlsx"sv, "xlsm"sv, "xltx"sv,
                                        "xltm"sv, "xlsb"sv, "xlam"sv};
constexpr std::string_view kPptExt[] = {"ppt"sv,  "pptx"sv, "pptm"sv, "ppsx"sv,
                                        "potx"sv, "potm"sv, "ppam"sv};
constexpr std::string_view kPdfExt[] = {"pdf"sv};
// Source code counts as text here, but "ts" belongs to the video table, so a .ts file comes out as
// video.
constexpr std::string_view kTxtExt[] = {
    "txt"sv,  "log"sv, "cmd"sv, "bat"sv, "ini"sv,   "h"sv,  "c"sv,    "cpp"sv, "cc"sv,  "cs"sv,
    "java"sv, "php"sv, "m"sv,   "mm"sv,  "swift"sv, "md"sv, "dart"sv, "csv"sv, "prn"sv,
};
constexpr std::string_view kWpsExt[] = {"wps"sv, "wpt"sv, "et"sv, "ett"sv, "dps"sv, "dpt"sv};
constexpr std::string_view kZipExt[] = {"zip"sv, "rar"sv, "gz"sv, "7z"sv};
constexpr std::string_view kRtfExt[] = {"rtf"sv};
constexpr std::string_view kNumbersExt[] = {"numbers"sv};
constexpr std::string_view kPagesExt[] = {"pages"sv};
constexpr std::string_view kKeynoteExt[] = {"key"sv};
}  // namespace

// The constants are defined outside the class because a static member of the class's own type
// cannot be constexpr while the class is still incomplete. Each one holds only a span over its
// table, so the tables need static storage.
constexpr FileFormat FileFormat::kContact{FileFormatType::contact, kContactExt};
constexpr FileFormat FileFormat::kPhoto{FileFormatType::photo, kPhotoExt};
constexpr FileFormat FileFormat::kVideo{FileFormatType::video, kVideoExt};
constexpr FileFormat FileFormat::kMusic{FileFormatType::music, kMusicExt};
constexpr FileFormat FileFormat::kDoc{FileFormatType::doc, kDocExt};
constexpr FileFormat FileFormat::kXls{FileFormatType::xls, kXlsExt};
constexpr FileFormat FileFormat::kPpt{FileFormatType::ppt, kPptExt};
constexpr FileFormat FileFormat::kPdf{FileFormatType::pdf, kPdfExt};
constexpr FileFormat FileFormat::kTxt{FileFormatType::txt, kTxtExt};
constexpr FileFormat FileFormat::kWps{FileFormatType::wps, kWpsExt};
constexpr FileFormat FileFormat::kZip{FileFormatType::zip, kZipExt};
constexpr FileFormat FileFormat::kRtf{FileFormatType::rtf, kRtfExt};
constexpr FileFormat FileFormat::kNumbers{FileFormatType::numbers, kNumbersExt};
constexpr FileFormat FileFormat::kPages{FileFormatType::pages, kPagesExt};
constexpr FileFormat FileFormat::kKeynote{FileFormatType::keynote, kKeynoteExt};
// Its extension set is empty, so contains() is false for any input. It is left out of kSearchOrder
// and is reached only as the fallback.
constexpr FileFormat FileFormat::kUnsupported{FileFormatType::unsupported, {}};

namespace {
// The order decides ties, since the first kind that holds an extension wins. Moving kMusic before
// kVideo would turn "oga" and "spx" into music.
constexpr const FileFormat* kSearchOrder[] = {
    &FileFormat::kContact, &FileFormat::kPhoto, &FileFormat::kVideo,   &FileFormat::kMusic,
    &FileFormat::kDoc,     &FileFormat::kXls,   &FileFormat::kPpt,     &FileFormat::kPdf,
    &FileFormat::kTxt,     &FileFormat::kWps,   &FileFormat::kZip,     &FileFormat::kRtf,
    &FileFormat::kNumbers, &FileFormat::kPages, &FileFormat::kKeynote,
};
}  // namespace

MediaType toMediaType(FileFormatType type) {
  switch (type) {
    case FileFormatType::contact:
      return MediaType::contact;
    case FileFormatType::photo:
      return MediaType::photo;
    case FileFormatType::video:
      return MediaType::video;
    case FileFormatType::music:
      return MediaType::music;
    // Documents, archives and unsupported files all end here. A new enumerator also lands here
    // silently, so one that needs its own media type must get a case.
    default:
      return MediaType::file;
  }
}

// Expects an extension already in lower case: kPhoto holds "jpg", but asking for "JPG" gives
// false.
bool FileFormat::contains(std::string_view lowerExtension) const {
  return std::find(extensions_.begin(), extensions_.end(), lowerExtension) != extensions_.end();
}

std::span<const FileFormat* const> FileFormat::searchOrder() { return kSearchOrder; }

const FileFormat& FileFormat::parse(const QString& path) {
  QString extension = pathExtension(path);
  // Drops the leading dot, since the tables store none. "report.PDF" gives ".PDF", then "PDF",
  // which parseExtension() lower-cases and finds in kPdf. With no extension, the empty string goes
  // on and yields kUnsupported.
  if (!extension.isEmpty()) extension.remove(0, 1);
  return parseExtension(extension);
}

const FileFormat& FileFormat::parseExtension(const QString& extension) {
  if (extension.isEmpty()) return kUnsupported;
  // Kept in a named string because contains() takes a view into it, which must stay valid for the
  // whole loop.
  const std::string lower = extension.toLower().toStdString();
  for (const FileFormat* format : kSearchOrder) {
    // For "OGA" the lower-cased "oga" misses contact and photo, matches video, and returns before
    // music is tried.
    if (format->contains(lower)) return *format;
  }
  return kUnsupported;
}

}  // namespace zelvo
