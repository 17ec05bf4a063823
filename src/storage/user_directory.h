#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The program's own folders.
class UserDirectory {
 public:
  UserDirectory() = delete;

  // Where incoming files are first written: the user's documents folder (from the host) +
  // "/Zelvo"; "/Zelvo" alone when the host names no documents folder.
  static QCoro::Task<QString> fileTemp();
  // The data folder: local application data + "/Zelvo Technologies/Zelvo", created if missing.
  // It holds the history and statistics databases and the downloaded installers. When the host
  // names no local application data folder, or the folder cannot be made, this throws
  // StorageFolderError naming the folder: there is no silent second place for the history.
  static QCoro::Task<QString> data();

  static inline const QString kDataSubfolder = QStringLiteral("Zelvo Technologies/Zelvo");
};

}  // namespace zelvo
