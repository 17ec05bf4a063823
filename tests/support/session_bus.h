#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <vector>

namespace zelvo::test {

// A D-Bus daemon of the test's own, on a socket in a temporary folder, with no service files (so
// nothing can be activated) and no tie to the machine's session or system bus. Stopped with the
// object.
class PrivateSessionBus {
 public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  bool ok() const { return !address_.isEmpty(); }
  QString problem() const { return problem_; }
  QString address() const { return address_; }

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
  QString problem_;
};

// The desktop's notification service as a test double: records Notify and CloseNotification,
// and sends ActionInvoked when told. Owns the service name on its own connection to `address`.
class FakeNotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Notice {
    uint id = 0;
    QString appName;
    QString summary;
    QString body;
    QStringList actions;  // key, label, key, label, ...
    QVariantMap hints;
  };

  explicit FakeNotificationServer(const QString& address);
  ~FakeNotificationServer() override;

  bool ok() const { return ok_; }
  const std::vector<Notice>& notices() const { return notices_; }
  const QList<uint>& closedIds() const { return closed_; }
  // As a person clicking the button `key` of the notice `id`.
  void invokeAction(uint id, const QString& key);

 public Q_SLOTS:
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expireTimeout);
  void CloseNotification(uint id);
  QStringList GetCapabilities();

 Q_SIGNALS:
  void ActionInvoked(uint id, const QString& actionKey);
  void NotificationClosed(uint id, uint reason);

 private:
  QString connectionName_;
  bool ok_ = false;
  uint nextId_ = 1;
  std::vector<Notice> notices_;
  QList<uint> closed_;
};

}  // namespace zelvo::test
