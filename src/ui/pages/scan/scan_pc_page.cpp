/*
 * Shows the peers found so far around a radar, with instructions, a link for connecting by address
 * and a back button below. The controller owns the state: its updateRequested names the parts that
 * changed, and redraw() refreshes those parts from it. Peer views are replaced as a set by
 * rebuildUsers() and positioned by placeUsers(), which also runs when the radar's area is resized.
 * The address form and the longer list of peers are dialogs opened over the page, and what the
 * user does in them goes back to the controller.
 */
#include "ui/pages/scan/scan_pc_page.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "base/logging.h"
#include "common/log_failure.h"
#include "ui/theme.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

const QColor kPressedBlue(0x0E, 0x3F, 0x96);
constexpr int kTextMargin = 32;
// In a wide window the steps stay under the radar instead of running to the edges.
constexpr int kTextWidth = 420;

// A one-colour glyph drawn in the colour of the text next to it; an arrow, so mirrored in
// right-to-left layouts.
class TintedGlyph : public QWidget {
 public:
  TintedGlyph(const QString& name, QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const OneShot<PicturePtr> loading = ResourcePicture(pictures::resourceName(name)).load();
    // Loading may finish after the widget is gone, so the callback holds a guarded pointer; until
    // then paintEvent() draws nothing.
    QPointer<TintedGlyph> self(this);
    loading.onCompleted([self, loading] {
      if (!self || !loading.value()) return;
      self->picture_ = *loading.value();
      self->update();
    });
  }
  void setColor(const QColor& color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!picture_ || picture_->isNull()) return;
    const qreal ratio = devicePixelRatioF();
    QImage glyph = picture_->render((QSizeF(size()) * ratio).toSize());
    glyph.setDevicePixelRatio(ratio);
    {
      QPainter tint(&glyph);
      // SourceIn keeps the glyph's own transparency and replaces its colour, so the shape stays
      // and the picture's original colours do not matter.
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(glyph.rect(), color_);
    }
    QPainter painter(this);
    // Shifting by the width and then flipping maps x to width - x: in a glyph 20 wide, a point at
    // 3 lands at 17.
    if (layoutDirection() == Qt::RightToLeft) {
      painter.translate(width(), 0);
      painter.scale(-1, 1);
    }
    painter.drawImage(QPointF(0, 0), glyph);
  }

 private:
  PicturePtr picture_;
  QColor color_ = Qt::white;
};

QLabel* whiteLine(QWidget* parent, int pixelSize, bool bold = false) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

}  // namespace

ScanPcPage::ScanPcPage(ScanController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("ScanPcPage"));
  QPalette blue = palette();
  blue.setColor(QPalette::Base, QColor::fromRgba(theme::kPrimary));
  blue.setColor(QPalette::Window, QColor::fromRgba(theme::kPrimary));
  setPalette(blue);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 14, 0, 12);
  column->setSpacing(0);

  radarArea_ = new QWidget(this);
  radarArea_->setObjectName(QStringLiteral("radarArea"));
  radarArea_->setFixedHeight(int(radar::kHeight));
  // The layout sets this area's width, so the views are placed on the area's own resize, caught in
  // eventFilter().
  radarArea_->installEventFilter(this);
  radar_ = new RadarView(radarArea_);
  column->addWidget(radarArea_);
  column->addSpacing(14);

  auto* description = new QWidget(this);
  auto* lines = new QVBoxLayout(description);
  descriptionLines_ = lines;
  lines->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
  lines->setSpacing(8);
  title_ = whiteLine(description, 18, true);
  title_->setObjectName(QStringLiteral("title"));
  title_->setAlignment(Qt::AlignCenter);
  lines->addWidget(title_);
  lines->addSpacing(2);
  step1_ = whiteLine(description, 14);
  step2_ = whiteLine(description, 14);
  lines->addWidget(step1_);
  lines->addWidget(step2_);
  note_ = whiteLine(description, 12);
  note_->setObjectName(QStringLiteral("note"));
  note_->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 190);"));
  lines->addSpacing(4);
  lines->addWidget(note_);
  column->addWidget(description);
  column->addStretch(1);

  addressLink_ = new InteractiveButton({}, this);
  addressLink_->setObjectName(QStringLiteral("addressLink"));
  addressLink_->setCursor(Qt::PointingHandCursor);
  auto* linkRow = new QHBoxLayout(addressLink_);
  linkRow->setContentsMargins(8, 2, 8, 2);
  addressLabel_ = whiteLine(addressLink_, 13);
  addressLabel_->setWordWrap(false);
  // The label covers most of the link; passing the mouse through lets the button see hovers and
  // presses.
  addressLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont underlined = addressLabel_->font();
  underlined.setUnderline(true);
  addressLabel_->setFont(underlined);
  linkRow->addWidget(addressLabel_);
  addressLink_->setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    QColor colour = Qt::white;
    if (state == InteractiveButtonState::hover) colour.setAlphaF(0.7f);
    if (state == InteractiveButtonState::highLighted) colour = kPressedBlue;
    // HexArgb carries the alpha along; the default name format would drop it and hovering would
    // look like the normal state.
    addressLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
  });
  column->addWidget(addressLink_, 0, Qt::AlignHCenter);
  column->addSpacing(6);

  back_ = new InteractiveButton({}, this);
  back_->setObjectName(QStringLiteral("backButton"));
  auto* backRow = new QHBoxLayout(back_);
  backRow->setContentsMargins(8, 4, 8, 4);
  backRow->setSpacing(4);
  auto* arrow = new TintedGlyph(QStringLiteral("back_normal.png"), QSize(20, 20), back_);
  backRow->addWidget(arrow);
  backLabel_ = whiteLine(back_, 14);
  backLabel_->setWordWrap(false);
  backLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  backRow->addWidget(backLabel_);
  // The label and the arrow take the same colour, so text and glyph change together.
  back_->setBuilder([this, arrow](InteractiveButton&, InteractiveButtonState state) {
    QColor colour = Qt::white;
    if (state == InteractiveButtonState::hover) colour.setAlphaF(0.7f);
    if (state == InteractiveButtonState::highLighted) colour = kPressedBlue;
    backLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    arrow->setColor(colour);
  });
  column->addWidget(back_, 0, Qt::AlignHCenter);

  // Has to exist before retranslate() below, because the first redraw reaches rebuildUsers(),
  // which hides the tip.
  tip_ = new ScanTipView(this);

  if (controller_) {
    connect(controller_, &ScanController::updateRequested, this, &ScanPcPage::redraw);
    connect(controller_, &ScanController::moreListRequested, this, &ScanPcPage::openMoreDialog);
    connect(back_, &InteractiveButton::tapped, controller_, &ScanController::onTapBack);
    connect(addressLink_, &InteractiveButton::tapped, controller_,
            &ScanController::onTapConnectByAddress);
  }
  retranslate();
}

void ScanPcPage::retranslate() {
  backLabel_->setText(qtTrId("scanPCBack"));
  addressLabel_->setText(qtTrId("scanPCConnect_By_Address"));
  redraw({});
}

// An empty list means everything, as in the call from retranslate(). A list holding just
// kDescriptionId updates the texts and leaves the peer views, and any tip showing, alone.
void ScanPcPage::redraw(const QStringList& ids) {
  if (!controller_) return;
  const auto wants = [&ids](const QString& id) { return ids.isEmpty() || ids.contains(id); };
  if (wants(ScanController::kUsersViewId)) rebuildUsers();
  if (wants(ScanController::kDescriptionId)) updateDescription();
  if (wants(ScanController::kMoreListId) && moreDialog_)
    moreDialog_->setUsers(controller_->users());
  if (wants(ScanController::kAddressId)) updateAddressForm();
}

// The second step is the same for both kinds of scan. The note belongs to the computer scan and is
// hidden otherwise, so the layout gives it no room.
void ScanPcPage::updateDescription() {
  const bool pc = controller_->scanType() == ScanType::pc;
  title_->setText(pc ? qtTrId("scanPCConnPC") : qtTrId("scanPCTips_Search1"));
  step1_->setText(pc ? qtTrId("scanPCTips_ConnPC2") : qtTrId("scanPCTips_Search2"));
  step2_->setText(qtTrId("scanPCTips_ConnPC3"));
  note_->setText(pc ? qtTrId("scanPCTips_ConnPC4") : QString());
  note_->setVisible(pc);
}

// Brings the dialog in line with the controller: closes it when no longer wanted, opens it when
// missing, and otherwise leaves it open and updates the problem. What the user typed therefore
// survives a failed try.
void ScanPcPage::updateAddressForm() {
  if (!controller_->isAddressFormShown()) {
    if (addressDialog_) {
      // Closed by the controller, not by the user: no cancel to report.
      addressDialog_->disconnect(this);
      addressDialog_->close();
    }
    return;
  }
  if (!addressDialog_) {
    tip_->hide();
    addressDialog_ = new ConnectAddressDialog(this);
    addressDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(addressDialog_, &ConnectAddressDialog::connectRequested, this,
            [this](const QString& typed) {
              if (controller_) controller_->connectByAddress(typed);
            });
    connect(addressDialog_, &QDialog::rejected, this, [this] {
      if (controller_) controller_->onCancelAddress();
    });
    // open() returns at once, so the problem text below is set on the dialog while it is already
    // showing.
    addressDialog_->open();
  }
  // A null key means nothing is wrong and becomes an empty text.
  const char* problem = controller_->addressProblemKey();
  addressDialog_->setProblem(problem ? qtTrId(problem) : QString());
}

// Replaces all the views instead of comparing old with new. The tip goes first, since the view it
// belongs to is about to disappear and may not report the pointer leaving.
void ScanPcPage::rebuildUsers() {
  tip_->hide();
  for (FoundPeerView* view : userViews_) {
    // Deletion waits for the event loop, so without hiding, the old view would remain visible
    // beside its replacement.
    view->hide();
    // Possibly the view being tapped right now.
    view->deleteLater();
  }
  userViews_.clear();
  for (FoundPeerModel& model : controller_->radarModels()) {
    auto* view = new FoundPeerView(model, radarArea_);
    connect(view, &InteractiveButton::tapped, this, [this, view] {
      tip_->hide();
      if (controller_) controller_->onTapUser(view->model());
    });
    connect(view, &InteractiveButton::entered, this, [this, view] {
      // The cursor is read when the signal is handled and may already have moved off the view; the
      // tip then goes to the view's centre. Both points are in page coordinates, as the tip is a
      // child of the page.
      QPoint pointer = mapFromGlobal(QCursor::pos());
      const QRect bounds(view->mapTo(this, QPoint(0, 0)), view->size());
      if (!bounds.contains(pointer)) pointer = bounds.center();
      tip_->showAt(view->model().name, pointer);
    });
    connect(view, &InteractiveButton::exited, tip_, &QWidget::hide);
    // A child added to a parent that is already visible stays hidden until shown.
    view->show();
    userViews_.push_back(view);
  }
  placeUsers();
}

// A view's index in userViews_ is its slot number, so the order of radarModels() decides who sits
// where. The radar is centred: in an area 400 wide, its 300 pixels start at 50.
void ScanPcPage::placeUsers() {
  const int width = radarArea_->width();
  radar_->move((width - radar_->width()) / 2, 0);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  for (std::size_t i = 0; i < userViews_.size(); ++i) {
    QPointF centre = radar::slotCentre(int(i), width);
    // Mirrored with the rest of the page.
    if (rtl) centre.setX(width - centre.x());
    const QSize size = userViews_[i]->size();
    userViews_[i]->move(qRound(centre.x() - size.width() / 2.0),
                        qRound(centre.y() - size.height() / 2.0));
  }
}

void ScanPcPage::resizeEvent(QResizeEvent* event) {
  ControllerPage::resizeEvent(event);
  // At a width of 600 the margin is (600 - 420) / 2 = 90, which leaves 420 for the text. At 460
  // the formula gives 20, so the minimum of 32 applies.
  const int margin = qMax(kTextMargin, (width() - kTextWidth) / 2);
  descriptionLines_->setContentsMargins(margin, 0, margin, 0);
}

void ScanPcPage::changeEvent(QEvent* event) {
  ControllerPage::changeEvent(event);
  // The badges and the positions follow the reading direction.
  if (event->type() == QEvent::LayoutDirectionChange && controller_) rebuildUsers();
}

bool ScanPcPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == radarArea_ && event->type() == QEvent::Resize) placeUsers();
  // The event is only observed here; the base class decides whether it is consumed.
  return ControllerPage::eventFilter(watched, event);
}

void ScanPcPage::openMoreDialog() {
  if (!controller_) return;
  tip_->hide();
  // A second request brings the open list forward instead of stacking another on top.
  if (moreDialog_) {
    moreDialog_->raise();
    return;
  }
  moreDialog_ = new SendMoreListView(this);
  moreDialog_->setAttribute(Qt::WA_DeleteOnClose);
  // Filled before opening so that it appears with its entries; later changes arrive through
  // redraw() under kMoreListId.
  moreDialog_->setUsers(controller_->users());
  connect(moreDialog_, &SendMoreListView::userChosen, this, [this](const FoundPeer& user) {
    // Connecting may fail after this handler has returned, so the result is handed to logFailure()
    // instead of being dropped.
    if (controller_) logFailure(controller_->pushConnectPage(user), lcPages(), "connecting page:");
  });
  moreDialog_->open();
}

}  // namespace zelvo
