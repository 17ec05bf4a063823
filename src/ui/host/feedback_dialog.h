#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zelvo {

// The host's feedback form: a text and an optional e-mail address, and where they would go.
// The text travels only as a usage statistics event, so the form sends only while statistics are
// active. Otherwise it says so, offers the maker's web address (openWebsiteRequested) and a copy
// of the text, and sends nothing: the text stays in the form for the user.
class FeedbackDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { send, keep };

  FeedbackDialog(Mode mode, QString webAddress, QWidget* parent = nullptr);

  Mode mode() const { return mode_; }
  QString feedback() const { return text_->toPlainText().trimmed(); }
  QString email() const { return email_->text().trimmed(); }
  QPlainTextEdit* textEdit() const { return text_; }
  QLineEdit* emailEdit() const { return email_; }
  // Send (send mode only).
  QPushButton* sendButton() const { return send_; }
  // Open website and Copy text (keep mode only).
  QPushButton* websiteButton() const { return website_; }
  QPushButton* copyButton() const { return copy_; }

 Q_SIGNALS:
  void openWebsiteRequested(const QString& address);

 private:
  Mode mode_;
  QPlainTextEdit* text_;
  QLineEdit* email_;
  QPushButton* send_ = nullptr;
  QPushButton* website_ = nullptr;
  QPushButton* copy_ = nullptr;
};

// The about box: icon, name, version, one line on what the program does.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace zelvo
