#include "host/network_manager_client.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QUuid>
#include <QVariantMap>
#include <atomic>

#include <qcoro/qcorodbuspendingcall.h>
#include <qcoro/qcorosignal.h>

#include "base/logging.h"

namespace zelvo {

namespace {

using ConnectionSettings = QMap<QString, QVariantMap>;

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kWirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString kActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kAccessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnectionInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// D-Bus has no null object path, so NetworkManager uses "/" for "none", both in its properties and
// in the arguments it takes.
const QString kNoObject = QStringLiteral("/");

constexpr uint kDeviceTypeWifi = 2;
constexpr uint kWifiCapabilityAccessPoint = 0x40;
constexpr uint kDeviceActivated = 100;
// Applies to each call, not to a whole operation: a method that makes several calls in a row can
// take several times 10 seconds.
constexpr int kCallTimeoutMs = 10000;
// At quit nobody waits for long.
constexpr int kQuitCallTimeoutMs = 3000;

// The list may arrive still marshalled, as a QDBusArgument, or already converted, depending on how
// Qt unpacked the reply; both forms are handled. A missing property gives an invalid variant and
// so an empty list.
QStringList paths(const QVariant& value) {
  QList<QDBusObjectPath> list;
  if (value.canConvert<QDBusArgument>())
    list = qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
  else
    list = value.value<QList<QDBusObjectPath>>();
  QStringList result;
  for (const QDBusObjectPath& p : list) result.append(p.path());
  return result;
}

// A missing property gives an empty string here, which isObject() rejects just like "/". Callers
// can pass the result on without checking it first.
QString path(const QVariant& value) { return value.value<QDBusObjectPath>().path(); }

bool isObject(const QString& objectPath) {
  return !objectPath.isEmpty() && objectPath != kNoObject;
}

QVariantMap mapOf(const QVariant& value) {
  if (value.canConvert<QDBusArgument>())
    return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
  return value.toMap();
}

// Without the metatype registration in Private's constructor Qt could not convert this nested map
// in either direction.
ConnectionSettings settingsOf(const QVariant& value) {
  if (value.canConvert<QDBusArgument>())
    return qdbus_cast<ConnectionSettings>(value.value<QDBusArgument>());
  return value.value<ConnectionSettings>();
}

QDBusMessage methodCall(const QString& objectPath, const QString& interface,
                        const QString& method) {
  return QDBusMessage::createMethodCall(kService, objectPath, interface, method);
}

// Builds the nested map NetworkManager expects, one inner map per settings section. The role
// decides the mode, the band, the ciphers and the IP method; the id is what NetworkHost later uses
// to recognise its own connections.
ConnectionSettings settingsFor(const NetworkManagerClient::WifiConnection& connection) {
  using Role = NetworkManagerClient::WifiConnection::Role;
  const bool accessPoint = connection.role == Role::AccessPoint;
  ConnectionSettings settings;
  // A new UUID for each request keeps two activations from being taken for the same profile. With
  // autoconnect off, NetworkManager does not bring the connection up on its own.
  settings[QStringLiteral("connection")] = {
      {QStringLiteral("id"), connection.id},
      {QStringLiteral("type"), QStringLiteral("802-11-wireless")},
      {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
      {QStringLiteral("autoconnect"), false}};
  QVariantMap wireless{{QStringLiteral("ssid"), connection.ssid},
                       {QStringLiteral("mode"),
                        accessPoint ? QStringLiteral("ap") : QStringLiteral("infrastructure")}};
  // 2.4 GHz, as phones of every age can join it and many cards refuse an access point on 5 GHz.
  if (accessPoint) wireless.insert(QStringLiteral("band"), QStringLiteral("bg"));
  // No password means an open network, so the security section is left out altogether. Only a join
  // gets here without one, since startWifi() refuses passwords under 8 characters.
  if (!connection.password.isEmpty()) {
    wireless.insert(QStringLiteral("security"), QStringLiteral("802-11-wireless-security"));
    // The flags value is written as 0u because D-Bus is strict about types: a plain 0 would travel
    // as a signed integer where NetworkManager expects an unsigned one.
    QVariantMap security{{QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk")},
                         {QStringLiteral("psk"), connection.password},
                         // kept by NetworkManager (in memory), not asked of a secret agent
                         {QStringLiteral("psk-flags"), 0u}};
    if (accessPoint) {
      // WPA2 with CCMP only: what every phone speaks, and nothing weaker.
      security.insert(QStringLiteral("proto"), QStringList{QStringLiteral("rsn")});
      security.insert(QStringLiteral("pairwise"), QStringList{QStringLiteral("ccmp")});
      security.insert(QStringLiteral("group"), QStringList{QStringLiteral("ccmp")});
    }
    settings[QStringLiteral("802-11-wireless-security")] = security;
  }
  // Stored only now because the assignment copies the map: a "security" key added to wireless
  // after this line would not reach the settings.
  settings[QStringLiteral("802-11-wireless")] = wireless;
  if (accessPoint) {
    // "shared" is the only method that serves DHCP to the phones; see docs/hotspot.md for what
    // else it does. No IPv6 on the hotspot: nothing to share there.
    settings[QStringLiteral("ipv4")] = {{QStringLiteral("method"), QStringLiteral("shared")}};
    settings[QStringLiteral("ipv6")] = {{QStringLiteral("method"), QStringLiteral("ignore")}};
  } else {
    // A phone's network carries the session, never the PC's other traffic (nor its data plan).
    settings[QStringLiteral("ipv4")] = {{QStringLiteral("method"), QStringLiteral("auto")},
                                        {QStringLiteral("never-default"), true}};
    settings[QStringLiteral("ipv6")] = {{QStringLiteral("method"), QStringLiteral("auto")},
                                        {QStringLiteral("never-default"), true}};
  }
  return settings;
}

}  // namespace

// Hears one active connection's StateChanged signal.
class ActiveStateWatch : public QObject {
  Q_OBJECT

 public:
  // Tells "no signal yet" apart from a real state, as lastState starts at 0 and 0 alone could mean
  // either.
  bool heard = false;
  uint lastState = 0;

 Q_SIGNALS:
  void changed(uint state);

 public Q_SLOTS:
  // The fields are set before the signal is emitted, so a coroutine resumed by changed() already
  // sees the new values.
  void onStateChanged(uint state, uint /*reason*/) {
    heard = true;
    lastState = state;
    Q_EMIT changed(state);
  }
};

struct NetworkManagerClient::Private {
  QDBusConnection bus;
  QString ownConnectionName;

  // QDBusConnection has no default constructor, so bus starts under a placeholder name and is
  // replaced in the body.
  explicit Private(const Bus& where) : bus(QStringLiteral("unset")) {
    qDBusRegisterMetaType<ConnectionSettings>();
    if (where.address.isEmpty()) {
      bus = QDBusConnection::systemBus();
    } else {
      // Qt keeps bus connections in a process-wide table by name. The counter gives each client
      // its own entry (the first is zelvo-network-manager-1), so that destroying one client does
      // not close the connection of another.
      static std::atomic<int> counter{0};
      ownConnectionName = QStringLiteral("zelvo-network-manager-%1").arg(++counter);
      bus = QDBusConnection::connectToBus(where.address, ownConnectionName);
    }
  }

  // Only a connection opened here is closed. The system bus connection is shared by the whole
  // process and stays open.
  ~Private() {
    if (!ownConnectionName.isEmpty()) QDBusConnection::disconnectFromBus(ownConnectionName);
  }

  // The reply, or nothing for an error (logged without the message's arguments).
  QCoro::Task<std::optional<QDBusMessage>> call(QDBusMessage message) {
    if (!bus.isConnected()) co_return std::nullopt;
    // The name is taken from the request because an error reply does not carry it.
    const QString member = message.member();
    QDBusPendingCall pending = bus.asyncCall(message, kCallTimeoutMs);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage) {
      qCInfo(lcHost).noquote() << "NetworkManager" << member << "failed:" << reply.errorName()
                               << reply.errorMessage();
      co_return std::nullopt;
    }
    co_return reply;
  }

  // The blocking twin of call(), limited to 3 seconds for each request. It needs no event loop,
  // and it holds up the calling thread until the reply or the timeout.
  std::optional<QDBusMessage> callNow(const QDBusMessage& message) {
    if (!bus.isConnected()) return std::nullopt;
    const QDBusMessage reply = bus.call(message, QDBus::Block, kQuitCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
      qCInfo(lcHost).noquote() << "NetworkManager" << message.member()
                               << "failed:" << reply.errorName() << reply.errorMessage();
      return std::nullopt;
    }
    return reply;
  }

  QCoro::Task<QVariantMap> properties(QString objectPath, QString interface) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, objectPath, kPropertiesInterface, QStringLiteral("GetAll"));
    message << interface;
    const std::optional<QDBusMessage> reply = co_await call(message);
    if (!reply || reply->arguments().isEmpty()) co_return QVariantMap{};
    co_return mapOf(reply->arguments().first());
  }

  QVariant propertyNow(const QString& objectPath, const QString& interface, const QString& name) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, objectPath, kPropertiesInterface, QStringLiteral("Get"));
    message << interface << name;
    const std::optional<QDBusMessage> reply = callNow(message);
    if (!reply || reply->arguments().isEmpty()) return {};
    // Get wraps its answer in a D-Bus variant, so there are two layers to remove, unlike the map
    // that GetAll returns.
    return reply->arguments().first().value<QDBusVariant>().variant();
  }

  // The stored settings (without secrets) of a connection.
  QCoro::Task<ConnectionSettings> settings(QString settingsPath) {
    QDBusMessage request =
        methodCall(settingsPath, kConnectionInterface, QStringLiteral("GetSettings"));
    const std::optional<QDBusMessage> reply = co_await call(request);
    if (!reply || reply->arguments().isEmpty()) co_return ConnectionSettings{};
    co_return settingsOf(reply->arguments().first());
  }
};

NetworkManagerClient::NetworkManagerClient(Bus bus) : d_(std::make_unique<Private>(bus)) {}

NetworkManagerClient::~NetworkManagerClient() = default;

QCoro::Task<QList<NetworkManagerClient::WifiDevice>> NetworkManagerClient::wifiDevices() {
  QList<WifiDevice> result;
  QDBusMessage request = methodCall(kManagerPath, kManagerInterface, QStringLiteral("GetDevices"));
  const std::optional<QDBusMessage> reply = co_await d_->call(request);
  if (!reply || reply->arguments().isEmpty()) co_return result;
  const QStringList devicePaths = paths(reply->arguments().first());
  for (const QString& devicePath : devicePaths) {
    const QVariantMap device = co_await d_->properties(devicePath, kDeviceInterface);
    if (device.value(QStringLiteral("DeviceType")).toUInt() != kDeviceTypeWifi) continue;
    const QVariantMap wireless = co_await d_->properties(devicePath, kWirelessInterface);
    WifiDevice wifi;
    wifi.path = devicePath;
    wifi.interface = device.value(QStringLiteral("Interface")).toString();
    wifi.canBeAccessPoint = (wireless.value(QStringLiteral("WirelessCapabilities")).toUInt() &
                             kWifiCapabilityAccessPoint) != 0;
    wifi.connected = device.value(QStringLiteral("State")).toUInt() == kDeviceActivated;
    wifi.activeConnection = path(device.value(QStringLiteral("ActiveConnection")));
    result.append(wifi);
  }
  co_return result;
}

// Gives nothing both for "no connection" ("" or "/") and for one that ended before it could be
// read. Callers may therefore pass a device's ActiveConnection property straight in.
QCoro::Task<std::optional<NetworkManagerClient::ActiveConnection>>
NetworkManagerClient::activeConnection(QString activePath) {
  if (!isObject(activePath)) co_return std::nullopt;
  const QVariantMap props = co_await d_->properties(activePath, kActiveInterface);
  if (props.isEmpty()) co_return std::nullopt;
  ActiveConnection connection;
  connection.path = activePath;
  connection.id = props.value(QStringLiteral("Id")).toString();
  connection.uuid = props.value(QStringLiteral("Uuid")).toString();
  connection.settingsPath = path(props.value(QStringLiteral("Connection")));
  connection.state = props.value(QStringLiteral("State")).toUInt();
  connection.devices = paths(props.value(QStringLiteral("Devices")));
  co_return connection;
}

QCoro::Task<QList<NetworkManagerClient::ActiveConnection>>
NetworkManagerClient::activeConnections() {
  QList<ActiveConnection> result;
  const QVariantMap manager = co_await d_->properties(kManagerPath, kManagerInterface);
  const QStringList activePaths = paths(manager.value(QStringLiteral("ActiveConnections")));
  // A connection can end between the listing and its own query; it is then left out rather than
  // reported with blank fields.
  for (const QString& activePath : activePaths) {
    const std::optional<ActiveConnection> connection = co_await activeConnection(activePath);
    if (connection) result.append(*connection);
  }
  co_return result;
}

QCoro::Task<std::optional<NetworkManagerClient::WifiSettings>> NetworkManagerClient::wifiSettings(
    QString settingsPath) {
  if (!isObject(settingsPath)) co_return std::nullopt;
  const ConnectionSettings settings = co_await d_->settings(settingsPath);
  const QVariantMap wireless = settings.value(QStringLiteral("802-11-wireless"));
  // No wireless section means a wired or other kind of connection, or settings that could not be
  // read.
  if (wireless.isEmpty()) co_return std::nullopt;
  co_return WifiSettings{wireless.value(QStringLiteral("ssid")).toByteArray(),
                         wireless.value(QStringLiteral("mode")).toString() == QLatin1String("ap")};
}

QCoro::Task<QByteArray> NetworkManagerClient::associatedSsid(QString devicePath) {
  const QVariantMap device = co_await d_->properties(devicePath, kDeviceInterface);
  if (device.value(QStringLiteral("State")).toUInt() != kDeviceActivated) co_return QByteArray();
  QString activePath = path(device.value(QStringLiteral("ActiveConnection")));
  const std::optional<ActiveConnection> active = co_await activeConnection(activePath);
  if (!active) co_return QByteArray();
  const std::optional<WifiSettings> wifi = co_await wifiSettings(active->settingsPath);
  if (!wifi || wifi->accessPoint) co_return QByteArray();
  co_return wifi->ssid;
}

QCoro::Task<QList<QByteArray>> NetworkManagerClient::visibleSsids(QString devicePath) {
  QList<QByteArray> result;
  QDBusMessage request =
      methodCall(devicePath, kWirelessInterface, QStringLiteral("GetAllAccessPoints"));
  const std::optional<QDBusMessage> reply = co_await d_->call(request);
  if (reply && !reply->arguments().isEmpty()) {
    const QStringList accessPoints = paths(reply->arguments().first());
    for (const QString& accessPoint : accessPoints) {
      const QVariantMap props = co_await d_->properties(accessPoint, kAccessPointInterface);
      result.append(props.value(QStringLiteral("Ssid")).toByteArray());
    }
  }
  // For the next call; NetworkManager turns it down while a scan runs or one ran lately.
  QDBusMessage scan = methodCall(devicePath, kWirelessInterface, QStringLiteral("RequestScan"));
  scan << QVariantMap{};
  co_await d_->call(scan);
  co_return result;
}

QCoro::Task<NetworkManagerClient::Activation> NetworkManagerClient::activateNew(
    WifiConnection connection, QString devicePath, std::chrono::milliseconds limit,
    std::function<void(const QString&)> created) {
  Activation activation;
  if (!d_->bus.isConnected()) co_return activation;
  QDBusMessage message =
      methodCall(kManagerPath, kManagerInterface, QStringLiteral("AddAndActivateConnection2"));
  message << QVariant::fromValue(settingsFor(connection))
          << QVariant::fromValue(QDBusObjectPath(devicePath))
          << QVariant::fromValue(QDBusObjectPath(kNoObject))
          // In memory only, gone when it goes down.
          << QVariantMap{{QStringLiteral("persist"), QStringLiteral("volatile")}};
  // The settings message holds the password: it is never logged, not even on failure.
  const std::optional<QDBusMessage> reply = co_await d_->call(message);
  activation.outcome = Outcome::Failed;
  if (!reply || reply->arguments().size() < 2) co_return activation;
  QString activePath = path(reply->arguments().at(1));
  if (!isObject(activePath)) co_return activation;
  if (created) created(activePath);

  ActiveStateWatch watch;
  d_->bus.connect(kService, activePath, kActiveInterface, QStringLiteral("StateChanged"), &watch,
                  SLOT(onStateChanged(uint, uint)));
  const QDeadlineTimer deadline(limit);
  std::optional<ActiveConnection> active = co_await activeConnection(activePath);
  uint state = watch.heard ? watch.lastState : (active ? active->state : kDeactivated);
  while (state < kActivated) {
    const auto remaining = std::chrono::milliseconds(deadline.remainingTime());
    if (remaining.count() <= 0) break;
    const std::optional<uint> next = co_await qCoro(&watch, &ActiveStateWatch::changed, remaining);
    if (!next) break;
    state = *next;
  }
  d_->bus.disconnect(kService, activePath, kActiveInterface, QStringLiteral("StateChanged"), &watch,
                     SLOT(onStateChanged(uint, uint)));
  if (state == kActivated) {
    activation.outcome = Outcome::Activated;
    const std::optional<ActiveConnection> now = co_await activeConnection(activePath);
    if (now) activation.connection = *now;
    activation.connection.path = activePath;
    co_return activation;
  }
  if (state < kActivated) {
    activation.outcome = Outcome::TimedOut;
    qCInfo(lcHost) << "NetworkManager did not bring the connection up in time; taking it down";
    co_await deactivate(activePath);
  }
  activation.connection.path = activePath;
  co_return activation;
}

// Has no time limit, so it may be suspended for as long as the network lasts, and the caller must
// keep the client alive until then; NetworkHost::followJoined() holds a shared_ptr for this. False
// means the signal could not be subscribed to, not that the connection is up. A connection already
// gone gives true at once.
QCoro::Task<bool> NetworkManagerClient::waitUntilDown(QString activePath) {
  ActiveStateWatch watch;
  if (!d_->bus.connect(kService, activePath, kActiveInterface, QStringLiteral("StateChanged"),
                       &watch, SLOT(onStateChanged(uint, uint))))
    co_return false;
  std::optional<ActiveConnection> active = co_await activeConnection(activePath);
  uint state = watch.heard ? watch.lastState : (active ? active->state : kDeactivated);
  while (state < kDeactivating) state = co_await qCoro(&watch, &ActiveStateWatch::changed);
  d_->bus.disconnect(kService, activePath, kActiveInterface, QStringLiteral("StateChanged"), &watch,
                     SLOT(onStateChanged(uint, uint)));
  co_return true;
}

QCoro::Task<bool> NetworkManagerClient::activateStored(QString uuid, QString devicePath) {
  QDBusMessage find =
      methodCall(kSettingsPath, kSettingsInterface, QStringLiteral("GetConnectionByUuid"));
  find << uuid;
  const std::optional<QDBusMessage> found = co_await d_->call(find);
  if (!found || found->arguments().isEmpty()) co_return false;
  QDBusMessage activate =
      methodCall(kManagerPath, kManagerInterface, QStringLiteral("ActivateConnection"));
  activate << QVariant::fromValue(QDBusObjectPath(path(found->arguments().first())))
           << QVariant::fromValue(QDBusObjectPath(devicePath))
           << QVariant::fromValue(QDBusObjectPath(kNoObject));
  const std::optional<QDBusMessage> activated = co_await d_->call(activate);
  co_return activated.has_value();
}

QCoro::Task<bool> NetworkManagerClient::deactivate(QString activePath) {
  if (!isObject(activePath)) co_return false;
  QDBusMessage message =
      methodCall(kManagerPath, kManagerInterface, QStringLiteral("DeactivateConnection"));
  message << QVariant::fromValue(QDBusObjectPath(activePath));
  const std::optional<QDBusMessage> reply = co_await d_->call(message);
  co_return reply.has_value();
}

// Ignores an empty path, which NetworkHost::shutdown() passes when no active connection was found.
void NetworkManagerClient::deactivateNow(const QString& activePath) {
  if (!isObject(activePath)) return;
  QDBusMessage message =
      methodCall(kManagerPath, kManagerInterface, QStringLiteral("DeactivateConnection"));
  message << QVariant::fromValue(QDBusObjectPath(activePath));
  d_->callNow(message);
}

// The same two steps as activateStored(), but blocking. The second call only hands over the
// request: NetworkManager finishes the activation by itself after this process has ended.
void NetworkManagerClient::activateStoredNow(const QString& uuid, const QString& devicePath) {
  QDBusMessage find =
      methodCall(kSettingsPath, kSettingsInterface, QStringLiteral("GetConnectionByUuid"));
  find << uuid;
  const std::optional<QDBusMessage> found = d_->callNow(find);
  if (!found || found->arguments().isEmpty()) return;
  QDBusMessage activate =
      methodCall(kManagerPath, kManagerInterface, QStringLiteral("ActivateConnection"));
  activate << QVariant::fromValue(QDBusObjectPath(path(found->arguments().first())))
           << QVariant::fromValue(QDBusObjectPath(devicePath))
           << QVariant::fromValue(QDBusObjectPath(kNoObject));
  d_->callNow(activate);
}

QString NetworkManagerClient::activeConnectionPathNow(const QString& id,
                                                      const QString& devicePath) {
  QString activePath =
      path(d_->propertyNow(devicePath, kDeviceInterface, QStringLiteral("ActiveConnection")));
  if (!isObject(activePath)) return {};
  if (d_->propertyNow(activePath, kActiveInterface, QStringLiteral("Id")).toString() != id)
    return {};
  return activePath;
}

}  // namespace zelvo

#include "network_manager_client.moc"
