#pragma once

#include <QLabel>
#include <QString>

#include "ui/views/interactive_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// An InteractiveButton drawn with one picture per look: `base` + "_normal.png", "_focus.png"
// (pointer over it) and "_pressed.png".
class PictureButton : public InteractiveButton {
  Q_OBJECT

 public:
  PictureButton(QString base, QSize size, QWidget* parent = nullptr);
  void setBase(QString base);

 private:
  QString base_;
  PictureView* picture_;
};

// A 100 × 100 square with a picture above a text: transparent, light grey while the pointer is
// over it, darker grey while pressed.
class HoverBgColorButton : public InteractiveButton {
  Q_OBJECT

 public:
  HoverBgColorButton(const QString& picture, QString text, QWidget* parent = nullptr);
  void setText(const QString& text);
  QLabel* label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_;
};

}  // namespace zelvo
