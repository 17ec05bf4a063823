#pragma once

#include <QWidget>

namespace zelvo {

// Pages that must stay active carry one. Qt repaints a widget whenever it changes and keeps its
// timers and animations running whether or not anything is drawn, so nothing has to be kept
// producing frames here: the type stays for the pages' shape and draws nothing.
class KeepActive : public QWidget {
 public:
  explicit KeepActive(QWidget* parent = nullptr) : QWidget(parent) {
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

}  // namespace zelvo
