/*
 * Builds the address form and passes the typed text to its owner through a signal. The Connect
 * button follows the field: it is enabled only while there is something other than spaces in it.
 * After a failed try the owner calls setProblem(), and the form stays open for another one.
 */
#include "ui/pages/scan/connect_address_dialog.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zelvo {

namespace {
const QColor kProblem(0xC6, 0x28, 0x28);
}  // namespace

ConnectAddressDialog::ConnectAddressDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("connectAddressDialog"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(8);

  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  prompt_->setTextFormat(Qt::PlainText);
  layout->addWidget(prompt_);

  address_ = new QLineEdit(this);
  address_->setObjectName(QStringLiteral("address"));
  // Addresses read left to right in every language.
  address_->setLayoutDirection(Qt::LeftToRight);
  address_->setPlaceholderText(QStringLiteral("192.168.1.20"));
  address_->setMaxLength(64);
  layout->addWidget(address_);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setWordWrap(true);
  problem_->setTextFormat(Qt::PlainText);
  QPalette red = problem_->palette();
  // WindowText is the palette role QLabel draws its text with, so only this label turns red.
  red.setColor(QPalette::WindowText, kProblem);
  problem_->setPalette(red);
  problem_->hide();
  layout->addWidget(problem_);

  layout->addStretch(1);
  buttons_ = new QDialogButtonBox(this);
  connect_ = buttons_->addButton(QString(), QDialogButtonBox::AcceptRole);
  cancel_ = buttons_->addButton(QString(), QDialogButtonBox::RejectRole);
  connect_->setDefault(true);
  // The field starts empty and textChanged has not fired yet, so the button is disabled by hand.
  connect_->setEnabled(false);
  layout->addWidget(buttons_);

  QObject::connect(address_, &QLineEdit::textChanged, this, [this](const QString& text) {
    connect_->setEnabled(!text.trimmed().isEmpty());
  });
  // Accepting does not close the dialog, because accept() is not called. The text is sent as
  // typed, with any spaces around it, so the receiver has to trim it.
  QObject::connect(buttons_, &QDialogButtonBox::accepted, this,
                   [this] { Q_EMIT connectRequested(address_->text()); });
  QObject::connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  setMinimumWidth(320);
  retranslate();
}

void ConnectAddressDialog::setProblem(const QString& text) {
  problem_->setText(text);
  problem_->setVisible(!text.isEmpty());
  // Selects the old address, so that typing replaces it at once.
  if (!text.isEmpty()) {
    address_->setFocus();
    address_->selectAll();
  }
  // The message appears, disappears or wraps differently, so the height is fitted again.
  adjustSize();
}

void ConnectAddressDialog::retranslate() {
  setWindowTitle(qtTrId("scanPCConnect_By_Address"));
  prompt_->setText(qtTrId("scanPCAddress_Prompt"));
  connect_->setText(qtTrId("scanPCAddress_Connect"));
  cancel_->setText(qtTrId("dialogCancel"));
}

void ConnectAddressDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace zelvo
