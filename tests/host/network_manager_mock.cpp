/*
 * Runs a private dbus-daemon and a python3-dbusmock process as child processes, connects to that
 * bus and scripts the mocked NetworkManager over D-Bus. start() has to succeed first, because the
 * other methods send their messages on the connection it opens. Set-up goes through mock(), which
 * speaks only to dbusmock's control interface; the reading methods query the mocked objects or the
 * mock's call log and pass replies through plainDBusValue(). The Python snippets run inside the
 * mock process and share state there as attributes of the manager object: made, activation_state
 * and volatile.
 */
#include "network_manager_mock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <atomic>

namespace zelvo::test {

namespace {

// Serves both as the bus name every call is sent to and as the name of the manager object's own
// interface, as in AddMethod and the ActiveConnections query.
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManager = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kSettings = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");

// A bus that anyone in this folder may use, and nothing else.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@DIR@</listen>
  <auth>EXTERNAL</auth>
  <auth>ANONYMOUS</auth>
  <allow_anonymous/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Taking an active connection down as NetworkManager does: its StateChanged signal, only its own
// devices disconnected (the template's DeactivateConnection disconnects every device), and a
// volatile connection's settings deleted with it. Prefixed to the methods that use it (the
// functions see dbusmock's globals, not each other).
constexpr char kTakeDown[] = R"py(
def take_down(nm, path):
    path = dbus.ObjectPath(path)
    active = nm.Get('org.freedesktop.NetworkManager', 'ActiveConnections')
    if path not in active:
        raise dbus.exceptions.DBusException(
            'not active', name='org.freedesktop.NetworkManager.ConnectionNotActive')
    connection = objects[path]
    connection.EmitSignal('org.freedesktop.NetworkManager.Connection.Active', 'StateChanged',
                          'uu', [dbus.UInt32(4), dbus.UInt32(39)])
    for device in connection.Get('org.freedesktop.NetworkManager.Connection.Active', 'Devices'):
        if objects[device].Get('org.freedesktop.NetworkManager.Device',
                               'ActiveConnection') == path:
            nm.SetDeviceDisconnected(device)
    active.remove(path)
    nm.SetProperty('/org/freedesktop/NetworkManager', 'org.freedesktop.NetworkManager',
                   'ActiveConnections', active)
    nm.object_manager_emit_removed(path)
    nm.RemoveObject(path)
    settings = getattr(nm, 'volatile', {}).pop(str(path), None)
    if settings:
        objects[settings].ConnectionDelete(objects[settings])

def carried(device):
    return objects[device].Get('org.freedesktop.NetworkManager.Device', 'ActiveConnection')
)py";

// AddAndActivateConnection2 as NetworkManager 1.42 has it: the settings become a connection
// (activating itself only when it asks to autoconnect), brought up on the device in the state
// the test chose, in place of what the device carried; a volatile one is remembered so that
// taking it down removes it.
constexpr char kAddAndActivate2[] = R"py(
conn = self.SettingsAddConnection(args[0])
self.made = getattr(self, 'made', 0) + 1
devices = [args[1]] if str(args[1]) != '/' else []
for device in devices:
    if str(carried(device)) != '/':
        take_down(self, carried(device))
active = self.AddActiveConnection(devices, conn, args[2], 'made%d' % self.made,
                                  dbus.UInt32(getattr(self, 'activation_state', 2)))
if args[3].get('persist') == 'volatile':
    self.volatile = getattr(self, 'volatile', {})
    self.volatile[str(active)] = conn
ret = (dbus.ObjectPath(conn), dbus.ObjectPath(active), dbus.Dictionary({}, signature='sv'))
)py";

// A stored connection also takes the device's place.
constexpr char kActivate[] = R"py(
if str(args[1]) != '/' and str(carried(args[1])) != '/':
    take_down(self, carried(args[1]))
ret = self.activate_connection(self, args[0], args[1], args[2])
)py";

// A path that is not active makes take_down raise ConnectionNotActive, so deactivating the same
// connection twice gives the caller a D-Bus error the second time.
constexpr char kDeactivate[] = R"py(
take_down(self, args[0])
)py";

// Qt keeps connections in a process-wide table by name, and connecting under a name in use hands
// back the existing connection. Two mocks sharing a name would therefore talk to one bus. The
// counter is raised before use, so the first name ends in 1.
QString uniqueName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("zelvo-test-mock-%1").arg(++counter);
}

}  // namespace

// Peels a value from the outside in: variants are unwrapped, object paths become text, and
// containers are walked with a recursive call for each element. Anything else is returned
// unchanged. A settings argument of type a{sa{sv}} thus ends as a QVariantMap of QVariantMaps.
QVariant plainDBusValue(const QVariant& value) {
  if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    return plainDBusValue(value.value<QDBusVariant>().variant());
  if (value.userType() == qMetaTypeId<QDBusObjectPath>())
    return value.value<QDBusObjectPath>().path();
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return value;
  // Has to be const: QDBusArgument overloads functions such as beginStructure() on constness, and
  // the const ones read while the others write.
  const QDBusArgument argument = value.value<QDBusArgument>();
  switch (argument.currentType()) {
    case QDBusArgument::MapType: {
      QVariantMap map;
      argument.beginMap();
      while (!argument.atEnd()) {
        argument.beginMapEntry();
        // Each asVariant() moves on by one value, so the key must be read before the entry.
        // Separate statements fix that order, which function arguments would not.
        const QVariant key = argument.asVariant();
        const QVariant entry = argument.asVariant();
        argument.endMapEntry();
        map.insert(plainDBusValue(key).toString(), plainDBusValue(entry));
      }
      argument.endMap();
      return map;
    }
    case QDBusArgument::ArrayType: {
      // Byte arrays are caught before the general case, which would give a list with one number
      // per byte: the bytes of "ab" stay a QByteArray instead of becoming the list 97, 98.
      if (argument.currentSignature() == QLatin1String("ay")) {
        QByteArray bytes;
        argument >> bytes;
        return bytes;
      }
      QVariantList list;
      argument.beginArray();
      while (!argument.atEnd()) list.append(plainDBusValue(argument.asVariant()));
      argument.endArray();
      return list;
    }
    // Members keep their order but lose their names, so callers pick them by position, as calls()
    // does.
    case QDBusArgument::StructureType: {
      QVariantList list;
      argument.beginStructure();
      while (!argument.atEnd()) list.append(plainDBusValue(argument.asVariant()));
      argument.endStructure();
      return list;
    }
    default:
      return plainDBusValue(argument.asVariant());
  }
}

// QDBusConnection has no default constructor, so the member gets a name under which nothing is
// registered and stays disconnected until start() assigns the real one.
NetworkManagerMock::NetworkManagerMock() : bus_(QStringLiteral("unset")) {}

NetworkManagerMock::~NetworkManagerMock() {
  // The name is empty when start() never ran or returned before connecting, and then there is
  // nothing to close.
  if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
  // The template is a client of the daemon's bus, so it is ended first. Each process gets five
  // seconds to leave after terminate() before it is killed.
  for (QProcess* process : {&template_, &daemon_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(5000)) {
      process->kill();
      process->waitForFinished();
    }
  }
}

// Every early return leaves whatever was already started to the destructor, so a failed start
// needs no clean-up by the caller.
QString NetworkManagerMock::start() {
  if (!dir_.isValid()) return QStringLiteral("no temporary folder");
  QFile config(dir_.filePath(QStringLiteral("bus.conf")));
  if (!config.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write the bus config");
  config.write(QByteArray(kBusConfig).replace("@DIR@", dir_.path().toUtf8()));
  config.close();

  // The address is printed on standard output, where it is read below. Without --nofork the daemon
  // could detach, and the QProcess would no longer stand for it.
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(),
                 QStringLiteral("--print-address=1"), QStringLiteral("--nofork")});
  if (!daemon_.waitForStarted(5000)) return QStringLiteral("dbus-daemon did not start");
  // One ten-second budget shared by the wait for the address and the later wait for the template.
  const QDeadlineTimer deadline(10000);
  while (!daemon_.canReadLine() && !deadline.hasExpired()) daemon_.waitForReadyRead(100);
  // If the deadline passes without a line, the address stays empty and the prefix test below turns
  // that into an error. Only the start is compared, since the daemon picks the socket's name and
  // appends a guid.
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  // Never anything but the bus in our own folder.
  if (!address_.startsWith(QStringLiteral("unix:path=") + dir_.path() + QLatin1Char('/')))
    return QStringLiteral("unexpected bus address: ") + address_;

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Both variables name the private bus, so a client in the child that uses either default lands
  // there. They must be set before the process starts.
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
  template_.setProcessEnvironment(env);
  template_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Debian's interpreter: the one python3-dbusmock is installed for.
  template_.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                   QStringLiteral("--template"), QStringLiteral("networkmanager")});
  if (!template_.waitForStarted(5000)) return QStringLiteral("python3 did not start");

  // Stored before connecting, so that the destructor drops the connection even when a later step
  // fails.
  connectionName_ = uniqueName();
  bus_ = QDBusConnection::connectToBus(address_, connectionName_);
  if (!bus_.isConnected()) return QStringLiteral("cannot connect to the private bus");
  // A started interpreter has not yet claimed the service name, and the AddMethod calls below need
  // an owner for it, so this polls every 50 ms.
  while (!bus_.interface()->isServiceRegistered(kService).value()) {
    if (template_.state() == QProcess::NotRunning)
      return QStringLiteral("the NetworkManager template ended (is python3-dbusmock installed?)");
    if (deadline.hasExpired()) return QStringLiteral("the NetworkManager template did not appear");
    QThread::msleep(50);
  }
  const QString takeDown = QString::fromLatin1(kTakeDown);
  // The input signature fixes what the Python body sees: args[0] is the settings, args[1] the
  // device, args[2] the specific object and args[3] the options. The output signature has to match
  // the three values in ret.
  mock(kManager, QStringLiteral("AddMethod"),
       {kService, QStringLiteral("AddAndActivateConnection2"), QStringLiteral("a{sa{sv}}ooa{sv}"),
        QStringLiteral("ooa{sv}"), QString(takeDown + QString::fromLatin1(kAddAndActivate2))});
  mock(kManager, QStringLiteral("AddMethod"),
       {kService, QStringLiteral("ActivateConnection"), QStringLiteral("ooo"), QStringLiteral("o"),
        QString(takeDown + QString::fromLatin1(kActivate))});
  // The output signature is empty because the body sets no ret.
  mock(kManager, QStringLiteral("AddMethod"),
       {kService, QStringLiteral("DeactivateConnection"), QStringLiteral("o"), QString(),
        QString(takeDown + QString::fromLatin1(kDeactivate))});
  return {};
}

// Returns the reply's first argument. A failed call is logged and gives an invalid QVariant, which
// is also what a method without a result gives, so callers see an empty path after a failure.
QVariant NetworkManagerMock::mock(const QString& objectPath, const QString& method,
                                  const QVariantList& args) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(kService, objectPath, kMockInterface, method);
  message.setArguments(args);
  const QDBusMessage reply = bus_.call(message, QDBus::Block, 10000);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    qWarning("mock %s failed: %s", qPrintable(method), qPrintable(reply.errorMessage()));
    return {};
  }
  return reply.arguments().value(0);
}

// The one name serves as both device name and interface name. QtDBus derives the wire type from
// the C++ type, hence the cast: a uint would go out as u instead of i.
QString NetworkManagerMock::addWifiDevice(const QString& interface, uint state) {
  return mock(kManager, QStringLiteral("AddWiFiDevice"),
              {interface, interface, static_cast<int>(state)})
      .toString();
}

void NetworkManagerMock::setAccessPointCapable(const QString& device, bool capable) {
  // The template's devices can do everything (0xff); 0x40 is the access point.
  const uint capabilities = capable ? 0xffu : 0xffu & ~0x40u;
  // Without the access point the value is 0xff with 0x40 cleared, which is 0xbf. The QDBusVariant
  // wrapper sends it as a variant holding a uint.
  mock(kManager, QStringLiteral("SetProperty"),
       {device, QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless"),
        QStringLiteral("WirelessCapabilities"),
        QVariant::fromValue(QDBusVariant(QVariant::fromValue(capabilities)))});
}

QString NetworkManagerMock::putOnNetwork(const QString& device, const QString& ssid,
                                         QString* uuid) {
  // Hex digits are valid in a D-Bus object path whatever the SSID contains: "a b" becomes 612062.
  // The same name is used for the access point, the stored connection and the active one.
  const QString name = QString::fromLatin1(ssid.toUtf8().toHex());
  // The C++ types matter here: the u suffix sends a 32-bit unsigned number and uchar sends a byte,
  // where a plain 80 would go out as a signed 32-bit number.
  const QString accessPoint = mock(kManager, QStringLiteral("AddAccessPoint"),
                                   {device, name, ssid, QStringLiteral("00:11:22:33:44:55"), 2u,
                                    2437u, 54000u, QVariant::fromValue(uchar(80)), 0x100u})
                                  .toString();
  const QString settings = mock(kManager, QStringLiteral("AddWiFiConnection"),
                                {device, name, ssid, QStringLiteral("wpa-psk")})
                               .toString();
  // Comes last because it needs the two paths returned above; the closing 2u is the activated
  // state.
  mock(kManager, QStringLiteral("AddActiveConnection"),
       {QStringList{device}, settings, accessPoint, name, 2u});
  if (uuid) {
    // The uuid is not part of what AddWiFiConnection returns, so it is read back from the stored
    // settings. If the call fails, the map lookups find nothing and the uuid ends up empty.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, settings, QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
        QStringLiteral("GetSettings"));
    const QDBusMessage reply = bus_.call(get, QDBus::Block, 10000);
    *uuid = plainDBusValue(reply.arguments().value(0))
                .toMap()
                .value(QStringLiteral("connection"))
                .toMap()
                .value(QStringLiteral("uuid"))
                .toString();
  }
  return settings;
}

void NetworkManagerMock::setActivationState(uint state) {
  // A method of our own sets the attribute the AddAndActivateConnection2 code reads.
  mock(kManager, QStringLiteral("AddMethod"),
       {kMockInterface, QStringLiteral("SetActivationState"), QStringLiteral("u"), QString(),
        QStringLiteral("self.activation_state = args[0]")});
  // The value stays in force for later AddAndActivateConnection2 calls until it is set again;
  // before the first call they use 2. putOnNetwork() passes its own state and is not affected.
  mock(kManager, QStringLiteral("SetActivationState"), {state});
}

// Sends the signal alone, from the active connection's own object; the properties that can be read
// from that object stay as they were.
void NetworkManagerMock::emitStateChanged(const QString& activePath, uint state) {
  mock(activePath, QStringLiteral("EmitSignal"),
       {kActiveInterface, QStringLiteral("StateChanged"), QStringLiteral("uu"),
        QVariantList{state, 0u}});
}

// Each logged row is a structure of a timestamp and the argument list, so element 1 is kept. A row
// such as (12, [connection, device, "/"]) yields just the three arguments.
QList<QVariantList> NetworkManagerMock::calls(const QString& objectPath, const QString& method) {
  QList<QVariantList> result;
  const QVariantList rows =
      plainDBusValue(mock(objectPath, QStringLiteral("GetMethodCalls"), {method})).toList();
  for (const QVariant& row : rows) result.append(row.toList().value(1).toList());
  return result;
}

QStringList NetworkManagerMock::connections() {
  // Built by hand because mock() addresses only the mock interface, while this method belongs to
  // the settings interface.
  QDBusMessage list = QDBusMessage::createMethodCall(
      kService, kSettings, QStringLiteral("org.freedesktop.NetworkManager.Settings"),
      QStringLiteral("ListConnections"));
  return plainDBusValue(bus_.call(list, QDBus::Block, 10000).arguments().value(0)).toStringList();
}

QStringList NetworkManagerMock::activeConnections() {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, kManager, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kService << QStringLiteral("ActiveConnections");
  // The property arrives as a variant around an array of object paths; plainDBusValue() removes
  // both layers, leaving a list of texts.
  return plainDBusValue(bus_.call(get, QDBus::Block, 10000).arguments().value(0)).toStringList();
}

// A device that carries nothing gives "/" and not an empty string, the same value the Python
// snippets compare against.
QString NetworkManagerMock::deviceActiveConnection(const QString& device) {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kService, device, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.NetworkManager.Device")
      << QStringLiteral("ActiveConnection");
  return plainDBusValue(bus_.call(get, QDBus::Block, 10000).arguments().value(0)).toString();
}

}  // namespace zelvo::test
