/*
 * Works out the folder for received content by joining the host's receive folder, the peer's
 * device name and a name for the kind. The device name may still be pending, in which case the
 * folder is delivered only once it is filled in.
 */
#include "service/repository_directory.h"

#include "plugins/business_plugin.h"
#include "tools/safe_path.h"

namespace zelvo {

namespace {

// Parameters are taken by value so that they live in the coroutine's own frame across both waits.
// The receive folder is asked for first, so a change made while the device name is still awaited
// does not show in this result.
QCoro::Task<QString> kindFolder(PendingValue<QString> deviceName, MediaType kind) {
  const QString received = (co_await BusinessPlugin::receivedPath()).value_or(QString());
  const QString device = safePathComponent(co_await deviceName.get());
  co_return joinPath(joinPath(received, device), repositoryKindName(kind));
}

}  // namespace

QString repositoryKindName(MediaType kind) {
  switch (kind) {
    case MediaType::contact:
    case MediaType::photo:
    case MediaType::music:
    case MediaType::video:
      return stringValue(kind);
    case MediaType::file:
    case MediaType::app:
      break;
  }
  return QStringLiteral("file");
}

// A known name is wrapped as a value that is already filled in, so folder() needs no separate path
// for it.
ZelvoWindowsRepositoryDirectory::ZelvoWindowsRepositoryDirectory(QString deviceName)
    : deviceName_(PendingValue<QString>::ready(std::move(deviceName))) {}

ZelvoWindowsRepositoryDirectory::ZelvoWindowsRepositoryDirectory(PendingValue<QString> deviceName)
    : deviceName_(std::move(deviceName)) {}

QCoro::Task<QString> ZelvoWindowsRepositoryDirectory::folder(MediaType kind) {
  // Copies only: the directory may be gone when the host answers.
  return kindFolder(deviceName_, kind);
}

QCoro::Task<QString> ReplaceRepositoryDirectory::folder(MediaType /*kind*/) { co_return QString(); }

}  // namespace zelvo
