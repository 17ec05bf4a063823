#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include <qcoro/qcorotask.h>

#include "file_system/file_cache.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/networking.h"
#include "platform/profile_store.h"
#include "platform/system_info.h"
#include "platform/window_control.h"

namespace zelvo {

// A host call that has no answer: the host lacks it, or the part that answers it is gone.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// This platform's host as the program sees it: its parts, and its events as signals. The
// parts belong to whoever made the host (the headless host, a windowed host that answers the
// window and the boxes itself, a test's fake); the host only points at them.
// Single event thread.
class Host : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    ProfileStore* profile = nullptr;
    Desktop* desktop = nullptr;
    Networking* network = nullptr;
    Dialogs* dialogs = nullptr;
    WindowControl* window = nullptr;
    SystemInfo* system = nullptr;
    FileCache* fileCache = nullptr;
  };

  explicit Host(Parts parts, QObject* parent = nullptr);

  ProfileStore& profile() const { return *parts_.profile; }
  Desktop& desktop() const { return *parts_.desktop; }
  Networking& network() const { return *parts_.network; }
  Dialogs& dialogs() const { return *parts_.dialogs; }
  WindowControl& window() const { return *parts_.window; }
  SystemInfo& system() const { return *parts_.system; }
  FileCache& fileCache() const { return *parts_.fileCache; }

  const Parts& parts() const { return parts_; }
  // A host with a screen answers these parts itself; null parts stay as they are.
  void replace(const Parts& parts);

 Q_SIGNALS:
  // The window's close button (or the menu's quit).
  void closeRequested();
  // The window's menu button.
  void mainMenuClicked();
  // The menu's "connect a PC".
  void connectPcRequested();
  void upgradeCheckRequested();
  // Feedback the user sent from the host's form.
  void feedbackCommitted(const QString& feedback, const QString& email);
  // The user changed the profile in the host's settings.
  void settingsChanged();
  // A second start of the program handed in its command-line arguments.
  void alreadyRunning(const QStringList& arguments);

 private:
  Parts parts_;
};

// The host the program talks to: the one the composition root (or a test) installed. Without
// one, every call that answers fails with HostError and the others do nothing.
Host& host();

// Makes `host` the one host() answers (and its file cache the one fileCache() answers) while
// this object lives; the one before comes back afterwards.
class HostInstallation {
 public:
  explicit HostInstallation(Host& host);
  ~HostInstallation();
  HostInstallation(const HostInstallation&) = delete;
  HostInstallation& operator=(const HostInstallation&) = delete;

 private:
  Host* previous_;
  FileCacheInstallation fileCache_;
};

// The wait before the one retry of startHotspot.
inline constexpr std::chrono::milliseconds kStartHotspotRetryDelay{4000};

// Starts the hotspot. A refusal on a radio without Wi-Fi Direct is retried once after
// `retryDelay`; the answer of the last request is the result.
QCoro::Task<std::optional<HotspotStart>> startHotspot(
    QString name, QString password, std::chrono::milliseconds retryDelay = kStartHotspotRetryDelay);

}  // namespace zelvo
