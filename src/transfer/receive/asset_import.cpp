#include "transfer/receive/asset_import.h"

namespace zelvo {

std::optional<QString> AssetImport::importToSystemAsset(
    const std::shared_ptr<TransferRecord>& /*record*/, const QString& /*path*/) {
  return std::nullopt;
}

}  // namespace zelvo
