#include "common/stream_utils.h"

#include <memory>

namespace zelvo {

ByteSink StreamUtils::progress(ProgressHandler handler, ByteSink downstream) {
  // Shared so that copies of the returned sink all feed the same downstream.
  auto sink = std::make_shared<const ByteSink>(std::move(downstream));
  return ByteSink{
      [sink, handler = std::move(handler)](QByteArrayView chunk) {
        if (handler) {
          handler(chunk, *sink);
        } else {
          sink->write(chunk);
        }
      },
      [sink](const QString& error) { sink->fail(error); },
      [sink] { sink->end(); },
  };
}

}  // namespace zelvo
