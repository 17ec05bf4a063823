#pragma once

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include "pages/home/home_controller.h"
#include "ui/views/base_page.h"
#include "ui/views/link_button.h"
#include "ui/views/picture_button.h"
#include "ui/views/picture_view.h"
#include "ui/views/running_light_indicator.h"

namespace zelvo {

// The home page: the header (waiting, or files packaged), the hotspot's name and password, the
// links to the QR code and to the search for a phone's hotspot, the user and the mobile client.
class HomePage : public ControllerPage<HomeController> {
  Q_OBJECT

 public:
  explicit HomePage(HomeController* controller, QWidget* parent = nullptr);

  LinkButton* userLink() const { return user_; }
  QLabel* hotspotValue() const { return hotspotValue_; }
  LinkButton* unsupportedLink() const { return unsupported_; }
  PictureButton* refreshButton() const { return refresh_; }
  LinkButton* startHotspotLink() const { return startHotspot_; }
  LinkButton* getClientLink() const { return getClient_; }
  PictureButton* eyeButton() const { return eye_; }
  QLabel* passwordLabel() const { return password_; }
  LinkButton* qrLink() const { return qrLink_; }
  LinkButton* searchLink() const { return searchLink_; }
  LinkButton* cancelFilesLink() const { return cancelFiles_; }
  bool showsPackagedHeader() const;

 protected:
  void retranslate() override;

 private:
  void redraw(const QStringList& ids);
  QWidget* makeWaitingHeader();
  QWidget* makePackagedHeader();

  QStackedWidget* header_;
  QLabel* waiting_;
  QLabel* hotspotTip_;
  QLabel* packagedTip_;
  QLabel* packagedHotspotTip_;
  LinkButton* cancelFiles_;
  QLabel* hotspotLabel_;
  QLabel* hotspotValue_;
  LinkButton* unsupported_;
  PictureButton* refresh_;
  LinkButton* startHotspot_;
  QLabel* passwordTitle_;
  QLabel* password_;
  PictureButton* eye_;
  LinkButton* qrLink_;
  LinkButton* searchLink_;
  LinkButton* user_;
  LinkButton* getClient_;
  QLabel* status_;
};

}  // namespace zelvo
