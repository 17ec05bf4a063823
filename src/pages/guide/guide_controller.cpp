/*
 * Moves through a fixed list of three guide pages by asking the view to turn them. A tap only
 * emits pageRequested; currentIndex_ changes when the view reports back through onPageChanged.
 * Leaving replaces the guide's route with a newly made home route.
 */
#include "pages/guide/guide_controller.h"

#include "base/logging.h"

namespace zelvo {

GuideController::GuideController(Navigator* navigator, std::function<Navigator::Route()> makeHome,
                                 QObject* parent)
    : QObject(parent), navigator_(navigator), makeHome_(std::move(makeHome)) {}

void GuideController::onInitState() {
  pages_ = {
      {QStringLiteral("guide_1.png"), "scanPCGuide_Title1", "scanPCGuide_Content1"},
      {QStringLiteral("guide_2.png"), "scanPCGuide_Title2", "scanPCGuide_Content2"},
      {QStringLiteral("guide_3.png"), "scanPCGuide_Title3", nullptr},
  };
  Q_EMIT updateRequested({});
}

void GuideController::onTapNext() {
  // Before onInitState the list is empty and isLast() holds (0 + 1 >= 0), so no page is requested.
  if (isLast()) return;
  Q_EMIT pageRequested(currentIndex_ + 1);
}

void GuideController::onTapPre() {
  if (isFirst()) return;
  Q_EMIT pageRequested(currentIndex_ - 1);
}

void GuideController::onPageChanged(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size()) || index == currentIndex_) return;
  currentIndex_ = index;
  Q_EMIT updateRequested({});
}

void GuideController::onTapJump() {
  // "Skip" and "Try now" may both be hit before the new page shows.
  if (left_) return;
  left_ = true;
  Q_EMIT leaving();
  if (navigator_ && makeHome_) navigator_->replace(makeHome_());
}

}  // namespace zelvo
