#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace zelvo {

// The receiving end of a byte stream delivered in chunks: data, then at most one of error or
// end. Any of the three may be left empty.
struct ByteSink {
  std::function<void(QByteArrayView chunk)> add;
  std::function<void(const QString& error)> addError;
  std::function<void()> close;

  void write(QByteArrayView chunk) const {
    if (add) add(chunk);
  }
  void fail(const QString& error) const {
    if (addError) addError(error);
  }
  void end() const {
    if (close) close();
  }
};

struct StreamUtils {
  // Gets every chunk together with the downstream sink; it passes the chunk on itself (and may
  // count it, or hold it back).
  using ProgressHandler = std::function<void(QByteArrayView chunk, const ByteSink& sink)>;

  // A pass-through stage in front of `downstream`: data goes through `handler`, errors and the
  // end go straight on. Without a handler, data goes straight on too.
  static ByteSink progress(ProgressHandler handler, ByteSink downstream);
};

}  // namespace zelvo
