/*
 * Loads the host's pictures by name, decodes them as SVG or raster, and paints them at any size.
 * load() hands out a OneShot from a process-wide cache, and fetch() completes it later from the
 * host's bytes or the fallback's. Callers that ask for one name while it loads share that OneShot.
 */
#include "ui/views/resource_picture.h"

#include <QHash>
#include <QSvgRenderer>

#include "base/logging.h"
#include "common/log_failure.h"
#include "plugins/shell.h"

namespace zelvo {

namespace {

QHash<QString, OneShot<PicturePtr>>& cache() {
  static QHash<QString, OneShot<PicturePtr>> loaded;
  return loaded;
}

QCoro::Task<void> fetch(QString name, ResourcePicture::Fallback fallback, OneShot<PicturePtr> out) {
  QByteArray bytes;
  try {
    if (const auto data = co_await Shell::loadResourceData(name)) bytes = *data;
  } catch (...) {
    qCWarning(lcPages) << "picture" << name << "not loaded: the host did not answer";
  }
  // Covers a host that threw, one that had no data and one that sent empty data alike.
  if (bytes.isEmpty() && fallback) bytes = fallback();
  PicturePtr picture = Picture::decode(bytes);
  // A picture that did not come is asked for again next time (the host may not have been up).
  if (picture->isNull()) cache().remove(name);
  // Completed after the removal above, so a waiter that calls load() again at once starts a new
  // fetch.
  out.complete(std::move(picture));
}

}  // namespace

std::shared_ptr<const Picture> Picture::decode(const QByteArray& bytes) {
  std::shared_ptr<Picture> picture(new Picture);
  if (bytes.isEmpty()) return picture;
  // Leading white space is allowed before the SVG or XML marker, within the first 256 bytes.
  const QByteArray head = bytes.left(256).trimmed();
  if (head.startsWith("<svg") || head.startsWith("<?xml")) {
    picture->svg_ = std::make_unique<QSvgRenderer>(bytes);
    // A broken SVG becomes a null picture; it is not tried as a raster image.
    if (!picture->svg_->isValid()) picture->svg_.reset();
    return picture;
  }
  picture->image_ = QImage::fromData(bytes);
  return picture;
}

std::shared_ptr<const Picture> Picture::fromImage(QImage image) {
  std::shared_ptr<Picture> picture(new Picture);
  picture->image_ = std::move(image);
  return picture;
}

// Defined here, where QSvgRenderer is a complete type; the header only declares it.
Picture::~Picture() = default;

bool Picture::isNull() const { return !svg_ && image_.isNull(); }

QSize Picture::defaultSize() const { return svg_ ? svg_->defaultSize() : image_.size(); }

void Picture::paint(QPainter& painter, const QRectF& target) const {
  if (svg_) {
    svg_->render(&painter, target);
  } else if (!image_.isNull()) {
    painter.drawImage(target, image_);
  }
}

QImage Picture::render(QSize size) const {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return out;
}

ResourcePicture::ResourcePicture(QString name, Fallback fallback)
    : name_(std::move(name)), fallback_(std::move(fallback)) {}

OneShot<PicturePtr> ResourcePicture::load() const {
  auto found = cache().constFind(name_);
  if (found != cache().cend()) return *found;
  OneShot<PicturePtr> picture;
  // Inserted before fetch() starts: the coroutine runs at once up to its first suspension, and a
  // null result must find the entry in order to remove it.
  cache().insert(name_, picture);
  fetch(name_, fallback_, picture);
  return picture;
}

void ResourcePicture::clearCache() { cache().clear(); }

}  // namespace zelvo
