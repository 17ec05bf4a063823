/*
 * Builds the feedback form and the about box, both wired completely in their constructors. The
 * form's mode decides which buttons exist and what the note under the fields says. The form sends
 * nothing itself: accepting only ends the dialog, with the input still readable through its
 * getters, and a wish to open the website leaves as a signal.
 */
#include "ui/host/feedback_dialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "ui/theme.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// Only the buttons of the given mode are created; the pointers of the other mode stay null, so
// callers must go by mode() before using them.
FeedbackDialog::FeedbackDialog(Mode mode, QString webAddress, QWidget* parent)
    : QDialog(parent), mode_(mode) {
  setObjectName(QStringLiteral("feedbackDialog"));
  setWindowTitle(qtTrId("hostFeedbackTitle"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(8);
  auto* prompt = new QLabel(qtTrId("hostFeedbackText"), this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("feedbackText"));
  text_->setMinimumHeight(120);
  // The stretch of 1 gives spare height to the text field when the dialog grows.
  layout->addWidget(text_, 1);
  email_ = new QLineEdit(this);
  email_->setPlaceholderText(qtTrId("hostFeedbackEmail"));
  layout->addWidget(email_);

  auto* where = new QLabel(this);
  where->setObjectName(QStringLiteral("feedbackWhere"));
  where->setWordWrap(true);
  where->setTextFormat(Qt::PlainText);
  layout->addWidget(where);
  auto* buttons = new QDialogButtonBox(this);
  if (mode == Mode::send) {
    where->setText(qtTrId("hostFeedbackWhere"));
    send_ = buttons->addButton(qtTrId("hostFeedbackSend"), QDialogButtonBox::AcceptRole);
    buttons->addButton(qtTrId("dialogCancel"), QDialogButtonBox::RejectRole);
    // The field starts empty. feedback() is trimmed, so blanks and line breaks alone leave the
    // button disabled.
    send_->setEnabled(false);
    // Enter in the e-mail field then sends, while in the text field it starts a new line.
    send_->setDefault(true);
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { send_->setEnabled(!feedback().isEmpty()); });
  } else {
    // Nothing here is sent, so nothing asks for an address to answer to.
    email_->hide();
    where->setText(qtTrId("hostFeedbackOff"));
    auto* address = new QLabel(webAddress, this);
    address->setObjectName(QStringLiteral("webAddress"));
    address->setTextFormat(Qt::PlainText);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the address in its normal reading order when the interface runs from right to left.
    address->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(address);
    // A button with ActionRole emits neither accepted nor rejected, so the form and its text stay
    // open after a click.
    website_ = buttons->addButton(qtTrId("hostFeedbackOpenWebsite"), QDialogButtonBox::ActionRole);
    copy_ = buttons->addButton(qtTrId("hostFeedbackCopy"), QDialogButtonBox::ActionRole);
    buttons->addButton(qtTrId("hostClose"), QDialogButtonBox::RejectRole);
    copy_->setEnabled(false);
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { copy_->setEnabled(!feedback().isEmpty()); });
    // Copies the text exactly as typed, although the trimmed text decides whether the button is
    // enabled.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(text_->toPlainText()); });
    // The address is captured by value because the constructor's parameter is gone by the time of
    // the click.
    connect(website_, &QPushButton::clicked, this,
            [this, webAddress] { Q_EMIT openWebsiteRequested(webAddress); });
  }
  // Wired for both modes, but keep mode has no button with AcceptRole and so can only be rejected.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(400);
  resize(420, 340);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutDialog"));
  const QString name = qtTrId("commonAppName");
  setWindowTitle(l10n::format("hostAboutTitle", {name}));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(
      pictures::fullName(QStringLiteral("basic/about/AboutIcon.png"), QSize(64, 64), this), 0,
      Qt::AlignHCenter);
  auto* title = new QLabel(name, this);
  title->setFont(theme::titleFont());
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  auto* version =
      new QLabel(l10n::format("hostAboutVersion", {QCoreApplication::applicationVersion()}), this);
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);
  auto* text = new QLabel(qtTrId("hostAboutText"), this);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(qtTrId("dialogOK"), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // Only the width is fixed, so the height can follow the wrapped text of a longer translation.
  setFixedWidth(320);
}

}  // namespace zelvo
