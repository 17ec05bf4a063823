/*
 * Lays out a label with an optional picture before it and restyles the label by state. Text goes
 * through setText(), which keeps the full string and cuts the shown one; the builder and
 * setColor() share restyle().
 */
#include "ui/views/link_button.h"

#include <QHBoxLayout>

#include "ui/theme.h"
#include "ui/views/plain_text.h"

namespace zelvo {

LinkButton::LinkButton(const QString& picture, QSize pictureSize, QWidget* parent)
    : InteractiveButton({}, parent),
      label_(new QLabel(this)),
      color_(QColor::fromRgba(theme::kPrimary)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(6);
  if (!picture.isEmpty()) {
    picture_ = pictures::name(picture, pictureSize, this);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(picture_);
  }
  // Text that looks like markup is shown as typed.
  label_->setTextFormat(Qt::PlainText);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label_, 1);
  setBuilder([this](InteractiveButton&, InteractiveButtonState state) { restyle(state); });
}

void LinkButton::setText(const QString& text) {
  fullText_ = text;
  if (maxTextWidth_ > 0) {
    label_->setText(label_->fontMetrics().elidedText(text, Qt::ElideRight, maxTextWidth_));
    label_->setToolTip(label_->text() == text ? QString() : plain_text::toolTip(text));
  } else {
    label_->setText(text);
  }
}

void LinkButton::setColor(const QColor& color) {
  color_ = color;
  restyle(state());
}

void LinkButton::setPicture(const QString& resourceName) {
  // Takes a full resource name, while the constructor takes a page picture's name and has the
  // folder added. A link built without a picture ignores the call.
  if (picture_) picture_->setResource(resourceName);
}

void LinkButton::setMaximumTextWidth(int width) {
  maxTextWidth_ = width;
  label_->setMaximumWidth(width);
  // Cuts again from the full text, so a wider limit brings back what a narrower one removed.
  setText(fullText_);
}

void LinkButton::restyle(InteractiveButtonState state) {
  QFont font = label_->font();
  font.setUnderline(state != InteractiveButtonState::normal);
  label_->setFont(font);
  const QColor shown = state == InteractiveButtonState::highLighted ? color_.darker(130) : color_;
  label_->setStyleSheet(QStringLiteral("color: %1;").arg(shown.name()));
}

}  // namespace zelvo
