#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

class TransferRecord;

// Import of a received file into the system's media library. This platform has no such library
// the program could hand files to, so nothing is imported and no asset id is ever answered.
class AssetImport {
 public:
  // The asset id of the imported file; always nullopt here.
  static std::optional<QString> importToSystemAsset(const std::shared_ptr<TransferRecord>& record,
                                                    const QString& path);
};

}  // namespace zelvo
