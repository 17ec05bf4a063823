/*
 * Checks, over a table of names and expected results, the function that turns an arbitrary name
 * into a single path component. Separators and control characters each become an underscore, and
 * an empty name or one of the two dot names becomes "unnamed".
 */
#include "file_system/safe_path.h"

#include <utility>

#include <gtest/gtest.h>

namespace zelvo {
namespace {

TEST(SafePathComponent, HostileNamesBecomeOneComponent) {
  // "../../etc/passwd" has three slashes and so gets three underscores, its dots staying.
  // QStringLiteral keeps the embedded null that a plain literal would end at.
  const std::pair<QString, QString> cases[] = {
      {"photo.jpg", "photo.jpg"},
      {"SM-G991", "SM-G991"},
      {"Pixel 8 Pro", "Pixel 8 Pro"},
      {"..", "unnamed"},
      {".", "unnamed"},
      {"", "unnamed"},
      {"...", "..."},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"/", "_"},
      {"/etc/passwd", "_etc_passwd"},
      {"..\\..\\Windows", ".._.._Windows"},
      {QStringLiteral("a\u0000b"), "a_b"},
      {"line\nbreak\t", "line_break_"},
      {QStringLiteral("del\u007f c1\u0085"), "del_ c1_"},
      {QStringLiteral("日本語.txt"), QStringLiteral("日本語.txt")},
  };
  for (const auto& [name, safe] : cases) {
    const QString result = safePathComponent(name);
    EXPECT_EQ(result, safe) << name.toStdString();
    EXPECT_FALSE(result.contains('/'));
    EXPECT_FALSE(result.contains('\\'));
  }
}

}  // namespace
}  // namespace zelvo
