#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "pages/navigator.h"

namespace zelvo {

// One page of the guide: a full-window picture, a title and a line under it (none on the last
// page, which shows the start button instead). Texts are catalogue keys.
struct GuideModel {
  QString image;
  const char* title = nullptr;
  const char* content = nullptr;
};

// The guide shown after an installation: three pictures paged through, left by "Skip" or
// "Try now" for the home page, which then replaces it.
//
// - The view turns pages (animated) on pageRequested and reports where the user paged to with
//   onPageChanged; the controller keeps the index and asks for the parts to be redrawn.
// - Single event thread.
class GuideController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPageAnimationMs = 250;

  // `makeHome` makes the home page's route (with a new controller) the guide hands over to.
  GuideController(Navigator* navigator, std::function<Navigator::Route()> makeHome,
                  QObject* parent = nullptr);

  // For a guide that is the first page, made before the navigator.
  void setNavigator(Navigator* navigator) { navigator_ = navigator; }

  const std::vector<GuideModel>& pages() const { return pages_; }
  int currentIndex() const { return currentIndex_; }
  bool isFirst() const { return currentIndex_ == 0; }
  bool isLast() const { return currentIndex_ + 1 >= static_cast<int>(pages_.size()); }

  void onInitState();
  void onDispose() {}

  void onTapNext();
  void onTapPre();
  void onPageChanged(int index);
  // Leaves for the home page (once): `leaving`, then the guide's route is replaced.
  void onTapJump();

 Q_SIGNALS:
  // Redraw everything (empty) or the parts named.
  void updateRequested(const QStringList& ids);
  // Turn to `index`, animated.
  void pageRequested(int index);
  // The guide hands over to the home page; its route is replaced right after.
  void leaving();

 private:
  Navigator* navigator_;
  std::function<Navigator::Route()> makeHome_;
  std::vector<GuideModel> pages_;
  int currentIndex_ = 0;
  bool left_ = false;
};

}  // namespace zelvo
