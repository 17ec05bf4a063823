#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "plugins/business_plugin.h"
#include "transfer/receive/download_task.h"
#include "upgrade/upgrade_subscription.h"

namespace zelvo {

// The update check: fetch the feed, let the host verify its signature, choose the installer
// meant for this installation, download it into the data folder's "Updater" folder, check its
// MD5, and only then ask the user; on "OK" hand the installer to the host.
//
// Every failure (no settings, no network, a status other than 200, an unverified or malformed
// feed, no newer package, a failed download, a wrong MD5) ends the run silently: the user sees
// nothing, the log says why. Runs may overlap: each downloads into a temporary file of its own
// and moves it into place only once its MD5 is right, so neither sees the other's partial file.
//
// The five facts (program version, OS version, language tag, release channel, region 0) are
// fetched once, when the service is made. Event thread only.
class UpgradeService {
 public:
  struct Options {
    std::chrono::milliseconds feedTimeout{60000};
    std::chrono::milliseconds downloadStallTimeout{DownloadTask::kDefaultStallTimeout};
  };

  static inline const QString kUpdaterFolder = QStringLiteral("Updater");
  static inline const QString kInstallerSuffix = QStringLiteral(".deb");
  static inline const QString kInstallerParameters = QStringLiteral("/silent /RUNAPP");
  // A feed is a few KiB; anything beyond this is not one.
  static constexpr qint64 kMaxFeedBytes = 1024 * 1024;
  // A temporary download untouched this long belongs to no running download (they stall out
  // after seconds) and is removed.
  static constexpr std::chrono::hours kAbandonedAfter{1};

  // The host's name for the update dialog (the texts come from the catalogue).
  static inline const QString kDialogName = QStringLiteral("upgrade.xml");

  // Starts fetching the five facts from the host at once.
  explicit UpgradeService(Options options);
  UpgradeService() : UpgradeService(Options{}) {}
  UpgradeService(const UpgradeService&) = delete;
  UpgradeService& operator=(const UpgradeService&) = delete;

  // Made on first use, kept for the life of the process.
  static UpgradeService& shared();
  // Drops the shared instance (the next shared() makes a new one), or puts `replacement` in
  // its place. Runs already started keep what they need.
  static void resetForTesting(std::unique_ptr<UpgradeService> replacement = nullptr);

  // A whole check started without waiting, its failures logged: for the home page's start and
  // the menu's "check for updates" (the host's "onUpgradeCheck").
  static void startCheck();

  // The whole check; true when the user chose "OK" and the host started the installer. Without
  // a feed URL and key nothing is fetched.
  QCoro::Task<bool> showUpgradeDialog();
  // The path of an installer in `folder` whose MD5 is the chosen package's, downloaded unless
  // one is already there; nothing otherwise.
  QCoro::Task<std::optional<QString>> fetchUpgradeFile(QString folder);
  // The package chosen for this installation, newer than the program; nothing otherwise.
  QCoro::Task<std::optional<UpgradeWebPackage>> fetchUpgradeData();
  // Hands the installer to the host ("execute" of "open" with kInstallerParameters).
  static QCoro::Task<bool> installPackage(QString path);

  // The five facts.
  QCoro::Task<UpgradeInstallation> installation() const { return installation_.get(); }

  // "en", "pt-BR", "zh-Hans", "zh-HK"; empty for no locale.
  static QString languageTag(const std::optional<LocaleCode>& locale);
  // "Zelvo-" + version + "-" + MD5 + kInstallerSuffix.
  static QString installerFileName(const UpgradeWebPackage& package);
  // Lower-case hexadecimal MD5 of a file's bytes; nothing when it cannot be read.
  static std::optional<QString> fileMd5(const QString& path);

 private:
  OneShot<UpgradeInstallation> installation_;
  Options options_;
};

}  // namespace zelvo
