/*
 * Compares MD5 digests of strings with known values, as lowercase hex and as the 16 raw bytes,
 * including a null string, which hashes like empty input.
 */
#include <gtest/gtest.h>

#include "common/md5.h"

namespace zelvo {
namespace {

TEST(Md5, Md5OfUtf8Bytes) {
  struct Case {
    QString text;
    const char* hex;
  };
  const Case cases[] = {
      {QStringLiteral("abc"), "900150983cd24fb0d6963f7d28e17f72"},
      {QString(), "d41d8cd98f00b204e9800998ecf8427e"},
      // U+00E9 as UTF-8 (c3 a9), not Latin-1 (e9).
      {QString::fromUtf8("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Md5::hex(c.text), QString::fromLatin1(c.hex)) << c.hex;
    EXPECT_EQ(Md5::raw(c.text), QByteArray::fromHex(c.hex)) << c.hex;
  }
}

}  // namespace
}  // namespace zelvo
