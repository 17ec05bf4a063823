/*
 * Shows notices through the notification service on the session bus and reports clicks and
 * closings as signals. show() hands out a number at once, then sends the notice or queues it while
 * checkService() asks the bus whether the service runs or can be started. The reply to each Notify
 * call pairs our number with the server's id, and close() and the two slots translate through that
 * pair of maps. Every pending call has a watcher that is a child of this object, so no reply
 * handler runs after its destruction.
 */
#include "host/desktop_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "base/logging.h"

namespace zelvo {

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kBusInterface = QStringLiteral("org.freedesktop.DBus");
// A server that does not answer within this long is taken as gone for that notice.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

DesktopNotifications::DesktopNotifications(QString busAddress, QObject* parent)
    : QObject(parent), address_(std::move(busAddress)) {
  // Connection names are shared by the whole process, and connecting under a name in use returns
  // the existing connection. Without its own name, one object's destructor would cut off another's
  // connection.
  static int counter = 0;
  connectionName_ = QStringLiteral("zelvo-notifications-%1").arg(++counter);
}

DesktopNotifications::~DesktopNotifications() {
  if (connectTried_) QDBusConnection::disconnectFromBus(connectionName_);
}

QString DesktopNotifications::escapeBody(const QString& text) {
  QString out;
  out.reserve(text.size());
  // A single pass never escapes the "&" of an entity it has just added: a<b becomes a&lt;b.
  for (const QChar c : text) {
    if (c == QLatin1Char('&'))
      out += QLatin1String("&amp;");
    else if (c == QLatin1Char('<'))
      out += QLatin1String("&lt;");
    else if (c == QLatin1Char('>'))
      out += QLatin1String("&gt;");
    else
      out += c;
  }
  return out;
}

bool DesktopNotifications::connectOnce() {
  // The first attempt decides for the life of the object: after a failure, later notices are
  // dropped without another try.
  if (connectTried_) return connected_;
  connectTried_ = true;
  const QString address =
      address_.isEmpty() ? qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") : address_;
  if (address.isEmpty()) {
    qCInfo(lcHost) << "no session bus: no desktop notifications";
    return false;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
  if (!bus.isConnected()) {
    qCInfo(lcHost) << "the session bus cannot be reached: no desktop notifications";
    return false;
  }
  // Both signals are subscribed to before the first Notify call, so an early click or closing is
  // not missed. The slots are matched by text at run time, so their parameter types must stay in
  // step with the header.
  bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
              SLOT(onActionInvoked(uint, QString)));
  bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
              SLOT(onClosed(uint, uint)));
  connected_ = true;
  return true;
}

// A number is used up even when the notice is dropped, and the caller is not told of the drop.
// Numbers start at 1, so 0 is free to mean no notice.
quint64 DesktopNotifications::show(const Notice& notice) {
  const quint64 number = nextNotice_++;
  if (!connectOnce()) return number;
  Notice escaped = notice;
  escaped.body = escapeBody(notice.body);
  if (availability_ == Availability::present) {
    send(number, escaped);
    return number;
  }
  queued_.emplace_back(number, std::move(escaped));
  // While a check is already running this returns at once, and the notice waits in the queue for
  // that check's outcome.
  checkService();
  return number;
}

// A notice is in one of three stages: queued, where it is simply erased; sent but unanswered,
// where the wish to close is noted; or known to the server, where CloseNotification is sent. An
// unknown or already closed number does nothing.
void DesktopNotifications::close(quint64 notice) {
  if (std::erase_if(queued_, [notice](const auto& queued) { return queued.first == notice; }) > 0)
    return;
  if (!connected_) return;
  if (inFlight_.contains(notice)) {
    // Not answered yet: taken down as soon as its id is known.
    closeOnReply_.insert(notice);
    return;
  }
  if (!serverIds_.contains(notice)) return;
  // Both maps forget the notice before the server reacts. Its NotificationClosed signal then finds
  // no entry, so closed() is not emitted for a notice taken down by close().
  const uint id = serverIds_.take(notice);
  notices_.remove(id);
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                     QStringLiteral("CloseNotification"));
  call << id;
  QDBusConnection(connectionName_).asyncCall(call, kCallTimeoutMs);
}

// Owned now, or startable by the bus: asked without waiting.
void DesktopNotifications::checkService() {
  if (availability_ != Availability::unknown) return;
  availability_ = Availability::checking;
  QDBusConnection bus(connectionName_);
  QDBusMessage hasOwner = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface,
                                                         QStringLiteral("NameHasOwner"));
  hasOwner << kService;
  auto* owned = new QDBusPendingCallWatcher(bus.asyncCall(hasOwner, kCallTimeoutMs), this);
  connect(owned, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    const QDBusPendingReply<bool> reply = *w;
    // An owned name settles it with one call. Otherwise the second call asks for the names the bus
    // can start, since sending Notify would then start the service.
    if (reply.isValid() && reply.value()) {
      availability_ = Availability::present;
      sendQueued();
      return;
    }
    QDBusMessage list = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface,
                                                       QStringLiteral("ListActivatableNames"));
    auto* activatable = new QDBusPendingCallWatcher(
        QDBusConnection(connectionName_).asyncCall(list, kCallTimeoutMs), this);
    connect(activatable, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* w) {
              w->deleteLater();
              const QDBusPendingReply<QStringList> names = *w;
              if (names.isValid() && names.value().contains(kService)) {
                availability_ = Availability::present;
                sendQueued();
                return;
              }
              // Asked again at the next notice: at login the service may come after us.
              availability_ = Availability::unknown;
              // The notices queued during the check are dropped without a closed() signal.
              queued_.clear();
              qCInfo(lcHost) << "no notification service on the session bus";
            });
  });
}

void DesktopNotifications::sendQueued() {
  // The queue is emptied before anything is sent, so the loop runs over a list that nothing else
  // can change.
  auto queued = std::move(queued_);
  queued_.clear();
  for (auto& [number, notice] : queued) send(number, notice);
}

void DesktopNotifications::send(quint64 number, const Notice& content) {
  QStringList actions;
  // Keys and labels alternate in one flat list: a button with the key "open" and the label "Open"
  // adds two entries.
  for (const auto& [key, label] : content.actions) actions << key << label;
  const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("zelvo")}};
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  // The 0 means that no earlier notice is replaced, and the -1 leaves the display time to the
  // server.
  call << QStringLiteral("Zelvo") << uint(0) << QStringLiteral("zelvo") << content.summary
       << content.body << actions << hints << int(-1);
  // Marked before control returns to the caller, so a close() right after show() finds the notice
  // in flight.
  inFlight_.insert(number);
  auto* watcher = new QDBusPendingCallWatcher(
      QDBusConnection(connectionName_).asyncCall(call, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, number](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            // Must come before the close() below, which would otherwise take the notice as
            // unanswered and only note the wish again.
            inFlight_.remove(number);
            const QDBusPendingReply<uint> reply = *w;
            if (!reply.isValid()) {
              qCInfo(lcHost) << "a notification was not shown:" << reply.error().name();
              // The service may have gone: looked for again at the next notice.
              availability_ = Availability::unknown;
              closeOnReply_.remove(number);
              return;
            }
            const uint id = reply.value();
            serverIds_.insert(number, id);
            notices_.insert(id, number);
            // The maps are filled first because close() looks up the id there. If notice 7 was
            // closed early and the server answers 42, the maps pair 7 with 42, and close(7) then
            // sends CloseNotification for 42.
            if (closeOnReply_.remove(number)) close(number);
          });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& key) {
  const auto found = notices_.constFind(id);
  // Ids that are not in the map, such as those of notices already closed here, are ignored.
  if (found == notices_.constEnd()) return;
  Q_EMIT actionInvoked(*found, key);
}

void DesktopNotifications::onClosed(uint id, uint) {
  const auto found = notices_.constFind(id);
  if (found == notices_.constEnd()) return;
  // The number is copied because erasing invalidates the iterator. Both maps are updated before
  // the signal, so a receiver that calls close() with this number finds nothing left to close.
  const quint64 number = *found;
  notices_.erase(found);
  serverIds_.remove(number);
  Q_EMIT closed(number);
}

}  // namespace zelvo
