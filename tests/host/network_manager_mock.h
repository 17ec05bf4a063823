#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace zelvo::test {

// python3-dbusmock's NetworkManager template on a private bus of its own (a dbus-daemon this
// object starts and ends), so real D-Bus messages are exchanged without the machine's system bus
// or network. What the template lacks is added to it: AddAndActivateConnection2, volatile
// connections that go when they are taken down, and the StateChanged signal of a connection
// that goes down.
class NetworkManagerMock {
 public:
  using Settings = QMap<QString, QVariantMap>;

  static constexpr uint kDeviceActivated = 100;
  static constexpr uint kDeviceDisconnected = 30;

  NetworkManagerMock();
  ~NetworkManagerMock();

  // Empty when running; otherwise why not.
  QString start();
  // The private bus's address (inside this object's own folder).
  QString address() const { return address_; }

  // ---- the network as the test sets it up
  QString addWifiDevice(const QString& interface, uint state = kDeviceDisconnected);
  void setAccessPointCapable(const QString& device, bool capable);
  // A stored network the device is on: its settings path; `uuid` is its uuid.
  QString putOnNetwork(const QString& device, const QString& ssid, QString* uuid = nullptr);
  // New connections come up in this state (2 activated, 1 activating).
  void setActivationState(uint state);
  void emitStateChanged(const QString& activePath, uint state);

  // ---- what the program did
  // Each call's arguments, plain (maps, lists, byte arrays, texts, numbers).
  QList<QVariantList> calls(const QString& objectPath, const QString& method);
  QList<QVariantList> managerCalls(const QString& method) {
    return calls(QStringLiteral("/org/freedesktop/NetworkManager"), method);
  }
  QStringList connections();
  QStringList activeConnections();
  QString deviceActiveConnection(const QString& device);

 private:
  QVariant mock(const QString& objectPath, const QString& method, const QVariantList& args);

  QTemporaryDir dir_;
  QProcess daemon_;
  QProcess template_;
  QString address_;
  QString connectionName_;
  QDBusConnection bus_;
};

// A D-Bus argument as plain Qt values, recursively.
QVariant plainDBusValue(const QVariant& value);

}  // namespace zelvo::test
