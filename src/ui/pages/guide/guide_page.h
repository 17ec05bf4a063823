#pragma once

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <vector>

#include "pages/guide/guide_controller.h"
#include "ui/views/base_page.h"
#include "ui/views/interactive_button.h"
#include "ui/views/picture_button.h"

namespace zelvo {

class GuideCell;

// A row of dots, one per page; the current one white, the others translucent white.
class PageIndicator : public QWidget {
 public:
  PageIndicator(int count, QWidget* parent = nullptr);
  void setCurrent(int index);
  int current() const { return current_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int count_;
  int current_ = 0;
};

// The guide: three full-window pictures paged sideways (arrows or dragging), "Skip" at the top
// right and the page dots at the bottom. It opens the window at 800 × 547 without the title
// area and, when left, gives the home page its 400 × 640 window with the title area.
class GuidePage : public ControllerPage<GuideController> {
  Q_OBJECT
  Q_PROPERTY(int offset READ offset WRITE setOffset)

 public:
  static constexpr QSize kWindowSize{800, 547};
  static constexpr QSize kHomeWindowSize{400, 640};
  static constexpr int kHomeMargin = 40;

  explicit GuidePage(GuideController* controller, QWidget* parent = nullptr);

  void initState() override;

  PictureButton* leftArrow() const { return left_; }
  PictureButton* rightArrow() const { return right_; }
  InteractiveButton* skipButton() const { return skip_; }
  InteractiveButton* startButton() const;
  PageIndicator* indicator() const { return indicator_; }

  int offset() const { return offset_; }
  void setOffset(int offset);

 protected:
  void retranslate() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void rebuild();
  void layOut();
  void animateTo(int index);

  QWidget* track_;
  std::vector<GuideCell*> cells_;
  PictureButton* left_;
  PictureButton* right_;
  InteractiveButton* skip_;
  QLabel* skipLabel_;
  PageIndicator* indicator_;
  QPropertyAnimation animation_;
  int offset_ = 0;
  int target_ = 0;
  int dragStartX_ = -1;
  int dragStartOffset_ = 0;
};

}  // namespace zelvo
