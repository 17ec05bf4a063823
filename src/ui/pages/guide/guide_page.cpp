/*
 * Lays the guide's pages side by side on one wide track and shows one of them by moving the track
 * left by offset_ pixels; arrows, Skip and dots are siblings of the track and stay in place. The
 * controller's updateRequested leads to rebuild, which makes the cells, and its pageRequested to
 * animateTo, which drives the offset property. A drag moves the same offset, and its release also
 * ends in animateTo. When an animation reaches its end, the page reports target_ back to the
 * controller.
 */
#include "ui/pages/guide/guide_page.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/theme.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

constexpr int kEdge = 20;
constexpr int kTextBottom = 90;
constexpr int kIndicatorBottom = 40;
constexpr QSize kArrow(40, 40);

// The direction is asked of the application, since GuidePage itself is fixed to left to right in
// every language.
QFont lightFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  font.setWeight(QFont::Light);
  // Spacing letters apart breaks the joined letters of Arabic script.
  if (QGuiApplication::layoutDirection() == Qt::LeftToRight)
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  return font;
}

// HexArgb keeps the alpha part, which plain name() would drop.
QString css(const QColor& colour) { return colour.name(QColor::HexArgb); }

}  // namespace

// One guide page: its picture over the whole page, the title and either the line under it or
// the start button.
class GuideCell : public QWidget {
 public:
  // A model without content gets the start button in place of the second text. The picture is made
  // first so that the texts and the button, made later, lie above it.
  GuideCell(const GuideModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    picture_ = pictures::name(model.image, QSize(), this);
    picture_->setFit(PictureView::Fit::Cover);
    // Lets the mouse through to the cell, which ignores it, so the event climbs by way of the
    // track to GuidePage, whose handlers do the dragging.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_ = new QLabel(this);
    title_->setFont(lightFont(22));
    title_->setStyleSheet(QStringLiteral("color: white;"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (model.content) {
      content_ = new QLabel(this);
      content_->setFont(lightFont(14));
      content_->setStyleSheet(QStringLiteral("color: white;"));
      content_->setAlignment(Qt::AlignCenter);
      content_->setWordWrap(true);
      content_->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
      // Made before the button because the button's builder writes to startLabel_; it gets its
      // parent further down, once the button exists.
      startLabel_ = new QLabel;
      start_ = new InteractiveButton(
          [this](InteractiveButton& button, InteractiveButtonState state) {
            QColor background = Qt::white, text = QColor::fromRgba(theme::kPrimary);
            if (state == InteractiveButtonState::hover) {
              background = QColor::fromRgba(theme::kPrimary);
              text = Qt::white;
            } else if (state == InteractiveButtonState::highLighted) {
              background = QColor::fromRgba(theme::kPrimaryDark);
              text = Qt::white;
            }
            // The id selector keeps the background and the rounded corners on the button; a bare
            // rule would also reach the label inside it.
            button.setStyleSheet(
                QStringLiteral("#guideStart { background: %1; border-radius: 3px; }")
                    .arg(css(background)));
            startLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(css(text)));
          },
          this);
      start_->setObjectName(QStringLiteral("guideStart"));
      // A QWidget subclass that does not paint its style sheet background itself needs this
      // attribute for it to show.
      start_->setAttribute(Qt::WA_StyledBackground);
      auto* layout = new QVBoxLayout(start_);
      layout->setContentsMargins(22, 7, 22, 7);
      startLabel_->setParent(start_);
      startLabel_->setAlignment(Qt::AlignCenter);
      QFont font;
      font.setPixelSize(14);
      startLabel_->setFont(font);
      layout->addWidget(startLabel_);
    }
    retranslate();
  }

  InteractiveButton* start() const { return start_; }

  void retranslate() {
    title_->setText(qtTrId(model_.title));
    if (content_) content_->setText(qtTrId(model_.content));
    if (startLabel_) startLabel_->setText(qtTrId("scanPCGuide_Start"));
    layOut();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { layOut(); }

 private:
  void layOut() {
    picture_->setGeometry(rect());
    const int w = width() - 2 * 60;
    // heightForWidth gives -1 when a label has no height for that width; the size hint stands in
    // then.
    const int titleHeight =
        title_->heightForWidth(w) > 0 ? title_->heightForWidth(w) : title_->sizeHint().height();
    QWidget* below = content_ ? static_cast<QWidget*>(content_) : start_;
    QSize belowSize = below->sizeHint();
    // A wrapping label's size hint is worked out for a width of its own choosing, so the height
    // needed at w is compared and the larger one wins.
    if (content_) belowSize.setHeight(qMax(belowSize.height(), content_->heightForWidth(w)));
    const int bottom = height() - kTextBottom;
    const int belowTop = bottom - belowSize.height();
    if (content_) {
      content_->setGeometry(60, belowTop, w, belowSize.height());
    } else {
      start_->setGeometry((width() - belowSize.width()) / 2, belowTop, belowSize.width(),
                          belowSize.height());
    }
    title_->setGeometry(60, belowTop - 10 - titleHeight, w, titleHeight);
  }

  GuideModel model_;
  PictureView* picture_;
  QLabel* title_;
  QLabel* content_ = nullptr;
  InteractiveButton* start_ = nullptr;
  QLabel* startLabel_ = nullptr;
};

PageIndicator::PageIndicator(int count, QWidget* parent) : QWidget(parent), count_(count) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The index is not checked: one outside 0 to count - 1 leaves every dot translucent.
void PageIndicator::setCurrent(int index) {
  current_ = index;
  update();
}

// Each dot takes 16 pixels, its own 6 with 5 on either side, so three dots ask for 48 × 6.
QSize PageIndicator::sizeHint() const { return QSize(count_ * 16, 6); }

void PageIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Centres the row in whatever width it gets: at 800 wide, three dots start at 376 and are drawn
  // at x 381, 397 and 413.
  const qreal start = (width() - count_ * 16) / 2.0;
  for (int i = 0; i < count_; ++i) {
    painter.setBrush(i == current_ ? QColor(Qt::white) : QColor::fromRgba(0x55FFFFFF));
    painter.drawRoundedRect(QRectF(start + i * 16 + 5, (height() - 6) / 2.0, 6, 6), 3, 3);
  }
}

GuidePage::GuidePage(GuideController* controller, QWidget* parent)
    : ControllerPage(controller, parent), animation_(this, "offset") {
  setObjectName(QStringLiteral("GuidePage"));
  // Pages run left to right in every language; the texts on them follow the language.
  setLayoutDirection(Qt::LeftToRight);
  track_ = new QWidget(this);
  left_ = new PictureButton(QStringLiteral("guide_left"), kArrow, this);
  left_->setObjectName(QStringLiteral("guideLeft"));
  right_ = new PictureButton(QStringLiteral("guide_right"), kArrow, this);
  right_->setObjectName(QStringLiteral("guideRight"));
  skipLabel_ = new QLabel;
  skip_ = new InteractiveButton({}, this);
  skip_->setObjectName(QStringLiteral("guideSkip"));
  auto* skipLayout = new QVBoxLayout(skip_);
  skipLayout->setContentsMargins(4, 2, 4, 2);
  skipLabel_->setParent(skip_);
  QFont font;
  font.setPixelSize(14);
  skipLabel_->setFont(font);
  skipLayout->addWidget(skipLabel_);
  // Set after the label is in place, because the builder styles skipLabel_; the button was made
  // with an empty one.
  skip_->setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    QColor colour(0xCC, 0xCC, 0xCC);
    if (state == InteractiveButtonState::hover) colour = Qt::white;
    if (state == InteractiveButtonState::highLighted) colour = QColor::fromRgba(theme::kPrimary);
    skipLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
  });
  // The number of dots is fixed here and does not follow the controller's pages(), so a guide of
  // another length needs this number changed too.
  indicator_ = new PageIndicator(3, this);
  animation_.setDuration(GuideController::kPageAnimationMs);
  animation_.setEasingCurve(QEasingCurve::InOutCubic);
  // finished comes when an animation runs to its end, not when stop() breaks it off midway. A turn
  // interrupted by a press or by another animateTo is therefore not reported; the animation that
  // follows it reports its own target.
  connect(&animation_, &QPropertyAnimation::finished, this, [this] {
    if (controller_) controller_->onPageChanged(target_);
  });

  if (controller_) {
    connect(controller_, &GuideController::updateRequested, this, [this] { rebuild(); });
    connect(controller_, &GuideController::pageRequested, this,
            [this](int index) { animateTo(index); });
    connect(left_, &InteractiveButton::tapped, controller_, &GuideController::onTapPre);
    connect(right_, &InteractiveButton::tapped, controller_, &GuideController::onTapNext);
    connect(skip_, &InteractiveButton::tapped, controller_, &GuideController::onTapJump);
  }
  retranslate();
}

// Null until rebuild has made the cells, and also when the last page has a text in place of the
// button.
InteractiveButton* GuidePage::startButton() const {
  return cells_.empty() ? nullptr : cells_.back()->start();
}

void GuidePage::rebuild() {
  if (!controller_) return;
  // The cells are made anew when the number of pages differs; models that change while their
  // number stays the same keep the old cells.
  if (cells_.size() != controller_->pages().size()) {
    // deleteLater keeps a cell alive until control is back in the event loop, in case this call
    // came out of a tap on its own start button.
    for (GuideCell* cell : cells_) cell->deleteLater();
    cells_.clear();
    for (const GuideModel& model : controller_->pages()) {
      auto* cell = new GuideCell(model, track_);
      if (InteractiveButton* start = cell->start())
        connect(start, &InteractiveButton::tapped, controller_, &GuideController::onTapJump);
      // A child added to a parent that is already on screen stays hidden until it is shown.
      cell->show();
      cells_.push_back(cell);
    }
  }
  left_->setVisible(!controller_->isFirst());
  right_->setVisible(!controller_->isLast());
  indicator_->setCurrent(controller_->currentIndex());
  // Snaps to the current page just when nothing else moves the track; during an animation or a
  // drag this would make it jump.
  if (animation_.state() != QAbstractAnimation::Running && dragStartX_ < 0)
    setOffset(controller_->currentIndex() * width());
  layOut();
}

void GuidePage::setOffset(int offset) {
  offset_ = offset;
  track_->move(-offset_, 0);
}

// Starts from the present offset, so a turn that interrupts another goes on from where the track
// stands. The stop() is needed because start() does nothing on a running animation, and target_ is
// set first because the finished handler reads it.
void GuidePage::animateTo(int index) {
  target_ = index;
  animation_.stop();
  animation_.setStartValue(offset_);
  animation_.setEndValue(index * width());
  animation_.start();
}

void GuidePage::layOut() {
  const int w = width(), h = height();
  // The track is at least one page wide even without cells. With three pages of 800 it is 2400
  // wide and the last cell sits at x 1600.
  track_->setGeometry(-offset_, 0, w * int(qMax<size_t>(1, cells_.size())), h);
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(int(i) * w, 0, w, h);
  left_->move(kEdge, (h - kArrow.height()) / 2);
  right_->move(w - kEdge - kArrow.width(), (h - kArrow.height()) / 2);
  // Skip's width depends on the language, so it is sized before its right edge is placed kEdge
  // from the page's edge.
  skip_->adjustSize();
  skip_->move(w - kEdge - skip_->width(), kEdge);
  indicator_->setGeometry(0, h - kIndicatorBottom - 6, w, 6);
  left_->raise();
  right_->raise();
  skip_->raise();
  indicator_->raise();
}

// Offsets are pixels, not page numbers, so a new width needs a new one: the second page lies at
// 800 in an 800 wide window and at 900 in a 900 wide one.
void GuidePage::resizeEvent(QResizeEvent*) {
  if (controller_) setOffset(controller_->currentIndex() * width());
  layOut();
}

void GuidePage::retranslate() {
  skipLabel_->setText(qtTrId("scanPCGuide_Skip"));
  for (GuideCell* cell : cells_) cell->retranslate();
  layOut();
}

// Catches the track where it stands, even in mid-turn. A dragStartX_ of 0 or more marks a running
// drag, -1 none.
void GuidePage::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return BasePage::mousePressEvent(event);
  animation_.stop();
  dragStartX_ = int(event->position().x());
  dragStartOffset_ = offset_;
}

void GuidePage::mouseMoveEvent(QMouseEvent* event) {
  if (dragStartX_ < 0) return BasePage::mouseMoveEvent(event);
  // Bounds the drag to the first and last page: 0 to 1600 with three pages of 800. Pulling 100
  // pixels to the left from offset 800 gives 900.
  const int last = int(qMax<size_t>(1, cells_.size()) - 1) * width();
  setOffset(qBound(0, dragStartOffset_ - (int(event->position().x()) - dragStartX_), last));
}

void GuidePage::mouseReleaseEvent(QMouseEvent* event) {
  if (dragStartX_ < 0 || !controller_) return BasePage::mouseReleaseEvent(event);
  const int moved = int(event->position().x()) - dragStartX_;
  dragStartX_ = -1;
  // Counted from the controller's page and not from the offset, so one drag turns at most one
  // page. At a width of 800, 161 pixels to the left go to the next page, while 160 slide back to
  // the same one.
  int index = controller_->currentIndex();
  // A fifth of the page is enough to turn it.
  if (moved < -width() / 5 && !controller_->isLast()) ++index;
  if (moved > width() / 5 && !controller_->isFirst()) --index;
  animateTo(index);
}

}  // namespace zelvo
