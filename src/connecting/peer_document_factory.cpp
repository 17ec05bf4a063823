#include "connecting/peer_document_factory.h"

#include "file_system/safe_path.h"
#include "plugins/business_plugin.h"
#include "storage/user_directory.h"

namespace zelvo {

namespace {

QCoro::Task<QString> kindFolder(OneShot<QString> deviceName, MediaType kind) {
  const QString received = (co_await BusinessPlugin::receivedPath()).value_or(QString());
  const QString device = safePathComponent(co_await deviceName.get());
  co_return joinPath(joinPath(received, device), repositoryKindName(kind));
}

}  // namespace

PeerRepositoryDirectory::PeerRepositoryDirectory(QString deviceName)
    : deviceName_(OneShot<QString>::completed(std::move(deviceName))) {}

PeerRepositoryDirectory::PeerRepositoryDirectory(OneShot<QString> deviceName)
    : deviceName_(std::move(deviceName)) {}

QCoro::Task<QString> PeerRepositoryDirectory::folder(MediaType kind) {
  // Copies only: the directory may be gone when the host answers.
  return kindFolder(deviceName_, kind);
}

PeerDocumentFactory::PeerDocumentFactory(std::shared_ptr<PeerRepositoryDirectory> repository)
    : DocumentFactory(&UserDirectory::fileTemp, std::move(repository)) {}

}  // namespace zelvo
