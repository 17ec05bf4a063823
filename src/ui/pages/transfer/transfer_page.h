#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "pages/transfer/transfer_page_controller.h"
#include "ui/views/base_page.h"

namespace zelvo {

// The page of a live connection: the peer, Files and Disconnect, the transfer list with each
// file's state and progress, and files dropped on the page sent to the peer.
class TransferPage : public BasePage {
  Q_OBJECT

 public:
  explicit TransferPage(TransferPageController* controller, QWidget* parent = nullptr);

  void initState() override;
  void dispose() override;

  QListWidget* list() const { return list_; }
  QPushButton* disconnectButton() const { return disconnect_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void addEntry(const std::shared_ptr<TransferFileEntry>& entry);

  QPointer<TransferPageController> controller_;
  QLabel* peer_;
  QLabel* hint_;
  QPushButton* files_;
  QPushButton* disconnect_;
  QListWidget* list_;
};

}  // namespace zelvo
