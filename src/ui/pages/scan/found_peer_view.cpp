/*
 * Draws one found peer for the radar and the floating tip that spells out its whole name.
 * FoundPeerView builds its picture, shade, badge and name once from the model; after that only the
 * shade changes, driven by the button's state. ScanTipView is reused instead: showAt() lays the
 * text out again through elideLines(), measures itself and then picks a position. The child
 * widgets let mouse events through, so the button or page beneath keeps receiving them.
 */
#include "ui/pages/scan/found_peer_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace zelvo {

namespace {

// Darkens the round avatar under it.
class Shade : public QWidget {
 public:
  explicit Shade(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(rect());
  }
};

void chopTrailingSpaces(QString& text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
}

}  // namespace

// Lets QTextLayout choose the breaks for all but the last permitted line, then cuts the remainder
// with an ellipsis. Empty text, or a width or line count of zero or less, gives an empty string.
QString elideLines(const QString& text, const QFont& font, int width, int maxLines) {
  // Names are one paragraph: line breaks and tabs a peer put in them count as spaces.
  const QString plain = text.simplified();
  if (plain.isEmpty() || width <= 0 || maxLines <= 0) return {};
  QTextLayout layout(plain, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // The last line takes everything from its start, not just what the layout would fit. With 10
    // lines allowed, nine come from the layout and the tenth is the rest, cut only if too wide.
    if (lines.size() == maxLines - 1) {
      const QString rest = plain.mid(line.textStart());
      lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
      break;
    }
    QString piece = plain.mid(line.textStart(), line.textLength());
    // A line's length includes the space it was broken at.
    chopTrailingSpaces(piece);
    lines << piece;
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

FoundPeerView::FoundPeerView(FoundPeerModel model, QWidget* parent)
    : InteractiveButton({}, parent), model_(std::move(model)) {
  setFixedSize(kSize);
  auto* avatar = pictures::fullName(model_.icon, QSize(kAvatar, kAvatar), this);
  avatar->setObjectName(QStringLiteral("avatar"));
  avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
  avatar->move(0, 0);
  // Siblings stack in order of creation, so the shade covers the avatar but not the badge made
  // after it.
  shade_ = new Shade(this);
  shade_->setGeometry(0, 0, kAvatar, kAvatar);
  shade_->hide();
  if (model_.user) {
    // The badge sits at x = 50 - 18 = 32 left to right and at 0 right to left. This is worked out
    // once, so a later change of direction needs a new view.
    auto* badge = pictures::name(model_.user->foundTypeImageName(), QSize(kBadge, kBadge), this);
    badge->setObjectName(QStringLiteral("badge"));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // At the upper corner on the reading side's end.
    badge->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(), QRect(kAvatar - kBadge, 0, kBadge, kBadge)));
  }
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("name"));
  name_->setAttribute(Qt::WA_TransparentForMouseEvents);
  name_->setTextFormat(Qt::PlainText);
  name_->setAlignment(Qt::AlignCenter);
  QFont font = name_->font();
  font.setPixelSize(11);
  name_->setFont(font);
  name_->setStyleSheet(QStringLiteral("color: white;"));
  // The label is 52 wide while the text is cut to 50, which leaves a pixel spare at either side.
  name_->setGeometry(-1, kAvatar + 2, kSize.width() + 2, kSize.height() - kAvatar - 2);
  name_->setText(
      QFontMetrics(font).elidedText(model_.name.simplified(), Qt::ElideRight, kSize.width()));
  setBuilder([this](InteractiveButton&, InteractiveButtonState state) {
    shade_->setVisible(state != InteractiveButtonState::normal);
  });
}

ScanTipView::ScanTipView(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("scanTip"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setTextFormat(Qt::PlainText);
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);
  setStyleSheet(
      QStringLiteral("QLabel { color: white; background: rgba(25, 25, 25, 215); border-radius: 4px;"
                     " padding: 3px 5px; }"));
  hide();
}

void ScanTipView::showAt(const QString& text, QPoint pointer) {
  const int padding = 10;  // both sides, as the style sheet pads
  setText(elideLines(text, font(), kMaxWidth - padding, kMaxLines));
  setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  // The size has to be settled before the position, which depends on width() and height().
  adjustSize();
  resize(qMin(width(), kMaxWidth), height());
  // Below the pointer and past it in the reading direction, kept inside the page.
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  QPoint at(rtl ? pointer.x() - 12 - width() : pointer.x() + 12, pointer.y() + 16);
  if (QWidget* page = parentWidget()) {
    // With a page 300 wide, a tip 90 wide and the pointer at 280, the wanted x of 292 becomes 210.
    // The inner qMax keeps the upper bound from going below zero when the tip is wider than the
    // page.
    at.setX(qBound(0, at.x(), qMax(0, page->width() - width())));
    if (at.y() + height() > page->height()) at.setY(pointer.y() - 8 - height());
    at.setY(qMax(0, at.y()));
  }
  move(at);
  raise();
  show();
}

}  // namespace zelvo
