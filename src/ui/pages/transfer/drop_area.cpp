/*
 * Accepts drags that carry at least one local file and hands the dropped paths to a callback. The
 * drag handlers test the mime data through one helper, while the drop collects its paths with
 * droppedPaths and is ignored when that finds none.
 */
#include "ui/pages/transfer/drop_area.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "base/logging.h"

namespace zelvo {

namespace {

bool hasLocalFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

QStringList droppedPaths(const QMimeData& data) {
  // Qt reads a "%" that starts no escape as itself; the line says which drop it was.
  static const QRegularExpression strayPercent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
  for (const QByteArray& line : data.data(QStringLiteral("text/uri-list")).split('\n')) {
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.startsWith(QLatin1String("file:")) && text.contains(strayPercent))
      qCInfo(lcPages) << "dropped path not decoded, kept as it is:" << text;
  }
  QStringList paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

DropArea::DropArea(DropAction onDrop, QWidget* parent)
    : QWidget(parent), onDrop_(std::move(onDrop)) {
  setObjectName(QStringLiteral("dropArea"));
  setAcceptDrops(true);
}

void DropArea::dragEnterEvent(QDragEnterEvent* event) {
  qCDebug(lcPages) << "onDragEntered";
  // Without acceptance here Qt sends this widget neither the moves nor the drop.
  if (hasLocalFile(*event->mimeData())) event->acceptProposedAction();
}

void DropArea::dragMoveEvent(QDragMoveEvent* event) {
  qCDebug(lcPages) << "onDragUpdated";
  if (hasLocalFile(*event->mimeData())) event->acceptProposedAction();
}

void DropArea::dragLeaveEvent(QDragLeaveEvent* event) {
  qCDebug(lcPages) << "onDragExited";
  QWidget::dragLeaveEvent(event);
}

void DropArea::dropEvent(QDropEvent* event) {
  const QStringList paths = droppedPaths(*event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  // Calling an empty std::function would throw.
  if (onDrop_) onDrop_(paths);
}

}  // namespace zelvo
