#include "host/network_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <chrono>

#include "base/logging.h"
#include "common/log_failure.h"
#include "host/network_manager_client.h"

namespace zelvo {

using namespace std::chrono_literals;

namespace {

// Bounds the single read in adapters() at 1048576 bytes. Routes past that point are ignored, so
// their gateways would be absent from the map.
constexpr qint64 kMaxRouteTableBytes = 1024 * 1024;
// A connection UUID is 36 characters.
constexpr qint64 kMaxDisplacedBytes = 256;

// Bits of the hexadecimal flags column. A usable gateway route has both: 0003 passes the test in
// parseDefaultGateways, 0001 (up, but no gateway) does not.
constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteGateway = 0x2;

// An interface without IPv4 stays in the list with an empty ipv4; adapters() is what leaves it
// out.
QList<InterfaceInfo> systemInterfaces() {
  QList<InterfaceInfo> result;
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    InterfaceInfo info;
    info.name = iface.name();
    info.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      info.ipv4.append({entry.ip().toString(), entry.netmask().toString()});
    }
    result.append(info);
  }
  return result;
}

// Keeps the first occurrence of each name and so the order: {"", "a", "b", "a"} becomes {"a",
// "b"}. The SSID queries rely on the empty check, because a device or access point without a
// readable name yields an empty string.
QStringList uniqueNonEmpty(const QStringList& names) {
  QStringList result;
  for (const QString& name : names) {
    if (!name.isEmpty() && !result.contains(name)) result.append(name);
  }
  return result;
}

}  // namespace

// A snapshot taken by hotspotDevice(). The device may change connection during a later co_await,
// so activeConnection tells what it was on when the list was read.
struct NetworkHost::Device {
  QString path;
  QString interface;
  QString activeConnection;
};

// client_ is built from options_, so options_ must stay declared before client_ in the class:
// members are initialised in declaration order.
NetworkHost::NetworkHost(Options options)
    : options_(std::move(options)),
      client_(std::make_shared<NetworkManagerClient>(
          NetworkManagerClient::Bus{options_.networkManagerBus})) {}

NetworkHost::NetworkHost() : NetworkHost(Options{}) {}

// Takes nothing down and restores nothing; that needs a call to shutdown() while the host still
// exists.
NetworkHost::~NetworkHost() = default;

QList<InterfaceInfo> NetworkHost::interfaces() const {
  return options_.interfaces ? options_.interfaces() : systemInterfaces();
}

// The name becomes one component of a sysfs path, so an empty name, a dot entry or one with a
// slash is refused before it can point at another directory. For wlan0 the result depends on
// whether /sys/class/net/wlan0 contains "wireless" or "phy80211"; either is enough, as a driver
// may offer just one of them.
bool NetworkHost::isWireless(const QString& name) const {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") ||
      name == QStringLiteral(".."))
    return false;
  const QString dir = options_.sysClassNet + QLatin1Char('/') + name;
  return QFileInfo::exists(dir + QStringLiteral("/wireless")) ||
         QFileInfo::exists(dir + QStringLiteral("/phy80211"));
}

// Collects the usable default routes, sorts them by metric and then groups them by interface, so
// each list inherits the sorted order. Rows that do not fit are skipped one by one, and empty
// input gives an empty hash.
QHash<QString, QStringList> NetworkHost::parseDefaultGateways(const QByteArray& routeTable) {
  struct Route {
    QString iface;
    quint32 metric;
    QString gateway;
  };
  QList<Route> routes;
  const QList<QByteArray> lines = routeTable.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line names the columns
    const QList<QByteArray> f = lines[i].simplified().split(' ');
    // Also drops the empty piece that split() leaves after the final newline.
    if (f.size() < 8) continue;
    bool okDest = false, okGw = false, okFlags = false, okMetric = false, okMask = false;
    const quint32 destination = f[1].toUInt(&okDest, 16);
    const quint32 gateway = f[2].toUInt(&okGw, 16);
    const unsigned flags = f[3].toUInt(&okFlags, 16);
    const quint32 metric = f[6].toUInt(&okMetric, 10);
    const quint32 mask = f[7].toUInt(&okMask, 16);
    // toUInt() gives 0 when it fails, and a 0 destination or mask is just what marks a default
    // route. Without the ok flags an unreadable row could pass for one.
    if (!(okDest && okGw && okFlags && okMetric && okMask)) continue;
    if (destination != 0 || mask != 0 || gateway == 0) continue;
    if ((flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway)) continue;
    // The kernel prints the address's bytes in memory (network) order as one native number.
    const quint32 hostOrder = qFromBigEndian(gateway);
    // On a little-endian PC the text 0101A8C0 parses to 0x0101A8C0, whose bytes in memory are C0
    // A8 01 01; hostOrder is then 0xC0A80101, which prints as 192.168.1.1.
    routes.append({QString::fromLatin1(f[0]), metric, QHostAddress(hostOrder).toString()});
  }
  // Routes with equal metrics keep the kernel's order. With metrics 600 and 100 on one interface,
  // the gateway of the 100 route comes first.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const Route& a, const Route& b) { return a.metric < b.metric; });
  QHash<QString, QStringList> result;
  for (const Route& route : routes) {
    QStringList& list = result[route.iface];
    if (!list.contains(route.gateway)) list.append(route.gateway);
  }
  return result;
}

QCoro::Task<QList<NetworkAdapter>> NetworkHost::adapters() {
  const QList<InterfaceInfo> list = interfaces();
  QByteArray routeTable;
  QFile routes(options_.routeFile);
  if (routes.open(QIODevice::ReadOnly)) routeTable = routes.read(kMaxRouteTableBytes);
  const QHash<QString, QStringList> gateways = parseDefaultGateways(routeTable);

  bool anyWireless = false;
  for (const InterfaceInfo& info : list) {
    if (!info.loopback && !info.ipv4.isEmpty() && isWireless(info.name)) anyWireless = true;
  }
  QStringList associated;
  if (anyWireless) {
    const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
    for (const NetworkManagerClient::WifiDevice& device : devices)
      if (device.connected) associated.append(device.interface);
  }

  QList<NetworkAdapter> adapters;
  for (const InterfaceInfo& info : list) {
    if (info.loopback || info.ipv4.isEmpty()) continue;
    NetworkAdapter adapter;
    adapter.key = info.name;
    for (const InterfaceAddress& a : info.ipv4) adapter.addresses.append({a.address, a.netmask});
    adapter.gateways = gateways.value(info.name);
    adapter.wireless = isWireless(info.name);
    if (adapter.wireless && associated.contains(info.name))
      adapter.state = WirelessState::Connected;
    adapters.append(std::move(adapter));
  }
  std::sort(adapters.begin(), adapters.end(),
            [](const NetworkAdapter& a, const NetworkAdapter& b) { return a.key < b.key; });
  co_return adapters;
}

// Idle devices and a device acting as an access point give an empty SSID, which uniqueNonEmpty()
// drops. Two cards on the same network give one entry.
QCoro::Task<QStringList> NetworkHost::connectedSsids() {
  QStringList ssids;
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  for (const NetworkManagerClient::WifiDevice& device : devices) {
    const QByteArray ssid = co_await client_->associatedSsid(device.path);
    ssids.append(QString::fromUtf8(ssid));
  }
  co_return uniqueNonEmpty(ssids);
}

// Returns what NetworkManager already knows. visibleSsids() requests a fresh scan only after
// reading, so networks found by that scan show up in a later call. An unknown adapter gives an
// empty list.
QCoro::Task<QStringList> NetworkHost::scanWifi(QString adapter) {
  QStringList ssids;
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  for (const NetworkManagerClient::WifiDevice& device : devices) {
    if (device.interface != adapter) continue;
    const QList<QByteArray> seen = co_await client_->visibleSsids(device.path);
    for (const QByteArray& ssid : seen) ssids.append(QString::fromUtf8(ssid));
  }
  co_return uniqueNonEmpty(ssids);
}

QCoro::Task<bool> NetworkHost::joinWifi(QString adapter, QString ssid, QString password) {
  // The limit for an SSID is 32 bytes, not characters: 11 characters of three UTF-8 bytes each
  // make 33 and are refused.
  if (ssid.isEmpty() || ssid.toUtf8().size() > 32) co_return false;
  std::optional<NetworkManagerClient::WifiDevice> device;
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  for (const NetworkManagerClient::WifiDevice& d : devices)
    if (d.interface == adapter) device = d;
  if (!device) co_return false;
  // Lets the code after each co_await find out whether the host still exists before it touches a
  // member. The host must be owned by a shared_ptr; otherwise this pointer is empty and counts as
  // expired.
  const std::weak_ptr<NetworkHost> weak = weak_from_this();

  // A join replaces an earlier one: what that one displaced is still what comes back.
  QString displaced;
  if (joined_ && joined_->device == device->path) {
    displaced = joined_->displacedUuid;
  } else {
    const std::optional<NetworkManagerClient::ActiveConnection> active =
        co_await client_->activeConnection(device->activeConnection);
    // Our own hotspot is not noted: it is a volatile connection, so once it is down there is no
    // stored profile to activate by UUID.
    if (active && active->id != QLatin1String(kHotspotConnection)) displaced = active->uuid;
  }
  if (weak.expired()) co_return false;
  // Set before the activation starts, so that shutdown() can give the displaced connection back
  // even while the join is pending. The active path stays empty until the callback below fills it
  // in.
  joined_ = Joined{device->path, {}, displaced};

  NetworkManagerClient::WifiConnection connection;
  connection.role = NetworkManagerClient::WifiConnection::Role::Client;
  connection.id = QString::fromLatin1(kJoinedConnection);
  connection.ssid = ssid.toUtf8();
  connection.password = password;
  // Runs as soon as NetworkManager has made the connection, well before it is up. It holds a weak
  // pointer so that a pending activation does not prolong the host's life through the callback.
  std::function<void(const QString&)> created = [weak](const QString& activePath) {
    if (const auto self = weak.lock(); self && self->joined_)
      self->joined_->activePath = activePath;
  };
  const NetworkManagerClient::Activation activation = co_await client_->activateNew(
      std::move(connection), device->path, options_.activationLimit, std::move(created));
  if (weak.expired()) co_return false;
  if (activation.outcome != NetworkManagerClient::Outcome::Activated) {
    qCInfo(lcHost) << "could not join the phone's network";
    // Cleared before the co_await below, so that a leaveJoinedNetwork() or shutdown() in the
    // meantime does not restore the same connection again.
    joined_.reset();
    if (!displaced.isEmpty()) co_await client_->activateStored(displaced, device->path);
    co_return false;
  }
  // Started but not awaited: the caller gets its answer now, while the follower waits for as long
  // as the network lasts.
  logFailure(followJoined(activation.connection.path), lcHost(), "following the joined network:");
  co_return true;
}

// Waits for one particular activation to end and then restores what it displaced. The path is the
// follower's identity: after a later join joined_ holds another path, and the older follower ends
// without doing anything.
QCoro::Task<void> NetworkHost::followJoined(QString activePath) {
  const std::weak_ptr<NetworkHost> weak = weak_from_this();
  // Not awaited by anyone: the client must live until the wait ends, with or without the host.
  const std::shared_ptr<NetworkManagerClient> client = client_;
  const bool followed = co_await client->waitUntilDown(activePath);
  // The state signal could not be subscribed to, so nothing is known about the network. joined_
  // stays as it is and leaveJoinedNetwork() still works.
  if (!followed) co_return;
  const auto self = weak.lock();
  // Left on purpose, or replaced by a later join, which gives back what is due itself.
  if (!self || !joined_ || joined_->activePath != activePath) co_return;
  const Joined ended = *joined_;
  joined_.reset();
  qCInfo(lcHost) << "the phone's network went down; bringing the earlier connection back";
  if (!ended.displacedUuid.isEmpty())
    co_await client->activateStored(ended.displacedUuid, ended.device);
}

QCoro::Task<void> NetworkHost::leaveJoinedNetwork() {
  if (!joined_) co_return;
  const Joined left = *joined_;
  // Must come before deactivate(): taking the connection down wakes followJoined(), which would
  // otherwise still find its path in joined_ and restore the displaced connection a second time.
  joined_.reset();
  co_await client_->deactivate(left.activePath);
  if (!left.displacedUuid.isEmpty())
    co_await client_->activateStored(left.displacedUuid, left.device);
}

QCoro::Task<std::optional<NetworkHost::Device>> NetworkHost::hotspotDevice() {
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  const QList<NetworkManagerClient::ActiveConnection> actives =
      co_await client_->activeConnections();
  // A running hotspot is recognised by its connection id, so one started by an earlier run is
  // found too. It wins over any free device, which makes a restart replace it in place.
  for (const NetworkManagerClient::ActiveConnection& active : actives) {
    if (active.id != QLatin1String(kHotspotConnection)) continue;
    for (const NetworkManagerClient::WifiDevice& device : devices)
      if (active.devices.contains(device.path))
        co_return Device{device.path, device.interface, device.activeConnection};
  }
  // Falls back to the first capable device that is in use. With wlan0 connected and wlan1 idle,
  // both capable, wlan1 is returned; with both connected it is wlan0.
  std::optional<Device> chosen;
  for (const NetworkManagerClient::WifiDevice& device : devices) {
    if (!device.canBeAccessPoint) continue;
    if (!device.connected) co_return Device{device.path, device.interface, device.activeConnection};
    if (!chosen) chosen = Device{device.path, device.interface, device.activeConnection};
  }
  co_return chosen;
}

QCoro::Task<std::optional<HotspotStart>> NetworkHost::startWifi(QString ssid, QString password) {
  // Without a password the network would be open; WPA2 takes 8 to 63 characters.
  if (ssid.isEmpty() || ssid.toUtf8().size() > 32 || password.size() < 8 || password.size() > 63)
    co_return std::nullopt;
  HotspotStart answer;
  const std::weak_ptr<NetworkHost> weak = weak_from_this();
  const std::optional<Device> device = co_await hotspotDevice();
  if (weak.expired() || !device) co_return answer;
  answer.adapter = device->interface;

  // Remember the connection the device leaves for the hotspot. Replacing our own running
  // hotspot keeps what that one displaced; on a free device an earlier record is stale.
  const std::optional<NetworkManagerClient::ActiveConnection> current =
      co_await client_->activeConnection(device->activeConnection);
  if (weak.expired()) co_return answer;
  if (current && current->id != QLatin1String(kHotspotConnection))
    writeDisplaced(current->uuid);
  else if (!current)
    writeDisplaced({});

  creating_ = Creation{device->path, {}};
  NetworkManagerClient::WifiConnection connection;
  connection.role = NetworkManagerClient::WifiConnection::Role::AccessPoint;
  connection.id = QString::fromLatin1(kHotspotConnection);
  connection.ssid = ssid.toUtf8();
  connection.password = password;
  std::function<void(const QString&)> created = [weak](const QString& activePath) {
    if (const auto self = weak.lock(); self && self->creating_)
      self->creating_->activePath = activePath;
  };
  const NetworkManagerClient::Activation activation = co_await client_->activateNew(
      std::move(connection), device->path, options_.activationLimit, std::move(created));
  if (weak.expired()) co_return answer;
  creating_.reset();
  if (activation.outcome != NetworkManagerClient::Outcome::Activated) {
    qCInfo(lcHost) << "NetworkManager could not start the hotspot";
    co_await restoreDisplaced(device->path);
    co_return answer;
  }
  answer.active = true;
  co_return answer;
}

// Uses the device list read before the hotspot went down, as the active connection may no longer
// exist afterwards. The restore has to follow the deactivation, or it would compete with the
// hotspot for the device.
QCoro::Task<void> NetworkHost::stopWifi() {
  const std::weak_ptr<NetworkHost> weak = weak_from_this();
  const QList<NetworkManagerClient::ActiveConnection> actives =
      co_await client_->activeConnections();
  for (const NetworkManagerClient::ActiveConnection& active : actives) {
    if (active.id != QLatin1String(kHotspotConnection)) continue;
    co_await client_->deactivate(active.path);
    if (weak.expired()) co_return;
    for (const QString& device : active.devices) co_await restoreDisplaced(device);
    co_return;
  }
  // Nothing of ours ran: whatever the device is on now is the user's choice.
  if (!weak.expired()) writeDisplaced({});
}

QCoro::Task<NetworkHost::HotspotState> NetworkHost::hotspotState() {
  HotspotState state;
  const std::optional<Device> device = co_await hotspotDevice();
  if (!device) co_return state;
  state.device = device->interface;
  const std::optional<NetworkManagerClient::ActiveConnection> active =
      co_await client_->activeConnection(device->activeConnection);
  if (!active) co_return state;
  if (active->id != QLatin1String(kHotspotConnection)) {
    state.otherConnection = active->id;
    co_return state;
  }
  // A hotspot still coming up reports its device but neither active nor an SSID, and
  // otherConnection stays empty because the connection is ours.
  state.active = active->state == NetworkManagerClient::kActivated;
  if (!state.active) co_return state;
  const std::optional<NetworkManagerClient::WifiSettings> wifi =
      co_await client_->wifiSettings(active->settingsPath);
  if (wifi) state.ssid = QString::fromUtf8(wifi->ssid);
  co_return state;
}

QCoro::Task<void> NetworkHost::restoreDisplaced(QString devicePath) {
  const QString uuid = readDisplaced();
  if (uuid.isEmpty()) co_return;
  // Forgotten before the first co_await, so two overlapping restores cannot both act on it. It
  // also means a failed restore is not tried again.
  writeDisplaced({});
  // A device the user (or NetworkManager) has put on another network by now stays there.
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  for (const NetworkManagerClient::WifiDevice& device : devices) {
    if (device.path != devicePath) continue;
    const std::optional<NetworkManagerClient::ActiveConnection> active =
        co_await client_->activeConnection(device.activeConnection);
    // A connection that is up or coming up counts as the new choice; one already going down does
    // not, and the restore goes ahead.
    if (active && active->id != QLatin1String(kHotspotConnection) &&
        active->state <= NetworkManagerClient::kActivated)
      co_return;
  }
  const bool asked = co_await client_->activateStored(uuid, devicePath);
  if (!asked) qCInfo(lcHost) << "NetworkManager could not bring the earlier connection back";
}

// Uses the client's blocking calls, since a coroutine would never be resumed without an event
// loop. A hotspot that has finished starting has no creating_ entry: it keeps running, and its
// note stays in the file for a later stopWifi().
void NetworkHost::shutdown() {
  if (creating_) {
    const Creation creation = *creating_;
    creating_.reset();
    qCInfo(lcHost) << "stopping the hotspot still being made";
    QString activePath = creation.activePath;
    // The path is empty while NetworkManager's reply to the creation is still outstanding. The
    // connection may exist all the same, so the device is asked what it is on, and the answer
    // counts only if it has the hotspot's id.
    if (activePath.isEmpty())
      activePath = client_->activeConnectionPathNow(QString::fromLatin1(kHotspotConnection),
                                                    creation.device);
    client_->deactivateNow(activePath);
    const QString uuid = readDisplaced();
    writeDisplaced({});
    if (!uuid.isEmpty()) client_->activateStoredNow(uuid, creation.device);
  }
  if (joined_) {
    const Joined left = *joined_;
    joined_.reset();
    client_->deactivateNow(left.activePath);
    if (!left.displacedUuid.isEmpty()) client_->activateStoredNow(left.displacedUuid, left.device);
  }
}

QString NetworkHost::displacedFile() const {
  if (!options_.displacedFile.isEmpty()) return options_.displacedFile;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/zelvo-hotspot-displaced");
}

// A missing or unreadable file reads as empty, which callers take as "nothing was displaced".
QString NetworkHost::readDisplaced() const {
  QFile file(displacedFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.read(kMaxDisplacedBytes)).trimmed();
}

// An empty UUID deletes the note. Otherwise QSaveFile replaces the file only on commit(), so a
// reader never meets a half-written UUID. A failure is logged and does not stop the hotspot from
// starting.
void NetworkHost::writeDisplaced(const QString& uuid) const {
  const QString path = displacedFile();
  if (uuid.isEmpty()) {
    QFile::remove(path);
    return;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(uuid.toUtf8()) < 0 || !file.commit())
    qCWarning(lcHost) << "cannot remember the connection the hotspot displaced in" << path;
}

// An empty device list, which is also what a failed D-Bus call gives, falls through to true.
QCoro::Task<bool> NetworkHost::isNotWirelessAdapter() {
  const QList<NetworkManagerClient::WifiDevice> devices = co_await client_->wifiDevices();
  for (const NetworkManagerClient::WifiDevice& device : devices)
    if (device.canBeAccessPoint) co_return false;
  co_return true;
}

}  // namespace zelvo
