#pragma once

#include <QString>
#include <stdexcept>

namespace zelvo {

// A folder or file of the program's storage could not be made; the text names it.
class StorageFolderError : public std::runtime_error {
 public:
  StorageFolderError(QString path, const QString& reason)
      : std::runtime_error(QString(reason + QStringLiteral(": ") + path).toStdString()),
        path_(std::move(path)) {}

  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace zelvo
