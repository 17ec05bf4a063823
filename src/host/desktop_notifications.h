#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zelvo {

// The desktop's notification service (org.freedesktop.Notifications on the session bus).
//
// - Nothing blocks the event thread but connecting to the bus, once, at the first notice: every
//   call is asynchronous. Where the bus or the service is missing (the name neither owned nor
//   activatable), notices are dropped; the service is looked for again at the next notice.
// - The body is plain text: show() escapes "&", "<" and ">", since servers may read body markup
//   and the text may carry a peer's or a file's name.
// - A notice is known by the number show() returns, at once, before the server has answered;
//   close() may come before that answer.
// - Single event thread.
class DesktopNotifications : public QObject {
  Q_OBJECT

 public:
  static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
  static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
  // The action a server invokes when the notice itself is clicked.
  static inline const QString kDefaultAction = QStringLiteral("default");

  struct Notice {
    QString summary;
    QString body;  // plain text
    // Key and label of each button, in order.
    std::vector<std::pair<QString, QString>> actions;
  };

  // `busAddress`: the session bus to use; empty takes DBUS_SESSION_BUS_ADDRESS when the first
  // notice is shown (no address: no notices).
  explicit DesktopNotifications(QString busAddress = {}, QObject* parent = nullptr);
  ~DesktopNotifications() override;

  quint64 show(const Notice& notice);
  void close(quint64 notice);

  // "&", "<" and ">" as entities: how plain text goes into a body that may be markup.
  static QString escapeBody(const QString& text);

 Q_SIGNALS:
  void actionInvoked(quint64 notice, const QString& key);
  // The server took the notice down (expired, dismissed, closed).
  void closed(quint64 notice);

 private Q_SLOTS:
  void onActionInvoked(uint id, const QString& key);
  void onClosed(uint id, uint reason);

 private:
  enum class Availability { unknown, checking, present };
  bool connectOnce();
  void checkService();
  void sendQueued();
  void send(quint64 notice, const Notice& content);

  QString address_;
  QString connectionName_;
  bool connectTried_ = false;
  bool connected_ = false;
  Availability availability_ = Availability::unknown;
  quint64 nextNotice_ = 1;
  std::vector<std::pair<quint64, Notice>> queued_;
  // Our numbers and the server's ids, both ways, while the notice may be up.
  QHash<quint64, uint> serverIds_;
  QHash<uint, quint64> notices_;
  QSet<quint64> inFlight_;
  QSet<quint64> closeOnReply_;
};

}  // namespace zelvo
