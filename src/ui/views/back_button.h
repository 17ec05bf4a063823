#pragma once

#include <QLabel>

#include "ui/views/interactive_button.h"

namespace zelvo {

// The pages' Back: the arrow (pointing the way back in right-to-left layouts) and the text in
// the title colour, fainter while hovered and pressed.
class BackButton : public InteractiveButton {
  Q_OBJECT

 public:
  explicit BackButton(QWidget* parent = nullptr);

  void setText(const QString& text) { label_->setText(text); }
  QLabel* label() const { return label_; }

 private:
  QLabel* label_;
};

}  // namespace zelvo
