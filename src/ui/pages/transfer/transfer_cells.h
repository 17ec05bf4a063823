#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "pages/transfer/transfer_entry.h"
#include "ui/views/interactive_button.h"

class QPainter;

namespace zelvo {

class TransferPictures;

// One record's row of the transfer list: where its parts sit and how it is drawn. A sent
// record's row runs from the PC's mark at the trailing edge, a received one's from the phone's
// mark at the leading edge; right-to-left layouts mirror the whole row.
class TransferFileCell {
 public:
  static constexpr int kHeight = 80;
  static constexpr QSize kContentSize{250, 60};

  struct Geometry {
    QRect mark;     // 30 × 30, the PC's or the phone's
    QRect bubble;   // behind the content
    QRect content;  // 250 × 60: hovering it hovers the entry
    QRect picture;  // 40 × 40, in the 60 × 60 picture area
    QRect pictureArea;
    QRect stateMark;  // 15 × 15, the picture area's lower trailing corner
    QRect name;
    QRect size;
    QRect speed;   // the trailing end of the size line
    QRect bar;     // 145 × 2
    QRect action;  // 20 × 20
    bool bubbleMirrored = false;
    // Absolute: the painter of a right-to-left view would turn them again.
    Qt::Alignment leading = Qt::AlignLeft | Qt::AlignAbsolute;
    Qt::Alignment trailing = Qt::AlignRight | Qt::AlignAbsolute;
  };
  static Geometry geometry(const QRect& row, const TransferType& type,
                           Qt::LayoutDirection direction);

  // The pictures and parts of an entry's look (resource names; empty: not shown).
  struct Look {
    QString mark;
    QString bubble;
    QString stateMark;
    QString action;  // the action button's picture in its state
    bool progress = false;
  };
  static Look look(const TransferFileEntry& entry,
                   InteractiveButtonState actionState = InteractiveButtonState::normal);
  // The picture of the entry's kind when no thumbnail shows (resource name; empty: none).
  static QString iconOf(const TransferEntryPicture& picture);

  static void paint(QPainter& painter, const Geometry& geometry, const TransferFileEntry& entry,
                    InteractiveButtonState actionState, TransferPictures& pictures,
                    const QFont& font);
};

// A session's header: a centred row of a short line, "Receive from %s, Time: %s" (or "Send to
// …") and another short line.
class TransferNotifyCell {
 public:
  static constexpr int kHeight = 40;
  static QString text(const TransferSessionHeader& header);
  static void paint(QPainter& painter, const QRect& row, const TransferSessionHeader& header,
                    Qt::LayoutDirection direction, const QFont& font);
};

}  // namespace zelvo
