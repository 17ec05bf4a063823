/*
 * Gives two buttons whose look follows the state they inherit. PictureButton swaps its picture in
 * a builder, while HoverBgColorButton sets no builder and reads state() when it paints its
 * background. In both, the child widgets let the mouse through to the button.
 */
#include "ui/views/picture_button.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zelvo {

namespace {
// A base of "close" under the pointer gives "close_focus.png", which resourceName() makes
// "pc/close_focus.png".
QString lookName(const QString& base, InteractiveButtonState state) {
  switch (state) {
    case InteractiveButtonState::hover:
      return base + QStringLiteral("_focus.png");
    case InteractiveButtonState::highLighted:
      return base + QStringLiteral("_pressed.png");
    case InteractiveButtonState::normal:
      break;
  }
  return base + QStringLiteral("_normal.png");
}
}  // namespace

PictureButton::PictureButton(QString base, QSize size, QWidget* parent)
    : InteractiveButton({}, parent), base_(std::move(base)), picture_(new PictureView(this)) {
  setFixedSize(size);
  // setFixedSize() has already resized the button, so rect() is final here and no layout is
  // needed.
  picture_->setGeometry(rect());
  picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
  setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    picture_->setResource(pictures::resourceName(lookName(base_, state)));
  });
}

void PictureButton::setBase(QString base) {
  base_ = std::move(base);
  // The builder runs on a change of state, so a new base has to be shown from here.
  picture_->setResource(pictures::resourceName(lookName(base_, state())));
}

HoverBgColorButton::HoverBgColorButton(const QString& picture, QString text, QWidget* parent)
    : InteractiveButton({}, parent), label_(new QLabel(std::move(text), this)) {
  setFixedSize(100, 100);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 8, 4, 8);
  layout->setSpacing(6);
  auto* icon = pictures::name(picture, QSize(40, 40), this);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(icon, 0, Qt::AlignHCenter);
  QFont font = label_->font();
  font.setPointSize(12);
  label_->setFont(font);
  label_->setStyleSheet(QStringLiteral("color: black;"));
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The text gets the height left over: 100 less 16 of margins, 40 of icon and 6 of spacing is 38
  // pixels.
  layout->addWidget(label_, 1);
}

void HoverBgColorButton::setText(const QString& text) { label_->setText(text); }

void HoverBgColorButton::paintEvent(QPaintEvent*) {
  QColor background = Qt::transparent;
  if (state() == InteractiveButtonState::hover) background = QColor(0xEE, 0xEE, 0xEE);
  if (state() == InteractiveButtonState::highLighted) background = QColor(0xD6, 0xD6, 0xD6);
  QPainter painter(this);
  painter.fillRect(rect(), background);
}

}  // namespace zelvo
