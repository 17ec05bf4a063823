/*
 * Computes and draws the rows of the transfer list without keeping state between calls. For a
 * record, geometry places the parts in the row, look and iconOf choose the picture names, and
 * paint fetches those pictures at the painter's pixel ratio and draws them into the computed
 * boxes. The list view uses the same geometry for its hit tests, so a change there moves both what
 * is drawn and what reacts to the pointer. Session headers are measured and drawn in one step.
 */
#include "ui/pages/transfer/transfer_cells.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>

#include "l10n/app_localizations.h"
#include "ui/pages/transfer/transfer_pictures.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

constexpr int kMargin = 10;
constexpr int kMarkSize = 30;
constexpr int kMarkGap = 4;
constexpr int kTail = 6;  // the bubble's tail beside the mark
constexpr int kBubblePadding = 8;
// 6 + 2 * 8 + 250 = 272 wide and 60 + 10 = 70 high, which leaves 5 pixels above and below in an 80
// pixel row.
constexpr int kBubbleWidth = kTail + kBubblePadding * 2 + TransferFileCell::kContentSize.width();
constexpr int kBubbleHeight = TransferFileCell::kContentSize.height() + 10;

const QColor kNameColour(0x2E, 0x34, 0x40);
const QColor kDetailColour(0x6B, 0x75, 0x87);
const QColor kTrackColour(0xE6, 0xEA, 0xF0);
const QColor kBarColour(0x2B, 0x7B, 0xF0);
const QColor kHeaderColour(0xA9, 0xB1, 0xBF);

// The centre slices of the two bubbles, in their own pixels.
const QRectF kReceiveSlice(QPointF(25, 25), QPointF(30, 30));
const QRectF kSendSlice(QPointF(20, 17), QPointF(25, 22));

QString page(const char* name) { return pictures::resourceName(QLatin1String(name)); }

// "transfer_more" gives "transfer_more_focus.png" on hover. A state other than hover and
// highLighted keeps the normal picture.
QString buttonLook(const char* base, InteractiveButtonState state) {
  const char* suffix = "_normal.png";
  if (state == InteractiveButtonState::hover) suffix = "_focus.png";
  if (state == InteractiveButtonState::highLighted) suffix = "_pressed.png";
  return pictures::resourceName(QLatin1String(base) + QLatin1String(suffix));
}

QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

qreal ratioOf(const QPainter& painter) {
  return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// The pixmap is not scaled to the box, so callers request it at the box's size and the painter's
// ratio. A null one draws nothing.
void drawAt(QPainter& painter, const QRect& box, const QPixmap& pixmap) {
  if (!pixmap.isNull()) painter.drawPixmap(box.topLeft(), pixmap);
}

}  // namespace

TransferFileCell::Geometry TransferFileCell::geometry(const QRect& row, const TransferType& type,
                                                      Qt::LayoutDirection direction) {
  Geometry g;
  const int top = row.y() + (kHeight - kBubbleHeight) / 2;
  const bool send = type == TransferType::send();
  if (send) {
    // In a 600 pixel row at x 0 the mark starts at 560, the bubble at 284 and the content at 292.
    // The content ends 14 pixels before the bubble does, for padding and tail.
    g.mark = QRect(row.x() + row.width() - kMargin - kMarkSize, top, kMarkSize, kMarkSize);
    g.bubble = QRect(g.mark.x() - kMarkGap - kBubbleWidth, top, kBubbleWidth, kBubbleHeight);
    g.content = QRect(QPoint(g.bubble.x() + kBubblePadding, top + 5), kContentSize);
  } else {
    g.mark = QRect(row.x() + kMargin, top, kMarkSize, kMarkSize);
    // QRect::right() is x + width - 1, hence the + 1 here and below. In a row at x 0 the mark
    // starts at 10, the bubble at 44 and the content at 58, past the tail on the left.
    g.bubble = QRect(g.mark.right() + 1 + kMarkGap, top, kBubbleWidth, kBubbleHeight);
    g.content = QRect(QPoint(g.bubble.x() + kTail + kBubblePadding, top + 5), kContentSize);
  }
  const QRect& c = g.content;
  g.pictureArea = QRect(c.topLeft(), QSize(60, 60));
  g.picture = QRect(c.x() + 10, c.y() + 10, 40, 40);
  g.stateMark = QRect(c.x() + 38, c.y() + 38, 15, 15);
  g.action = QRect(c.right() + 1 - 20, c.y() + 20, 20, 20);
  // Measured from the content's left edge, the text runs from 64 to 224, 160 wide, and stops 6
  // before the action at 230. The bar ends at 209.
  const int textLeft = g.pictureArea.right() + 1 + 4;
  const int textWidth = g.action.x() - 6 - textLeft;
  g.name = QRect(textLeft, c.y() + 8, textWidth, 20);
  g.size = QRect(textLeft, c.y() + 30, textWidth, 16);
  // One box for both: paint aligns the size to the leading side and the speed to the trailing one.
  g.speed = g.size;
  g.bar = QRect(textLeft, c.y() + 50, 145, 2);

  if (direction == Qt::RightToLeft) {
    // The layout above is worked out left to right and then mirrored within the row. A part added
    // to Geometry must join this list, or it stays on the unmirrored side.
    for (QRect* part : {&g.mark, &g.bubble, &g.content, &g.picture, &g.pictureArea, &g.stateMark,
                        &g.name, &g.size, &g.speed, &g.bar, &g.action}) {
      *part = QStyle::visualRect(direction, row, *part);
    }
    g.bubbleMirrored = true;
    g.leading = Qt::AlignRight | Qt::AlignAbsolute;
    g.trailing = Qt::AlignLeft | Qt::AlignAbsolute;
  }
  return g;
}

TransferFileCell::Look TransferFileCell::look(const TransferFileEntry& entry,
                                              InteractiveButtonState actionState) {
  Look look;
  const bool send = entry.item.transferType == TransferType::send();
  look.mark = send ? page("transfer_pc.png") : page("transfer_mobile.png");
  look.bubble = send ? page("transfer_bubble_r.png") : page("transfer_bubble_l.png");
  switch (entry.stateMark()) {
    case TransferFileEntry::Mark::finished:
      look.stateMark = page("update_icon_ok.png");
      break;
    case TransferFileEntry::Mark::failed:
      look.stateMark = page("feedback_tips_fail.png");
      break;
    case TransferFileEntry::Mark::none:
      break;
  }
  switch (entry.action()) {
    case TransferFileEntry::Action::cancel:
      look.action = buttonLook("transfer_cancel", actionState);
      break;
    case TransferFileEntry::Action::more:
      look.action = buttonLook("transfer_more", actionState);
      break;
    case TransferFileEntry::Action::none:
      break;
  }
  look.progress = entry.showsProgress();
  return look;
}

QString TransferFileCell::iconOf(const TransferEntryPicture& picture) {
  switch (picture.kind) {
    case TransferEntryPicture::Kind::folder:
      return TransferFileEntry::kFolderIcon;
    case TransferEntryPicture::Kind::formatIcon:
    // A photo shares the format icon, which stands in until its thumbnail is ready.
    case TransferEntryPicture::Kind::photo:
      return pictures::resourceName(pictures::fileIcon(picture.format));
    case TransferEntryPicture::Kind::none:
      break;
  }
  return {};
}

void TransferFileCell::paint(QPainter& painter, const Geometry& g, const TransferFileEntry& entry,
                             InteractiveButtonState actionState, TransferPictures& pictures,
                             const QFont& font) {
  const Look parts = look(entry, actionState);
  const qreal ratio = ratioOf(painter);
  const bool send = entry.item.transferType == TransferType::send();
  painter.save();
  // The order matters: the bubble lies behind the rest, and the state mark comes after the picture
  // whose corner it overlaps.
  drawAt(painter, g.bubble,
         pictures.sliced(parts.bubble, send ? kSendSlice : kReceiveSlice, g.bubble.size(), ratio,
                         g.bubbleMirrored));
  drawAt(painter, g.mark, pictures.picture(parts.mark, g.mark.size(), ratio));

  const TransferEntryPicture picture = entry.picture();
  QPixmap shown;
  // The short circuit asks for a thumbnail just for photos. When it is not ready the icon is
  // drawn, and a later repaint can pick the thumbnail up.
  if (picture.kind != TransferEntryPicture::Kind::photo ||
      pictures.thumbnail(picture.path, g.picture.size(), ratio, &shown) !=
          TransferPictures::Thumbnail::ready) {
    const QString icon = iconOf(picture);
    if (!icon.isEmpty()) shown = pictures.picture(icon, g.picture.size(), ratio);
  }
  drawAt(painter, g.picture, shown);
  if (!parts.stateMark.isEmpty())
    drawAt(painter, g.stateMark, pictures.picture(parts.stateMark, g.stateMark.size(), ratio));

  // A name reads in its own direction (its ellipsis at its end), placed on the row's leading side.
  const QFont nameFont = pixelFont(font, 14);
  painter.setFont(nameFont);
  painter.setPen(kNameColour);
  // This steers the order of the text and not its place, since leading is an absolute alignment.
  // It is set back before the detail texts.
  painter.setLayoutDirection(entry.item.name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  painter.drawText(
      g.name, int(g.leading | Qt::AlignVCenter),
      QFontMetrics(nameFont).elidedText(entry.item.name, Qt::ElideRight, g.name.width()));
  painter.setLayoutDirection(Qt::LeftToRight);
  const QFont detailFont = pixelFont(font, 12);
  painter.setFont(detailFont);
  painter.setPen(kDetailColour);
  painter.drawText(g.size, int(g.leading | Qt::AlignVCenter), entry.sizeString());
  if (parts.progress) {
    painter.drawText(g.speed, int(g.trailing | Qt::AlignVCenter), entry.speedText());
    painter.fillRect(g.bar, kTrackColour);
    // Clamped so the fill stays within the track. Half done gives int(72.5) = 72 pixels; in a
    // mirrored row they grow from the right end.
    const double progress = std::clamp(entry.item.progress(), 0.0, 1.0);
    QRect done = g.bar;
    done.setWidth(int(g.bar.width() * progress));
    if (g.leading & Qt::AlignRight) done.moveRight(g.bar.right());
    if (done.width() > 0) painter.fillRect(done, kBarColour);
  }
  if (!parts.action.isEmpty())
    drawAt(painter, g.action, pictures.picture(parts.action, g.action.size(), ratio));
  painter.restore();
}

QString TransferNotifyCell::text(const TransferSessionHeader& header) {
  const QString format = header.transferType == TransferType::send()
                             ? qtTrId("dialogHistorySendTitle")
                             : qtTrId("dialogHistoryReceiveTitle");
  return l10n::fill(format, {header.peerName, header.timeString()});
}

void TransferNotifyCell::paint(QPainter& painter, const QRect& row,
                               const TransferSessionHeader& header, Qt::LayoutDirection direction,
                               const QFont& font) {
  constexpr int kLine = 24;
  constexpr int kGap = 8;
  painter.save();
  const QFont small = pixelFont(font, 12);
  painter.setFont(small);
  painter.setLayoutDirection(direction);
  const QFontMetrics metrics(small);
  // Margin, line and gap on both sides take 84 pixels, so a 600 pixel row leaves 516 for the text.
  const int room = row.width() - 2 * (kMargin + kLine + kGap);
  const QString shown = metrics.elidedText(text(header), Qt::ElideRight, room);
  const int width = metrics.horizontalAdvance(shown);
  // As wide as the text itself, because the lines hang on its edges. A 300 pixel text in a 600
  // pixel row starts at 150, with the lines at 118 to 142 and 458 to 482.
  const QRect textBox(row.x() + (row.width() - width) / 2, row.y(), width, row.height());
  painter.setPen(kHeaderColour);
  painter.drawText(textBox, Qt::AlignCenter, shown);
  const int y = row.y() + row.height() / 2;
  painter.fillRect(QRect(textBox.x() - kGap - kLine, y, kLine, 1), kHeaderColour);
  painter.fillRect(QRect(textBox.right() + 1 + kGap, y, kLine, 1), kHeaderColour);
  painter.restore();
}

}  // namespace zelvo
