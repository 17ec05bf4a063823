#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "host/host_paths.h"
#include "host/system_facts.h"
#include "platform/desktop.h"
#include "platform/networking.h"
#include "platform/system_info.h"
#include "platform/window_control.h"

namespace zelvo {

class CommandRunner;
class NetworkHost;

// The headless host's facts, folders, resources, adapters and Wi-Fi (NetworkHost), and the
// desktop's handlers started with this desktop's means. It has no window: the window's
// methods do nothing and know no size.
class ShellHost : public Desktop, public Networking, public WindowControl, public SystemInfo {
 public:
  // The key path the program's values are stored under; the host reads some of them itself
  // (the update feed's key).
  static inline const QString kProgramKeyPath =
      QStringLiteral("SOFTWARE\\Zelvo Technologies\\Zelvo");

  ShellHost(HostPaths paths, SystemFacts facts, std::shared_ptr<CommandRunner> runner,
            std::shared_ptr<NetworkHost> network);

  // The path of a folder.
  static std::optional<QString> folderPath(const HostPaths& paths, Folder folder);
  // The settings-store key of a value stored under a key path.
  static QString registryKey(const QString& keyPath, const QString& valueName);
  // An http or https address with a host and no user name or password in it.
  static std::optional<QUrl> webAddress(const QString& text);

  // Desktop
  QCoro::Task<std::optional<QString>> folder(Folder which) override;
  QCoro::Task<std::optional<QByteArray>> resource(QString name) override;
  QCoro::Task<bool> open(QString target) override;
  QCoro::Task<bool> showInFolder(QString path) override;
  QCoro::Task<bool> openInstaller(QString path) override;
  QCoro::Task<bool> openNetworkSettings() override;

  // Networking
  QCoro::Task<QList<NetworkAdapter>> adapters() override;
  QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password) override;
  QCoro::Task<void> stopHotspot() override;
  QCoro::Task<WifiHotspotState> hotspotState() override;
  QCoro::Task<QStringList> scanWifi(QString adapter) override;
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) override;
  QCoro::Task<void> leaveWifi() override;
  QCoro::Task<QStringList> connectedSsids() override;
  QCoro::Task<bool> noWirelessAdapter() override;

  // WindowControl
  void setContentSize(QSize) override {}
  QCoro::Task<std::optional<QSize>> windowSize() override;
  void setTopMargin(int) override {}
  void show() override {}
  void command(WindowCommand) override {}

  // SystemInfo
  QCoro::Task<QString> appVersion() override;
  QCoro::Task<QString> osVersion() override;
  QCoro::Task<QString> deviceCategory() override;
  QCoro::Task<QSize> screenSize() override;
  QCoro::Task<QString> releaseChannel() override;
  QCoro::Task<QString> promotionChannel() override;
  QCoro::Task<QString> nation() override;
  QCoro::Task<bool> wifiDirect() override;

 private:
  QCoro::Task<bool> showInFileManager(QString path);
  // The desktop's handler for `target`, as its one argument.
  bool xdgOpen(const QString& target);
  bool openWithDesktop(const QString& path);
  bool openWebAddress(const QUrl& address);

  HostPaths paths_;
  SystemFacts facts_;
  std::shared_ptr<CommandRunner> runner_;
  // Shared with its waits, which may outlast this object.
  std::shared_ptr<NetworkHost> network_;
};

}  // namespace zelvo
