/*
 * Pins down how file names map to formats, how formats map to the coarser media types, and how
 * media types convert to and from text. Path parsing isolates an extension and looks it up in the
 * formats in a fixed search order, which decides the winner when two formats list the same
 * extension. The tests go through tables of paths, the formats' own extension lists and the media
 * types, so a change to a list or to the order shows up here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "file_system/safe_path.h"
#include "transfer/file_format.h"
#include "transfer/media_type.h"

namespace zelvo {
namespace {

// Only the text after the last dot counts, so "archive.tar.gz" is matched by "gz" alone, and
// capitals make no difference. A name without a usable extension gives unsupported and is not an
// error.
TEST(FileFormat, ParsesByLastExtensionOfLastComponent) {
  struct Case {
    const char* path;
    FileFormatType type;
  };
  const Case cases[] = {
      {"holiday.JPG", FileFormatType::photo},
      {"Notes.TXT", FileFormatType::txt},
      {"archive.tar.gz", FileFormatType::zip},
      {"/home/u/Music/voice.oga", FileFormatType::video},  // in video and music: video first
      {"speech.spx", FileFormatType::video},
      {"song.Mp3", FileFormatType::music},
      {"card.x-vcard", FileFormatType::contact},
      {"talk.key", FileFormatType::keynote},
      {"sheet.numbers", FileFormatType::numbers},
      {"main.h", FileFormatType::txt},
      {"README", FileFormatType::unsupported},
      {".profile", FileFormatType::unsupported},  // a leading dot starts no extension
      {"/home/u/.config", FileFormatType::unsupported},
      {"dir.pdf/file", FileFormatType::unsupported},  // only the last component counts
      {"photos/a.png/", FileFormatType::photo},       // a trailing separator is not a component
      {"name.", FileFormatType::unsupported},
      {"..", FileFormatType::unsupported},
      {"", FileFormatType::unsupported},
      {"/", FileFormatType::unsupported},
      {"binary.exe", FileFormatType::unsupported},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileFormat::parse(QString::fromUtf8(c.path)).type(), c.type) << c.path;
  }
}

TEST(FileFormat, ParseExtensionIgnoresCaseAndWantsNoDot) {
  EXPECT_EQ(FileFormat::parseExtension(QStringLiteral("HEIC")), FileFormat::kPhoto);
  EXPECT_EQ(FileFormat::parseExtension(QStringLiteral("docx")), FileFormat::kDoc);
  // The argument is compared as a bare extension, so the leading dot makes ".pdf" an unknown one.
  EXPECT_EQ(FileFormat::parseExtension(QStringLiteral(".pdf")), FileFormat::kUnsupported);
  EXPECT_EQ(FileFormat::parseExtension(QString()), FileFormat::kUnsupported);
}

// Walks the formats in lookup order. The first format that lists an extension must be the one a
// lookup returns; a later format listing it again must lose.
TEST(FileFormat, EveryListedExtensionFindsItsOwnKindExceptTheTwoShared) {
  std::set<std::string> seen;
  std::set<std::string> shared;
  for (const FileFormat* format : FileFormat::searchOrder()) {
    EXPECT_FALSE(format->extensions().empty());
    for (std::string_view ext : format->extensions()) {
      const std::string text(ext);
      // Listed extensions have to be lower case already, so lowering one may not change it.
      EXPECT_EQ(QString::fromStdString(text).toLower().toStdString(), text);
      const FileFormat& found = FileFormat::parseExtension(QString::fromStdString(text));
      // A failed insert means an earlier format has this extension. For "oga" that is video, so
      // when music comes up the lookup must not return music.
      if (!seen.insert(text).second) {
        shared.insert(text);
        EXPECT_NE(found, *format) << text;
      } else {
        EXPECT_EQ(found, *format) << text;
      }
    }
  }
  // Fails as soon as a third extension is listed twice or one of these two stops being shared, so
  // an overlap cannot slip in unnoticed.
  EXPECT_EQ(shared, (std::set<std::string>{"oga", "spx"}));
  EXPECT_TRUE(FileFormat::kUnsupported.extensions().empty());
}

TEST(FileFormat, KindsMapToMediaTypesAndNeverToApp) {
  EXPECT_EQ(toMediaType(FileFormatType::contact), MediaType::contact);
  EXPECT_EQ(toMediaType(FileFormatType::photo), MediaType::photo);
  EXPECT_EQ(toMediaType(FileFormatType::video), MediaType::video);
  EXPECT_EQ(toMediaType(FileFormatType::music), MediaType::music);
  // Document and archive kinds, and unsupported, all fall back to file. The list is kept by hand,
  // so a new kind is covered only once it is added here.
  for (auto type : {FileFormatType::unsupported, FileFormatType::doc, FileFormatType::xls,
                    FileFormatType::ppt, FileFormatType::pdf, FileFormatType::txt,
                    FileFormatType::wps, FileFormatType::zip, FileFormatType::rtf,
                    FileFormatType::numbers, FileFormatType::pages, FileFormatType::keynote}) {
    EXPECT_EQ(toMediaType(type), MediaType::file) << static_cast<int>(type);
  }
  EXPECT_EQ(FileFormat::parse(QStringLiteral("clip.MOV")).mediaType(), MediaType::video);
}

// Unlike the extension lookup, this one neither folds case nor trims: "Photo" and " photo" give no
// type. An absent text gives nullopt as well.
TEST(MediaType, TextFormsRoundTripAndLookupIsExact) {
  for (auto type : {MediaType::file, MediaType::photo, MediaType::video, MediaType::music,
                    MediaType::contact, MediaType::app}) {
    EXPECT_EQ(MediaTypeExtension::parse(stringValue(type)), type);
  }
  EXPECT_EQ(stringValue(MediaType::contact), QStringLiteral("contact"));
  for (const char* text : {"Photo", "PHOTO", " photo", "apps", ""}) {
    EXPECT_EQ(MediaTypeExtension::parse(QString::fromLatin1(text)), std::nullopt) << text;
  }
  EXPECT_EQ(MediaTypeExtension::parse(std::nullopt), std::nullopt);
}

// Dots in folder names are ignored, and a leading dot starts no extension. In "..x" the first dot
// is the leading one, so the second starts the extension ".x".
TEST(PathExtension, KeepsCaseAndDot) {
  EXPECT_EQ(pathExtension(QStringLiteral("a/b.c/Photo.JPG")), QStringLiteral(".JPG"));
  EXPECT_EQ(pathExtension(QStringLiteral("a/b.c/Photo")), QString());
  EXPECT_EQ(pathExtension(QStringLiteral(".bashrc")), QString());
  EXPECT_EQ(pathExtension(QStringLiteral("..x")), QStringLiteral(".x"));
}

}  // namespace
}  // namespace zelvo
