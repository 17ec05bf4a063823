/*
 * Builds a row of arrow and text, and installs a builder that recolours the text for the state it
 * is given. Both children let the mouse through, so hovering and pressing reach the button itself.
 */
#include "ui/views/back_button.h"

#include <QHBoxLayout>

#include "ui/theme.h"
#include "ui/views/picture_view.h"

namespace zelvo {

BackButton::BackButton(QWidget* parent) : InteractiveButton({}, parent), label_(new QLabel(this)) {
  setObjectName(QStringLiteral("backButton"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(4);
  auto* arrow = pictures::name(QStringLiteral("back_normal.png"), QSize(20, 20), this);
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  arrow->setMirroredRightToLeft(true);
  row->addWidget(arrow);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label_);
  setBuilder([this, arrow](InteractiveButton&, InteractiveButtonState state) {
    const qreal opacity = state == InteractiveButtonState::normal  ? 1.0
                          : state == InteractiveButtonState::hover ? 0.75
                                                                   : 0.5;
    QColor colour = theme::titleColor();
    colour.setAlphaF(float(opacity));
    // HexArgb carries the alpha into the style sheet: a title colour of FF191919 at 0.5 becomes
    // #80191919.
    label_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    arrow->setWindowOpacity(opacity);
  });
}

}  // namespace zelvo
