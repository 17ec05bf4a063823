#pragma once

#include <QLabel>
#include <QPointer>

#include "pages/qr_code/qr_code_page_controller.h"
#include "ui/views/back_button.h"
#include "ui/views/base_page.h"
#include "ui/views/link_button.h"
#include "ui/views/qr_view.h"

namespace zelvo {

// The QR code page: a blue band with the title and the code, the steps on the phone and, for
// phones that cannot scan, the PC's network and hotspot; Back at the bottom.
class QRCodePage : public ControllerPage<QrCodePageController> {
  Q_OBJECT

 public:
  explicit QRCodePage(QrCodePageController* controller, QWidget* parent = nullptr);

  QrView* code() const { return code_; }
  QLabel* hotspotIntro() const { return hotspotIntro_; }
  QWidget* hotspotNameRow() const { return nameRow_; }
  QWidget* hotspotPasswordRow() const { return passwordRow_; }
  LinkButton* unsupportedLink() const { return unsupported_; }
  InteractiveButton* backButton() const { return back_; }

 protected:
  void retranslate() override;

 private:
  void redraw();

  QLabel* title_;
  QrView* code_;
  QLabel* step1_;
  QLabel* step2_;
  QLabel* iosTip_;
  QLabel* sameNetwork_;
  QLabel* wifiName_;
  QLabel* hotspotIntro_;
  QWidget* nameRow_;
  QLabel* nameTitle_;
  QLabel* nameValue_;
  LinkButton* unsupported_;
  QWidget* passwordRow_;
  QLabel* passwordTitle_;
  QLabel* passwordValue_;
  BackButton* back_;
};

}  // namespace zelvo
