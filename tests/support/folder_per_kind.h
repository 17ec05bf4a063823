#pragma once

#include <QString>

#include "transfer/api/document_factory.h"

namespace zelvo::test {

// Received files go to <base>/<kind>, like the receive folder of one device, without a host.
class FolderPerKind : public RepositoryDirectory {
 public:
  explicit FolderPerKind(QString base) : base_(std::move(base)) {}
  QCoro::Task<QString> folder(MediaType kind) override {
    co_return base_ + QLatin1Char('/') + repositoryKindName(kind);
  }

 private:
  QString base_;
};

}  // namespace zelvo::test
