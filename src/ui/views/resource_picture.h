#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "base/one_shot.h"

class QSvgRenderer;

namespace zelvo {

// A decoded picture: an SVG (our pictures; drawn sharp at whatever size is asked) or a raster
// image (photos).
class Picture {
 public:
  static std::shared_ptr<const Picture> decode(const QByteArray& bytes);
  static std::shared_ptr<const Picture> fromImage(QImage image);
  ~Picture();

  bool isNull() const;
  QSize defaultSize() const;
  void paint(QPainter& painter, const QRectF& target) const;
  QImage render(QSize size) const;

 private:
  Picture() = default;
  std::unique_ptr<QSvgRenderer> svg_;
  QImage image_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A picture of the host's packed resources, by resource name. The bytes come from the host
// ("loadResourceData"); when it has none, from the fallback. Loaded once per name for the life of
// the process (a name that gave no picture is asked for again): two images of the same name are
// equal and share the load.
class ResourcePicture {
 public:
  using Fallback = std::function<QByteArray()>;

  explicit ResourcePicture(QString name, Fallback fallback = {});

  const QString& name() const { return name_; }
  // Completes with the picture, a null one when neither the host nor the fallback had bytes.
  OneShot<PicturePtr> load() const;

  // Forgets every loaded picture (tests; a language change does not need it).
  static void clearCache();

  friend bool operator==(const ResourcePicture& a, const ResourcePicture& b) {
    return a.name_ == b.name_;
  }

 private:
  QString name_;
  Fallback fallback_;
};

inline size_t qHash(const ResourcePicture& image, size_t start = 0) {
  return qHash(image.name(), start);
}

}  // namespace zelvo
