/*
 * Builds the home page's widgets once and from then on shows what the controller says. The
 * controller's updateRequested carries a list of ids, and redraw refreshes the parts named in it,
 * or all of them when the list is empty. Setting the texts again goes through retranslate, which
 * writes the fixed ones and then redraws everything. Taps go to controller slots; the page changes
 * none of its own widgets in answer to them.
 */
#include "ui/pages/home/home_page.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "hotspot/hotspot.h"
#include "l10n/app_localizations.h"
#include "ui/theme.h"
#include "ui/views/plain_text.h"
#include "ui/views/unsupported_hotspot_dialog.h"

namespace zelvo {

namespace {

// The width is what the column's side margins of 24 leave of a 400 wide window.
constexpr QSize kHeaderPicture(352, 176);

QLabel* secondary(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: #8A8A8A;"));
  return label;
}

// A picture with shining dots over it, at fractions of its width and height.
QWidget* pictureWithDots(const QString& picture, std::initializer_list<QPointF> dots, int count,
                         QWidget* parent) {
  // The holder has a fixed size and no layout, so the positions worked out below stay valid.
  auto* holder = new QWidget(parent);
  holder->setFixedSize(kHeaderPicture);
  auto* view = pictures::name(picture, kHeaderPicture, holder);
  view->move(0, 0);
  for (const QPointF& at : dots) {
    auto* shine = new RunningLightIndicator(count, Qt::white, QColor::fromRgba(0x33FFFFFF),
                                            Qt::Horizontal, holder);
    // The point is the centre of the indicator: 0.5 of the width is x 176, and an indicator 30
    // wide then starts at 161.
    const QSize size = shine->sizeHint();
    shine->setGeometry(int(at.x() * kHeaderPicture.width()) - size.width() / 2,
                       int(at.y() * kHeaderPicture.height()) - size.height() / 2, size.width(),
                       size.height());
  }
  return holder;
}

}  // namespace

HomePage::HomePage(HomeController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("HomePage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 12, 24, 14);
  column->setSpacing(8);

  // The order of adding matters: redraw and showsPackagedHeader take index 0 for the waiting
  // header and 1 for the packaged one. Both are built here, before the connections below, because
  // makePackagedHeader also creates cancelFiles_.
  header_ = new QStackedWidget(this);
  header_->addWidget(makeWaitingHeader());
  header_->addWidget(makePackagedHeader());
  column->addWidget(header_);
  column->addSpacing(6);

  // Hotspot name.
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(6);
  nameRow->addWidget(pictures::name(QStringLiteral("icon_hotspot.png"), QSize(20, 20), this));
  hotspotLabel_ = new QLabel(this);
  nameRow->addWidget(hotspotLabel_);
  hotspotValue_ = plain_text::literal(new QLabel(this));
  hotspotValue_->setObjectName(QStringLiteral("hotspotValue"));
  hotspotValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hotspotValue_->setWordWrap(true);
  // This label and the unsupported link both have stretch 1, but redraw shows one and hides the
  // other, so the visible one gets the spare width of the row.
  nameRow->addWidget(hotspotValue_, 1);
  unsupported_ = new LinkButton(this);
  unsupported_->setObjectName(QStringLiteral("unsupportedLink"));
  nameRow->addWidget(unsupported_, 1);
  refresh_ = new PictureButton(QStringLiteral("ic_refresh"), QSize(20, 20), this);
  refresh_->setObjectName(QStringLiteral("refreshButton"));
  nameRow->addWidget(refresh_);
  startHotspot_ = new LinkButton(this);
  startHotspot_->setObjectName(QStringLiteral("startHotspotLink"));
  nameRow->addWidget(startHotspot_);
  column->addLayout(nameRow);

  // Password.
  auto* passwordRow = new QHBoxLayout;
  passwordRow->setSpacing(6);
  // The icon's 20 pixels and the spacing of 6 from the row above, so that the two titles start at
  // the same x.
  passwordRow->addSpacing(26);
  passwordTitle_ = new QLabel(this);
  passwordRow->addWidget(passwordTitle_);
  password_ = plain_text::literal(new QLabel(this));
  password_->setObjectName(QStringLiteral("passwordText"));
  password_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Keeps the box visible as a box when the password is empty or short.
  password_->setMinimumWidth(100);
  password_->setStyleSheet(
      QStringLiteral("background: palette(alternate-base); border-radius: 3px; padding: 2px 8px;"));
  passwordRow->addWidget(password_);
  eye_ = new PictureButton(QStringLiteral("eyes_closed"), QSize(20, 20), this);
  eye_->setObjectName(QStringLiteral("eyeButton"));
  passwordRow->addWidget(eye_);
  passwordRow->addStretch(1);
  column->addLayout(passwordRow);

  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color: palette(mid);"));
  column->addSpacing(4);
  column->addWidget(divider);
  column->addSpacing(4);

  qrLink_ = new LinkButton(QStringLiteral("icon_code.png"), QSize(20, 20), this);
  qrLink_->setObjectName(QStringLiteral("qrLink"));
  // Without an alignment the link would stretch over the whole column and take taps far from its
  // text. AlignLeading puts it on the right in right-to-left languages.
  column->addWidget(qrLink_, 0, Qt::AlignLeading);
  searchLink_ = new LinkButton(QStringLiteral("send_to_mobile.png"), QSize(20, 20), this);
  searchLink_->setObjectName(QStringLiteral("searchLink"));
  column->addWidget(searchLink_, 0, Qt::AlignLeading);

  column->addStretch(1);
  status_ = secondary(this);
  status_->setObjectName(QStringLiteral("statusLabel"));
  column->addWidget(status_);

  auto* bottom = new QHBoxLayout;
  user_ = new LinkButton(QString(), QSize(), this);
  user_->setObjectName(QStringLiteral("userLink"));
  auto* avatar = pictures::fullName(pictures::iconName(0), QSize(20, 20), user_);
  // redraw finds the picture again by this name, so the two must stay the same.
  avatar->setObjectName(QStringLiteral("avatar"));
  // Taps on the picture pass through to the link around it, so they count as taps on the user
  // name.
  avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Puts the avatar before the link's text. The cast relies on LinkButton using a QHBoxLayout;
  // with another kind of layout it would be undefined behaviour.
  static_cast<QHBoxLayout*>(user_->layout())->insertWidget(0, avatar);
  user_->setColor(theme::titleColor());
  user_->setMaximumTextWidth(150);
  bottom->addWidget(user_);
  bottom->addStretch(1);
  getClient_ = new LinkButton(this);
  getClient_->setObjectName(QStringLiteral("getClientLink"));
  getClient_->setMaximumTextWidth(200);
  bottom->addWidget(getClient_);
  column->addLayout(bottom);

  if (controller_) {
    connect(controller_, &HomeController::updateRequested, this, &HomePage::redraw);
    connect(controller_, &HomeController::unsupportedHotspotRequested, this, [this] {
      // The callback holds its own copy of controller_ and not the page, and tests it when it
      // runs, which can be long after the dialog opened.
      UnsupportedHotspotDialog::openOver(this, [c = controller_] {
        if (c) c->onTapOpenNetworkSettings();
      });
    });
    connect(unsupported_, &InteractiveButton::tapped, controller_,
            &HomeController::onTapUnsupportedHotspot);
    // The refresh button and the start link share one slot. redraw shows at most one of them:
    // refresh after a failure, the link while the hotspot is off for one of three reasons.
    connect(refresh_, &InteractiveButton::tapped, controller_,
            &HomeController::onTapRecreateHotspot);
    connect(startHotspot_, &InteractiveButton::tapped, controller_,
            &HomeController::onTapRecreateHotspot);
    connect(eye_, &InteractiveButton::tapped, controller_, &HomeController::onTapEye);
    connect(qrLink_, &InteractiveButton::tapped, controller_, &HomeController::onTapShowQrcode);
    connect(searchLink_, &InteractiveButton::tapped, controller_,
            &HomeController::onTapSearchHotspot);
    connect(user_, &InteractiveButton::tapped, controller_, &HomeController::onTapUserName);
    connect(getClient_, &InteractiveButton::tapped, controller_, &HomeController::onTapGetClient);
    connect(cancelFiles_, &InteractiveButton::tapped, controller_, &HomeController::onCancelFiles);
  }
  retranslate();
}

QWidget* HomePage::makeWaitingHeader() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(pictureWithDots(QStringLiteral("home_picture.png"), {{0.5, 0.5}}, 5, box), 0,
                    Qt::AlignHCenter);
  waiting_ = secondary(box);
  column->addWidget(waiting_);
  hotspotTip_ = new QLabel(box);
  hotspotTip_->setAlignment(Qt::AlignCenter);
  hotspotTip_->setWordWrap(true);
  QFont font = hotspotTip_->font();
  font.setPixelSize(15);
  hotspotTip_->setFont(font);
  column->addWidget(hotspotTip_);
  return box;
}

QWidget* HomePage::makePackagedHeader() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // The two points mirror each other about the middle, 0.355 and 0.645 of the width, which puts
  // the centres at x 124 and 227.
  column->addWidget(pictureWithDots(QStringLiteral("zip_sender.png"),
                                    {{142.0 / 400, 0.5}, {258.0 / 400, 0.5}}, 3, box),
                    0, Qt::AlignHCenter);
  cancelFiles_ = new LinkButton(box);
  cancelFiles_->setObjectName(QStringLiteral("cancelFilesLink"));
  column->addWidget(cancelFiles_, 0, Qt::AlignHCenter);
  packagedTip_ = secondary(box);
  // Room for two lines and 4 pixels more: 38 with a line spacing of 17. A longer text is cut off
  // and does not push the rows below it down.
  packagedTip_->setMaximumHeight(packagedTip_->fontMetrics().lineSpacing() * 2 + 4);
  column->addWidget(packagedTip_);
  packagedHotspotTip_ = new QLabel(box);
  packagedHotspotTip_->setAlignment(Qt::AlignCenter);
  packagedHotspotTip_->setWordWrap(true);
  column->addWidget(packagedHotspotTip_);
  return box;
}

bool HomePage::showsPackagedHeader() const { return header_->currentIndex() == 1; }

// Writes to widgets from both headers, so it can run just after both have been made.
void HomePage::retranslate() {
  waiting_->setText(qtTrId("scanPCTips_Hotspot_waiting"));
  hotspotTip_->setText(qtTrId("scanPCTips_Hotspot1"));
  packagedHotspotTip_->setText(qtTrId("scanPCTips_Hotspot1"));
  packagedTip_->setText(qtTrId("scanPCTipsPackage"));
  cancelFiles_->setText(qtTrId("scanPCCancel_Zip_Send"));
  hotspotLabel_->setText(qtTrId("scanPCHotspot_Name"));
  unsupported_->setText(qtTrId("scanPCTips_hotspot_not_sup"));
  passwordTitle_->setText(qtTrId("scanPCHotspot_PassWord"));
  qrLink_->setText(qtTrId("scanPCShow_QR"));
  searchLink_->setText(qtTrId("scanPCSearch_Hotspot"));
  getClient_->setText(qtTrId("scanPCGet_Mobile"));
  startHotspot_->setText(qtTrId("hotspotStart"));
  // The hotspot's value and the failure text are translated inside redraw, so everything is drawn
  // again to bring them into the new language too.
  redraw({});
}

// For example, a list with just eyeBtnId changes the eye and nothing else, and an id that is not
// known here does nothing. Without a controller the widgets stay as retranslate left them.
void HomePage::redraw(const QStringList& ids) {
  if (!controller_) return;
  const auto wants = [&ids](const char* id) {
    return ids.isEmpty() || ids.contains(QLatin1String(id));
  };
  if (wants("headerId")) header_->setCurrentIndex(controller_->hasPackagedFiles() ? 1 : 0);
  if (wants("hotspotTextId")) {
    // Asked once, so that the visible widgets, the text and the colour all come from the same
    // state.
    const HomeController::HotspotRow row = controller_->hotspotRow();
    hotspotValue_->setVisible(row != HomeController::HotspotRow::NotSupported);
    unsupported_->setVisible(row == HomeController::HotspotRow::NotSupported);
    refresh_->setVisible(row == HomeController::HotspotRow::Failed);
    startHotspot_->setVisible(row == HomeController::HotspotRow::OnNetwork ||
                              row == HomeController::HotspotRow::Unshared ||
                              row == HomeController::HotspotRow::Off);
    QString value;
    QString colour = QStringLiteral("palette(text)");
    // There is no default, so the compiler can warn when a new row has no case; such a row would
    // show an empty value.
    switch (row) {
      case HomeController::HotspotRow::OnNetwork:
        // Why it is off: the network's name is the user's own, shown as it is.
        value = l10n::format("hotspotOffOnNetwork", {controller_->hotspotNetwork()});
        colour = QStringLiteral("#8A8A8A");
        break;
      case HomeController::HotspotRow::Unshared:
        value = qtTrId("hotspotOffSharing");
        colour = QStringLiteral("#8A8A8A");
        break;
      case HomeController::HotspotRow::Off:
        value = qtTrId("hotspotOff");
        colour = QStringLiteral("#8A8A8A");
        break;
      // The two share a text, but for NotSupported it is not seen: the label was hidden above and
      // the link stands in its place.
      case HomeController::HotspotRow::Initializing:
      case HomeController::HotspotRow::NotSupported:
        value = qtTrId("scanPCTips_Initializing");
        break;
      case HomeController::HotspotRow::Name:
        // hotspot() is read without a check, so the controller may answer Name just while it has a
        // hotspot.
        value = controller_->hotspot()->name;
        break;
      case HomeController::HotspotRow::Failed:
        value = qtTrId("scanPCTips_Initialization_failed");
        colour = QStringLiteral("#E5484D");
        break;
    }
    hotspotValue_->setText(value);
    // Set on each pass, so the red of a failure or the grey of an off state does not stay behind
    // when the row changes.
    hotspotValue_->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
  }
  // The password and the eye have separate ids, so a change between hidden and shown needs both in
  // the list, or the picture no longer matches the text.
  if (wants("hotspotPwdId")) password_->setText(controller_->passwordText());
  if (wants("eyeBtnId"))
    eye_->setBase(controller_->isPasswordHidden() ? QStringLiteral("eyes_closed")
                                                  : QStringLiteral("eyes_opened"));
  if (wants("userInfoId")) {
    if (auto* avatar = user_->findChild<PictureView*>(QStringLiteral("avatar")))
      avatar->setResource(pictures::iconName(controller_->avatar()));
    user_->setText(controller_->userName());
  }
  if (wants("statusId")) {
    // statusKey() is used as a translation id and read after a failure alone. In other states the
    // label is emptied and hidden, and a hidden widget takes no room in the column.
    status_->setText(controller_->status() == HomeController::Status::Failed
                         ? qtTrId(controller_->statusKey())
                         : QString());
    status_->setVisible(controller_->status() == HomeController::Status::Failed);
  }
}

}  // namespace zelvo
