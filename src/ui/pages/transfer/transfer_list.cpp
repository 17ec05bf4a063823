/*
 * Shows the controller's entries as a scrolling list and turns pointer events into hover changes
 * and tap signals. The model mirrors the controller's list in its own rows, appending or removing
 * a range where it can and resetting otherwise, and gathers entry updates into one repaint per
 * timer run. The delegate paints each row from its entry and the one button state that the view
 * hands it. The view refers weakly to the hovered and the pressed entry, and hit tests with the
 * geometry that the delegate paints with.
 */
#include "ui/pages/transfer/transfer_list.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

#include "ui/views/plain_text.h"

namespace zelvo {

// ---- model

TransferListModel::TransferListModel(TransferPageController* controller, QObject* parent)
    : QAbstractListModel(parent), controller_(controller) {
  // Started just when idle, so steady updates cannot keep pushing the repaint back: it falls due
  // kRepaintMs after the first of them.
  repaint_.setSingleShot(true);
  repaint_.setInterval(kRepaintMs);
  connect(&repaint_, &QTimer::timeout, this, &TransferListModel::flush);
  if (!controller_) return;
  connect(controller_, &TransferPageController::sessionAdded, this, [this] { appended(nullptr); });
  connect(controller_, &TransferPageController::entryAdded, this,
          [this](const std::shared_ptr<TransferFileEntry>& entry) { appended(entry.get()); });
  // One connection for all entries; the coalesced repaint covers the rows that changed.
  connect(controller_, &TransferPageController::entryUpdated, this,
          [this](const std::shared_ptr<TransferFileEntry>& entry) {
            const TransferEntry* key = entry.get();
            // An entry without a row is skipped, so dirty_ holds no pointer that unwatch would not
            // later remove.
            if (!rowIndex_.contains(key)) return;
            dirty_.insert(key);
            if (!repaint_.isActive()) repaint_.start();
          });
  connect(controller_, &TransferPageController::updateRequested, this,
          [this](const QStringList& ids) {
            // An empty id list counts as a refresh of everything.
            if (ids.isEmpty() || ids.contains(TransferPageController::kListId)) sync();
          });
  sync();
}

int TransferListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TransferListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (const TransferFileEntry* file = fileEntryAt(index.row()))
    return role == Qt::ToolTipRole ? plain_text::toolTip(file->item.name) : file->item.name;
  if (role != Qt::DisplayRole) return {};
  if (const TransferSessionHeader* header = headerAt(index.row()))
    return TransferNotifyCell::text(*header);
  return {};
}

const TransferListModel::Row* TransferListModel::rowAt(int row) const {
  // An invalid index has row -1 and gives nullptr here, so the lookups built on this return null
  // too. The result points into rows_ and holds until the rows next change.
  if (row < 0 || std::size_t(row) >= rows_.size()) return nullptr;
  return &rows_[std::size_t(row)];
}

TransferEntry* TransferListModel::entryAt(int row) const {
  const Row* found = rowAt(row);
  return found ? found->entry.get() : nullptr;
}

TransferFileEntry* TransferListModel::fileEntryAt(int row) const {
  const Row* found = rowAt(row);
  return found ? found->file : nullptr;
}

const TransferSessionHeader* TransferListModel::headerAt(int row) const {
  const Row* found = rowAt(row);
  return found ? found->header : nullptr;
}

std::shared_ptr<TransferFileEntry> TransferListModel::fileAt(int row) const {
  const Row* found = rowAt(row);
  if (!found || !found->file) return nullptr;
  // The static cast relies on rowFor, which sets file from a successful dynamic_cast.
  return std::static_pointer_cast<TransferFileEntry>(found->entry);
}

int TransferListModel::rowOf(const TransferEntry* entry) const {
  return rowIndex_.value(entry, -1);
}

// A null entry means the caller does not name the new one; whatever is last in the list is then
// accepted.
void TransferListModel::appended(const TransferEntry* entry) {
  if (!controller_) return;
  const auto& models = controller_->models();
  const std::size_t shown = rows_.size();
  // The usual case, one entry more at the end, without comparing the whole list each time.
  if (models.size() == shown + 1 && (!entry || models.back().get() == entry) &&
      (shown == 0 || models[shown - 1] == rows_.back().entry)) {
    appendFrom(shown);
    return;
  }
  sync();
}

// Brings the rows in line with the controller's list by an append, the removal of one run or a
// reset. Entries are compared by pointer, so an equal record in a new object counts as a different
// one.
void TransferListModel::sync() {
  if (!controller_) return;
  const auto& models = controller_->models();
  std::size_t same = 0;
  while (same < rows_.size() && same < models.size() && rows_[same].entry == models[same]) ++same;
  if (same == rows_.size()) {
    if (models.size() > same) appendFrom(same);
    return;
  }
  // Entries deleted in one place: the rest follows unchanged.
  const std::size_t gone = rows_.size() > models.size() ? rows_.size() - models.size() : 0;
  // Rows A B C D E against models A B E: same is 2, gone is 2 and models[2] equals rows_[4], so
  // rows 2 and 3 go. A removal at the end leaves nothing to compare and passes as well.
  bool removal = gone > 0;
  for (std::size_t i = same; removal && i < models.size(); ++i)
    removal = models[i] == rows_[i + gone].entry;
  if (removal) {
    beginRemoveRows({}, int(same), int(same + gone - 1));
    // unwatch reads the entry's pointer from the row, so it must run before erase.
    for (std::size_t i = same; i < same + gone; ++i) unwatch(rows_[i]);
    rows_.erase(rows_.begin() + std::ptrdiff_t(same), rows_.begin() + std::ptrdiff_t(same + gone));
    // The rows behind the gap moved up, so their stored numbers are renewed.
    for (std::size_t i = same; i < rows_.size(); ++i)
      rowIndex_.insert(rows_[i].entry.get(), int(i));
    endRemoveRows();
    return;
  }
  beginResetModel();
  for (const Row& row : rows_) unwatch(row);
  rows_.clear();
  rowIndex_.clear();
  for (const auto& entry : models) {
    rowIndex_.insert(entry.get(), int(rows_.size()));
    rows_.push_back(rowFor(entry));
  }
  endResetModel();
}

// Casting once per row lets painting and hit tests read plain pointers. They stay valid while the
// row holds the shared entry.
TransferListModel::Row TransferListModel::rowFor(const std::shared_ptr<TransferEntry>& entry) {
  return Row{entry, dynamic_cast<TransferFileEntry*>(entry.get()),
             dynamic_cast<const TransferSessionHeader*>(entry.get())};
}

// Expects rows_ to match the first entries of models and at least one more to follow; with none,
// the inserted range would end before it starts.
void TransferListModel::appendFrom(std::size_t first) {
  const auto& models = controller_->models();
  beginInsertRows({}, int(first), int(models.size() - 1));
  for (std::size_t i = first; i < models.size(); ++i) {
    rowIndex_.insert(models[i].get(), int(rows_.size()));
    rows_.push_back(rowFor(models[i]));
  }
  endInsertRows();
}

// Both containers key on raw pointers, so an entry must leave them before its row lets go of it.
void TransferListModel::unwatch(const Row& row) {
  dirty_.remove(row.entry.get());
  rowIndex_.remove(row.entry.get());
}

void TransferListModel::flush() {
  // Reports one span from the first to the last changed row: updates in rows 4 and 9 give 4 to 9,
  // the rows between included.
  int first = -1, last = -1;
  for (const TransferEntry* entry : std::as_const(dirty_)) {
    const int row = rowOf(entry);
    if (row < 0) continue;
    first = first < 0 ? row : std::min(first, row);
    last = std::max(last, row);
  }
  dirty_.clear();
  if (first >= 0) Q_EMIT dataChanged(index(first), index(last));
}

// ---- delegate

TransferListDelegate::TransferListDelegate(const TransferListModel& model,
                                           TransferPictures& pictures, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), pictures_(pictures) {}

// The pointer is just compared with the row being painted. One entry at a time can have a button
// that is not normal.
void TransferListDelegate::setActionState(const TransferEntry* entry,
                                          InteractiveButtonState state) {
  actionEntry_ = entry;
  actionState_ = state;
}

void TransferListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  if (const TransferFileEntry* file = model_.fileEntryAt(index.row())) {
    const auto geometry =
        TransferFileCell::geometry(option.rect, file->transferType, option.direction);
    TransferFileCell::paint(*painter, geometry, *file,
                            file == actionEntry_ ? actionState_ : InteractiveButtonState::normal,
                            pictures_, option.font);
  } else if (const TransferSessionHeader* header = model_.headerAt(index.row())) {
    TransferNotifyCell::paint(*painter, option.rect, *header, option.direction, option.font);
  }
}

// The width can be 0, as the list stretches its rows across the viewport. A row of neither kind
// takes no height.
QSize TransferListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (model_.fileEntryAt(index.row())) return {0, TransferFileCell::kHeight};
  if (model_.headerAt(index.row())) return {0, TransferNotifyCell::kHeight};
  return {0, 0};
}

// ---- view

TransferListView::TransferListView(TransferPageController* controller, QWidget* parent)
    : QListView(parent),
      model_(new TransferListModel(controller, this)),
      pictures_(new TransferPictures(this)),
      delegate_(new TransferListDelegate(*model_, *pictures_, this)) {
  setObjectName(QStringLiteral("transferList"));
  setModel(model_);
  setItemDelegate(delegate_);
  setFrameShape(QFrame::NoFrame);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Without tracking, moves arrive just while a button is down and hovering would go unnoticed.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, QColor(0xF5, 0xF7, 0xFA));
  setPalette(colours);
  connect(pictures_, &TransferPictures::changed, viewport(), qOverload<>(&QWidget::update));
}

TransferFileCell::Geometry TransferListView::geometryOf(int row) const {
  const TransferEntry* entry = model_->entryAt(row);
  if (!entry) return {};
  return TransferFileCell::geometry(visualRect(model_->index(row)), entry->transferType,
                                    layoutDirection());
}

void TransferListView::scrollToEnd(int extra, int durationMs) {
  QTimer::singleShot(0, this, [this, extra, durationMs] {
    // Rows added just now count.
    executeDelayedItemsLayout();
    QScrollBar* bar = verticalScrollBar();
    // Two animations would fight over the bar's value. Stopping the old one also deletes it,
    // because of DeleteWhenStopped.
    if (scrolling_) scrolling_->stop();
    scrolling_ = new QPropertyAnimation(bar, "value", this);
    scrolling_->setDuration(durationMs);
    scrolling_->setEasingCurve(QEasingCurve::InOutCubic);
    scrolling_->setStartValue(bar->value());
    // Beyond the end: the bar stops there.
    scrolling_->setEndValue(bar->maximum() + extra);
    scrolling_->start(QAbstractAnimation::DeleteWhenStopped);
  });
}

// A header gives its row and no entry; empty space gives a default Hit. action implies content,
// while picture is tested by itself.
TransferListView::Hit TransferListView::hitAt(QPoint pos) const {
  Hit hit;
  const QModelIndex index = indexAt(pos);
  if (!index.isValid()) return hit;
  hit.row = index.row();
  hit.entry = model_->fileAt(hit.row);
  if (!hit.entry) return hit;
  const auto geometry = geometryOf(hit.row);
  hit.content = geometry.content.contains(pos);
  hit.action = hit.content && geometry.action.contains(pos);
  hit.picture = geometry.pictureArea.contains(pos);
  return hit;
}

void TransferListView::repaintEntry(const TransferEntry* entry) {
  const int row = model_->rowOf(entry);
  if (row >= 0) viewport()->update(visualRect(model_->index(row)));
}

void TransferListView::setActionState(InteractiveButtonState state) {
  const auto hovered = hovered_.lock();
  // Compares states and not entries. When the hovered entry changes, the delegate must be set
  // directly, as hoverAt does, or this return could leave it with the old entry.
  if (state == actionState_) return;
  actionState_ = state;
  delegate_->setActionState(hovered.get(), state);
  if (hovered) repaintEntry(hovered.get());
}

void TransferListView::hoverAt(QPoint pos) {
  const Hit hit = hitAt(pos);
  const auto current = hovered_.lock();
  const auto next = hit.content ? hit.entry : nullptr;
  if (current != next) {
    // Repainted at once: the coalesced repaint of the entries' updates would lag the pointer.
    if (current) {
      current->onHover(false);
      repaintEntry(current.get());
    }
    hovered_ = next;
    actionState_ = InteractiveButtonState::normal;
    delegate_->setActionState(next.get(), actionState_);
    if (next) {
      next->onHover(true);
      repaintEntry(next.get());
    }
  }
  if (pressed_.lock()) return;  // a pressed button stays pressed until the release
  // The action is read after onHover(true), so one that the hover brings up counts at once.
  const bool overAction = next && hit.action && next->action() != TransferFileEntry::Action::none;
  setActionState(overAction ? InteractiveButtonState::hover : InteractiveButtonState::normal);
}

void TransferListView::mouseMoveEvent(QMouseEvent* event) { hoverAt(event->position().toPoint()); }

void TransferListView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    // A press can come without a move before it, so hovered_ is brought up to date before it is
    // compared below.
    hoverAt(pos);
    const Hit hit = hitAt(pos);
    if (hit.entry && hit.action && hit.entry == hovered_.lock() &&
        hit.entry->action() != TransferFileEntry::Action::none) {
      // Held weakly: if the entry is destroyed before the release, the lock there is null and no
      // tap is sent.
      pressed_ = hit.entry;
      pressPosition_ = pos;
      setActionState(InteractiveButtonState::highLighted);
      event->accept();
      return;
    }
  }
  QListView::mousePressEvent(event);
}

void TransferListView::mouseReleaseEvent(QMouseEvent* event) {
  const auto pressed = pressed_.lock();
  if (event->button() != Qt::LeftButton || !pressed) return QListView::mouseReleaseEvent(event);
  // Cleared first, because hoverAt stops early while an entry is pressed, and a handler of the
  // signals below may run an event loop of its own.
  pressed_.reset();
  const QPoint pos = event->position().toPoint();
  const Hit hit = hitAt(pos);
  if (hit.entry != pressed || !hit.action) {
    // Dragged off: no tap.
    setActionState(InteractiveButtonState::normal);
    hoverAt(pos);
    return;
  }
  setActionState(InteractiveButtonState::hover);
  // The action is read now and not kept from the press. The local pointer keeps the entry alive
  // while the handlers run.
  switch (pressed->action()) {
    case TransferFileEntry::Action::cancel:
      Q_EMIT cancelTapped(pressed);
      break;
    case TransferFileEntry::Action::more:
      Q_EMIT optionTapped(pressed, pressPosition_);
      break;
    case TransferFileEntry::Action::none:
      break;
  }
}

void TransferListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const Hit hit = hitAt(event->position().toPoint());
  // The whole 60 by 60 picture area counts, not just the 40 by 40 picture in it.
  if (event->button() == Qt::LeftButton && hit.entry && hit.picture) {
    Q_EMIT coverDoubleTapped(hit.entry);
    return;
  }
  QListView::mouseDoubleClickEvent(event);
}

bool TransferListView::viewportEvent(QEvent* event) {
  // While an entry is pressed the hover is left for the release to settle. Otherwise the fields
  // are reset directly: setActionState would return early on a state already normal, and the
  // delegate would keep the entry.
  if (event->type() == QEvent::Leave && !pressed_.lock()) {
    if (const auto current = hovered_.lock()) {
      current->onHover(false);
      repaintEntry(current.get());
    }
    hovered_.reset();
    actionState_ = InteractiveButtonState::normal;
    delegate_->setActionState(nullptr, actionState_);
  }
  return QListView::viewportEvent(event);
}

void TransferListView::scrollContentsBy(int dx, int dy) {
  // The base moves the rows first, so the hit test below sees their new places.
  QListView::scrollContentsBy(dx, dy);
  // The rows moved under a pointer that did not.
  if (viewport()->underMouse()) hoverAt(viewport()->mapFromGlobal(QCursor::pos()));
}

}  // namespace zelvo
