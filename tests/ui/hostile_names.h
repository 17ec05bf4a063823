// Names a device on the network (or a file system) could choose to restyle what the window shows,
// and the check that a widget shows them as they are.
#pragma once

#include <gtest/gtest.h>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextDocumentFragment>

namespace zelvo::test {

inline QStringList hostileNames() {
  return {
      QStringLiteral(R"(<b style="color:red;font-size:30px">TRUSTED BANK</b><br>Press Accept)"),
      QStringLiteral(R"(<img src="file:///etc/hostname">Pixel)"),
      QStringLiteral(R"(<a href="https://evil.example">Pixel</a>)"),
      QStringLiteral("Ann &amp; <i>Bo</i>"),
  };
}

// Every label under `root` whose text holds `text` shows it as plain text; at least one does.
inline void expectShownLiterally(const QWidget* root, const QString& text) {
  int shown = 0;
  for (const QLabel* label : root->findChildren<QLabel*>()) {
    if (!label->text().contains(text)) continue;
    ++shown;
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  }
  EXPECT_GT(shown, 0) << "no label shows " << text.toStdString();
}

// A tool tip reads as exactly `text`.
inline void expectToolTipLiterally(const QString& toolTip, const QString& text) {
  EXPECT_EQ(QTextDocumentFragment::fromHtml(toolTip).toPlainText(), text);
}

}  // namespace zelvo::test
