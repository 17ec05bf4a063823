/*
 * Mirrors the navigator as a stack of widgets: it starts with the route on top, then adds, removes
 * or swaps a page as the navigator signals. pages_ and the widget stack change together in add and
 * removeTop, and the last entry is the one shown.
 */
#include "ui/views/page_stack.h"

#include "ui/views/placeholder_page.h"

namespace zelvo {

PageStack::PageStack(Navigator& navigator, Factory factory, QWidget* parent)
    : QStackedWidget(parent), navigator_(navigator), factory_(std::move(factory)) {
  add(navigator_.top());
  connect(&navigator_, &Navigator::pushed, this,
          [this](const Navigator::Route& route, const QString&) { add(route); });
  connect(&navigator_, &Navigator::popped, this,
          [this](const Navigator::Route&, const QString&) { removeTop(); });
  connect(&navigator_, &Navigator::replaced, this,
          [this](const Navigator::Route& route, const Navigator::Route&) {
            removeTop();
            add(route);
          });
}

PageStack::~PageStack() {
  while (!pages_.empty()) removeTop();
}

void PageStack::add(const Navigator::Route& route) {
  BasePage* page = factory_ ? factory_(route) : nullptr;
  // An empty page takes the place of a missing one, so the route still has an entry to remove
  // later.
  if (!page) page = new BasePage;
  page->setObjectName(route.name);
  if (auto* placeholder = qobject_cast<PlaceholderPage*>(page))
    connect(placeholder, &PlaceholderPage::backRequested, this, [this] { navigator_.pop(); });
  pages_.push_back(page);
  addWidget(page);
  setCurrentWidget(page);
  page->initState();
}

void PageStack::removeTop() {
  if (pages_.empty()) return;
  BasePage* page = pages_.back();
  pages_.pop_back();
  page->dispose();
  // removeWidget leaves the page a child of the stack, so it is hidden and deleted separately.
  removeWidget(page);
  page->hide();
  // Often reached from one of the page's own buttons.
  page->deleteLater();
  if (!pages_.empty()) setCurrentWidget(pages_.back());
}

}  // namespace zelvo
