#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <deque>

#include "ui/views/resource_picture.h"

namespace zelvo {

// The pictures of the transfer list, ready drawn at the size and pixel ratio the cells paint
// them: page pictures, stretched bubbles and photo thumbnails. Painting never waits: what is not
// ready yet is started, a null pixmap is answered for now, and `changed` follows once it is.
//
// Thumbnails are decoded off the event thread, a few at a time, the most recently asked first (the
// rows on screen); each is kept per path, so repaints and progress never decode again.
class TransferPictures : public QObject {
  Q_OBJECT

 public:
  explicit TransferPictures(QObject* parent = nullptr);
  ~TransferPictures() override;

  // A page picture by its name ("transfer_pc.png") or full resource name, at `size`.
  QPixmap picture(const QString& resourceName, QSize size, qreal ratio);
  // The picture stretched to `size` by its centre slice, a rectangle in the picture's own
  // pixels: the corners keep their size, the edges stretch one way, the slice both ways.
  // `mirrored` draws it flipped left to right.
  QPixmap sliced(const QString& resourceName, QRectF centre, QSize size, qreal ratio,
                 bool mirrored);

  enum class Thumbnail { pending, ready, failed };
  // The photo at `path` covering `size`; `out` is set when ready. A photo that does not decode
  // answers failed (its format's icon is shown instead).
  Thumbnail thumbnail(const QString& path, QSize size, qreal ratio, QPixmap* out);

  // How many thumbnail decodes ran so far (each path is decoded once while it is kept).
  int decodeCount() const { return decodes_; }

 Q_SIGNALS:
  void changed();

 private:
  // The decoded picture of a resource, or nullptr while loading or when there is none.
  PicturePtr load(const QString& resourceName);
  void startDecodes();

  struct Request {
    QString key;
    QString path;
    QSize pixels;
    qreal ratio = 1;
  };

  QHash<QString, PicturePtr> loaded_;
  QSet<QString> loading_;
  QSet<QString> missing_;
  QHash<QString, QPixmap> rendered_;
  QCache<QString, QPixmap> thumbnails_;
  QSet<QString> failedThumbnails_;
  QSet<QString> queued_;
  std::deque<Request> waiting_;
  int running_ = 0;
  int decodes_ = 0;
};

}  // namespace zelvo
