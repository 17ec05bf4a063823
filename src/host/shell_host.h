#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "common/method_channel.h"
#include "host/host_channel.h"
#include "host/host_paths.h"
#include "host/system_facts.h"

namespace zelvo {

class CommandRunner;
class NetworkHost;
class SettingsStore;

// The host's side of the shell channel: facts, adapters and Wi-Fi (NetworkHost), the settings
// store in place of the registry, special folders, resources, and starting programs with this
// desktop's means. Window methods get the answers of a host without a screen.
// Owned by a shared_ptr: calls in flight keep it alive.
class ShellHost : public std::enable_shared_from_this<ShellHost> {
 public:
  // Windows special-folder codes the program asks for.
  static constexpr int kPersonal = 5;
  static constexpr int kLocalAppData = 28;
  static constexpr int kCommonDocuments = 46;
  static constexpr int kCommonPictures = 54;
  // The key path the program keeps its own values under ("regReadKey"); the host reads some of
  // them itself (the update feed's key).
  static inline const QString kProgramKeyPath =
      QStringLiteral("SOFTWARE\\Zelvo Technologies\\Zelvo");
  // The parameters with which the program hands over a downloaded installer.
  static inline const QString kInstallerParameters = QStringLiteral("/silent /RUNAPP");

  ShellHost(HostPaths paths, SystemFacts facts, std::shared_ptr<SettingsStore> settings,
            std::shared_ptr<CommandRunner> runner, std::shared_ptr<NetworkHost> network,
            MethodChannelMessenger& messenger);

  void install();
  void uninstall();

  // A call exactly as from the program.
  QCoro::Task<MethodResult> call(const QString& method, const QVariant& arguments) const;

  // The channel's table, for a host with a screen to answer the window methods its own way.
  HostChannel& channel() { return channel_; }

  // The path for a special-folder code, nothing for codes this host does not know.
  static std::optional<QString> specialFolder(const HostPaths& paths, qint64 code);
  // The store key of a registry value.
  static QString registryKey(const QString& keyPath, const QString& valueName);
  // The path inside `/select,"PATH"`, nothing when the text has another form.
  static std::optional<QString> selectParameterPath(const QString& parameters);
  // An http or https address with a host and no user name or password in it.
  static std::optional<QUrl> webAddress(const QString& text);

 private:
  void registerMethods();
  QCoro::Task<MethodResult> execute(QVariantList arguments);
  QCoro::Task<bool> showInFileManager(QString path);
  // The desktop's handler for `target`, as its one argument.
  bool xdgOpen(const QString& target);
  bool openWithDesktop(const QString& path);
  bool openWebAddress(const QUrl& address);
  bool openInstaller(const QString& path);

  HostPaths paths_;
  SystemFacts facts_;
  std::shared_ptr<SettingsStore> settings_;
  std::shared_ptr<CommandRunner> runner_;
  std::shared_ptr<NetworkHost> network_;
  HostChannel channel_;
  bool registered_ = false;
};

}  // namespace zelvo
