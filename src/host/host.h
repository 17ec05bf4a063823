#pragma once

#include <memory>
#include <optional>

#include "common/method_channel.h"
#include "host/host_paths.h"
#include "host/network_host.h"
#include "host/system_facts.h"

namespace zelvo {

class BusinessHost;
class CommandRunner;
class FileCacheHost;
class Profile;
class SettingsStore;
class ShellHost;
class TrustedDevices;

// This platform's native host without a screen: it answers the business, shell and file-cache
// channels for the program on the same messenger. install() puts the answers in place; the
// destructor takes them away again.
class LinuxHost {
 public:
  struct Options {
    // The real system's facts when not given.
    std::optional<SystemFacts> facts;
    // Where the adapter map comes from (the running system by default).
    NetworkHost::Options network;
  };

  // Without a runner, programs run through QProcess.
  explicit LinuxHost(HostPaths paths, std::shared_ptr<CommandRunner> runner = nullptr,
                     MethodChannelMessenger& messenger = MethodChannelMessenger::shared(),
                     Options options = {});
  ~LinuxHost();
  LinuxHost(const LinuxHost&) = delete;
  LinuxHost& operator=(const LinuxHost&) = delete;

  void install();
  void uninstall();

  const HostPaths& paths() const { return paths_; }
  SettingsStore& settings() const { return *settings_; }
  Profile& profile() const { return *profile_; }
  TrustedDevices& trustedDevices() const { return *trusted_; }
  CommandRunner& runner() const { return *runner_; }
  NetworkHost& network() const { return *network_; }
  BusinessHost& business() const { return *business_; }
  ShellHost& shell() const { return *shell_; }
  FileCacheHost& fileCache() const { return *fileCache_; }

 private:
  HostPaths paths_;
  std::shared_ptr<SettingsStore> settings_;
  std::shared_ptr<Profile> profile_;
  std::shared_ptr<TrustedDevices> trusted_;
  std::shared_ptr<CommandRunner> runner_;
  std::shared_ptr<NetworkHost> network_;
  std::shared_ptr<BusinessHost> business_;
  std::shared_ptr<ShellHost> shell_;
  std::unique_ptr<FileCacheHost> fileCache_;
};

}  // namespace zelvo
