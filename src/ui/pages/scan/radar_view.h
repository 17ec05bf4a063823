#pragma once

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

#include "ui/views/resource_picture.h"

namespace zelvo {

// The radar: its rings with the sweep turning over them, once every three seconds, clockwise,
// for as long as it is on screen.
class RadarView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 300;
  static constexpr int kTurnMs = 3000;

  explicit RadarView(QWidget* parent = nullptr);

  // The sweep's angle in degrees, clockwise from straight up.
  qreal angle() const { return angle_; }
  bool isTurning() const { return turn_.state() == QAbstractAnimation::Running; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void load(const QString& name, PicturePtr* into);
  const QImage& rendered(const PicturePtr& picture, QImage& cache);

  PicturePtr background_;
  PicturePtr sweep_;
  QImage backgroundImage_;
  QImage sweepImage_;
  QVariantAnimation turn_;
  qreal angle_ = 0;
};

}  // namespace zelvo
