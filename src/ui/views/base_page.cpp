/*
 * Fills the page with the palette's Base colour and calls retranslate() after QWidget has handled
 * a language change.
 */
#include "ui/views/base_page.h"

#include <QEvent>

namespace zelvo {

BasePage::BasePage(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void BasePage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace zelvo
