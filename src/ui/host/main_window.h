#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QToolButton>
#include <functional>

namespace zelvo {

// The windowed host's main window: the host's 40-px title band (app icon, name, menu button)
// above the program's view. The band is the host's title area: a margin of 0 hides it (the
// guide and the connecting page draw over it).
//
// The window's own close button does not close it: it reports closeRequested and the program
// decides (closeForGood() closes). While hideOnClose answers true (Zelvo keeps running in the
// tray), the close button hides the window instead and reports hiddenOnClose.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kTitleHeight = 40;

  explicit MainWindow(QWidget* parent = nullptr);

  // The program's view, below the title band.
  void setView(QWidget* view);
  QWidget* view() const { return view_; }
  QWidget* titleBand() const { return band_; }
  QToolButton* menuButton() const { return menuButton_; }

  void setViewMargin(int top);
  int viewMargin() const { return margin_; }
  // The size the program sets and reads: the whole window, title band included.
  void setContentSize(QSize size);
  void closeForGood();
  void setHideOnClose(std::function<bool()> hideOnClose) { hideOnClose_ = std::move(hideOnClose); }

 Q_SIGNALS:
  void closeRequested();
  void hiddenOnClose();
  void menuClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QWidget* band_;
  QLabel* title_;
  QToolButton* menuButton_;
  QWidget* view_ = nullptr;
  int margin_ = kTitleHeight;
  bool closing_ = false;
  std::function<bool()> hideOnClose_;
};

}  // namespace zelvo
