#pragma once

#include <QDialog>
#include <functional>

namespace zelvo {

class LinkButton;

// Why this PC cannot make a hotspot, with a link to this desktop's network settings (the dialog
// stays open when it is followed).
class UnsupportedHotspotDialog : public QDialog {
  Q_OBJECT

 public:
  UnsupportedHotspotDialog(std::function<void()> openNetworkSettings, QWidget* parent = nullptr);
  LinkButton* networkLink() const { return link_; }

  // Opens one over `parent`'s window, window-modal, deleted when closed.
  static void openOver(QWidget* parent, std::function<void()> openNetworkSettings);

 private:
  LinkButton* link_;
};

}  // namespace zelvo
