#pragma once

#include <QWidget>

namespace zelvo {

// A page: a white surface bound to one controller. The page stack calls initState() once the
// page is inserted (the controller's onInitState) and dispose() when its route goes (the
// controller's onDispose), before the widget is deleted.
class BasePage : public QWidget {
  Q_OBJECT

 public:
  explicit BasePage(QWidget* parent = nullptr);

  virtual void initState() {}
  virtual void dispose() {}
};

}  // namespace zelvo
