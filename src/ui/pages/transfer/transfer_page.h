#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "pages/transfer/transfer_page_controller.h"
#include "ui/views/base_page.h"

class QMimeData;

namespace zelvo {

// The local paths of dropped items, in drop order; items that are not local files are left out.
QStringList droppedPaths(const QMimeData& data);

// The page of a live connection: the peer, Files and Disconnect, the transfer list with each
// file's state and progress, and files dropped on the page sent to the peer.
class TransferPage : public ControllerPage<TransferPageController> {
  Q_OBJECT

 public:
  explicit TransferPage(TransferPageController* controller, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  QPushButton* disconnectButton() const { return disconnect_; }

 protected:
  void retranslate() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void addEntry(const std::shared_ptr<TransferFileEntry>& entry);

  QLabel* peer_;
  QLabel* hint_;
  QPushButton* files_;
  QPushButton* pictures_;
  QPushButton* received_;
  QPushButton* history_;
  QPushButton* disconnect_;
  QListWidget* list_;
};

}  // namespace zelvo
