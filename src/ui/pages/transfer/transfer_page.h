#pragma once

#include <QLabel>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include "pages/transfer/transfer_page_controller.h"
#include "ui/pages/transfer/drop_area.h"
#include "ui/pages/transfer/transfer_list.h"
#include "ui/views/base_page.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// The received-files button of the peer header: the folder picture in its normal, hover and
// pressed looks. Its label (" File received ") shows only while the pointer is over the button;
// the owner places the label, which may reach beyond the button.
class ReceivedButton : public InteractiveButton {
  Q_OBJECT

 public:
  explicit ReceivedButton(QWidget* parent = nullptr);
  QLabel* label() const { return label_; }
  bool isHovered() const { return hovered_; }
  static constexpr QSize kSize{36, 36};

 private:
  PictureView* picture_;
  QPointer<QLabel> label_;
  bool hovered_ = false;
};

// The page of a live connection. A fixed left panel (the peer, the received files, History, the
// Files and Pictures buttons, the drop hint and Disconnect) above the transfer list, which sits
// at the right edge once the controller has told whether it shows: in a narrow window the panel
// covers it. Files dropped anywhere on the page are sent in drop order.
class TransferPage : public ControllerPage<TransferPageController> {
  Q_OBJECT

 public:
  static constexpr int kPanelWidth = 400;
  static constexpr int kListWidth = 400;
  static constexpr int kHeaderHeight = 112;
  static constexpr int kStripHeight = 30;
  static constexpr QSize kShadowSize{9, 600};

  explicit TransferPage(TransferPageController* controller, QWidget* parent = nullptr);

  TransferListView* list() const { return list_; }
  QWidget* panel() const { return panel_; }
  QWidget* shadow() const { return shadow_; }
  DropArea* dropArea() const { return content_; }
  PictureView* avatar() const { return avatar_; }
  QLabel* userNameLabel() const { return userName_; }
  QLabel* deviceModelLabel() const { return deviceModel_; }
  ReceivedButton* receivedButton() const { return received_; }
  InteractiveButton* historyButton() const { return history_; }
  HoverBgColorButton* filesButton() const { return files_; }
  HoverBgColorButton* picturesButton() const { return pictures_; }
  QLabel* dropHint() const { return hint_; }
  InteractiveButton* disconnectButton() const { return disconnect_; }
  // The list and its shadow are placed (the controller answered whether the list shows).
  bool isTransferPlaced() const { return placed_; }

 protected:
  void retranslate() override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* makeHeader();
  QWidget* makeStrip();
  void redraw(const QStringList& ids);
  QCoro::Task<void> placeTransfer();
  void layoutContent();
  void layoutPanel();
  // `box` as placed in a left-to-right page of `width`, turned for the page's direction.
  QRect visual(const QRect& box, int width) const;

  DropArea* content_;
  QWidget* panel_;
  QWidget* header_;
  QWidget* strip_;
  PictureView* avatar_;
  QLabel* userName_;
  QLabel* deviceModel_;
  ReceivedButton* received_;
  PictureView* sendIcon_;
  QLabel* sendLabel_;
  InteractiveButton* history_;
  QLabel* historyLabel_;
  HoverBgColorButton* files_;
  HoverBgColorButton* pictures_;
  QLabel* hint_;
  InteractiveButton* disconnect_;
  QLabel* disconnectLabel_;
  PictureView* shadow_;
  TransferListView* list_;
  bool placed_ = false;
  bool placing_ = false;
};

}  // namespace zelvo
