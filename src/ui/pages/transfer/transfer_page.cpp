#include "ui/pages/transfer/transfer_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include "base/logging.h"
#include "common/log_failure.h"
#include "platform/host.h"
#include "ui/theme.h"
#include "ui/views/plain_text.h"

namespace zelvo {

namespace {

const QColor kStripColour(0xE8, 0xF1, 0xFE);
const QColor kLinkColour(0x2B, 0x7B, 0xF0);
const QColor kLinkHoverColour(0x7D, 0xB0, 0xFA);
const QColor kLinkPressedColour(0x1B, 0x5C, 0xC8);
const QColor kHintColour(0x6B, 0x75, 0x87);

QFont pixelFont(int pixels, bool bold = false) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Pages draw on the Base role and their widgets inherit it (the text then takes Text): both
// pairs of roles are set, so a colour holds on whichever role the widget ends up with.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  // Starts from the widget's present palette, so calls for different roles add up, as for the
  // label that gets both a text and a background colour.
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  if (role == QPalette::WindowText) palette.setColor(QPalette::Text, colour);
  if (role == QPalette::Window) palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
}

// Plain text keeps a name containing markup from being read as rich text. Mouse events pass
// through, so a label on a button does not take the button's clicks.
QLabel* plainLabel(QWidget* parent, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  setColour(label, QPalette::WindowText, colour);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// Sets `text`, cut with an ellipsis to the label's width; the whole text stays as tooltip.
void setElided(QLabel* label, const QString& text) {
  // The whole text is kept beside the shown one so that reElide() can start from it; cutting the
  // shown text again could not bring back lost letters when the label grows.
  label->setProperty("fullText", text);
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
  label->setToolTip(label->text() == text ? QString() : plain_text::toolTip(text));
}
// Has to run after the label's width changed, as the cut depends on it.
void reElide(QLabel* label) { setElided(label, label->property("fullText").toString()); }

// Disconnect: a rounded blue button, lighter while hovered, darker with greyed text while
// pressed.
class RoundedButton : public InteractiveButton {
 public:
  explicit RoundedButton(QWidget* parent) : InteractiveButton({}, parent) {
    label_ = plainLabel(this, pixelFont(15, true), Qt::white);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(label_);
    // Only the text colour is set here; paintEvent() picks the fill from the button's state.
    setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
      setColour(label_, QPalette::WindowText,
                state == InteractiveButtonState::highLighted ? QColor(0xC9, 0xD3, 0xE3)
                                                             : QColor(Qt::white));
    });
  }
  QLabel* label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor colour = QColor::fromRgba(theme::kPrimary);
    if (state() == InteractiveButtonState::hover) colour = QColor::fromRgba(theme::kPrimaryLight);
    if (state() == InteractiveButtonState::highLighted)
      colour = QColor::fromRgba(theme::kPrimaryDark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A radius of half the height makes the ends full half circles, 20 pixels for the 40 high
    // button.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
  }

 private:
  QLabel* label_;
};

// A dotted line under the drop hint.
class DropHint : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The text first, then the line over the label's last pixel row: y = 59 for the height of 60
    // given in layoutPanel().
    QLabel::paintEvent(event);
    QPainter painter(this);
    QPen pen(QColor(0xA9, 0xB1, 0xBF));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawLine(0, height() - 1, width(), height() - 1);
  }
};

}  // namespace

ReceivedButton::ReceivedButton(QWidget* parent)
    : InteractiveButton({}, parent), picture_(new PictureView(this)) {
  setObjectName(QStringLiteral("receivedButton"));
  setFixedSize(kSize);
  picture_->setGeometry(rect());
  picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (parent) {
    label_ = plainLabel(parent, pixelFont(12), Qt::white);
    label_->setObjectName(QStringLiteral("receivedLabel"));
    label_->setAutoFillBackground(true);
    setColour(label_, QPalette::Window, QColor(0x14, 0x3F, 0x86));
    label_->setContentsMargins(4, 2, 4, 2);
    label_->hide();
  }
  setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    const char* look = "downloadFolder.png";
    if (state == InteractiveButtonState::hover) look = "downloadFolder_hover.png";
    if (state == InteractiveButtonState::highLighted) look = "downloadFolder_pressed.png";
    picture_->setResource(pictures::resourceName(QLatin1String(look)));
  });
  // The pointer's presence, carried to the label.
  connect(this, &InteractiveButton::entered, this, [this] {
    hovered_ = true;
    if (label_) {
      label_->raise();
      label_->show();
    }
  });
  connect(this, &InteractiveButton::exited, this, [this] {
    hovered_ = false;
    if (label_) label_->hide();
  });
}

TransferPage::TransferPage(TransferPageController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("TransferPage"));
  QPointer<TransferPageController> c = controller_;
  content_ = new DropArea(
      [c](const QStringList& paths) {
        if (c) logFailure(c->send(paths), lcPages(), "dropped files:");
      },
      this);

  // Back to front: the list, its shadow, the panel.
  list_ = new TransferListView(controller_, content_);
  list_->hide();
  shadow_ = pictures::name(QStringLiteral("transfer_shadow.png"), QSize(), content_);
  shadow_->setObjectName(QStringLiteral("transferShadow"));
  shadow_->setFit(PictureView::Fit::Fill);
  shadow_->setMirroredRightToLeft(true);
  shadow_->hide();

  panel_ = new QWidget(content_);
  panel_->setObjectName(QStringLiteral("transferPanel"));
  panel_->setAutoFillBackground(true);
  setColour(panel_, QPalette::Window, Qt::white);
  header_ = makeHeader();
  strip_ = makeStrip();
  files_ = new HoverBgColorButton(QStringLiteral("files.png"), QString(), panel_);
  files_->setObjectName(QStringLiteral("filesButton"));
  pictures_ = new HoverBgColorButton(QStringLiteral("pictures.png"), QString(), panel_);
  pictures_->setObjectName(QStringLiteral("picturesButton"));
  hint_ = new DropHint(panel_);
  hint_->setObjectName(QStringLiteral("dropHint"));
  hint_->setFont(pixelFont(13));
  setColour(hint_, QPalette::WindowText, kHintColour);
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setWordWrap(true);
  auto* disconnect = new RoundedButton(panel_);
  disconnect->setObjectName(QStringLiteral("disconnectButton"));
  disconnect_ = disconnect;
  disconnectLabel_ = disconnect->label();

  if (controller_) {
    connect(controller_, &TransferPageController::updateRequested, this, &TransferPage::redraw);
    connect(controller_, &TransferPageController::scrollToEndRequested, list_,
            &TransferListView::scrollToEnd);
    connect(controller_, &TransferPageController::historyShownChanged, this,
            &TransferPage::sizeWindow);
    connect(received_, &InteractiveButton::tapped, controller_, [c] {
      if (c) logFailure(c->onTapReceived(), lcPages(), "received files:");
    });
    connect(history_, &InteractiveButton::tapped, controller_,
            &TransferPageController::onTapHistory);
    connect(files_, &InteractiveButton::tapped, controller_, [c] {
      if (c) logFailure(c->onTapFiles(), lcPages(), "files:");
    });
    connect(pictures_, &InteractiveButton::tapped, controller_, [c] {
      if (c) logFailure(c->onTapPhoto(), lcPages(), "pictures:");
    });
    connect(disconnect_, &InteractiveButton::tapped, controller_, [c] {
      if (c) logFailure(c->onTapDisconnect(), lcPages(), "disconnect:");
    });
    connect(list_, &TransferListView::cancelTapped, controller_,
            [c](const std::shared_ptr<TransferFileEntry>& entry) {
              if (c) logFailure(c->onTapCancel(entry), lcPages(), "cancel:");
            });
    connect(list_, &TransferListView::coverDoubleTapped, controller_,
            [c](const std::shared_ptr<TransferFileEntry>& entry) {
              if (c) logFailure(c->onDoubleTapFileCover(entry), lcPages(), "open:");
            });
    connect(list_, &TransferListView::optionTapped, controller_,
            [this, c](const std::shared_ptr<TransferFileEntry>& entry, QPoint pressed) {
              // The host places the menu in the program's view, which the page fills.
              const QPointF at = list_->viewport()->mapTo(this, pressed);
              if (c) logFailure(c->onTapOption(entry, at), lcPages(), "entry menu:");
            });
  }
  retranslate();
  resize(kPanelWidth, 600);
}

QWidget* TransferPage::makeHeader() {
  auto* header = new QWidget(panel_);
  header->setObjectName(QStringLiteral("peerHeader"));
  header->setAutoFillBackground(true);
  setColour(header, QPalette::Window, QColor::fromRgba(theme::kPrimary));
  avatar_ = pictures::fullName(pictures::iconName(0), QSize(60, 60), header);
  avatar_->setObjectName(QStringLiteral("peerAvatar"));
  userName_ = plainLabel(header, pixelFont(17, true), Qt::white);
  userName_->setObjectName(QStringLiteral("peerName"));
  deviceModel_ = plainLabel(header, pixelFont(13), QColor(0xE8, 0xF1, 0xFE));
  deviceModel_->setObjectName(QStringLiteral("peerModel"));
  received_ = new ReceivedButton(header);
  return header;
}

QWidget* TransferPage::makeStrip() {
  auto* strip = new QWidget(panel_);
  strip->setObjectName(QStringLiteral("sendStrip"));
  strip->setAutoFillBackground(true);
  setColour(strip, QPalette::Window, kStripColour);
  sendIcon_ = pictures::name(QStringLiteral("send_to_mobile.png"), QSize(20, 20), strip);
  sendLabel_ = plainLabel(strip, pixelFont(13), QColor::fromRgba(theme::kTitle));
  history_ = new InteractiveButton({}, strip);
  history_->setObjectName(QStringLiteral("historyButton"));
  historyLabel_ = plainLabel(history_, pixelFont(13, true), kLinkColour);
  auto* layout = new QHBoxLayout(history_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(historyLabel_);
  history_->setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    QColor colour = kLinkColour;
    if (state == InteractiveButtonState::hover) colour = kLinkHoverColour;
    if (state == InteractiveButtonState::highLighted) colour = kLinkPressedColour;
    setColour(historyLabel_, QPalette::WindowText, colour);
  });
  return strip;
}

// Mirrors a box within `width` when the layout runs right to left and returns it unchanged
// otherwise. Within 360, a box at 20 that is 60 wide moves to 360 - 20 - 60 = 280. Only x is
// affected, so the height of 1 in the bounding rectangle does not matter.
QRect TransferPage::visual(const QRect& box, int width) const {
  return QStyle::visualRect(layoutDirection(), QRect(0, 0, width, 1), box);
}

// Children of the header and the strip are placed in their parent's own coordinates; both parents
// span the panel's width, so the same w mirrors them all. The panel's height must be set before
// this runs.
void TransferPage::layoutPanel() {
  const int w = kPanelWidth;
  const int h = panel_->height();
  header_->setGeometry(visual({0, 0, w, kHeaderHeight}, w));
  strip_->setGeometry(visual({0, kHeaderHeight, w, kStripHeight}, w));

  // Header: avatar, name over model, the received-files folder at the trailing end.
  avatar_->setGeometry(visual({20, 26, 60, 60}, w));
  const QRect folder(w - 20 - ReceivedButton::kSize.width(), 38, ReceivedButton::kSize.width(),
                     ReceivedButton::kSize.height());
  received_->setGeometry(visual(folder, w));
  // 20 + 60 for the avatar and 12 of space give 92; the names end 12 before the folder.
  const int namesLeft = 92;
  const int namesWidth = folder.x() - 12 - namesLeft;
  userName_->setGeometry(visual({namesLeft, 28, namesWidth, 26}, w));
  deviceModel_->setGeometry(visual({namesLeft, 58, namesWidth, 20}, w));
  // Only now do the labels have their new widths, which the cut is measured against.
  reElide(userName_);
  reElide(deviceModel_);
  if (QLabel* label = received_->label()) {
    // The size follows the translated text, capped at w - 20 by 40. The trailing edge stays 10
    // from the panel's, and bottom() + 5 leaves 4 free pixels under the folder, as bottom() is the
    // last row inside it.
    const QSize size = label->sizeHint().boundedTo(QSize(w - 20, 40));
    label->setGeometry(
        visual({w - 10 - size.width(), folder.bottom() + 5, size.width(), size.height()}, w));
  }

  // Send strip: the picture and "Send to phone"; History at the trailing end.
  sendIcon_->setGeometry(visual({20, 5, 20, 20}, w));
  // The link is as wide as its text plus 4 and the send label gets what is left, so a longer
  // translation of the one shortens the other.
  const int historyWidth = historyLabel_->sizeHint().width() + 4;
  const QRect history(w - 20 - historyWidth, 0, historyWidth, kStripHeight);
  history_->setGeometry(visual(history, w));
  sendLabel_->setGeometry(visual({46, 0, history.x() - 8 - 46, kStripHeight}, w));
  reElide(sendLabel_);

  // The pick buttons, evenly spread; the drop hint; Disconnect at the bottom.
  const int top = kHeaderHeight + kStripHeight + 30;
  // Two buttons of 100 leave three gaps. In a panel of 360 each would be 160 / 3 = 53; the second
  // button is placed from the far edge, at 207, so the leftover pixel falls between the two.
  const int gap = (w - 2 * 100) / 3;
  files_->setGeometry(visual({gap, top, 100, 100}, w));
  pictures_->setGeometry(visual({w - gap - 100, top, 100, 100}, w));
  hint_->setGeometry(visual({20, top + 100 + 30, w - 40, 60}, w));
  // Centred, 32 above the bottom: at a height of 600 it runs from 528 to 568.
  disconnect_->setGeometry(visual({(w - 200) / 2, h - 40 - 32, 200, 40}, w));
}

void TransferPage::layoutContent() {
  const int w = width();
  const int h = height();
  content_->setGeometry(rect());
  // Held to the trailing edge, so in a page narrower than panel and list together it reaches under
  // the panel.
  list_->setGeometry(visual({w - kListWidth, 0, kListWidth, h}, w));
  shadow_->setGeometry(visual({kPanelWidth, 0, kShadowSize.width(), kShadowSize.height()}, w));
  panel_->setGeometry(visual({0, 0, kPanelWidth, h}, w));
  // Comes after the panel's own geometry, since layoutPanel() reads its height.
  layoutPanel();
}

void TransferPage::resizeEvent(QResizeEvent* event) {
  ControllerPage::resizeEvent(event);
  layoutContent();
}

void TransferPage::changeEvent(QEvent* event) {
  ControllerPage::changeEvent(event);
  // The boxes were mirrored for the old direction and do not move by themselves.
  if (event->type() == QEvent::LayoutDirectionChange) layoutContent();
}

QCoro::Task<void> TransferPage::placeTransfer() {
  QPointer<TransferPage> self(this);
  placing_ = true;
  const auto size = co_await valueOr(host().window().windowSize(), std::optional<QSize>(), lcHost(),
                                     "windowSize");
  if (!self) co_return;
  placing_ = false;
  // The page keeps the window it opened in: only an exactly narrow one hides the history.
  if (controller_) controller_->setHistoryShown((size ? size->width() : 0) != kNarrowWidth);
  // Whatever the answer: in a narrow window the panel covers the list.
  placed_ = true;
  list_->show();
  shadow_->setVisible(true);
  panel_->raise();
}

void TransferPage::sizeWindow(bool historyShown) {
  // The window the page opens in is taken as it is; only later changes resize it.
  if (!placed_) return;
  host().window().setContentSize(QSize(historyShown ? kWideWidth : kNarrowWidth, kWindowHeight));
}

void TransferPage::redraw(const QStringList& ids) {
  if (!ids.isEmpty()) return;  // the list follows its own ids
  if (!placed_ && !placing_) logFailure(placeTransfer(), lcPages(), "placing the list:");
  if (!controller_) return;
  avatar_->setResource(pictures::iconName(controller_->userIcon()));
  setElided(userName_, controller_->userName());
  setElided(deviceModel_, controller_->deviceModel());
}

void TransferPage::retranslate() {
  // Relies on the label being there, which holds because makeHeader() passes a parent to the
  // button.
  received_->label()->setText(QLatin1Char(' ') + qtTrId("scanPCRev_File") + QLatin1Char(' '));
  setElided(sendLabel_, qtTrId("connectedSendToPhone"));
  historyLabel_->setText(qtTrId("connectedHistory"));
  files_->setText(qtTrId("connectedFiles"));
  pictures_->setText(qtTrId("connectedPictures"));
  hint_->setText(qtTrId("connectedDragFiles"));
  disconnectLabel_->setText(qtTrId("settingDisconnect"));
  redraw({});
  // Comes after the texts: the layout measures some of them and cuts others to the new widths.
  layoutContent();
  // Session headers are translated while they are painted, so a repaint is enough to show them in
  // the new language.
  list_->viewport()->update();
}

}  // namespace zelvo
