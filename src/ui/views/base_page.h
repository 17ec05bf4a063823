#pragma once

#include <QPointer>
#include <QWidget>

namespace zelvo {

// A page: a white surface bound to one controller. The page stack calls initState() once the
// page is inserted and dispose() when its route goes, before the widget is deleted; a change of
// the catalogue calls retranslate().
class BasePage : public QWidget {
  Q_OBJECT

 public:
  explicit BasePage(QWidget* parent = nullptr);

  virtual void initState() {}
  virtual void dispose() {}

 protected:
  virtual void retranslate() {}
  void changeEvent(QEvent* event) override;
};

// The page of a controller with onInitState() and onDispose(): the stack's calls reach it while
// the controller lives.
template <class Controller>
class ControllerPage : public BasePage {
 public:
  explicit ControllerPage(Controller* controller, QWidget* parent = nullptr)
      : BasePage(parent), controller_(controller) {}

  void initState() override {
    if (controller_) controller_->onInitState();
  }
  void dispose() override {
    if (controller_) controller_->onDispose();
  }
  Controller* controller() const { return controller_; }

 protected:
  QPointer<Controller> controller_;
};

}  // namespace zelvo
