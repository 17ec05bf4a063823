#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zelvo {

// A file operation failed in the operating system; `osError` is its errno (0 when unknown).
class FileSystemError : public std::runtime_error {
 public:
  FileSystemError(int osError, QString message)
      : std::runtime_error(message.toStdString()),
        osError_(osError),
        message_(std::move(message)) {}

  int osError() const { return osError_; }
  const QString& message() const { return message_; }

 private:
  int osError_;
  QString message_;
};

// The temporary file of one incoming download and its move into place.
//
// - openWrite() creates or truncates the temporary file and opens it unbuffered for writing (the
//   downloader writes large chunks). A failed open is logged as "openWrite: " + error and tried
//   once more; a second failure throws FileSystemError. A file handed over already open (just
//   made, empty) is answered by the first call without opening it again.
// - move() never overwrites: when something exists at the destination (another download may have
//   just taken that numbered name), the next free numbered name is taken. It creates the
//   destination's folder with its parents; across file systems the file is copied, then the
//   temporary file removed. Any failure raises the transfer-error event "error-receiveMoveFile"
//   and answers nullopt; the temporary file then stays where it was.
// - removeTemp() deletes the temporary file (failure paths).
// Synchronous; event thread only (place() excepted).
class FileTransferDataWriter {
 public:
  explicit FileTransferDataWriter(QString tempPath, std::unique_ptr<QFile> opened = nullptr);
  // A writer whose file keeps what it holds when opened: a kept partial download, which the
  // download itself cuts to what it continues from.
  static std::shared_ptr<FileTransferDataWriter> continuing(QString path);

  const QString& tempPath() const { return tempPath_; }

  // What became of a body written out whole by place().
  struct Placed {
    std::optional<QString> path;  // the name it got
    bool unsupported = false;     // the file system makes no unnamed files: nothing was written
    int osError = 0;
    QString problem;  // the system's words for a failure
  };
  // Writes `body` as a new file at `destination` under the rules of move() (never replacing, a
  // taken name numbered, the folder made), seen by nobody before it is whole: an unnamed file in
  // the destination's folder (O_TMPFILE) given its name once written. Touches nothing shared:
  // any thread.
  static Placed place(const QString& destination, const QByteArray& body);

  std::unique_ptr<QFile> openWrite();
  // The path the file now has, or nullopt.
  std::optional<QString> move(const QString& destination) const;
  void removeTemp() const;

 private:
  std::optional<QString> moveByCopy(const QString& destination) const;

  QString tempPath_;
  std::unique_ptr<QFile> opened_;
  bool keepContents_ = false;
};

}  // namespace zelvo
