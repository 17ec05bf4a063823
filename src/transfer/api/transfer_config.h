#pragma once

#include <memory>

#include "transfer/api/document_factory.h"
#include "transfer/api/transfer_interceptors.h"

namespace zelvo {

// What one connection's transfers are given: where received files are stored, and who keeps the
// history of both directions (none: nothing is kept).
struct TransferConfig {
  std::shared_ptr<DocumentFactory> documentFactory;
  std::shared_ptr<ADSendTransferInterceptor> sendInterceptor;
  std::shared_ptr<ADReceiveTransferInterceptor> receiveInterceptor;
  // Bodies received from another Zelvo PC are checked against the sender's digest.
  bool checkDigests = true;
};

}  // namespace zelvo
