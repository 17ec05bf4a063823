#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

namespace zelvo {

enum class InteractiveButtonState { normal, hover, highLighted };

// A button whose look follows the mouse: normal, hover (pointer over it) and highLighted
// (pressed). The builder is run on every change of state, while the button is on screen, to
// restyle it; tapped carries where the press began.
//
// A press dragged off the button and released outside is no tap: the button goes back to
// normal. A press stays highLighted while the pointer leaves and comes back.
class InteractiveButton : public QWidget {
  Q_OBJECT

 public:
  using Builder = std::function<void(InteractiveButton& button, InteractiveButtonState state)>;

  explicit InteractiveButton(Builder builder = {}, QWidget* parent = nullptr);

  InteractiveButtonState state() const { return state_; }
  void setBuilder(Builder builder);

 Q_SIGNALS:
  void tapped(QPoint pressPosition);
  void entered();
  void exited();
  void stateChanged(zelvo::InteractiveButtonState state);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void become(InteractiveButtonState state);

  Builder builder_;
  InteractiveButtonState state_ = InteractiveButtonState::normal;
  QPoint pressPosition_;
  bool pressed_ = false;
};

}  // namespace zelvo
