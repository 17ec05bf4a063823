#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "host/desktop_notifications.h"

namespace zelvo {

class TransferFileEntry;
class TransferPageController;

// What the program is doing, for a front end that is not looking at the window (the tray's tool
// tip, the desktop's notifications): ready, connected to a peer, receiving files; and, each time
// the records in flight have all ended, what arrived and what failed.
//
// Follows one transfer page at a time (a new connection replaces the last); knows nothing of
// widgets. Single event thread.
class TransferActivity : public QObject {
  Q_OBJECT

 public:
  explicit TransferActivity(QObject* parent = nullptr);
  ~TransferActivity() override;

  void follow(TransferPageController* page);

  // Empty while nobody is connected.
  QString peerName() const { return peerName_; }
  // Received records not yet ended.
  int receiving() const { return receiving_; }
  // The tray's tool tip: ready, or connected to the peer, and what is still being received.
  // Plain text (the peer chose its name).
  QString statusText() const;

  // A finished batch, as notices: received files (count and size, or the one file's name) and
  // failed ones, in either direction. Plain text; the notifier escapes the body.
  static DesktopNotifications::Notice receivedNotice(int count, qint64 bytes,
                                                     const QString& onlyName);
  static DesktopNotifications::Notice failedNotice(int count, const QString& onlyName);

 Q_SIGNALS:
  void statusChanged();
  // `onlyName` is the file's name when `count` is 1.
  void filesReceived(int count, qint64 bytes, const QString& onlyName);
  void transfersFailed(int count, const QString& onlyName);

 private:
  struct Batch {
    int received = 0;
    qint64 receivedBytes = 0;
    QString receivedName;
    int failed = 0;
    QString failedName;
  };
  void onEntry(const std::shared_ptr<TransferFileEntry>& entry);
  void endBatchIfIdle();
  void tell(const Batch& batch);
  void reset();
  void setStatus(const QString& peer, int receiving);

  QPointer<TransferPageController> page_;
  QMetaObject::Connection added_, updated_, closing_, gone_;
  // Records not yet ended, by id, with their direction (true: received).
  QHash<QString, bool> pending_;
  int pendingReceived_ = 0;
  Batch batch_;
  QString peerName_;
  int receiving_ = 0;
};

}  // namespace zelvo
