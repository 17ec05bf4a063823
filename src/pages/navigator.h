#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace zelvo {

// The stack of pages: route names with the controllers of their pages, the first page at the
// bottom for good. Views follow it through its signals, which are the route observer: they show
// the page on top and let go of a page's widgets when its route goes.
//
// - A popped or replaced route's controller is released after its signal, so the slots can
//   still reach it through the route they are given.
// - Single event thread.
class Navigator : public QObject {
  Q_OBJECT

 public:
  struct Route {
    QString name;
    std::shared_ptr<QObject> controller;  // the page's controller (may be null for a plain page)
  };

  explicit Navigator(Route first, QObject* parent = nullptr);

  const Route& top() const { return stack_.back(); }
  int depth() const { return static_cast<int>(stack_.size()); }
  QStringList names() const;

  void push(Route route);
  // The page on top is replaced (the first page too, as the guide hands over to the home page).
  void replace(Route route);
  // Removes the page on top; false when only the first page is left.
  bool pop();
  // Pops while `keep` says no for the page on top and it is not the first page.
  void popUntil(const std::function<bool(const QString& name)>& keep);
  // Back to the home page: until the top is "/HomePage" or "/".
  void backToHome();

 Q_SIGNALS:
  // `route` is now on top; `previous` was.
  void pushed(const zelvo::Navigator::Route& route, const QString& previous);
  // `route` is gone; `current` is on top again.
  void popped(const zelvo::Navigator::Route& route, const QString& current);
  void replaced(const zelvo::Navigator::Route& route, const zelvo::Navigator::Route& old);

 private:
  std::vector<Route> stack_;
};

}  // namespace zelvo
