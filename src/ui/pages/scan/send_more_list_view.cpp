/*
 * Builds a modal dialog that lists peers as tappable rows with dividers between them. setUsers
 * replaces the whole list, clearing the layout down to its closing stretch and adding one row per
 * peer. A tap on a row accepts the dialog and then emits userChosen, while the close button
 * rejects it and emits no choice. Rows paint just their hover and press tint; avatar, badge and
 * name are children that let the mouse through.
 */
#include "ui/pages/scan/send_more_list_view.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>

#include "ui/pages/scan/found_peer_view.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

constexpr int kRowHeight = 56;
constexpr int kRowPadding = 8;
constexpr int kGap = 10;

QFrame* line(QWidget* parent) {
  auto* divider = new QFrame(parent);
  divider->setFrameShape(QFrame::HLine);
  divider->setFixedHeight(1);
  divider->setStyleSheet(QStringLiteral("color: palette(mid); background: palette(mid);"));
  return divider;
}

}  // namespace

// The peer is moved into user_, so the body reads user_ and not the emptied parameter. The name
// stays blank here, as its room is unknown until resizeEvent.
MoreListRow::MoreListRow(FoundPeer user, QWidget* parent)
    : InteractiveButton({}, parent), user_(std::move(user)) {
  setFixedHeight(kRowHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kRowPadding, 0, kRowPadding, 0);
  row->setSpacing(kGap);
  auto* holder = new QWidget(this);
  // 44 by 44, four more than the avatar, so the badge can overhang it. Left to right the badge
  // lands at (24, 24); right to left visualRect turns that into (0, 24).
  holder->setFixedSize(kAvatar + 4, kAvatar + 4);
  holder->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* avatar =
      pictures::fullName(radar::avatarResource(user_.icon()), QSize(kAvatar, kAvatar), holder);
  avatar->move(0, 2);
  // Over the avatar's lower corner on the reading side's end.
  auto* badge = pictures::name(user_.foundTypeImageName(), QSize(kBadge, kBadge), holder);
  badge->setObjectName(QStringLiteral("badge"));
  badge->setGeometry(QStyle::visualRect(
      layoutDirection(), holder->rect(),
      QRect(holder->width() - kBadge, holder->height() - kBadge, kBadge, kBadge)));
  row->addWidget(holder);
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("name"));
  // A peer name with markup in it shows as typed.
  name_->setTextFormat(Qt::PlainText);
  name_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Names line up on the list's side whatever script they are in.
  name_->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                      (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
  row->addWidget(name_, 1);
  setBuilder([this](InteractiveButton&, InteractiveButtonState) { update(); });
}

void MoreListRow::resizeEvent(QResizeEvent* event) {
  InteractiveButton::resizeEvent(event);
  // What padding, the 44 pixel holder and the gap leave: 160 for the name in a 230 pixel row.
  // Eliding starts from the full name each time, so a wider row brings text back.
  const int room = width() - 2 * kRowPadding - kAvatar - 4 - kGap;
  name_->setText(elideLines(user_.name(), name_->font(), room, 2));
}

void MoreListRow::paintEvent(QPaintEvent*) {
  if (state() == InteractiveButtonState::normal) return;
  QPainter painter(this);
  QColor tint = palette().color(QPalette::Text);
  tint.setAlphaF(state() == InteractiveButtonState::hover ? 0.06f : 0.12f);
  painter.fillRect(rect(), tint);
}

SendMoreListView::SendMoreListView(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sendMoreListView"));
  setFixedSize(kSize);
  setModal(true);
  // The page around it is blue with white text: the dialog takes the window's own colours.
  setPalette(QApplication::palette());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 8, 8);
  column->setSpacing(6);

  auto* titleRow = new QHBoxLayout;
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("title"));
  title_->setWordWrap(true);
  QFont font = title_->font();
  font.setPixelSize(15);
  font.setBold(true);
  title_->setFont(font);
  titleRow->addWidget(title_, 1);
  close_ = new PictureButton(QStringLiteral("close"), QSize(30, 30), this);
  close_->setObjectName(QStringLiteral("closeButton"));
  connect(close_, &InteractiveButton::tapped, this, &QDialog::reject);
  titleRow->addWidget(close_, 0, Qt::AlignTop);
  column->addLayout(titleRow);
  column->addWidget(line(this));

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget(scroll);
  list_ = new QVBoxLayout(body);
  list_->setContentsMargins(0, 0, 0, 0);
  list_->setSpacing(0);
  // Takes the spare height, so a short list stays at the top. setUsers relies on this being the
  // last item.
  list_->addStretch(1);
  scroll->setWidget(body);
  column->addWidget(scroll, 1);

  setWindowTitle(qtTrId("scanPCSearched_Devices"));
  title_->setText(qtTrId("scanPCSearched_Devices"));
}

void SendMoreListView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(qtTrId("scanPCSearched_Devices"));
    title_->setText(qtTrId("scanPCSearched_Devices"));
  }
}

void SendMoreListView::setUsers(const std::vector<FoundPeer>& users) {
  // Everything but the closing stretch goes.
  while (list_->count() > 1) {
    QLayoutItem* item = list_->takeAt(0);
    if (QWidget* widget = item->widget()) {
      // Deletion waits for the event loop, as a row may still be inside its own tapped signal;
      // hiding takes it off the screen until then.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  rows_.clear();
  QWidget* body = list_->parentWidget();
  int at = 0;
  for (const FoundPeer& user : users) {
    // Three users give rows at 0, 2 and 4 and dividers at 1 and 3, and push the stretch to 5.
    if (at > 0) list_->insertWidget(at++, line(body));
    auto* row = new MoreListRow(user, body);
    connect(row, &InteractiveButton::tapped, this, [this, row] {
      // Copied before accept(), since whatever reacts to the closing may replace the rows and the
      // peers they hold.
      const FoundPeer chosen = row->user();
      accept();
      Q_EMIT userChosen(chosen);
    });
    list_->insertWidget(at++, row);
    rows_.push_back(row);
  }
}

}  // namespace zelvo
