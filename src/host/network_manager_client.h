#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// Wi-Fi through NetworkManager's D-Bus API (org.freedesktop.NetworkManager), typed.
//
// - Secrets travel only inside D-Bus messages: never on a command line, in a log or in a file.
// - Every connection made here is volatile (NetworkManager keeps it in memory and drops it when
//   it goes down) and never connects by itself, so nothing is left behind that could join a
//   network later.
// - Activations are followed by the active connection's StateChanged signal, with a limit.
// - Without a bus or without NetworkManager every query answers "nothing there".
// - Single event thread. The header carries no D-Bus types, so the core's compile flags stay
//   those of Qt Core and Network.
class NetworkManagerClient {
 public:
  // The bus NetworkManager is reached on: the system bus (which honours
  // DBUS_SYSTEM_BUS_ADDRESS), or a bus at an explicit address (tests).
  struct Bus {
    QString address;  // empty: the system bus
  };

  struct WifiDevice {
    QString path;       // D-Bus object path
    QString interface;  // kernel name, e.g. wlan0
    bool canBeAccessPoint = false;
    // Activated on some connection (ours or the user's).
    bool connected = false;
    // The connection it carries, "/" or empty when none.
    QString activeConnection;
    friend bool operator==(const WifiDevice&, const WifiDevice&) = default;
  };

  struct ActiveConnection {
    QString path;
    QString id;    // the name the user sees
    QString uuid;  // of its settings
    QString settingsPath;
    uint state = 0;  // NMActiveConnectionState
    QStringList devices;
    friend bool operator==(const ActiveConnection&, const ActiveConnection&) = default;
  };

  // What a stored Wi-Fi connection is.
  struct WifiSettings {
    QByteArray ssid;
    bool accessPoint = false;
  };

  // A Wi-Fi network to make and bring up on one device.
  struct WifiConnection {
    enum class Role {
      AccessPoint,  // the PC's hotspot
      Client,       // joining another device's network
    };
    Role role = Role::Client;
    QString id;
    QByteArray ssid;
    // Empty: an open network.
    QString password;
  };

  enum class Outcome {
    Activated,
    Failed,    // NetworkManager refused it or it ended before it was up
    TimedOut,  // not up within the limit (it is taken down again)
    NoBus,     // no bus or no NetworkManager on it
  };

  struct Activation {
    Outcome outcome = Outcome::NoBus;
    ActiveConnection connection;
  };

  // Active connection states (NMActiveConnectionState).
  static constexpr uint kActivating = 1;
  static constexpr uint kActivated = 2;
  static constexpr uint kDeactivating = 3;
  static constexpr uint kDeactivated = 4;

  explicit NetworkManagerClient(Bus bus = {});
  ~NetworkManagerClient();
  NetworkManagerClient(const NetworkManagerClient&) = delete;
  NetworkManagerClient& operator=(const NetworkManagerClient&) = delete;

  // The Wi-Fi devices NetworkManager manages, in its order.
  QCoro::Task<QList<WifiDevice>> wifiDevices();
  // The active connection at `path`, nothing when it is gone.
  QCoro::Task<std::optional<ActiveConnection>> activeConnection(QString path);
  // Every active connection.
  QCoro::Task<QList<ActiveConnection>> activeConnections();
  // The Wi-Fi settings of a stored connection, nothing for another kind.
  QCoro::Task<std::optional<WifiSettings>> wifiSettings(QString settingsPath);
  // The network name a device is associated with (as a client), empty when none.
  QCoro::Task<QByteArray> associatedSsid(QString devicePath);
  // The SSIDs the device has seen lately; also asks it to look again for the next call.
  QCoro::Task<QList<QByteArray>> visibleSsids(QString devicePath);

  // Makes the connection (volatile, never automatic) and brings it up on the device, waiting up
  // to `limit` for it. One that is not up in time is taken down again. `created` hears the
  // active connection's path as soon as NetworkManager has made it.
  QCoro::Task<Activation> activateNew(WifiConnection connection, QString devicePath,
                                      std::chrono::milliseconds limit,
                                      std::function<void(const QString&)> created = {});
  // Waits, without a limit, until the active connection goes down; false when it cannot be
  // followed.
  QCoro::Task<bool> waitUntilDown(QString activePath);
  // Brings up the stored connection with `uuid` on the device; true when NetworkManager took
  // the request (it comes up on its own time).
  QCoro::Task<bool> activateStored(QString uuid, QString devicePath);
  // Takes an active connection down; true when it was up and NetworkManager took the request.
  QCoro::Task<bool> deactivate(QString activePath);

  // For the last moments of the program, when no event loop will run again: takes an active
  // connection down and brings a stored one back, each waiting for NetworkManager's answer.
  void deactivateNow(const QString& activePath);
  void activateStoredNow(const QString& uuid, const QString& devicePath);
  // The active connection with this id on the device, found without an event loop.
  QString activeConnectionPathNow(const QString& id, const QString& devicePath);

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace zelvo
