#pragma once

#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "transfer/api/document_factory.h"

namespace zelvo {

// <receive folder>/<device name>/<kind>. The receive folder is asked of the host on every call
// ("" when it answers null), so a change in the host's settings applies to the next file. The
// device name comes from the peer and is made one safe path component.
class PeerRepositoryDirectory : public RepositoryDirectory {
 public:
  explicit PeerRepositoryDirectory(QString deviceName);
  // A name that is filled in once the peer is known; getters wait for it.
  explicit PeerRepositoryDirectory(OneShot<QString> deviceName);

  OneShot<QString> deviceName() const { return deviceName_; }

  QCoro::Task<QString> folder(MediaType kind) override;

 private:
  OneShot<QString> deviceName_;
};

// The factory of phone and PC connections: temporary files in UserDirectory::fileTemp,
// received files below the receive folder, in a folder named after the peer's device model.
class PeerDocumentFactory : public DocumentFactory {
 public:
  explicit PeerDocumentFactory(std::shared_ptr<PeerRepositoryDirectory> repository);
};

}  // namespace zelvo
