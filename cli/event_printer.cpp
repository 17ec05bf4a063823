#include "event_printer.h"

#include <QAbstractEventDispatcher>
#include <chrono>
#include <cstdio>
#include <optional>

namespace zelvo::cli {

namespace {

// Lines wait in stdout's buffer until the event loop is about to sleep, or until the oldest has
// waited kLongestHold: a burst of events (thousands of small files) then costs one write, not one
// per line, and a reader still sees each line as soon as the program goes idle.
constexpr auto kLongestHold = std::chrono::milliseconds(20);
std::optional<std::chrono::steady_clock::time_point> heldSince;

void flushHeld() {
  if (!heldSince) return;
  heldSince.reset();
  std::fflush(stdout);
}

void hold() {
  static const bool hooked = [] {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return false;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, flushHeld);
    return true;
  }();
  const auto now = std::chrono::steady_clock::now();
  if (!heldSince) heldSince = now;
  if (!hooked || now - *heldSince >= kLongestHold) flushHeld();
}

}  // namespace

void EventPrinter::print(const QString& text, Json event) const {
  if (json_) {
    std::fputs(event.dump(-1, ' ', false, Json::error_handler_t::replace).c_str(), stdout);
  } else {
    std::fputs(text.toUtf8().constData(), stdout);
  }
  std::fputc('\n', stdout);
  hold();
}

void EventPrinter::write(const QString& text) const {
  if (json_) return;
  std::fputs(text.toUtf8().constData(), stdout);
  hold();
}

void EventPrinter::error(const QString& text) const {
  flushHeld();  // keeps the order of events and errors where both go to one place
  std::fputs(("zelvo-cli: " + text + "\n").toUtf8().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace zelvo::cli
