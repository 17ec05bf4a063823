/*
 * Builds the page's single column once in the constructor; after that just its texts and the
 * version label's visibility change. The controller's updateRequested leads to redraw, which pulls
 * the peer name and the version from the controller. Setting the texts again goes through
 * retranslate, which writes the fixed ones and ends in redraw. Taps on the three buttons go
 * straight to controller slots.
 */
#include "ui/pages/connecting/connecting_pc_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "ui/theme.h"
#include "ui/views/back_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {
constexpr QSize kDevice(96, 96);
constexpr QSize kTitleButton(30, 30);
constexpr int kDots = 5;
}  // namespace

ConnectingPcPage::ConnectingPcPage(ConnectingController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("ConnectingPcPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 10);
  column->setSpacing(0);

  // In place of the host's title area, which is hidden while this page shows.
  titleRow_ = new QWidget(this);
  titleRow_->setObjectName(QStringLiteral("connectingTitleRow"));
  titleRow_->setFixedHeight(kTitleHeight);
  // A plain child widget paints no background of its own, so the row is filled with the palette's
  // window colour to be opaque.
  titleRow_->setAutoFillBackground(true);
  titleRow_->setBackgroundRole(QPalette::Window);
  auto* titleLayout = new QHBoxLayout(titleRow_);
  titleLayout->setContentsMargins(12, 0, 6, 0);
  titleLayout->setSpacing(8);
  titleLayout->addWidget(
      pictures::fullName(QStringLiteral("basic/about/AboutIcon.png"), QSize(20, 20), titleRow_));
  product_ = new QLabel(titleRow_);
  QFont productFont = product_->font();
  productFont.setPixelSize(14);
  productFont.setWeight(QFont::DemiBold);
  product_->setFont(productFont);
  titleLayout->addWidget(product_);
  version_ = new QLabel(titleRow_);
  version_->setObjectName(QStringLiteral("versionLabel"));
  QFont versionFont = version_->font();
  versionFont.setPixelSize(12);
  version_->setFont(versionFont);
  // name() gives the colour as #rrggbb, so an alpha part in kSecondaryText has no effect here.
  version_->setStyleSheet(
      QStringLiteral("color: %1;").arg(QColor::fromRgba(theme::kSecondaryText).name()));
  titleLayout->addWidget(version_);
  titleLayout->addStretch(1);
  minimize_ = new PictureButton(QStringLiteral("min"), kTitleButton, titleRow_);
  minimize_->setObjectName(QStringLiteral("minimizeButton"));
  titleLayout->addWidget(minimize_);
  close_ = new PictureButton(QStringLiteral("close"), kTitleButton, titleRow_);
  close_->setObjectName(QStringLiteral("closeButton"));
  titleLayout->addWidget(close_);
  column->addWidget(titleRow_);

  // With the stretch of 3 further down, this splits the spare height 2 to 3: of 100 spare pixels
  // 40 go above the pictures and 60 below the text, which keeps Back at the bottom edge.
  column->addStretch(2);
  column->addWidget(pictures::name(QStringLiteral("connecting_mobile.png"), kDevice, this), 0,
                    Qt::AlignHCenter);
  column->addSpacing(10);
  indicator_ = new RunningLightIndicator(kDots, QColor::fromRgba(theme::kPrimary),
                                         QColor::fromRgba(0x332B7BF0), Qt::Vertical, this);
  column->addWidget(indicator_, 0, Qt::AlignHCenter);
  column->addSpacing(10);
  column->addWidget(pictures::name(QStringLiteral("connecting_pc.png"), kDevice, this), 0,
                    Qt::AlignHCenter);
  column->addSpacing(18);
  connecting_ = new QLabel(this);
  connecting_->setObjectName(QStringLiteral("connectingText"));
  connecting_->setAlignment(Qt::AlignCenter);
  connecting_->setWordWrap(true);
  // The text contains the peer's name; without PlainText the label would render a name that looks
  // like markup as rich text.
  connecting_->setTextFormat(Qt::PlainText);
  connecting_->setContentsMargins(24, 0, 24, 0);
  QFont connectingFont = connecting_->font();
  connectingFont.setPixelSize(15);
  connecting_->setFont(connectingFont);
  connecting_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::titleColor().name()));
  column->addWidget(connecting_);
  column->addStretch(3);

  back_ = new BackButton(this);
  column->addWidget(back_, 0, Qt::AlignHCenter);

  // Without a controller the page still builds and shows its fixed texts, but its buttons do
  // nothing.
  if (controller_) {
    connect(controller_, &ConnectingController::updateRequested, this, [this] { redraw(); });
    connect(minimize_, &InteractiveButton::tapped, controller_, &ConnectingController::onTapMin);
    connect(close_, &InteractiveButton::tapped, controller_, &ConnectingController::onTapClose);
    connect(back_, &InteractiveButton::tapped, controller_, &ConnectingController::onTapBack);
  }
  // Has to come last: it writes to the labels and buttons made above, and through redraw it fills
  // in the name and version without waiting for a first updateRequested.
  retranslate();
}

void ConnectingPcPage::retranslate() {
  product_->setText(qtTrId("commonAppName"));
  minimize_->setToolTip(qtTrId("hostMinimize"));
  minimize_->setAccessibleName(qtTrId("hostMinimize"));
  close_->setToolTip(qtTrId("hostClose"));
  close_->setAccessibleName(qtTrId("hostClose"));
  back_->setText(qtTrId("scanPCBack"));
  redraw();
}

// Without a controller both values are empty. An empty version hides its label, so the title row
// keeps no gap for it.
void ConnectingPcPage::redraw() {
  const QString name = controller_ ? controller_->peerName() : QString();
  connecting_->setText(l10n::fill(qtTrId("scanPCConnecting_Text"), {name}));
  const QString appver = controller_ ? controller_->appver() : QString();
  version_->setText(appver);
  version_->setVisible(!appver.isEmpty());
}

}  // namespace zelvo
