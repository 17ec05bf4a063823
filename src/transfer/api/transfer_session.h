#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "transfer/transfer_state.h"

namespace zelvo {

class TransferRecord;

// One batch of records sent or received together. A received session starts without records;
// they join as the phone announces them.
class TransferSession {
 public:
  TransferSession(QString sid, TransferType type, int count,
                  std::vector<std::shared_ptr<TransferRecord>> records = {})
      : sid(std::move(sid)), type(type), count(count), records(std::move(records)) {}

  QString sid;
  TransferType type;
  int count = 0;
  std::vector<std::shared_ptr<TransferRecord>> records;
};

}  // namespace zelvo
