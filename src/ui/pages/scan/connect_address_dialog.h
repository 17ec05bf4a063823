#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelvo {

// The connect-by-address form: what to type, the field, what was wrong with the last try, and
// Connect / Cancel. It decides nothing: Connect hands the text on (connectRequested), Cancel and
// Esc reject; the page opens and closes it as its controller says.
class ConnectAddressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConnectAddressDialog(QWidget* parent = nullptr);

  QLineEdit* addressEdit() const { return address_; }
  QLabel* problemLabel() const { return problem_; }
  QPushButton* connectButton() const { return connect_; }
  // The text of what is wrong, empty for nothing.
  void setProblem(const QString& text);

 Q_SIGNALS:
  void connectRequested(const QString& typed);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* prompt_;
  QLineEdit* address_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
  QPushButton* connect_;
  QPushButton* cancel_;
};

}  // namespace zelvo
