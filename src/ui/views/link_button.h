#pragma once

#include <QLabel>
#include <QString>

#include "ui/views/interactive_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// A text (with an optional picture before it) that acts as a link: underlined while the pointer
// is over it, darker while pressed.
class LinkButton : public InteractiveButton {
  Q_OBJECT

 public:
  LinkButton(const QString& picture, QSize pictureSize, QWidget* parent = nullptr);
  explicit LinkButton(QWidget* parent = nullptr) : LinkButton(QString(), QSize(), parent) {}

  void setText(const QString& text);
  QString text() const { return label_->text(); }
  void setColor(const QColor& color);
  void setPicture(const QString& resourceName);
  // Cut with an ellipsis beyond this width.
  void setMaximumTextWidth(int width);
  QLabel* label() const { return label_; }

 private:
  void restyle(InteractiveButtonState state);

  PictureView* picture_ = nullptr;
  QLabel* label_;
  QString fullText_;
  QColor color_;
  int maxTextWidth_ = 0;
};

}  // namespace zelvo
