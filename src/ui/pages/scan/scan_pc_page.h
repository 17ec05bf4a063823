#pragma once

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <vector>

#include "pages/scan/scan_controller.h"
#include "ui/pages/scan/connect_address_dialog.h"
#include "ui/pages/scan/found_peer_view.h"
#include "ui/pages/scan/radar_view.h"
#include "ui/pages/scan/send_more_list_view.h"
#include "ui/views/base_page.h"
#include "ui/views/interactive_button.h"

namespace zelvo {

// The scan page: on blue, the turning radar with the peers found around it, the description of
// the mode (searching a phone's hotspot, or another PC) and Back. A peer shows its whole name in
// a tip while the pointer is over it; the more position opens the list of every peer. Below the
// description, "Connect by address" opens a form for a peer that discovery cannot see.
class ScanPcPage : public ControllerPage<ScanController> {
  Q_OBJECT

 public:
  explicit ScanPcPage(ScanController* controller, QWidget* parent = nullptr);

  RadarView* radar() const { return radar_; }
  QWidget* radarArea() const { return radarArea_; }
  const std::vector<FoundPeerView*>& userViews() const { return userViews_; }
  ScanTipView* tip() const { return tip_; }
  InteractiveButton* backButton() const { return back_; }
  InteractiveButton* addressLink() const { return addressLink_; }
  // The connect-by-address form while it is open.
  ConnectAddressDialog* addressDialog() const { return addressDialog_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* noteLabel() const { return note_; }
  // The more dialog while it is open.
  SendMoreListView* moreDialog() const { return moreDialog_; }
  void openMoreDialog();

 protected:
  void retranslate() override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void redraw(const QStringList& ids);
  void rebuildUsers();
  void placeUsers();
  void updateDescription();
  void updateAddressForm();

  QWidget* radarArea_;
  RadarView* radar_;
  std::vector<FoundPeerView*> userViews_;
  ScanTipView* tip_;
  QVBoxLayout* descriptionLines_;
  QLabel* title_;
  QLabel* step1_;
  QLabel* step2_;
  QLabel* note_;
  InteractiveButton* back_;
  QLabel* backLabel_;
  InteractiveButton* addressLink_;
  QLabel* addressLabel_;
  QPointer<ConnectAddressDialog> addressDialog_;
  QPointer<SendMoreListView> moreDialog_;
};

}  // namespace zelvo
