/*
 * Finds the folders for temporary downloads and for program data, building both on paths the host
 * reports and keeping no result between calls.
 */
#include "service/windows_user_directory.h"

#include "plugins/shell.h"
#include "service/document_factory.h"
#include "service/storage_folder_error.h"
#include "tools/pc_utility.h"
#include "tools/safe_path.h"

namespace zelvo {

QCoro::Task<QString> WindowsUserDirectory::fileTemp() { return PcUtility::defaultPath(); }

QCoro::Task<QString> WindowsUserDirectory::data() {
  const std::optional<QString> appData =
      co_await PlatformWindowsSpecialFolderPath::CSIDL_LOCAL_APPDATA.path();
  if (!appData) {
    // There is no real path to report at this point, so the error names the folder with a
    // placeholder for its base.
    throw StorageFolderError(
        QStringLiteral("<local application data>/") + kDataSubfolder,
        QStringLiteral("Cannot create the data folder: the host names no local application data "
                       "folder"));
  }
  const QString folder = joinPath(*appData, kDataSubfolder);
  DocumentFactory::makeFolder(folder);
  co_return folder;
}

}  // namespace zelvo
