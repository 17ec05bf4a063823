#include "ui/views/base_page.h"

namespace zelvo {

BasePage::BasePage(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

}  // namespace zelvo
