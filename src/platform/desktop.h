#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The folders the program asks the host for.
enum class Folder {
  Documents,
  LocalAppData,
  SharedDocuments,
  SharedPictures,
};

// The desktop's folders, packed resources and handlers for files and web addresses. Failures
// (a host without the answer) throw HostError.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // The folder without trailing separator; nullopt when the host has none.
  virtual QCoro::Task<std::optional<QString>> folder(Folder which) = 0;
  // Nullopt when the host has no such resource.
  virtual QCoro::Task<std::optional<QByteArray>> resource(QString name) = 0;
  // Opens an existing file or folder with its handler, or an http(s) address in the browser;
  // false when nothing was started.
  virtual QCoro::Task<bool> open(QString target) = 0;
  // Shows an existing file selected in its folder.
  virtual QCoro::Task<bool> showInFolder(QString path) = 0;
  // Hands a downloaded installer to the desktop's package installer.
  virtual QCoro::Task<bool> openInstaller(QString path) = 0;
  // Opens this desktop's network settings, if it has some.
  virtual QCoro::Task<bool> openNetworkSettings() = 0;
};

}  // namespace zelvo
