#pragma once

#include <QLabel>

#include "pages/connecting/connecting_controller.h"
#include "ui/views/back_button.h"
#include "ui/views/base_page.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_button.h"
#include "ui/views/running_light_indicator.h"

namespace zelvo {

// The connecting page: its own title row (the host's title area is hidden meanwhile) with the
// product, its version and the minimise and close buttons; the phone and the PC with a light
// travelling between them and "Connecting to …"; Back at the bottom.
class ConnectingPcPage : public ControllerPage<ConnectingController> {
  Q_OBJECT

 public:
  static constexpr int kTitleHeight = 40;
  // The host's title area the page gives back when it goes.
  static constexpr int kDefaultMargin = 40;

  explicit ConnectingPcPage(ConnectingController* controller, QWidget* parent = nullptr);

  // Hides the host's title area before the attempt starts (which may end the page at once).
  void initState() override;
  void dispose() override;

  QWidget* titleRow() const { return titleRow_; }
  QLabel* productLabel() const { return product_; }
  QLabel* versionLabel() const { return version_; }
  PictureButton* minimizeButton() const { return minimize_; }
  PictureButton* closeButton() const { return close_; }
  RunningLightIndicator* indicator() const { return indicator_; }
  QLabel* connectingLabel() const { return connecting_; }
  InteractiveButton* backButton() const { return back_; }

 protected:
  void retranslate() override;

 private:
  void redraw();

  QWidget* titleRow_;
  QLabel* product_;
  QLabel* version_;
  PictureButton* minimize_;
  PictureButton* close_;
  RunningLightIndicator* indicator_;
  QLabel* connecting_;
  BackButton* back_;
  bool marginHidden_ = false;
};

}  // namespace zelvo
