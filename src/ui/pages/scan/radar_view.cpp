/*
 * Paints a still background with a sweep turning over it. The looping animation stores its value
 * in angle_ and asks for a repaint; paintEvent() then draws both pictures from images cached by
 * rendered(). Showing the widget starts or resumes the turn and hiding it pauses it.
 */
#include "ui/pages/scan/radar_view.h"

#include <QPainter>
#include <QPointer>

#include "ui/views/picture_view.h"

namespace zelvo {

RadarView::RadarView(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide, kSide);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  load(QStringLiteral("scan_background.png"), &background_);
  load(QStringLiteral("scan_scan.png"), &sweep_);
  turn_.setStartValue(0.0);
  turn_.setEndValue(360.0);
  turn_.setDuration(kTurnMs);
  // A loop count of -1 repeats until stopped, and 360 meets 0 without a jump. Progress is linear:
  // 750 ms into a turn the angle is 90.
  turn_.setLoopCount(-1);
  connect(&turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    angle_ = value.toReal();
    update();
  });
}

void RadarView::load(const QString& name, PicturePtr* into) {
  const OneShot<PicturePtr> loading = ResourcePicture(pictures::resourceName(name)).load();
  // A picture that is already there is stored at once; otherwise the callback below stores it and
  // repaints.
  if (loading.value()) {
    *into = *loading.value();
    return;
  }
  QPointer<RadarView> self(this);
  // `into` points at a member of this view, so `self` has to be checked before it is written to.
  loading.onCompleted([self, loading, into] {
    if (!self || !loading.value()) return;
    *into = *loading.value();
    self->update();
  });
}

// Drawn from pictures rendered once per size: rendering the vector pictures on every frame of
// the turn costs far more than turning an image.
const QImage& RadarView::rendered(const PicturePtr& picture, QImage& cache) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  // The cache is keyed by size in device pixels: at a ratio of 1.5 it is 450 a side, and moving to
  // a screen with another ratio renders anew. Until a picture has loaded the cache stays null, and
  // paintEvent() skips it.
  if (picture && !picture->isNull() && (cache.size() != pixels || cache.isNull())) {
    cache = picture->render(pixels);
    cache.setDevicePixelRatio(ratio);
  }
  return cache;
}

void RadarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF box = rect();
  const QImage& background = rendered(background_, backgroundImage_);
  if (!background.isNull()) painter.drawImage(box, background);
  const QImage& sweep = rendered(sweep_, sweepImage_);
  if (!sweep.isNull()) {
    // Rotation is about the origin, so the centre is moved there and back.
    painter.translate(box.center());
    painter.rotate(angle_);
    painter.translate(-box.center());
    painter.drawImage(box, sweep);
  }
}

// Turning off screen (under the connecting page) would only cost frames.
void RadarView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Resuming continues from the angle where hiding paused it, while start() would begin again at
  // 0.
  if (turn_.state() == QAbstractAnimation::Paused) {
    turn_.resume();
  } else {
    turn_.start();
  }
}

void RadarView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (turn_.state() == QAbstractAnimation::Running) turn_.pause();
}

}  // namespace zelvo
