#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <memory>
#include <vector>

#include "pages/transfer/transfer_page_controller.h"
#include "ui/pages/transfer/transfer_cells.h"
#include "ui/pages/transfer/transfer_pictures.h"

class QPropertyAnimation;

namespace zelvo {

// The rows of the transfer list: the controller's entries, in their order. Rows join as the
// controller reports sessions and records and are checked against its entries on every rebuild
// (entries can be deleted). An entry's frequent changes repaint its row at most every
// kRepaintMs, together with every other row that changed meanwhile: thousands of files in
// progress cost a few repaints a second, not one per progress report.
class TransferListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kRepaintMs = 80;

  explicit TransferListModel(TransferPageController* controller, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  // The file's name or the header's text (for accessibility and tooltips).
  QVariant data(const QModelIndex& index, int role) const override;

  TransferEntry* entryAt(int row) const;
  std::shared_ptr<TransferFileEntry> fileAt(int row) const;
  // The row's entry as a record or as a header; nullptr when it is not one.
  TransferFileEntry* fileEntryAt(int row) const;
  const TransferSessionHeader* headerAt(int row) const;
  // -1 when the entry has no row.
  int rowOf(const TransferEntry* entry) const;
  // Brings the rows in line with the controller's entries.
  void sync();

 private:
  void appended(const TransferEntry* entry);
  struct Row {
    // Held here too: a row never points at an entry the controller has let go of.
    std::shared_ptr<TransferEntry> entry;
    // Its kind, looked up once: layouts ask every row's size.
    TransferFileEntry* file = nullptr;
    const TransferSessionHeader* header = nullptr;
  };
  static Row rowFor(const std::shared_ptr<TransferEntry>& entry);
  const Row* rowAt(int row) const;
  void appendFrom(std::size_t first);
  void unwatch(const Row& row);
  void flush();

  QPointer<TransferPageController> controller_;
  std::vector<Row> rows_;
  QHash<const TransferEntry*, int> rowIndex_;
  QSet<const TransferEntry*> dirty_;
  QTimer repaint_;
};

// Paints a header as TransferNotifyCell and a record as TransferFileCell; any other entry is an
// empty row.
class TransferListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TransferListDelegate(const TransferListModel& model, TransferPictures& pictures,
                       QObject* parent = nullptr);

  // The look of the action button of the hovered entry.
  void setActionState(const TransferEntry* entry, InteractiveButtonState state);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const TransferListModel& model_;
  TransferPictures& pictures_;
  const TransferEntry* actionEntry_ = nullptr;
  InteractiveButtonState actionState_ = InteractiveButtonState::normal;
};

// The scrolling list of the transfer page. The pointer over a record's content hovers its entry
// (onHover); the action button taps on release inside it, as an InteractiveButton does; a double
// click on the picture opens the file. The taps are signals: the page runs the controller.
class TransferListView : public QListView {
  Q_OBJECT

 public:
  explicit TransferListView(TransferPageController* controller, QWidget* parent = nullptr);

  TransferListModel* listModel() const { return model_; }
  TransferPictures& pictures() { return *pictures_; }
  // The parts of a record's row, in the viewport's coordinates.
  TransferFileCell::Geometry geometryOf(int row) const;
  // After the next frame: scrolls to the end plus `extra` pixels, animated.
  void scrollToEnd(int extra, int durationMs);

 Q_SIGNALS:
  void cancelTapped(std::shared_ptr<zelvo::TransferFileEntry> entry);
  // `pressPosition`: where the press began, in the viewport.
  void optionTapped(std::shared_ptr<zelvo::TransferFileEntry> entry, QPoint pressPosition);
  void coverDoubleTapped(std::shared_ptr<zelvo::TransferFileEntry> entry);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The record under `pos` and whether `pos` is over its content and its action button.
  struct Hit {
    int row = -1;
    std::shared_ptr<TransferFileEntry> entry;
    bool content = false;
    bool action = false;
    bool picture = false;
  };
  Hit hitAt(QPoint pos) const;
  void hoverAt(QPoint pos);
  void setActionState(InteractiveButtonState state);
  void repaintEntry(const TransferEntry* entry);

  TransferListModel* model_;
  TransferPictures* pictures_;
  TransferListDelegate* delegate_;
  std::weak_ptr<TransferFileEntry> hovered_;
  InteractiveButtonState actionState_ = InteractiveButtonState::normal;
  std::weak_ptr<TransferFileEntry> pressed_;
  QPoint pressPosition_;
  QPointer<QPropertyAnimation> scrolling_;
};

}  // namespace zelvo
