/*
 * Animates a value from 0 to 1 in a loop and paints each dot in a colour worked out from that
 * value and the dot's index. Each step goes through setValue(), which schedules a repaint. The
 * animation runs only between the show and hide events, so a hidden indicator causes no timer
 * work.
 */
#include "ui/views/running_light_indicator.h"

#include <QPainter>

namespace zelvo {

RunningLightIndicator::RunningLightIndicator(int count, QColor first, QColor second,
                                             Qt::Orientation axis, QWidget* parent)
    : QWidget(parent), count_(qMax(1, count)), first_(first), second_(second), axis_(axis) {
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  animation_.setDuration(kPeriodMs);
  animation_.setLoopCount(-1);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { setValue(v.toDouble()); });
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor RunningLightIndicator::colourAt(int index, int count, double value, const QColor& first,
                                       const QColor& second) {
  // With 4 dots at value 0.5, dot 0 gets 0.75 + 0.5 = 1.25, wrapped to 0.25, and dot 3 gets 0.5.
  // The sum stays below 2, so one subtraction is enough. The count must be at least 1, which the
  // constructor ensures for painting.
  double t = double(count - index - 1) / count + value;
  if (t > 1) t -= 1;
  const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
  return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                mix(first.blue(), second.blue()), mix(first.alpha(), second.alpha()));
}

void RunningLightIndicator::setValue(double value) {
  value_ = value;
  update();
}

QSize RunningLightIndicator::sizeHint() const {
  // Five dots take 5 * (6 + 8) = 70 px along the axis and 14 px across.
  const int along = count_ * (kDot + 2 * kGap);
  const int across = kDot + 2 * kGap;
  return axis_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

void RunningLightIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QSize hint = sizeHint();
  const QPointF origin((width() - hint.width()) / 2.0, (height() - hint.height()) / 2.0);
  for (int i = 0; i < count_; ++i) {
    // Neighbours each bring their own gap: dot 1 starts at 14 + 4 = 18, which is 8 px after dot 0
    // ends.
    const qreal step = i * (kDot + 2 * kGap) + kGap;
    const QPointF at = axis_ == Qt::Horizontal ? QPointF(step, kGap) : QPointF(kGap, step);
    painter.setBrush(colourAt(i, count_, value_, first_, second_));
    painter.drawRoundedRect(QRectF(origin + at, QSizeF(kDot, kDot)), 3, 3);
  }
}

void RunningLightIndicator::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  animation_.start();
}

void RunningLightIndicator::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  animation_.stop();
}

}  // namespace zelvo
