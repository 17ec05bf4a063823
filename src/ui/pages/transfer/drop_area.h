#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QMimeData;

namespace zelvo {

// The local paths of dropped items, in drop order, escapes decoded ("%20" is a space); items that
// are not local files are left out. A "%" that starts no escape stays as written (and is logged).
QStringList droppedPaths(const QMimeData& data);

// The drop area around the whole page: local files dropped anywhere on it go to the drop action,
// in drop order. Always enabled.
class DropArea : public QWidget {
  Q_OBJECT

 public:
  using DropAction = std::function<void(const QStringList& paths)>;

  explicit DropArea(DropAction onDrop, QWidget* parent = nullptr);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  DropAction onDrop_;
};

}  // namespace zelvo
