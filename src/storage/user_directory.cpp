#include "storage/user_directory.h"

#include "file_system/safe_path.h"
#include "file_system/storage_folder_error.h"
#include "file_system/storage_paths.h"
#include "plugins/shell.h"

namespace zelvo {

QCoro::Task<QString> UserDirectory::fileTemp() {
  const std::optional<QString> documents = co_await SpecialFolder::CSIDL_PERSONAL.path();
  co_return documents.value_or(QString()) + QStringLiteral("/Zelvo");
}

QCoro::Task<QString> UserDirectory::data() {
  const std::optional<QString> appData = co_await SpecialFolder::CSIDL_LOCAL_APPDATA.path();
  if (!appData) {
    throw StorageFolderError(
        QStringLiteral("<local application data>/") + kDataSubfolder,
        QStringLiteral("Cannot create the data folder: the host names no local application data "
                       "folder"));
  }
  const QString folder = joinPath(*appData, kDataSubfolder);
  makeFolder(folder);
  co_return folder;
}

}  // namespace zelvo
