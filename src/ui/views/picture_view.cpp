/*
 * Loads a picture from a resource or a photo file and paints it fitted, covering, stretched or
 * sliced. setResource() and the photo branch of setLocalFile() clear the old picture, take a new
 * generation number and hand their result to show(), which tells layouts and listeners. A late
 * result whose number is no longer current is thrown away. The helpers in pictures build resource
 * names and ready-made views, and decodePhoto() does the blocking read for worker threads.
 */
#include "ui/views/picture_view.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace zelvo {

namespace pictures {

QString resourceName(const QString& name) {
  if (name.startsWith(QLatin1String("ID_"))) return QStringLiteral("basic/Avatar/") + name;
  return QStringLiteral("pc/") + name;
}

QString iconName(int avatar) {
  if (avatar >= 1 && avatar <= 8) return QStringLiteral("basic/Avatar/ID_%1.png").arg(avatar);
  return QStringLiteral("basic/Avatar/DefaultID.png");
}

// Returns a page picture's bare name, so callers pass it through resourceName() before loading it.
QString fileIcon(FileFormatType format) {
  switch (format) {
    case FileFormatType::contact:
      return QStringLiteral("contact.png");
    case FileFormatType::video:
      return QStringLiteral("video.png");
    case FileFormatType::music:
      return QStringLiteral("music.png");
    case FileFormatType::doc:
      return QStringLiteral("doc.png");
    case FileFormatType::xls:
      return QStringLiteral("xls.png");
    case FileFormatType::ppt:
      return QStringLiteral("ppt.png");
    case FileFormatType::pdf:
      return QStringLiteral("pdf.png");
    case FileFormatType::txt:
      return QStringLiteral("txt.png");
    case FileFormatType::wps:
      return QStringLiteral("wps.png");
    case FileFormatType::zip:
      return QStringLiteral("zip.png");
    default:
      return QStringLiteral("file_default.png");
  }
}

namespace {
PictureView* sized(PictureView* view, QSize size) {
  // A default QSize() is -1 by -1 and so invalid, which leaves the view free to follow its
  // sizeHint().
  if (size.isValid()) view->setFixedSize(size);
  return view;
}
}  // namespace

PictureView* name(const QString& name, QSize size, QWidget* parent) {
  return fullName(resourceName(name), size, parent);
}

PictureView* fullName(const QString& fullName, QSize size, QWidget* parent) {
  auto* view = sized(new PictureView(parent), size);
  view->setResource(fullName);
  return view;
}

PictureView* path(const QString& path, QSize size, QWidget* parent) {
  auto* view = sized(new PictureView(parent), size);
  view->setFit(PictureView::Fit::Cover);
  view->setLocalFile(path);
  return view;
}

void precache(const QString& name) { ResourcePicture(resourceName(name)).load(); }

QImage decodePhoto(const QString& path, int width) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  // A photo of 4000x3000 at width 100 is read as 100x75. The product is taken in 64 bits, and a
  // very flat 5000x20, which would come to 0 rows, keeps 1. When the reader cannot tell the size,
  // the photo is read unscaled.
  if (full.isValid() && full.width() > 0)
    reader.setScaledSize(QSize(width, qMax(1, int(qint64(full.height()) * width / full.width()))));
  return reader.read();
}

}  // namespace pictures

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void PictureView::setResource(const QString& resourceName) {
  // If one picture is asked for as number 1 and another as number 2, the first completion finds 2
  // and does nothing, so a slow load cannot replace a newer picture.
  const quint64 generation = ++generation_;
  resourceName_ = resourceName;
  picture_.reset();
  update();
  const OneShot<PicturePtr> loading = ResourcePicture(resourceName).load();
  if (loading.value()) return show(*loading.value());
  QPointer<PictureView> self(this);
  loading.onCompleted([self, generation, loading] {
    if (self && self->generation_ == generation && loading.value()) self->show(*loading.value());
  });
}

void PictureView::setLocalFile(const QString& path) {
  const FileFormat& format = FileFormat::parse(path);
  // Other formats end here as an icon, and setResource() takes the generation number for them.
  if (format.type() != FileFormatType::photo) {
    setResource(pictures::resourceName(pictures::fileIcon(format.type())));
    return;
  }
  const quint64 generation = ++generation_;
  resourceName_.clear();
  picture_.reset();
  update();
  // Large photos take a while to decode: off the event thread, at the width shown.
  auto* watcher = new QFutureWatcher<QImage>(this);
  connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
    watcher->deleteLater();
    // Either setter may have been called while the photo was being decoded.
    if (generation_ != generation) return;
    const QImage image = watcher->result();
    if (image.isNull()) {
      // This also fills resourceName_, which was left empty while the photo was expected.
      setResource(pictures::resourceName(pictures::fileIcon(FileFormatType::photo)));
      return;
    }
    show(Picture::fromImage(image));
  });
  // The worker holds only its own copy of the path, so it does not depend on the widget still
  // being there.
  watcher->setFuture(QtConcurrent::run([path] { return pictures::decodePhoto(path); }));
}

void PictureView::setFit(Fit fit) {
  fit_ = fit;
  update();
}

void PictureView::setCenterSlice(QMargins slice) {
  slice_ = slice;
  update();
}

void PictureView::setMirroredRightToLeft(bool mirrored) {
  mirroredRightToLeft_ = mirrored;
  update();
}

QSize PictureView::sizeHint() const {
  if (picture_ && !picture_->isNull()) return picture_->defaultSize();
  return QWidget::sizeHint();
}

void PictureView::show(PicturePtr picture) {
  picture_ = std::move(picture);
  // sizeHint() now follows the new picture, so layouts have to ask for it again.
  updateGeometry();
  update();
  Q_EMIT loaded();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (!picture_ || picture_->isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  if (mirroredRightToLeft_ && layoutDirection() == Qt::RightToLeft) {
    // Maps x to width - x. The translation has to come first, or the flipped picture would land to
    // the left of the widget.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
  }
  const QSizeF natural = picture_->defaultSize();
  const QRectF box = rect();
  // Margins that are all zero count as no slice. A sliced picture fills the widget and ignores
  // fit_.
  if (!slice_.isNull() && natural.isValid()) {
    // Nine parts: corners kept, edges stretched one way, the middle both ways.
    const QImage source = picture_->render(natural.toSize());
    const int l = slice_.left(), t = slice_.top(), r = slice_.right(), b = slice_.bottom();
    const int sw = source.width(), sh = source.height();
    const qreal w = box.width(), h = box.height();
    // With side margins of 10, a source 40 wide and a widget 100 wide, the source cuts 0, 10, 30,
    // 40 land on 0, 10, 90, 100.
    const qreal xs[] = {0, qreal(l), w - r, w};
    const qreal ys[] = {0, qreal(t), h - b, h};
    const int sxs[] = {0, l, sw - r, sw};
    const int sys[] = {0, t, sh - b, sh};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        painter.drawImage(
            QRectF(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]), source,
            QRect(sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]));
    return;
  }
  QRectF target = box;
  // An empty natural size has no proportions to keep, so the picture is then given the whole box,
  // as with Fill.
  if (fit_ != Fit::Fill && natural.isValid() && !natural.isEmpty()) {
    // In a 100x100 box, a 40x20 picture becomes 100x50 at y = 25 with Contain, and 200x100 at x =
    // -50 with Cover, where the clip cuts off both sides.
    const QSizeF scaled = natural.scaled(
        box.size(), fit_ == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    target = QRectF(
        QPointF(box.center().x() - scaled.width() / 2, box.center().y() - scaled.height() / 2),
        scaled);
    if (fit_ == Fit::Cover) painter.setClipRect(box);
  }
  picture_->paint(painter, target);
}

}  // namespace zelvo
