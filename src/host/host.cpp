/*
 * Builds the host's objects, puts their answers on the messenger and takes them away again. The
 * business and shell hosts work on one shared settings store. After construction, install() must
 * be called before the channels are answered.
 */
#include "host/host.h"

#include "host/business_host.h"
#include "host/command_runner.h"
#include "host/file_cache_host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"

namespace zelvo {

// Members are initialised in the order the header declares them, and later ones take earlier ones:
// settings_ needs paths_, and shell_ needs runner_ and network_. The system is probed for facts
// only when none are given.
LinuxHost::LinuxHost(HostPaths paths, std::shared_ptr<CommandRunner> runner,
                     MethodChannelMessenger& messenger, Options options)
    : paths_(std::move(paths)),
      settings_(std::make_shared<SettingsStore>(paths_.settingsFile)),
      profile_(std::make_shared<Profile>(settings_, paths_)),
      trusted_(std::make_shared<TrustedDevices>(settings_)),
      runner_(runner ? std::move(runner) : std::make_shared<ProcessCommandRunner>()),
      network_(std::make_shared<NetworkHost>(std::move(options.network))),
      business_(std::make_shared<BusinessHost>(profile_, trusted_, messenger, settings_)),
      shell_(std::make_shared<ShellHost>(paths_,
                                         options.facts ? *options.facts : SystemFacts::detect(),
                                         settings_, runner_, network_, messenger)),
      fileCache_(std::make_unique<FileCacheHost>(paths_.cacheDir, messenger)) {}

// The shell host shares network_, so it is shut down explicitly and not left to the release of its
// last owner.
LinuxHost::~LinuxHost() {
  uninstall();
  // A hotspot still being made, or a phone's network joined, would outlive the program.
  network_->shutdown();
}

void LinuxHost::install() {
  business_->install();
  shell_->install();
  fileCache_->install();
}

void LinuxHost::uninstall() {
  business_->uninstall();
  shell_->uninstall();
  fileCache_->uninstall();
}

}  // namespace zelvo
