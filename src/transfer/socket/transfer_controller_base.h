#pragma once

#include <memory>

namespace zelvo {

// What the listener and the outgoing connect hand back once an identity exchange has succeeded:
// the transfer controller of that phone. They only hold it and test it for presence; the
// controller classes derive from this base.
class TransferControllerBase {
 public:
  virtual ~TransferControllerBase() = default;
};

using TransferControllerHandle = std::shared_ptr<TransferControllerBase>;

}  // namespace zelvo
