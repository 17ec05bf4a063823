/*
 * Builds the QR code page once and afterwards only refills it from the controller. The constructor
 * stacks a coloured band, a scrolling column of text and the back button, connects the signals and
 * finishes with retranslate(), which sets the fixed texts and ends in redraw(). updateRequested
 * leads straight to redraw(), which reads the current values afresh, so the page keeps no state of
 * its own beside its widgets. Taps go the other way, from the buttons to the controller's slots.
 */
#include "ui/pages/qr_code/qr_code_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "hotspot/hotspot.h"
#include "ui/theme.h"
#include "ui/views/back_button.h"
#include "ui/views/picture_view.h"
#include "ui/views/unsupported_hotspot_dialog.h"

namespace zelvo {

namespace {
// The margins of 18 and 22 leave 232 of the 272 pixels; the code takes 180 and the spacing 16, so
// 36 remain for the title.
constexpr int kBandHeight = 272;
constexpr int kCode = 180;
constexpr int kIndent = 16;

// Plain text matters for the labels that carry values: a network named "<b>x</b>" shows as typed
// instead of being rendered as markup.
QLabel* line(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

QRCodePage::QRCodePage(QrCodePageController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("QRCodePage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 10);
  column->setSpacing(0);

  auto* band = new QWidget(this);
  band->setFixedHeight(kBandHeight);
  band->setAttribute(Qt::WA_StyledBackground);
  band->setObjectName(QStringLiteral("qrBand"));
  // The "#qrBand" selector keeps the fill on this widget; a bare background rule would also reach
  // the title and the code inside it.
  band->setStyleSheet(
      QStringLiteral("#qrBand { background: %1; }").arg(QColor::fromRgba(theme::kPrimary).name()));
  auto* bandColumn = new QVBoxLayout(band);
  bandColumn->setContentsMargins(16, 18, 16, 22);
  bandColumn->setSpacing(16);
  title_ = new QLabel(band);
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  QFont titleFont = theme::titleFont();
  title_->setFont(titleFont);
  title_->setStyleSheet(QStringLiteral("color: white;"));
  bandColumn->addWidget(title_);
  code_ = new QrView(band);
  code_->setObjectName(QStringLiteral("qrCode"));
  code_->setFixedSize(kCode, kCode);
  bandColumn->addWidget(code_, 0, Qt::AlignHCenter);
  bandColumn->addStretch(1);
  column->addWidget(band);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  // The inner widget follows the viewport's width, so long lines wrap instead of asking for
  // sideways scrolling.
  scroll->setWidgetResizable(true);
  auto* lines = new QWidget(scroll);
  auto* linesColumn = new QVBoxLayout(lines);
  linesColumn->setContentsMargins(24, 14, 24, 8);
  linesColumn->setSpacing(6);
  step1_ = line(lines);
  step2_ = line(lines);
  iosTip_ = line(lines);
  sameNetwork_ = line(lines);
  wifiName_ = line(lines);
  hotspotIntro_ = line(lines);
  for (QLabel* l : {step1_, step2_, iosTip_, sameNetwork_}) linesColumn->addWidget(l);
  wifiName_->setContentsMargins(kIndent, 0, 0, 0);
  linesColumn->addWidget(wifiName_);
  linesColumn->addWidget(hotspotIntro_);

  nameRow_ = new QWidget(lines);
  auto* nameLayout = new QHBoxLayout(nameRow_);
  nameLayout->setContentsMargins(kIndent, 0, 0, 0);
  nameLayout->setSpacing(4);
  nameTitle_ = line(nameRow_);
  nameTitle_->setWordWrap(false);
  nameValue_ = line(nameRow_);
  nameValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The link shares its row with the hotspot's name: redraw() hides one whenever it shows the
  // other, so with equal stretch the visible one takes the whole remaining width.
  unsupported_ = new LinkButton(nameRow_);
  nameLayout->addWidget(nameTitle_);
  nameLayout->addWidget(nameValue_, 1);
  nameLayout->addWidget(unsupported_, 1);
  linesColumn->addWidget(nameRow_);

  passwordRow_ = new QWidget(lines);
  auto* passwordLayout = new QHBoxLayout(passwordRow_);
  passwordLayout->setContentsMargins(kIndent, 0, 0, 0);
  passwordLayout->setSpacing(4);
  passwordTitle_ = line(passwordRow_);
  passwordTitle_->setWordWrap(false);
  passwordValue_ = line(passwordRow_);
  passwordValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  passwordLayout->addWidget(passwordTitle_);
  passwordLayout->addWidget(passwordValue_, 1);
  linesColumn->addWidget(passwordRow_);
  linesColumn->addStretch(1);
  scroll->setWidget(lines);
  // The stretch gives the text the height left by the band and the button, so a low window scrolls
  // the text and leaves the code at full size.
  column->addWidget(scroll, 1);

  back_ = new BackButton(this);
  column->addWidget(back_, 0, Qt::AlignHCenter);

  if (controller_) {
    connect(controller_, &QrCodePageController::updateRequested, this, [this] { redraw(); });
    connect(controller_, &QrCodePageController::unsupportedHotspotRequested, this, [this] {
      // The dialog runs this callback later, so it carries its own copy of controller_ and tests
      // it again at that time.
      UnsupportedHotspotDialog::openOver(this, [c = controller_] {
        if (c) c->onTapOpenNetworkSettings();
      });
    });
    connect(unsupported_, &InteractiveButton::tapped, controller_,
            &QrCodePageController::onTapUnsupportedHotspot);
    connect(back_, &InteractiveButton::tapped, controller_, &QrCodePageController::onTapBack);
  }
  // Must stay last: it writes to the labels and the back button, which have to exist by then.
  retranslate();
}

void QRCodePage::retranslate() {
  title_->setText(qtTrId("scanPCTips_Scan1"));
  step1_->setText(qtTrId("scanPCTips_Scan2"));
  step2_->setText(qtTrId("scanPCTips_Scan3"));
  iosTip_->setText(qtTrId("scanPCWaitScanQR_Tips1"));
  sameNetwork_->setText(qtTrId("scanPCWaitScanQR_Tips2"));
  hotspotIntro_->setText(qtTrId("scanPCWaitScanQR_Tips3"));
  nameTitle_->setText(qtTrId("scanPCHotspot_Name"));
  unsupported_->setText(qtTrId("scanPCTips_hotspot_not_sup"));
  passwordTitle_->setText(qtTrId("scanPCHotspot_PassWord"));
  back_->setText(qtTrId("scanPCBack"));
  // The hotspot's name may currently be the translated "initializing" text, so a language change
  // has to refill the values too.
  redraw();
}

void QRCodePage::redraw() {
  if (!controller_) return;
  code_->setText(controller_->codeText());
  const std::optional<QString> wifi = controller_->wifiName();
  wifiName_->setVisible(wifi.has_value() && !wifi->isEmpty());
  wifiName_->setText(wifi.value_or(QString()));
  hotspotIntro_->setVisible(controller_->showsHotspotIntro());
  nameRow_->setVisible(controller_->showsHotspotName());
  passwordRow_->setVisible(controller_->showsHotspotPassword());
  // Support has three states. Unset means not known yet and counts as not unsupported, so the name
  // stays visible; a definite false swaps the name for the link.
  const std::optional<bool> supported = controller_->supportHotspot();
  const bool unsupported = supported.has_value() && !*supported;
  unsupported_->setVisible(unsupported);
  nameValue_->setVisible(!unsupported);
  nameValue_->setText(controller_->hotspotNameValue().value_or(qtTrId("scanPCTips_Initializing")));
  // Without a hotspot the label is emptied, so an earlier password does not linger in it.
  passwordValue_->setText(controller_->hotspot() ? controller_->hotspot()->password : QString());
}

}  // namespace zelvo
