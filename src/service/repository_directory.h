#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include "tools/pending_value.h"
#include "transfer/media_type.h"

namespace zelvo {

// Where received content of each kind goes.
class RepositoryDirectory {
 public:
  virtual ~RepositoryDirectory() = default;

  // The folder for one kind; an app counts as a file.
  virtual QCoro::Task<QString> folder(MediaType kind) = 0;

  QCoro::Task<QString> file() { return folder(MediaType::file); }
  QCoro::Task<QString> contact() { return folder(MediaType::contact); }
  QCoro::Task<QString> photo() { return folder(MediaType::photo); }
  QCoro::Task<QString> music() { return folder(MediaType::music); }
  QCoro::Task<QString> video() { return folder(MediaType::video); }
};

// <receive folder>/<device name>/<kind>. The receive folder is asked of the host on every call
// ("" when it answers null), so a change in the host's settings applies to the next file. The
// device name comes from the peer and is made one safe path component.
class ZelvoWindowsRepositoryDirectory : public RepositoryDirectory {
 public:
  explicit ZelvoWindowsRepositoryDirectory(QString deviceName);
  // A name that is filled in once the peer is known; getters wait for it.
  explicit ZelvoWindowsRepositoryDirectory(PendingValue<QString> deviceName);

  PendingValue<QString> deviceName() const { return deviceName_; }

  QCoro::Task<QString> folder(MediaType kind) override;

 private:
  PendingValue<QString> deviceName_;
};

// Every folder is "" (the phone-backup connection chooses its own paths).
class ReplaceRepositoryDirectory : public RepositoryDirectory {
 public:
  QCoro::Task<QString> folder(MediaType kind) override;
};

// "file", "contact", "photo", "music" or "video" (an app is a file).
QString repositoryKindName(MediaType kind);

}  // namespace zelvo
