#pragma once

#include <QSize>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

enum class WindowCommand {
  Minimize,
  Close,
};

// The main window, as far as the pages steer it. A host without a screen does nothing and
// knows no size.
class WindowControl {
 public:
  virtual ~WindowControl() = default;

  // The size of the pages' area.
  virtual void setContentSize(QSize size) = 0;
  // The window's size; nullopt without a window.
  virtual QCoro::Task<std::optional<QSize>> windowSize() = 0;
  // The height of the title area above the pages.
  virtual void setTopMargin(int margin) = 0;
  virtual void show() = 0;
  virtual void command(WindowCommand command) = 0;
};

}  // namespace zelvo
