#include "host/host.h"

#include "host/business_host.h"
#include "host/command_runner.h"
#include "host/file_cache_host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"

namespace zelvo {

LinuxHost::LinuxHost(HostPaths paths, std::shared_ptr<CommandRunner> runner, Options options)
    : paths_(std::move(paths)),
      settings_(std::make_shared<SettingsStore>(paths_.settingsFile)),
      profile_(std::make_shared<Profile>(settings_, paths_)),
      trusted_(std::make_shared<TrustedDevices>(settings_)),
      runner_(runner ? std::move(runner) : std::make_shared<ProcessCommandRunner>()),
      network_(std::make_shared<NetworkHost>(std::move(options.network))),
      business_(std::make_unique<BusinessHost>(profile_, trusted_, settings_)),
      shell_(std::make_unique<ShellHost>(
          paths_, options.facts ? *options.facts : SystemFacts::detect(), runner_, network_)),
      fileCache_(std::make_unique<FileCacheHost>(paths_.cacheDir)),
      host_(Host::Parts{business_.get(), shell_.get(), shell_.get(), business_.get(), shell_.get(),
                        shell_.get(), fileCache_.get()}) {
  business_->setEvents(&host_);
}

// The shell host shares network_, so it is shut down explicitly and not left to the release of its
// last owner.
LinuxHost::~LinuxHost() {
  uninstall();
  // A hotspot still being made, or a phone's network joined, would outlive the program.
  network_->shutdown();
}

void LinuxHost::install() {
  if (!installation_) installation_.emplace(host_);
}

void LinuxHost::uninstall() { installation_.reset(); }

}  // namespace zelvo
