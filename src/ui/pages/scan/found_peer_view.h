#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

#include "pages/scan/found_peer.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// `text` laid out `width` wide in at most `maxLines` lines joined by "\n", the last one cut with
// an ellipsis. Words longer than a line break anywhere (network names have no spaces).
QString elideLines(const QString& text, const QFont& font, int width, int maxLines);

// One position on the radar: the avatar (darkened while the pointer is over it or it is pressed),
// the name in one line below it, and for a real peer the badge of how it was found.
class FoundPeerView : public InteractiveButton {
  Q_OBJECT

 public:
  static constexpr QSize kSize{50, 70};
  static constexpr int kAvatar = 50;
  static constexpr int kBadge = 18;

  explicit FoundPeerView(FoundPeerModel model, QWidget* parent = nullptr);

  const FoundPeerModel& model() const { return model_; }
  // The name as shown (cut to fit).
  QString shownName() const { return name_->text(); }

 private:
  FoundPeerModel model_;
  QWidget* shade_;
  QLabel* name_;
};

// The small tip with a peer's whole name, next to the pointer: at most 90 wide, up to 10 lines.
class ScanTipView : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 90;
  static constexpr int kMaxLines = 10;

  explicit ScanTipView(QWidget* parent);
  // Shows `text` beside `pointer` (in the parent's coordinates), kept inside the parent.
  void showAt(const QString& text, QPoint pointer);
};

}  // namespace zelvo
