#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "host/desktop_notifications.h"

class QAction;
class QMenu;
class QMessageBox;
class QSystemTrayIcon;

namespace zelvo {

class LinuxHost;
class MainWindow;
class TransferActivity;
class WindowedHost;

// Zelvo on the desktop while nobody looks at its window: the tray icon (its tool tip tells the
// state; its menu opens the window or the received files, or quits), keeping running when the
// window is closed, starting at login, and the desktop's notifications (a peer asking to connect,
// files received, a failed transfer, an update ready), shown only while the window is hidden or
// not active and the user has not turned them off.
//
// - Keeping running needs a tray (QSystemTrayIcon::isSystemTrayAvailable(), or the test's
//   answer): without one, closing the window quits as it always did.
// - Quit from the tray stops the event loop, the same end as the window's close: the client's
//   shutDown() then says every goodbye.
// - A trust question's notice answers the open box: its actions click the box's buttons, and the
//   notice goes when the box does.
// - Single event thread.
class DesktopPresence : public QObject {
  Q_OBJECT

 public:
  struct Options {
    // Whether the desktop shows tray icons; unset asks Qt.
    std::function<bool()> trayAvailable;
    // The session bus of the notification service; empty takes the desktop's.
    QString notificationBus;
  };

  static inline const QString kAcceptAction = QStringLiteral("accept");
  static inline const QString kDeclineAction = QStringLiteral("decline");
  static inline const QString kOpenReceivedAction = QStringLiteral("open-received");

  DesktopPresence(LinuxHost& host, MainWindow& window, WindowedHost& windowedHost,
                  TransferActivity& activity, Options options = {}, QObject* parent = nullptr);
  ~DesktopPresence() override;

  bool trayAvailable() const;
  // For a start with --hidden: the window stays hidden and the tray icon shows. False (the
  // window must be shown) where there is no tray.
  bool startHidden();

  // Null while no icon is shown.
  QSystemTrayIcon* trayIcon() const;
  QMenu* trayMenu() const { return menu_.get(); }
  DesktopNotifications& notifications() const { return *notifications_; }
  // Hidden, minimised or not the active window: notices are shown only then.
  bool windowAway() const;

  void openWindow();
  void openReceivedFiles();
  void quit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateTray();
  void retranslate();
  // Writes or removes the autostart entry to match the switch.
  void applyStartAtLogin();
  bool wantsNotices() const;
  quint64 notify(const DesktopNotifications::Notice& notice,
                 std::function<void(const QString& key)> onAction);
  void onPrompt(const QString& name, QMessageBox* box);

  LinuxHost& host_;
  MainWindow& window_;
  QPointer<WindowedHost> windowedHost_;
  TransferActivity& activity_;
  Options options_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::unique_ptr<QMenu> menu_;
  QAction* open_;
  QAction* openReceived_;
  QAction* quit_;
  QPointer<QSystemTrayIcon> tray_;
  QHash<quint64, std::function<void(const QString&)>> actions_;
};

}  // namespace zelvo
