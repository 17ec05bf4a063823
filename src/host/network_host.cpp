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
#include "host/command_runner.h"

namespace zelvo {

using namespace std::chrono_literals;

namespace {

constexpr auto kQueryTimeout = 10s;
// nmcli waits for the activation itself; our limit leaves it room to report.
constexpr int kActivationWaitSeconds = 30;
constexpr auto kActivationTimeout = 40s;
constexpr qint64 kMaxRouteTableBytes = 1024 * 1024;
// A connection UUID is 36 characters.
constexpr qint64 kMaxDisplacedBytes = 256;

constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteGateway = 0x2;

QStringList terse(std::initializer_list<QString> fields) {
  QStringList args{QStringLiteral("--terse"), QStringLiteral("--escape"), QStringLiteral("yes"),
                   QStringLiteral("--fields")};
  QStringList names(fields);
  args << names.join(QLatin1Char(','));
  return args;
}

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

QStringList uniqueNonEmpty(const QStringList& names) {
  QStringList result;
  for (const QString& name : names) {
    if (!name.isEmpty() && !result.contains(name)) result.append(name);
  }
  return result;
}

}  // namespace

NetworkHost::NetworkHost(std::shared_ptr<CommandRunner> runner)
    : NetworkHost(std::move(runner), Options{}) {}

NetworkHost::NetworkHost(std::shared_ptr<CommandRunner> runner, Options options)
    : runner_(std::move(runner)), options_(std::move(options)) {}

QList<InterfaceInfo> NetworkHost::interfaces() const {
  return options_.interfaces ? options_.interfaces() : systemInterfaces();
}

QString NetworkHost::nmcli() const { return runner_->findExecutable(QStringLiteral("nmcli")); }

bool NetworkHost::isWireless(const QString& name) const {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") ||
      name == QStringLiteral(".."))
    return false;
  const QString dir = options_.sysClassNet + QLatin1Char('/') + name;
  return QFileInfo::exists(dir + QStringLiteral("/wireless")) ||
         QFileInfo::exists(dir + QStringLiteral("/phy80211"));
}

QStringList NetworkHost::wirelessInterfaces() const {
  QStringList result;
  const QStringList entries =
      QDir(options_.sysClassNet)
          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : entries) {
    if (isWireless(name)) result.append(name);
  }
  return result;
}

bool NetworkHost::isSafeValue(const QString& value) {
  if (value.startsWith(QLatin1Char('-'))) return false;
  for (const QChar c : value) {
    if (c == QChar(0) || c == QLatin1Char('\n') || c == QLatin1Char('\r')) return false;
  }
  return true;
}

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
    if (f.size() < 8) continue;
    bool okDest = false, okGw = false, okFlags = false, okMetric = false, okMask = false;
    const quint32 destination = f[1].toUInt(&okDest, 16);
    const quint32 gateway = f[2].toUInt(&okGw, 16);
    const unsigned flags = f[3].toUInt(&okFlags, 16);
    const quint32 metric = f[6].toUInt(&okMetric, 10);
    const quint32 mask = f[7].toUInt(&okMask, 16);
    if (!(okDest && okGw && okFlags && okMetric && okMask)) continue;
    if (destination != 0 || mask != 0 || gateway == 0) continue;
    if ((flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway)) continue;
    // The kernel prints the address's bytes in memory (network) order as one native number.
    const quint32 hostOrder = qFromBigEndian(gateway);
    routes.append({QString::fromLatin1(f[0]), metric, QHostAddress(hostOrder).toString()});
  }
  std::stable_sort(routes.begin(), routes.end(),
                   [](const Route& a, const Route& b) { return a.metric < b.metric; });
  QHash<QString, QStringList> result;
  for (const Route& route : routes) {
    QStringList& list = result[route.iface];
    if (!list.contains(route.gateway)) list.append(route.gateway);
  }
  return result;
}

QList<QStringList> NetworkHost::parseTerse(const QByteArray& output) {
  QList<QStringList> rows;
  const QString text = QString::fromUtf8(output);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    QString row = line;
    if (row.endsWith(QLatin1Char('\r'))) row.chop(1);
    if (row.isEmpty()) continue;
    QStringList fields;
    QString field;
    for (qsizetype i = 0; i < row.size(); ++i) {
      const QChar c = row[i];
      if (c == QLatin1Char('\\') && i + 1 < row.size() &&
          (row[i + 1] == QLatin1Char(':') || row[i + 1] == QLatin1Char('\\'))) {
        field += row[++i];
      } else if (c == QLatin1Char(':')) {
        fields.append(field);
        field.clear();
      } else {
        field += c;
      }
    }
    fields.append(field);
    rows.append(fields);
  }
  return rows;
}

QCoro::Task<QHash<QString, QString>> NetworkHost::deviceStates(QString nmcliPath) {
  QStringList args =
      terse({QStringLiteral("DEVICE"), QStringLiteral("TYPE"), QStringLiteral("STATE")});
  args << QStringLiteral("device") << QStringLiteral("status");
  const CommandResult result = co_await runner_->run(nmcliPath, args, kQueryTimeout);
  QHash<QString, QString> states;
  if (!result.succeeded()) co_return states;
  for (const QStringList& row : parseTerse(result.standardOutput)) {
    if (row.size() >= 3) states.insert(row[0], row[2]);
  }
  co_return states;
}

QCoro::Task<QVariantMap> NetworkHost::adapters() {
  const QList<InterfaceInfo> list = interfaces();
  QByteArray routeTable;
  QFile routes(options_.routeFile);
  if (routes.open(QIODevice::ReadOnly)) routeTable = routes.read(kMaxRouteTableBytes);
  const QHash<QString, QStringList> gateways = parseDefaultGateways(routeTable);

  bool anyWireless = false;
  for (const InterfaceInfo& info : list) {
    if (!info.loopback && !info.ipv4.isEmpty() && isWireless(info.name)) anyWireless = true;
  }
  QHash<QString, QString> states;
  if (anyWireless) {
    const QString path = nmcli();
    if (!path.isEmpty()) states = co_await deviceStates(path);
  }

  QVariantMap map;
  for (const InterfaceInfo& info : list) {
    if (info.loopback || info.ipv4.isEmpty()) continue;
    QVariantList addresses;
    for (const InterfaceAddress& a : info.ipv4) {
      addresses.append(QVariantMap{{QStringLiteral("Address"), a.address},
                                   {QStringLiteral("IpMask"), a.netmask}});
    }
    QVariantList gatewayList;
    for (const QString& gw : gateways.value(info.name))
      gatewayList.append(QVariantMap{{QStringLiteral("Address"), gw}});
    const bool wireless = isWireless(info.name);
    const bool associated = wireless && states.value(info.name) == QStringLiteral("connected");
    map.insert(info.name, QVariantMap{{QStringLiteral("AddressList"), addresses},
                                      {QStringLiteral("GatewayList"), gatewayList},
                                      {QStringLiteral("Wireless"), wireless},
                                      {QStringLiteral("WirelessState"), associated ? 1 : 0}});
  }
  co_return map;
}

QCoro::Task<QStringList> NetworkHost::connectedSsids() {
  const QString path = nmcli();
  if (path.isEmpty() || wirelessInterfaces().isEmpty()) co_return QStringList{};
  QStringList args = terse({QStringLiteral("ACTIVE"), QStringLiteral("SSID")});
  args << QStringLiteral("device") << QStringLiteral("wifi") << QStringLiteral("list")
       << QStringLiteral("--rescan") << QStringLiteral("no");
  const CommandResult result = co_await runner_->run(path, args, kQueryTimeout);
  if (!result.succeeded()) co_return QStringList{};
  QStringList ssids;
  for (const QStringList& row : parseTerse(result.standardOutput)) {
    if (row.size() >= 2 && row[0] == QStringLiteral("yes")) ssids.append(row[1]);
  }
  co_return uniqueNonEmpty(ssids);
}

QCoro::Task<QStringList> NetworkHost::scanWifi(QString adapter) {
  const QString path = nmcli();
  if (path.isEmpty() || !isWireless(adapter) || !isSafeValue(adapter)) co_return QStringList{};
  QStringList args = terse({QStringLiteral("SSID")});
  args << QStringLiteral("device") << QStringLiteral("wifi") << QStringLiteral("list")
       << QStringLiteral("ifname") << adapter << QStringLiteral("--rescan")
       << QStringLiteral("auto");
  const CommandResult result = co_await runner_->run(path, args, kQueryTimeout);
  if (!result.succeeded()) co_return QStringList{};
  QStringList ssids;
  for (const QStringList& row : parseTerse(result.standardOutput)) ssids.append(row.value(0));
  co_return uniqueNonEmpty(ssids);
}

QCoro::Task<bool> NetworkHost::joinWifi(QString adapter, QString ssid, QString password) {
  const QString path = nmcli();
  if (path.isEmpty() || !isWireless(adapter) || !isSafeValue(adapter)) co_return false;
  if (ssid.isEmpty() || !isSafeValue(ssid) || !isSafeValue(password)) {
    qCWarning(lcHost) << "joinWifi: refused a network name or password nmcli could misread";
    co_return false;
  }
  QStringList args{QStringLiteral("--wait"),  QString::number(kActivationWaitSeconds),
                   QStringLiteral("device"),  QStringLiteral("wifi"),
                   QStringLiteral("connect"), ssid};
  if (!password.isEmpty()) args << QStringLiteral("password") << password;
  args << QStringLiteral("ifname") << adapter;
  const CommandResult result = co_await runner_->run(path, args, kActivationTimeout);
  co_return result.succeeded();
}

QCoro::Task<QVariant> NetworkHost::startWifi(QString ssid, QString password) {
  const QString path = nmcli();
  const QStringList wireless = wirelessInterfaces();
  if (path.isEmpty() || wireless.isEmpty()) co_return QVariant();
  // Without a password nmcli would make up its own, which no phone could derive.
  if (ssid.isEmpty() || password.isEmpty() || !isSafeValue(ssid) || !isSafeValue(password)) {
    qCWarning(lcHost) << "startWifi: refused a network name or password nmcli could misread";
    co_return QVariant();
  }
  const QString device = wireless.first();
  // Remember the connection the device leaves for the hotspot. Replacing our own running
  // hotspot keeps what that one displaced; on a free device an earlier record is stale.
  const QList<ActiveConnection> before = co_await activeConnections(path);
  const bool oursRuns = std::any_of(before.begin(), before.end(), [](const ActiveConnection& c) {
    return c.name == QLatin1String(kHotspotConnection);
  });
  if (const auto other = otherOn(before, device))
    writeDisplaced(other->uuid);
  else if (!oursRuns)
    writeDisplaced({});
  QStringList args{QStringLiteral("--wait"),
                   QString::number(kActivationWaitSeconds),
                   QStringLiteral("device"),
                   QStringLiteral("wifi"),
                   QStringLiteral("hotspot"),
                   QStringLiteral("ifname"),
                   device,
                   QStringLiteral("con-name"),
                   QString::fromLatin1(kHotspotConnection),
                   QStringLiteral("ssid"),
                   ssid,
                   QStringLiteral("password"),
                   password};
  const CommandResult result = co_await runner_->run(path, args, kActivationTimeout);
  if (!result.succeeded()) {
    qCInfo(lcHost) << "nmcli could not start the hotspot:" << result.exitCode;
    co_await restoreDisplaced(path, device);
    co_return QVariant();
  }
  co_return QVariant(
      QVariantMap{{QStringLiteral("adapter"), device}, {QStringLiteral("ssid"), ssid}});
}

QCoro::Task<void> NetworkHost::stopWifi() {
  const QString path = nmcli();
  const QStringList wireless = wirelessInterfaces();
  if (path.isEmpty() || wireless.isEmpty()) co_return;
  // Fails harmlessly when no hotspot runs.
  const QStringList args{QStringLiteral("connection"), QStringLiteral("down"), QStringLiteral("id"),
                         QString::fromLatin1(kHotspotConnection)};
  const CommandResult down = co_await runner_->run(path, args, kActivationTimeout);
  if (down.succeeded()) {
    co_await restoreDisplaced(path, wireless.first());
  } else {
    // Nothing of ours ran: whatever the device is on now is the user's choice.
    writeDisplaced({});
  }
}

QCoro::Task<NetworkHost::HotspotState> NetworkHost::hotspotState() {
  HotspotState state;
  const QString path = nmcli();
  const QStringList wireless = wirelessInterfaces();
  if (path.isEmpty() || wireless.isEmpty()) co_return state;
  state.device = wireless.first();
  const QList<ActiveConnection> active = co_await activeConnections(path);
  for (const ActiveConnection& connection : active) {
    if (connection.name != QLatin1String(kHotspotConnection)) continue;
    state.active = connection.state == QStringLiteral("activated");
    if (!connection.device.isEmpty()) state.device = connection.device;
  }
  if (const auto other = otherOn(active, state.device)) state.otherConnection = other->name;
  if (!state.active) co_return state;
  QStringList args = terse({QStringLiteral("802-11-wireless.ssid")});
  args << QStringLiteral("connection") << QStringLiteral("show") << QStringLiteral("id")
       << QString::fromLatin1(kHotspotConnection);
  const CommandResult result = co_await runner_->run(path, args, kQueryTimeout);
  if (result.succeeded()) {
    // One "802-11-wireless.ssid:NAME" row.
    for (const QStringList& row : parseTerse(result.standardOutput)) {
      if (row.size() >= 2 && row[0] == QStringLiteral("802-11-wireless.ssid"))
        state.ssid = row.mid(1).join(QLatin1Char(':'));
    }
  }
  co_return state;
}

QCoro::Task<QList<NetworkHost::ActiveConnection>> NetworkHost::activeConnections(QString path) {
  QStringList args = terse({QStringLiteral("NAME"), QStringLiteral("UUID"),
                            QStringLiteral("DEVICE"), QStringLiteral("STATE")});
  args << QStringLiteral("connection") << QStringLiteral("show") << QStringLiteral("--active");
  const CommandResult result = co_await runner_->run(path, args, kQueryTimeout);
  QList<ActiveConnection> connections;
  if (!result.succeeded()) co_return connections;
  for (const QStringList& row : parseTerse(result.standardOutput)) {
    if (row.size() >= 4) connections.append({row[0], row[1], row[2], row[3]});
  }
  co_return connections;
}

std::optional<NetworkHost::ActiveConnection> NetworkHost::otherOn(
    const QList<ActiveConnection>& active, const QString& device) {
  for (const ActiveConnection& connection : active) {
    if (connection.device == device && connection.name != QLatin1String(kHotspotConnection))
      return connection;
  }
  return std::nullopt;
}

QCoro::Task<void> NetworkHost::restoreDisplaced(QString path, QString device) {
  const QString uuid = readDisplaced();
  if (uuid.isEmpty()) co_return;
  writeDisplaced({});
  if (otherOn(co_await activeConnections(path), device)) co_return;
  if (!isSafeValue(uuid)) co_return;
  const QStringList args{QStringLiteral("--wait"),     QString::number(kActivationWaitSeconds),
                         QStringLiteral("connection"), QStringLiteral("up"),
                         QStringLiteral("uuid"),       uuid};
  const CommandResult result = co_await runner_->run(path, args, kActivationTimeout);
  if (!result.succeeded())
    qCInfo(lcHost) << "nmcli could not bring the earlier connection back:" << result.exitCode;
}

QString NetworkHost::displacedFile() const {
  if (!options_.displacedFile.isEmpty()) return options_.displacedFile;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/zelvo-hotspot-displaced");
}

QString NetworkHost::readDisplaced() const {
  QFile file(displacedFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.read(kMaxDisplacedBytes)).trimmed();
}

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

QCoro::Task<bool> NetworkHost::isNotWirelessAdapter() {
  const QString path = nmcli();
  const QStringList wireless = wirelessInterfaces();
  if (path.isEmpty() || wireless.isEmpty()) co_return true;
  for (const QString& device : wireless) {
    QStringList args = terse({QStringLiteral("WIFI-PROPERTIES.AP")});
    args << QStringLiteral("device") << QStringLiteral("show") << device;
    const CommandResult result = co_await runner_->run(path, args, kQueryTimeout);
    // Only a clear "no" rules a device out: an older nmcli without the field may still manage.
    bool saysNo = false;
    if (result.succeeded()) {
      for (const QStringList& row : parseTerse(result.standardOutput)) {
        if (row.last() == QStringLiteral("no")) saysNo = true;
      }
    }
    if (!saysNo) co_return false;
  }
  co_return true;
}

}  // namespace zelvo
