#pragma once

#include <memory>

#include "service/document_factory.h"

namespace zelvo {

// Where the files of one connection are stored: its document factory.
struct TransferConfig {
  std::shared_ptr<DocumentFactory> documentFactory;
};

}  // namespace zelvo
