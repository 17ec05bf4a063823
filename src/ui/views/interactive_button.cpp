/*
 * Turns mouse and key events into one state and a tapped signal. The mouse handlers pick the next
 * state and pass it to become, the single place where state_ changes after construction; it runs
 * the builder, repaints and then emits stateChanged.
 */
#include "ui/views/interactive_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zelvo {

InteractiveButton::InteractiveButton(Builder builder, QWidget* parent)
    : QWidget(parent), builder_(std::move(builder)) {
  setCursor(Qt::PointingHandCursor);
  // Reached with Tab; a click does not take the focus.
  setFocusPolicy(Qt::TabFocus);
  if (builder_) builder_(*this, state_);
}

void InteractiveButton::setBuilder(Builder builder) {
  builder_ = std::move(builder);
  if (builder_) builder_(*this, state_);
}

void InteractiveButton::become(InteractiveButtonState state) {
  if (state_ == state) return;
  // Stored before the builder runs, so state() already gives the new look there.
  state_ = state;
  if (builder_) builder_(*this, state_);
  update();
  Q_EMIT stateChanged(state_);
}

void InteractiveButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Q_EMIT entered();
  // While a press is held the state is highLighted, so entering and leaving do not touch it.
  if (state_ == InteractiveButtonState::normal) become(InteractiveButtonState::hover);
}

void InteractiveButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Q_EMIT exited();
  if (state_ == InteractiveButtonState::hover) become(InteractiveButtonState::normal);
}

void InteractiveButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  pressPosition_ = event->position().toPoint();
  become(InteractiveButtonState::highLighted);
}

void InteractiveButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
  pressed_ = false;
  if (!rect().contains(event->position().toPoint())) {
    // Dragged off: the press is cancelled.
    become(InteractiveButtonState::normal);
    return;
  }
  become(InteractiveButtonState::hover);
  // The slot may delete the button (a page that goes away): nothing after this.
  Q_EMIT tapped(pressPosition_);
}

void InteractiveButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    // A key has no press position, so the centre stands in; the look does not change.
    Q_EMIT tapped(rect().center());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zelvo
