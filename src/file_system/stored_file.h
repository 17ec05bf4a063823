#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace zelvo {

class TransferSession;

// What a record that waits for a stored file is told about its transfer, with the session the
// record belongs to.
class StoredFileListener {
 public:
  virtual ~StoredFileListener() = default;
  virtual void transferStarted(const std::shared_ptr<TransferSession>& session) = 0;
  virtual void transferProgressChanged(const std::shared_ptr<TransferSession>& session, qint64 done,
                                       qint64 total) = 0;
  virtual void transferFailed(const std::shared_ptr<TransferSession>& session) = 0;
  virtual void transferCompleted(const std::shared_ptr<TransferSession>& session) = 0;
};

// One file being received that one or more incoming records wait for: the first record creates
// it, later records announcing the same content join it, and each transfer event is passed to
// every record, in the order they joined.
class StoredFile {
 public:
  struct Notifier {
    std::shared_ptr<TransferSession> session;
    std::shared_ptr<StoredFileListener> record;
  };

  StoredFile(std::shared_ptr<TransferSession> session, std::shared_ptr<StoredFileListener> record,
             qint64 size, QString identifier);

  const QString& identifier() const { return identifier_; }
  qint64 size() const { return size_; }
  const std::vector<Notifier>& notifiers() const { return notifiers_; }

  // Appends a record; a null record is ignored.
  void add(std::shared_ptr<TransferSession> session, std::shared_ptr<StoredFileListener> record);

  // Fan-out to every record, each with its own session. A record that joins during a fan-out
  // hears from the next event on.
  void transferStarted();
  void transferProgressChanged(qint64 done, qint64 total);
  void transferFailed();
  void transferCompleted();

 private:
  template <class F>
  void notifyAll(F&& notify);

  QString identifier_;
  qint64 size_;
  std::vector<Notifier> notifiers_;
};

}  // namespace zelvo
