#include "event_printer.h"

#include <cstdio>

namespace zelvo::cli {

void EventPrinter::print(const QString& text, Json event) const {
  if (json_) {
    std::fputs(event.dump(-1, ' ', false, Json::error_handler_t::replace).c_str(), stdout);
  } else {
    std::fputs(text.toUtf8().constData(), stdout);
  }
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void EventPrinter::write(const QString& text) const {
  if (json_) return;
  std::fputs(text.toUtf8().constData(), stdout);
  std::fflush(stdout);
}

void EventPrinter::error(const QString& text) const {
  std::fputs(("zelvo-cli: " + text + "\n").toUtf8().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace zelvo::cli
