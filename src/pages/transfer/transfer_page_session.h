#pragma once

#include <memory>
#include <vector>

namespace zelvo {

class TransferFileEntry;

// What the page knows of one session: how many records were announced, and the entries that
// arrived so far, in arrival order.
struct TransferPageSession {
  int expectedCount = 0;
  std::vector<std::shared_ptr<TransferFileEntry>> entries;
};

}  // namespace zelvo
