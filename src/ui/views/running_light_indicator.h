#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace zelvo {

// A row (or column) of small dots along which a light travels: each dot's colour runs between
// two colours, shifted by its place, once every 800 ms, without end.
class RunningLightIndicator : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPeriodMs = 800;
  static constexpr int kDot = 6;
  static constexpr int kGap = 4;  // around each dot

  RunningLightIndicator(int count, QColor first, QColor second,
                        Qt::Orientation axis = Qt::Horizontal, QWidget* parent = nullptr);

  // Dot `index` of `count` at animation value `value` (0 to 1).
  static QColor colourAt(int index, int count, double value, const QColor& first,
                         const QColor& second);

  double value() const { return value_; }
  void setValue(double value);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int count_;
  QColor first_;
  QColor second_;
  Qt::Orientation axis_;
  double value_ = 0;
  QVariantAnimation animation_;
};

}  // namespace zelvo
