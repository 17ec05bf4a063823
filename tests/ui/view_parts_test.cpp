/*
 * Drives a button, a row of dots and a picture view directly, without a page around them, and
 * compares what they report with tables of expected results. The button tests send synthetic mouse
 * events and then read the state, the tap signal and the states handed to the builder. The dots
 * and the icon names are tested as plain functions, so those tests need no widget and no waiting.
 * The tests that load pictures write their files to a temporary folder first and wait for
 * isLoaded() before they read a result.
 */
#include <gtest/gtest.h>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/await.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_view.h"
#include "ui/views/running_light_indicator.h"

namespace zelvo {
namespace {

using State = InteractiveButtonState;

// QTest has no call for entering a widget, so the event is built by hand, with the same point as
// local, window and global position. sendEvent delivers it before returning, so the next step
// already sees the new state.
void enter(QWidget& w) {
  QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&w, &event);
}
void leave(QWidget& w) {
  QEvent event(QEvent::Leave);
  QCoreApplication::sendEvent(&w, &event);
}

// One row of the table: `steps` acts on a fresh button, then `end` and `taps` are compared with
// what the button reports.
struct ButtonCase {
  const char* name;
  std::function<void(InteractiveButton&)> steps;
  State end;
  int taps;
};

TEST(InteractiveButtonTest, StatesFollowTheMouse) {
  // The button is resized to 50x30 below, so (10, 10) lies on it and (200, 200) well off it. The
  // lambdas hold `inside` and `outside` by reference, so both must outlive `cases`.
  const QPoint inside(10, 10), outside(200, 200);
  const std::vector<ButtonCase> cases = {
      {"enter", [](InteractiveButton& b) { enter(b); }, State::hover, 0},
      {"enter, leave",
       [](InteractiveButton& b) {
         enter(b);
         leave(b);
       },
       State::normal, 0},
      {"press", [&](InteractiveButton& b) { QTest::mousePress(&b, Qt::LeftButton, {}, inside); },
       State::highLighted, 0},
      {"press, leave: stays pressed",
       [&](InteractiveButton& b) {
         enter(b);
         QTest::mousePress(&b, Qt::LeftButton, {}, inside);
         leave(b);
       },
       State::highLighted, 0},
      {"press, release inside: a tap",
       [&](InteractiveButton& b) {
         enter(b);
         QTest::mousePress(&b, Qt::LeftButton, {}, inside);
         QTest::mouseRelease(&b, Qt::LeftButton, {}, inside);
       },
       State::hover, 1},
      {"press, drag off, release outside: no tap",
       [&](InteractiveButton& b) {
         // The release comes after the pointer has left, so the press must end without a tap and
         // without falling back to hover.
         enter(b);
         QTest::mousePress(&b, Qt::LeftButton, {}, inside);
         QTest::mouseMove(&b, outside);
         leave(b);
         QTest::mouseRelease(&b, Qt::LeftButton, {}, outside);
       },
       State::normal, 0},
      {"right button does nothing",
       [&](InteractiveButton& b) { QTest::mousePress(&b, Qt::RightButton, {}, inside); },
       State::normal, 0},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the button, because the builder writes into it by reference for as long as
    // the button lives.
    std::vector<State> built;
    InteractiveButton button([&](InteractiveButton&, State s) { built.push_back(s); });
    button.resize(50, 30);
    // The spy has to be connected before the steps run, or a tap would go uncounted.
    QSignalSpy taps(&button, &InteractiveButton::tapped);
    c.steps(button);
    EXPECT_EQ(button.state(), c.end);
    EXPECT_EQ(taps.size(), c.taps);
    // The builder ran for the first look and for every change, ending on the final one.
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back(), c.end);
    if (c.taps == 1) {
      EXPECT_EQ(taps.first().first().toPoint(), inside);
    }
  }
}

// The expected mix is the fraction of value + (count - 1 - index) / count. For index 1 of 4 at
// 0.25 that is 0.25 + 2/4 = 0.75. A sum of exactly 1 stays 1 and does not wrap to 0, as the last
// case shows.
TEST(RunningLightIndicatorTest, TheLightTravelsAlongTheDots) {
  const QColor a(0, 0, 0), b(200, 100, 40);
  struct Case {
    int index, count;
    double value;
    double t;  // expected mix
  };
  const std::vector<Case> cases = {
      {0, 4, 0.0, 0.75},  {3, 4, 0.0, 0.0}, {3, 4, 0.5, 0.5},
      {0, 4, 0.5, 0.25},  // 0.75 + 0.5 wraps
      {1, 4, 0.25, 0.75}, {0, 1, 0.0, 0.0}, {0, 1, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << "/" << c.count << " at " << c.value);
    const QColor got = RunningLightIndicator::colourAt(c.index, c.count, c.value, a, b);
    // `a` is black, so each channel is simply b's channel times t: 0.75 gives 150, 75 and 30. The
    // tolerance of 1 absorbs rounding to whole channel values.
    EXPECT_NEAR(got.red(), 200 * c.t, 1);
    EXPECT_NEAR(got.green(), 100 * c.t, 1);
    EXPECT_NEAR(got.blue(), 40 * c.t, 1);
  }
}

// Numbers 1 to 8 have their own avatar; 0, 9 and negative numbers on either side of that range
// fall back to the default.
TEST(PictureViewTest, ResourceNames) {
  EXPECT_EQ(pictures::iconName(0), "basic/Avatar/DefaultID.png");
  EXPECT_EQ(pictures::iconName(9), "basic/Avatar/DefaultID.png");
  EXPECT_EQ(pictures::iconName(-1), "basic/Avatar/DefaultID.png");
  EXPECT_EQ(pictures::iconName(1), "basic/Avatar/ID_1.png");
  EXPECT_EQ(pictures::iconName(8), "basic/Avatar/ID_8.png");
  EXPECT_EQ(pictures::resourceName("ID_3.png"), "basic/Avatar/ID_3.png");
  EXPECT_EQ(pictures::resourceName("guide_1.png"), "pc/guide_1.png");
  // Only a leading "ID_" means an avatar.
  EXPECT_EQ(pictures::resourceName("xID_3.png"), "pc/xID_3.png");
}

TEST(PictureViewTest, FileIcons) {
  const std::vector<std::pair<FileFormatType, const char*>> table = {
      {FileFormatType::unsupported, "file_default.png"},
      {FileFormatType::contact, "contact.png"},
      {FileFormatType::photo, "file_default.png"},
      {FileFormatType::video, "video.png"},
      {FileFormatType::music, "music.png"},
      {FileFormatType::doc, "doc.png"},
      {FileFormatType::xls, "xls.png"},
      {FileFormatType::ppt, "ppt.png"},
      {FileFormatType::pdf, "pdf.png"},
      {FileFormatType::txt, "txt.png"},
      {FileFormatType::wps, "wps.png"},
      {FileFormatType::zip, "zip.png"},
      {FileFormatType::rtf, "file_default.png"},
      {FileFormatType::keynote, "file_default.png"},
  };
  for (const auto& [format, picture] : table) {
    SCOPED_TRACE(picture);
    EXPECT_EQ(pictures::fileIcon(format), QString::fromLatin1(picture));
  }
}

TEST(PictureViewTest, LocalFilesShowThemselvesOrTheirKind) {
  QTemporaryDir dir;
  QImage photo(400, 200, QImage::Format_RGB32);
  photo.fill(Qt::red);
  const QString photoPath = dir.filePath("photo.png");
  ASSERT_TRUE(photo.save(photoPath));
  const QString broken = dir.filePath("broken.jpg");
  {
    // The inner scope closes the file, so its bytes are on disk before a view tries to decode
    // them.
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a jpeg");
  }
  struct Case {
    QString path;
    QString resource;  // empty: the photo itself
  };
  // paper.pdf is never created: its icon follows from the name alone. The broken JPEG exists but
  // cannot be decoded, so it ends on the same default icon as the missing one.
  const std::vector<Case> cases = {
      {dir.filePath("missing.jpg"), "pc/file_default.png"},
      {broken, "pc/file_default.png"},
      {dir.filePath("paper.pdf"), "pc/pdf.png"},
      {photoPath, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    std::unique_ptr<PictureView> view(pictures::path(c.path, QSize(48, 48)));
    // isLoaded() turns true for a fallback icon as well as for a decoded photo, so one wait serves
    // all the cases.
    ASSERT_TRUE(test::waitUntil([&] { return view->isLoaded(); }));
    EXPECT_EQ(view->resourceName(), c.resource);
  }
}

TEST(PictureViewTest, PhotosAreDecodedAtWidth100) {
  QTemporaryDir dir;
  QImage photo(1000, 500, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  const QString path = dir.filePath("wide.png");
  ASSERT_TRUE(photo.save(path));
  std::unique_ptr<PictureView> view(pictures::path(path, QSize(48, 48)));
  ASSERT_TRUE(test::waitUntil([&] { return view->isLoaded(); }));
  // 1000x500 scaled to width 100 keeps its proportions and gives 100x50. The hint follows the
  // decoded picture, not the 48x48 asked for.
  EXPECT_EQ(view->sizeHint(), QSize(100, 50));
}

}  // namespace
}  // namespace zelvo
