#include "ui/views/plain_text.h"

#include <QLabel>

namespace zelvo::plain_text {

QLabel* literal(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString toolTip(const QString& text) {
  if (text.isEmpty()) return text;
  // Tool tips have no plain-text switch: escaped markup reads as the text itself.
  return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace zelvo::plain_text
