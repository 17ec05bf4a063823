#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "ui/pages/transfer/transfer_page.h"

namespace zelvo {
namespace {

TEST(DroppedPathsTest, LocalFilesInDropOrderWithTheirRealNames) {
  QMimeData data;
  // As file managers put them on the clipboard: encoded URLs, mixed with what is not a file.
  data.setData(QStringLiteral("text/uri-list"),
               "file:///home/ann/My%20Photos/b%C3%A9b%C3%A9.jpg\r\n"
               "https://example.com/page\r\n"
               "file:///tmp/a.txt\r\n"
               "file:///tmp/100%25%20sure.txt\r\n");
  EXPECT_EQ(droppedPaths(data),
            (QStringList{QStringLiteral("/home/ann/My Photos/bébé.jpg"), QStringLiteral("/tmp/a.txt"),
                         QStringLiteral("/tmp/100% sure.txt")}));
  QMimeData none;
  none.setText(QStringLiteral("just text"));
  EXPECT_TRUE(droppedPaths(none).isEmpty());
}

}  // namespace
}  // namespace zelvo
