#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zelvo {

// The host's feedback form: a text and an optional e-mail address.
class FeedbackDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FeedbackDialog(QWidget* parent = nullptr);

  QString feedback() const { return text_->toPlainText().trimmed(); }
  QString email() const { return email_->text().trimmed(); }
  QPlainTextEdit* textEdit() const { return text_; }
  QLineEdit* emailEdit() const { return email_; }
  QPushButton* sendButton() const { return send_; }

 private:
  QPlainTextEdit* text_;
  QLineEdit* email_;
  QPushButton* send_;
};

// The about box: icon, name, version, one line on what the program does.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace zelvo
