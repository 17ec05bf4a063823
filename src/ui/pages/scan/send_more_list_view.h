#pragma once

#include <QDialog>
#include <QLabel>
#include <QSize>
#include <QVBoxLayout>
#include <vector>

#include "pages/scan/found_peer.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_button.h"

namespace zelvo {

// One peer in the more dialog: the round avatar with its badge, and the name in up to two lines.
class MoreListRow : public InteractiveButton {
  Q_OBJECT

 public:
  static constexpr int kAvatar = 40;
  static constexpr int kBadge = 20;

  explicit MoreListRow(FoundPeer user, QWidget* parent = nullptr);

  const FoundPeer& user() const { return user_; }
  QString shownName() const { return name_->text(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  FoundPeer user_;
  QLabel* name_;
};

// The more dialog: every peer found, for when the radar has no room for them all. Tapping a row
// closes the dialog and then tells which peer was chosen. Tapping outside does not close it.
class SendMoreListView : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kSize{250, 400};

  explicit SendMoreListView(QWidget* parent = nullptr);

  void setUsers(const std::vector<FoundPeer>& users);
  const std::vector<MoreListRow*>& rows() const { return rows_; }
  PictureButton* closeButton() const { return close_; }

 Q_SIGNALS:
  void userChosen(const zelvo::FoundPeer& user);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* title_;
  PictureButton* close_;
  QVBoxLayout* list_;
  std::vector<MoreListRow*> rows_;
};

}  // namespace zelvo
