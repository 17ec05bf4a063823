/*
 * Keeps the page stack in a vector that starts with one route and never becomes empty, since pop()
 * refuses to remove the last one. Each change is made before its signal, so slots already see the
 * new top.
 */
#include "pages/navigator.h"

#include "pages/routes.h"

namespace zelvo {

Navigator::Navigator(Route first, QObject* parent) : QObject(parent) {
  stack_.push_back(std::move(first));
}

QStringList Navigator::names() const {
  QStringList out;
  for (const Route& route : stack_) out << route.name;
  return out;
}

void Navigator::push(Route route) {
  // Copied, not referenced: push_back may move the vector's storage.
  const QString previous = stack_.back().name;
  stack_.push_back(std::move(route));
  Q_EMIT pushed(stack_.back(), previous);
}

void Navigator::replace(Route route) {
  Route old = std::exchange(stack_.back(), std::move(route));
  Q_EMIT replaced(stack_.back(), old);
}

bool Navigator::pop() {
  if (stack_.size() < 2) return false;
  // Held until the observers have seen it go.
  const Route gone = std::move(stack_.back());
  stack_.pop_back();
  Q_EMIT popped(gone, stack_.back().name);
  return true;
}

void Navigator::popUntil(const std::function<bool(const QString& name)>& keep) {
  while (stack_.size() > 1 && !keep(stack_.back().name)) pop();
}

void Navigator::backToHome() { popUntil(&routes::isHome); }

}  // namespace zelvo
