/*
 * Turns picture names and photo paths into pixmaps made for one size and pixel ratio, looking in
 * its stores before doing any work. Resource pictures pass through load(), and the results of
 * picture() and sliced() share one table keyed by name and geometry. Photos go through a waiting
 * list to startDecodes(), whose workers hand back plain images that the event thread turns into
 * cached pixmaps. Callers get a null pixmap or pending in the meantime and ask again after
 * changed().
 */
#include "ui/pages/transfer/transfer_pictures.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

constexpr int kParallelDecodes = 2;
// Requests beyond this are dropped, oldest first: rows scrolled past ask again when they return.
constexpr std::size_t kWaitingLimit = 48;
constexpr int kKeptThumbnails = 600;
constexpr int kKeptFailures = 4096;

// The ratio belongs in the key: a 40x40 cell needs 80x80 pixels at ratio 2, stored under
// "40x40@2".
QString sizeKey(QSize size, qreal ratio) {
  return QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
}

// The photo at width 100, then cut to cover `pixels` around its middle.
QImage coverThumbnail(const QString& path, QSize pixels) {
  const QImage photo = pictures::decodePhoto(path);
  // An empty target also gives a null image, which is then recorded as a failure.
  if (photo.isNull() || pixels.isEmpty()) return {};
  // For a target of 80x80, a 100x150 photo is scaled to 80x120 and the copy takes the 80 rows from
  // y = 20.
  const QImage scaled =
      photo.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - pixels.width()) / 2, (scaled.height() - pixels.height()) / 2,
                     pixels.width(), pixels.height());
}

}  // namespace

TransferPictures::TransferPictures(QObject* parent) : QObject(parent) {
  thumbnails_.setMaxCost(kKeptThumbnails);
}

TransferPictures::~TransferPictures() = default;

PicturePtr TransferPictures::load(const QString& resourceName) {
  if (const auto found = loaded_.constFind(resourceName); found != loaded_.cend()) return *found;
  // A name that is missing or already under way is not asked for again, so repeated paints start
  // no second load.
  if (missing_.contains(resourceName) || loading_.contains(resourceName)) return nullptr;
  const OneShot<PicturePtr> loading = ResourcePicture(resourceName).load();
  // A load that is finished at once is answered without changed(), since the caller gets the
  // picture from this very call.
  if (loading.value()) {
    const PicturePtr picture = *loading.value();
    if (!picture || picture->isNull()) {
      missing_.insert(resourceName);
      return nullptr;
    }
    loaded_.insert(resourceName, picture);
    return picture;
  }
  loading_.insert(resourceName);
  // The callback is not tied to this object's lifetime, so it holds a guarded pointer and tests it
  // before touching members.
  QPointer<TransferPictures> self(this);
  loading.onCompleted([self, loading, resourceName] {
    if (!self) return;
    self->loading_.remove(resourceName);
    const PicturePtr picture = loading.value() ? *loading.value() : nullptr;
    if (!picture || picture->isNull()) {
      // Asked once per list: a picture the host lacks is not asked for on every repaint.
      self->missing_.insert(resourceName);
      return;
    }
    self->loaded_.insert(resourceName, picture);
    Q_EMIT self->changed();
  });
  return nullptr;
}

QPixmap TransferPictures::picture(const QString& resourceName, QSize size, qreal ratio) {
  const QString key = resourceName + QLatin1Char('|') + sizeKey(size, ratio);
  if (const auto found = rendered_.constFind(key); found != rendered_.cend()) return *found;
  const PicturePtr source = load(resourceName);
  // The null answer is not stored, so a later call can find the picture once it has loaded.
  if (!source) return {};
  // A 20x20 picture at ratio 1.5 is rendered 30x30 and, with the ratio set on the pixmap, still
  // paints as 20x20.
  QPixmap pixmap = QPixmap::fromImage(source->render((QSizeF(size) * ratio).toSize()));
  pixmap.setDevicePixelRatio(ratio);
  rendered_.insert(key, pixmap);
  return pixmap;
}

QPixmap TransferPictures::sliced(const QString& resourceName, QRectF centre, QSize size,
                                 qreal ratio, bool mirrored) {
  const QString key = QStringLiteral("%1|%2,%3,%4,%5|%6|%7")
                          .arg(resourceName)
                          .arg(centre.left())
                          .arg(centre.top())
                          .arg(centre.right())
                          .arg(centre.bottom())
                          .arg(sizeKey(size, ratio))
                          .arg(mirrored);
  if (const auto found = rendered_.constFind(key); found != rendered_.cend()) return *found;
  const PicturePtr source = load(resourceName);
  if (!source) return {};
  // Drawn at the screen's pixels: the source and its slice scale by the ratio too.
  const QSize natural = source->defaultSize();
  const QImage image = source->render((QSizeF(natural) * ratio).toSize());
  const int sw = image.width(), sh = image.height();
  const int l = qRound(centre.left() * ratio), t = qRound(centre.top() * ratio);
  const int r = qRound(centre.right() * ratio), b = qRound(centre.bottom() * ratio);
  const QSize target = (QSizeF(size) * ratio).toSize();
  const int w = target.width(), h = target.height();
  QImage out(target, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  {
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (mirrored) {
      // Maps x to w - x, so all nine parts flip together.
      painter.translate(w, 0);
      painter.scale(-1, 1);
    }
    // With a picture 40 wide, a centre from 18 to 22, ratio 2 and a width of 100, the source cuts
    // are 0, 36, 44, 80 and the target cuts 0, 36, 164, 200: both side columns keep their 36
    // pixels.
    const int xs[] = {0, l, w - (sw - r), w};
    const int ys[] = {0, t, h - (sh - b), h};
    const int sxs[] = {0, l, r, sw};
    const int sys[] = {0, t, b, sh};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        painter.drawImage(
            QRect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]), image,
            QRect(sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]));
  }
  QPixmap pixmap = QPixmap::fromImage(out);
  pixmap.setDevicePixelRatio(ratio);
  rendered_.insert(key, pixmap);
  return pixmap;
}

TransferPictures::Thumbnail TransferPictures::thumbnail(const QString& path, QSize size,
                                                        qreal ratio, QPixmap* out) {
  const QString key = path + QLatin1Char('|') + sizeKey(size, ratio);
  if (const QPixmap* kept = thumbnails_.object(key)) {
    if (out) *out = *kept;
    return Thumbnail::ready;
  }
  if (failedThumbnails_.contains(key)) return Thumbnail::failed;
  // A key stays in queued_ until its decode ends or its request is dropped, so repaints add no
  // duplicates.
  if (!queued_.contains(key)) {
    queued_.insert(key);
    waiting_.push_back({key, path, (QSizeF(size) * ratio).toSize(), ratio});
    while (waiting_.size() > kWaitingLimit) {
      // The key has to leave queued_ with its request, or the photo would answer pending from then
      // on without being decoded.
      queued_.remove(waiting_.front().key);
      waiting_.pop_front();
    }
    startDecodes();
  }
  return Thumbnail::pending;
}

// Called after a new request and after each finished decode, so the places stay filled while
// requests wait.
void TransferPictures::startDecodes() {
  while (running_ < kParallelDecodes && !waiting_.empty()) {
    // Newest first: the rows on screen now.
    Request request = std::move(waiting_.back());
    waiting_.pop_back();
    ++running_;
    ++decodes_;
    auto* watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so that a quick decode cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, key = request.key, ratio = request.ratio] {
              // Deletion waits for the event loop: the watcher is still emitting, and its result
              // is read below.
              watcher->deleteLater();
              --running_;
              queued_.remove(key);
              const QImage image = watcher->result();
              if (image.isNull()) {
                // Once the set has grown past the limit it is emptied before the new key goes in;
                // forgotten photos are decoded again if asked for.
                if (failedThumbnails_.size() > kKeptFailures) failedThumbnails_.clear();
                failedThumbnails_.insert(key);
              } else {
                // Pixmaps belong to the GUI thread, so the worker returns a QImage and the
                // conversion happens here.
                auto* pixmap = new QPixmap(QPixmap::fromImage(image));
                pixmap->setDevicePixelRatio(ratio);
                // The cache takes ownership, and each entry costs 1 by default, so its limit
                // counts thumbnails whatever their size.
                thumbnails_.insert(key, pixmap);
              }
              startDecodes();
              Q_EMIT changed();
            });
    watcher->setFuture(QtConcurrent::run(coverThumbnail, request.path, request.pixels));
  }
}

}  // namespace zelvo
