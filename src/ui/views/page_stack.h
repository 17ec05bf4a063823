#pragma once

#include <QStackedWidget>
#include <functional>
#include <vector>

#include "pages/navigator.h"
#include "ui/views/base_page.h"

namespace zelvo {

// Draws the navigator: one page per route, the top one showing, with no transition. Pages are
// made by the factory from their route, told when they are inserted and when their route goes.
class PageStack : public QStackedWidget {
  Q_OBJECT

 public:
  using Factory = std::function<BasePage*(const Navigator::Route& route)>;

  PageStack(Navigator& navigator, Factory factory, QWidget* parent = nullptr);
  ~PageStack() override;

  BasePage* top() const { return pages_.empty() ? nullptr : pages_.back(); }
  const std::vector<BasePage*>& pages() const { return pages_; }

 private:
  void add(const Navigator::Route& route);
  void removeTop();

  Navigator& navigator_;
  Factory factory_;
  std::vector<BasePage*> pages_;
};

}  // namespace zelvo
