#include <gtest/gtest.h>

#include "common/absolute_path.h"

namespace zelvo {
namespace {

TEST(AbsolutePath, RootWithEmptyBase) {
  AbsolutePath::setupRootPath();
  const AbsolutePath& root = AbsolutePath::root();
  struct Case {
    const char* path;
    const char* relative;
    const char* absolute;
  };
  const Case cases[] = {
      // URIs with a scheme stay as they are.
      {"file:///home/u/a.txt", "file:///home/u/a.txt", "file:///home/u/a.txt"},
      {"content://media/external/1", "content://media/external/1", "content://media/external/1"},
      {"ph://ABC-123/L0/001", "ph://ABC-123/L0/001", "ph://ABC-123/L0/001"},
      // Absolute paths are stored normalized and given back as they are.
      {"/home/u/a.txt", "/home/u/a.txt", "/home/u/a.txt"},
      {"/home/u//x/../a.txt", "/home/u/a.txt", "/home/u//x/../a.txt"},
      {"/home/u/a:b.txt", "/home/u/a:b.txt", "/home/u/a:b.txt"},
      // Relative paths (a one-letter scheme is a drive letter, not a URI) stay as they are.
      {"docs/a.txt", "docs/a.txt", "docs/a.txt"},
      {"./x/../a.txt", "./x/../a.txt", "./x/../a.txt"},
      {"C:/x/a.txt", "C:/x/a.txt", "C:/x/a.txt"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(root.relative(path), QString::fromUtf8(c.relative)) << c.path;
    EXPECT_EQ(root.absolute(path), QString::fromUtf8(c.absolute)) << c.path;
  }
}

TEST(AbsolutePath, OneLetterSchemeIsNoUri) {
  EXPECT_TRUE(AbsolutePath::isUri(QStringLiteral("http://a/b")));
  EXPECT_FALSE(AbsolutePath::isUri(QStringLiteral("C:/x")));
  EXPECT_FALSE(AbsolutePath::isUri(QStringLiteral("/x/y")));
  EXPECT_FALSE(AbsolutePath::isUri(QStringLiteral("x y:/z")));  // does not parse
}

TEST(AbsolutePath, RoundTripWithABase) {
  const AbsolutePath paths(QStringLiteral("/data/zelvo"));
  EXPECT_EQ(paths.relative(QStringLiteral("/data/zelvo/in/a.txt")), QStringLiteral("in/a.txt"));
  EXPECT_EQ(paths.absolute(QStringLiteral("in/a.txt")), QStringLiteral("/data/zelvo/in/a.txt"));
  EXPECT_EQ(paths.relative(QStringLiteral("/other/b.txt")), QStringLiteral("../../other/b.txt"));
  EXPECT_EQ(paths.absolute(QStringLiteral("/other/b.txt")), QStringLiteral("/other/b.txt"));
}

}  // namespace
}  // namespace zelvo
