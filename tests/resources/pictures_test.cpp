// The pictures as the window will meet them: by the names the pages ask for, from the resource
// system, decoded with Qt Svg.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtMath>

#include <algorithm>
#include <ostream>

// Names in test output as text, not as the bytes of a QString.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// As the pages name them; served under pc/.
constexpr const char* kPagePictures = R"(
    guide_1.png guide_2.png guide_3.png
    guide_left_normal.png guide_left_focus.png guide_left_pressed.png
    guide_right_normal.png guide_right_focus.png guide_right_pressed.png
    back_normal.png close_normal.png close_focus.png close_pressed.png
    min_normal.png min_focus.png min_pressed.png connecting_mobile.png connecting_pc.png
    downloadFolder.png downloadFolder_hover.png downloadFolder_pressed.png
    eyes_closed_normal.png eyes_closed_focus.png eyes_closed_pressed.png
    eyes_opened_normal.png eyes_opened_focus.png eyes_opened_pressed.png
    feedback_tips_fail.png update_icon_ok.png files.png pictures.png home_picture.png
    zip_sender.png ic_hotspot.png ic_wlan.png
    ic_refresh_normal.png ic_refresh_focus.png ic_refresh_pressed.png
    icon_code.png icon_hotspot.png send_to_mobile.png more.png scan_background.png scan_scan.png
    one_net_connect.jpg qrcode_logo.png transfer_bubble_l.png transfer_bubble_r.png
    transfer_cancel_normal.png transfer_cancel_focus.png transfer_cancel_pressed.png
    transfer_more_normal.png transfer_more_focus.png transfer_more_pressed.png
    transfer_mobile.png transfer_pc.png transfer_shadow.png
    contact.png doc.png file_default.png music.png pdf.png ppt.png txt.png video.png wps.png
    xls.png zip.png)";

QStringList allNames() {
  QStringList names;
  for (const QString& name : QString::fromLatin1(kPagePictures).simplified().split(u' ')) {
    names << QStringLiteral("pc/") + name;
  }
  for (int n = 1; n <= 8; ++n) names << QStringLiteral("basic/Avatar/ID_%1.png").arg(n);
  names << QStringLiteral("basic/Avatar/DefaultID.png")
        << QStringLiteral("basic/about/AboutIcon.png")
        << QStringLiteral("assets/svg/icon_file_dir.svg");
  return names;
}

QByteArray readPicture(const QString& name) {
  QFile file(QStringLiteral(":/resources/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Qt Svg answers a broken reference (a gradient id that is not there) with a warning only, and
// draws on without it: collect the warnings while a picture loads.
QStringList* capturedWarnings = nullptr;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (capturedWarnings && type != QtDebugMsg && type != QtInfoMsg) capturedWarnings->append(text);
}

struct Loaded {
  QStringList warnings;
  bool valid = false;
  QSize size;
};

Loaded load(QSvgRenderer& renderer, const QByteArray& bytes) {
  Loaded loaded;
  capturedWarnings = &loaded.warnings;
  const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
  loaded.valid = renderer.load(bytes);
  qInstallMessageHandler(previous);
  capturedWarnings = nullptr;
  loaded.size = renderer.defaultSize();
  return loaded;
}

// The picture drawn at its own size times `scale`, on a transparent ground.
QImage render(const QString& name, qreal scale = 1) {
  QSvgRenderer renderer(readPicture(name));
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

bool hasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

// Qt Svg draws a subset of SVG and skips the rest (filters, masks, clip paths, text) without a
// word: keep the pictures to elements it draws. Answers the first offending element, or the
// empty text; the root must also fix its own size.
QString unsupportedPart(const QByteArray& bytes) {
  static const QStringList drawn =
      QStringLiteral(
          "svg defs g path rect circle ellipse line polyline polygon stop "
          "linearGradient radialGradient")
          .split(u' ');
  QXmlStreamReader xml(bytes);
  bool root = true;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString element = xml.name().toString();
    if (!drawn.contains(element)) return element;
    if (root) {
      for (const char* attribute : {"width", "height", "viewBox"}) {
        if (!xml.attributes().hasAttribute(QLatin1String(attribute))) {
          return QStringLiteral("svg without ") + QLatin1String(attribute);
        }
      }
      root = false;
    }
  }
  return xml.hasError() ? xml.errorString() : QString();
}

// ---------------------------------------------------------------------------------------------

class EveryPicture : public ::testing::TestWithParam<QString> {};

TEST_P(EveryPicture, OpensAsSvgThatQtSvgDrawsWhole) {
  const QByteArray bytes = readPicture(GetParam());
  ASSERT_FALSE(bytes.isEmpty()) << "not served";
  EXPECT_TRUE(bytes.startsWith("<svg ")) << "the bytes behind every name are the SVG source";
  const QString unsupported = unsupportedPart(bytes);
  EXPECT_TRUE(unsupported.isEmpty()) << unsupported.toStdString();

  QSvgRenderer renderer;
  const Loaded loaded = load(renderer, bytes);
  ASSERT_TRUE(loaded.valid);
  EXPECT_TRUE(loaded.warnings.isEmpty()) << loaded.warnings.join(u'\n').toStdString();
  EXPECT_FALSE(loaded.size.isEmpty());
  EXPECT_FALSE(renderer.viewBoxF().isEmpty());
  EXPECT_TRUE(hasInk(render(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(allNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           QString id = info.param;
                           for (QChar& c : id) {
                             if (!c.isLetterOrNumber()) c = u'_';
                           }
                           return id.toStdString();
                         });

TEST(Pictures, ServedNamesAreExactlyThePagesNames) {
  QStringList served;
  for (const char* folder : {"pc", "basic", "assets"}) {
    QDirIterator it(QStringLiteral(":/resources/") + QLatin1String(folder), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) served << it.next().mid(int(qstrlen(":/resources/")));
  }
  QStringList expected = allNames();
  served.sort();
  expected.sort();
  EXPECT_EQ(served, expected);
}

// The pages draw these boxes; a picture of another shape would be squeezed into them.
TEST(Pictures, SizesThePagesDrawAt) {
  const struct {
    const char* name;
    QSize size;
  } cases[] = {
      {"pc/guide_1.png", {800, 547}},
      {"pc/guide_2.png", {800, 547}},
      {"pc/guide_3.png", {800, 547}},
      {"pc/scan_background.png", {300, 300}},
      {"pc/scan_scan.png", {300, 300}},
      {"pc/transfer_shadow.png", {9, 600}},
      {"pc/transfer_pc.png", {30, 30}},
      {"pc/transfer_mobile.png", {30, 30}},
      {"pc/update_icon_ok.png", {15, 15}},
      {"pc/feedback_tips_fail.png", {15, 15}},
      {"pc/close_normal.png", {30, 30}},
      {"pc/icon_code.png", {20, 20}},
      {"pc/send_to_mobile.png", {20, 20}},
      {"pc/ic_hotspot.png", {20, 20}},
      {"pc/ic_wlan.png", {20, 20}},
      {"pc/file_default.png", {40, 40}},
      {"pc/zip.png", {40, 40}},
      {"assets/svg/icon_file_dir.svg", {40, 40}},
  };
  for (const auto& c : cases) {
    QSvgRenderer renderer(readPicture(QLatin1String(c.name)));
    EXPECT_EQ(renderer.defaultSize(), c.size) << c.name;
  }
}

// A button's looks swap in place: same box, and each look must actually show.
TEST(Pictures, ButtonLooksShareTheirBoxButDiffer) {
  const struct {
    const char* normal;
    const char* focus;
    const char* pressed;
  } triples[] = {
      {"guide_left_normal", "guide_left_focus", "guide_left_pressed"},
      {"guide_right_normal", "guide_right_focus", "guide_right_pressed"},
      {"close_normal", "close_focus", "close_pressed"},
      {"min_normal", "min_focus", "min_pressed"},
      {"downloadFolder", "downloadFolder_hover", "downloadFolder_pressed"},
      {"eyes_closed_normal", "eyes_closed_focus", "eyes_closed_pressed"},
      {"eyes_opened_normal", "eyes_opened_focus", "eyes_opened_pressed"},
      {"ic_refresh_normal", "ic_refresh_focus", "ic_refresh_pressed"},
      {"transfer_cancel_normal", "transfer_cancel_focus", "transfer_cancel_pressed"},
      {"transfer_more_normal", "transfer_more_focus", "transfer_more_pressed"},
  };
  const auto name = [](const char* stem) -> QString {
    return QStringLiteral("pc/") + QLatin1String(stem) + QStringLiteral(".png");
  };
  for (const auto& t : triples) {
    SCOPED_TRACE(t.normal);
    const QImage normal = render(name(t.normal));
    const QImage focus = render(name(t.focus));
    const QImage pressed = render(name(t.pressed));
    EXPECT_EQ(focus.size(), normal.size());
    EXPECT_EQ(pressed.size(), normal.size());
    EXPECT_NE(focus, normal);
    EXPECT_NE(pressed, normal);
    EXPECT_NE(pressed, focus);
  }
}

// The transfer list stretches the bubbles by a fixed centre slice (left, top, right, bottom in
// the picture's own pixels). Whatever lies in the slice's columns or rows is smeared, so they
// must hold straight edges and flat fill only: no corner and no tail.
TEST(Pictures, BubbleCentreSlicesStretchWithoutSmearing) {
  const struct {
    const char* name;
    int left, top, right, bottom;
  } bubbles[] = {
      {"pc/transfer_bubble_l.png", 25, 25, 30, 30},
      {"pc/transfer_bubble_r.png", 20, 17, 25, 22},
  };
  for (const auto& b : bubbles) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(std::string(b.name) + " at x" + std::to_string(scale));
      const QImage image = render(QLatin1String(b.name), scale);
      const QRect slice(QPoint(b.left * scale, b.top * scale),
                        QPoint(b.right * scale - 1, b.bottom * scale - 1));
      ASSERT_TRUE(image.rect().contains(slice));
      EXPECT_EQ(qAlpha(image.pixel(slice.center())), 255) << "the slice lies inside the bubble";
      int smeared = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = slice.left(); x <= slice.right(); ++x) {
          smeared += image.pixel(x, y) != image.pixel(slice.left(), y);
        }
      }
      for (int x = 0; x < image.width(); ++x) {
        for (int y = slice.top(); y <= slice.bottom(); ++y) {
          smeared += image.pixel(x, y) != image.pixel(x, slice.top());
        }
      }
      EXPECT_EQ(smeared, 0);
    }
  }
}

double luminance(QRgb pixel) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
         0.0722 * channel(qBlue(pixel));
}

// White text and white indicator dots are drawn over these areas; they must stay dark enough to
// read white on (a contrast of at least 3:1 with white for every pixel).
TEST(Pictures, AreasUnderWhiteTextStayDark) {
  const struct {
    const char* name;
    QRect area;
  } cases[] = {
      // Title, content line and page dots, centred near the bottom of the guide.
      {"pc/guide_1.png", QRect(160, 430, 480, 100)},
      {"pc/guide_2.png", QRect(160, 430, 480, 100)},
      {"pc/guide_3.png", QRect(160, 430, 480, 100)},
      // The five-dot indicator at the middle of the home header.
      {"pc/home_picture.png", QRect(163, 94, 74, 12)},
      // The two three-dot indicators between the laptop, the parcel and the phone.
      {"pc/zip_sender.png", QRect(119, 94, 46, 12)},
      {"pc/zip_sender.png", QRect(235, 94, 46, 12)},
  };
  for (const auto& c : cases) {
    const QImage image = render(QLatin1String(c.name));
    ASSERT_TRUE(image.rect().contains(c.area)) << c.name;
    double brightest = 0;
    int seeThrough = 0;
    for (int y = c.area.top(); y <= c.area.bottom(); ++y) {
      for (int x = c.area.left(); x <= c.area.right(); ++x) {
        seeThrough += qAlpha(image.pixel(x, y)) != 255;
        brightest = std::max(brightest, luminance(image.pixel(x, y)));
      }
    }
    EXPECT_EQ(seeThrough, 0) << c.name;
    EXPECT_GE(1.05 / (brightest + 0.05), 3.0) << c.name;
  }
}

TEST(Pictures, AvatarsAreRoundAndTellApart) {
  QStringList names;
  for (int n = 1; n <= 8; ++n) names << QStringLiteral("basic/Avatar/ID_%1.png").arg(n);
  names << QStringLiteral("basic/Avatar/DefaultID.png");
  QList<QImage> faces;
  for (const QString& name : names) {
    const QImage face = render(name);
    EXPECT_EQ(face.width(), face.height()) << name.toStdString();
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << name.toStdString() << ": corners stay clear";
    EXPECT_EQ(qAlpha(face.pixel(face.width() - 1, face.height() - 1)), 0) << name.toStdString();
    EXPECT_EQ(qAlpha(face.pixel(face.width() / 2, face.height() / 2)), 255) << name.toStdString();
    faces << face;
  }
  for (int i = 0; i < faces.size(); ++i) {
    for (int j = i + 1; j < faces.size(); ++j) {
      EXPECT_NE(faces[i], faces[j]) << names[i].toStdString() << " " << names[j].toStdString();
    }
  }
}

}  // namespace
