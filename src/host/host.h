#pragma once

#include <memory>
#include <optional>

#include "host/host_paths.h"
#include "host/network_host.h"
#include "host/system_facts.h"
#include "platform/host.h"

namespace zelvo {

class BusinessHost;
class CommandRunner;
class FileCacheHost;
class Profile;
class SettingsStore;
class ShellHost;
class TrustedDevices;

// This platform's native host without a screen: the parts of the program's Host, answered by
// policy where a screen would ask the user. install() makes it the host the program talks to;
// the destructor takes it away again.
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
                     Options options = {});
  ~LinuxHost();
  LinuxHost(const LinuxHost&) = delete;
  LinuxHost& operator=(const LinuxHost&) = delete;

  void install();
  void uninstall();

  // What the program sees; a windowed host replaces the window's and the boxes' parts.
  Host& host() { return host_; }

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
  std::unique_ptr<BusinessHost> business_;
  std::unique_ptr<ShellHost> shell_;
  std::unique_ptr<FileCacheHost> fileCache_;
  Host host_;
  std::optional<HostInstallation> installation_;
};

}  // namespace zelvo
