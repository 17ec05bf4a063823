#pragma once

#include <memory>

#include "transfer/api/document_factory.h"
#include "transfer/api/history_writers.h"

namespace zelvo {

// What one connection's transfers are given: where received files are stored, and who keeps the
// history of both directions (none: nothing is kept).
struct TransferConfig {
  std::shared_ptr<DocumentFactory> documentFactory;
  std::shared_ptr<SendHistoryWriter> sendHistory;
  std::shared_ptr<ReceiveHistoryWriter> receiveHistory;
  // Bodies received from another Zelvo PC are checked against the sender's digest.
  bool checkDigests = true;
};

}  // namespace zelvo
