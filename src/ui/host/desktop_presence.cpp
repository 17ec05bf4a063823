/*
 * Keeps the tray icon, the window's close behaviour and the desktop notices in step with the
 * settings and the window's state. Changes of settings, transfer status or window visibility all
 * lead to updateTray(), which works out afresh whether the icon is wanted. Notices go through
 * notify(), which files a handler in actions_ under the notice's id; actionInvoked looks it up and
 * closed drops it. The callbacks given to the window and the windowed host capture this object, so
 * the destructor takes them back.
 */
#include "ui/host/desktop_presence.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QSystemTrayIcon>

#include "base/logging.h"
#include "common/log_failure.h"
#include "host/autostart_entry.h"
#include "host/desktop_settings.h"
#include "host/host.h"
#include "host/profile.h"
#include "pages/transfer/transfer_activity.h"
#include "pages/transfer/transfer_page_controller.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"
#include "ui/views/plain_text.h"
#include "ui/views/resource_picture.h"
#include "upgrade/upgrade_service.h"

namespace zelvo {

namespace {

// The path is taken by value so that it lives in the coroutine's frame across the co_await.
QCoro::Task<void> openFolder(QString path) {
  if (!co_await TransferPageController::openFile(path))
    qCInfo(lcHost) << "the received files' folder could not be opened";
}

}  // namespace

// The host, window and activity are held by reference and must outlive this object, whose
// destructor still calls the window. The windowed host may go first: it is held by a QPointer.
DesktopPresence::DesktopPresence(LinuxHost& host, MainWindow& window, WindowedHost& windowedHost,
                                 TransferActivity& activity, Options options, QObject* parent)
    : QObject(parent),
      host_(host),
      window_(window),
      windowedHost_(&windowedHost),
      activity_(activity),
      options_(std::move(options)),
      notifications_(std::make_unique<DesktopNotifications>(options_.notificationBus)),
      menu_(std::make_unique<QMenu>()) {
  menu_->setObjectName(QStringLiteral("trayMenu"));
  // The menu owns the actions. They start without text, and retranslate() needs all three to exist
  // before it fills them in.
  open_ = menu_->addAction(QString(), this, &DesktopPresence::openWindow);
  openReceived_ = menu_->addAction(QString(), this, &DesktopPresence::openReceivedFiles);
  menu_->addSeparator();
  quit_ = menu_->addAction(QString(), this, &DesktopPresence::quit);
  retranslate();

  // The tray and the switch are looked up on each call, so turning keepRunning off or losing the
  // tray counts without setting this again.
  window_.setHideOnClose(
      [this] { return trayAvailable() && DesktopSettings::read(host_.settings()).keepRunning; });
  window_.installEventFilter(this);
  windowedHost.setTrayAvailable([this] { return trayAvailable(); });
  // The autostart entry is touched only on a settings change, never by constructing this object.
  connect(&windowedHost, &WindowedHost::desktopSettingsChanged, this, [this] {
    applyStartAtLogin();
    updateTray();
  });
  connect(&windowedHost, &WindowedHost::promptOpened, this, &DesktopPresence::onPrompt);
  connect(&activity_, &TransferActivity::statusChanged, this, &DesktopPresence::updateTray);
  connect(&activity_, &TransferActivity::filesReceived, this,
          [this](int count, qint64 bytes, const QString& onlyName) {
            DesktopNotifications::Notice notice =
                TransferActivity::receivedNotice(count, bytes, onlyName);
            notice.actions = {{kOpenReceivedAction, qtTrId("desktopTrayOpenReceived")}};
            notify(notice, [this](const QString& key) {
              if (key == kOpenReceivedAction) openReceivedFiles();
              if (key == DesktopNotifications::kDefaultAction) openWindow();
            });
          });
  connect(&activity_, &TransferActivity::transfersFailed, this,
          [this](int count, const QString& onlyName) {
            notify(TransferActivity::failedNotice(count, onlyName), [this](const QString& key) {
              if (key == DesktopNotifications::kDefaultAction) openWindow();
            });
          });
  connect(notifications_.get(), &DesktopNotifications::actionInvoked, this,
          [this](quint64 notice, const QString& key) {
            // value() copies the handler out of the hash. Running it can remove its own entry, for
            // instance when a clicked button finishes the box and closeNotice runs. An unknown id
            // gives an empty function, which is skipped.
            const auto handler = actions_.value(notice);
            if (handler) handler(key);
          });
  connect(notifications_.get(), &DesktopNotifications::closed, this,
          [this](quint64 notice) { actions_.remove(notice); });
  // No signal has arrived yet, so the first state is worked out here.
  updateTray();
}

DesktopPresence::~DesktopPresence() {
  window_.removeEventFilter(this);
  window_.setHideOnClose({});
  if (windowedHost_) windowedHost_->setTrayAvailable({});
  // QSystemTrayIcon does not own its context menu. Left to the QObject parent, the icon would be
  // deleted only after the menu_ member is gone.
  delete tray_;
}

void DesktopPresence::applyStartAtLogin() {
  const bool wanted = DesktopSettings::read(host_.settings()).startAtLogin;
  // Only the presence of the entry is compared: when it already matches the switch, nothing is
  // written or removed.
  if (wanted == autostart::exists()) return;
  if (!wanted) {
    if (!autostart::remove()) qCWarning(lcHost) << "the autostart entry could not be removed";
    return;
  }
  // This program, hidden, on this profile.
  QStringList command{QCoreApplication::applicationFilePath(), QStringLiteral("--hidden")};
  if (!host_.paths().profileDir.isEmpty())
    command << QStringLiteral("--profile") << host_.paths().profileDir;
  autostart::write(command);
}

bool DesktopPresence::trayAvailable() const {
  return options_.trayAvailable ? options_.trayAvailable()
                                : QSystemTrayIcon::isSystemTrayAvailable();
}

bool DesktopPresence::startHidden() {
  if (!trayAvailable()) return false;
  // Hiding comes first because updateTray() reads isHidden(): the icon then shows even with
  // keepRunning off. The call below is needed since a window that was already hidden sends no Hide
  // event.
  window_.hide();
  updateTray();
  return true;
}

QSystemTrayIcon* DesktopPresence::trayIcon() const { return tray_; }

// A window that is visible behind another program's counts as away: activeWindow() is then null
// and the loop finds nothing. For a message box of this window the loop climbs from the box to its
// parent and returns false.
bool DesktopPresence::windowAway() const {
  if (!window_.isVisible() || window_.isMinimized()) return true;
  // One of the window's own boxes being active counts as the window.
  for (QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
    if (w == &window_) return false;
  return true;
}

void DesktopPresence::openWindow() {
  // show() alone would leave a minimised window minimised.
  if (window_.isMinimized()) window_.showNormal();
  window_.show();
  window_.raise();
  window_.activateWindow();
}

void DesktopPresence::openReceivedFiles() {
  logFailure(openFolder(host_.profile().receivedPath()), lcHost(), "open received files:");
}

void DesktopPresence::quit() {
  qCInfo(lcHost) << "quit from the tray";
  // exit(), not quit(): quit() first asks the windows to close, which a hidden window kept
  // running would refuse.
  QCoreApplication::exit(0);
}

// Only watches: the events go on to the window. Show and Hide matter because the icon's visibility
// depends on isHidden() when keepRunning is off.
bool DesktopPresence::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
        updateTray();
        break;
      case QEvent::LanguageChange:
        retranslate();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Shown while Zelvo keeps running in it, or while the window is hidden (a start at login):
// otherwise there would be no way back to the window.
void DesktopPresence::updateTray() {
  const bool wanted = trayAvailable() &&
                      (DesktopSettings::read(host_.settings()).keepRunning || window_.isHidden());
  if (!wanted) {
    // Hidden but not deleted, so the next call shows the same icon with its menu, picture and
    // connection.
    if (tray_) tray_->hide();
    return;
  }
  if (!tray_) {
    tray_ = new QSystemTrayIcon(this);
    tray_->setObjectName(QStringLiteral("trayIcon"));
    tray_->setContextMenu(menu_.get());
    // Stands in until the picture has loaded, and stays if that fails. The style's icon is used
    // when the application has none, as a tray icon without a picture could not be seen.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    tray_->setIcon(icon);
    const OneShot<PicturePtr> picture =
        ResourcePicture(QStringLiteral("basic/about/AboutIcon.png")).load();
    // Loading may end after the icon is deleted, so the callback holds a guarded pointer and not
    // `this`. It also checks for a missing result, a null pointer and a null picture before it
    // renders.
    QPointer<QSystemTrayIcon> guard(tray_);
    picture.onCompleted([guard, picture] {
      if (guard && picture.value() && *picture.value() && !(*picture.value())->isNull())
        guard->setIcon(QIcon(QPixmap::fromImage((*picture.value())->render(QSize(64, 64)))));
    });
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
              // A double click may report Trigger as well. openWindow() can run twice with the
              // same outcome. The other reasons, such as the context menu's, do not open the
              // window.
              if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                openWindow();
            });
  }
  // The peer chose its name: the tip never reads it as markup.
  tray_->setToolTip(plain_text::toolTip(activity_.statusText()));
  tray_->show();
}

// Runs once from the constructor and again on each LanguageChange of the window. The tip is set
// only if an icon has been created.
void DesktopPresence::retranslate() {
  open_->setText(qtTrId("desktopTrayOpen"));
  openReceived_->setText(qtTrId("desktopTrayOpenReceived"));
  quit_->setText(qtTrId("hostMenuQuit"));
  if (tray_) tray_->setToolTip(plain_text::toolTip(activity_.statusText()));
}

// Asked anew for each notice, so a changed switch or a window that has just become active counts
// at once.
bool DesktopPresence::wantsNotices() const {
  return windowAway() && DesktopSettings::read(host_.settings()).notifications;
}

quint64 DesktopPresence::notify(const DesktopNotifications::Notice& notice,
                                std::function<void(const QString& key)> onAction) {
  // 0 tells the caller that no notice was shown. The handler is dropped in that case.
  if (!wantsNotices()) return 0;
  DesktopNotifications::Notice withDefault = notice;
  // Clicking the notice itself opens the window (servers show no button for it).
  withDefault.actions.emplace_back(DesktopNotifications::kDefaultAction, qtTrId("desktopTrayOpen"));
  const quint64 id = notifications_->show(withDefault);
  // The handler can be filed only now, because show() hands out the id it is stored under.
  actions_.insert(id, std::move(onAction));
  return id;
}

void DesktopPresence::onPrompt(const QString& name, QMessageBox* box) {
  const bool trust = name.startsWith(QLatin1String("trust-"));
  const bool upgrade = name == UpgradeService::kDialogName;
  // Other boxes raise no notice and wait in the window.
  if (!trust && !upgrade) return;
  DesktopNotifications::Notice notice{box->windowTitle(), box->text(), {}};
  const QList<QAbstractButton*> buttons = box->buttons();
  // The first button is taken as accept and the second as decline, and the handler below clicks by
  // the same positions. With fewer than two buttons the notice offers only the default action. An
  // upgrade box never gets answer buttons here.
  if (trust && buttons.size() >= 2) {
    notice.actions = {{kAcceptAction, buttons[0]->text()}, {kDeclineAction, buttons[1]->text()}};
  }
  // The notice can be answered after the box has been deleted, so the handler must not hold a
  // plain pointer.
  QPointer<QMessageBox> guard(box);
  const quint64 id = notify(notice, [this, guard](const QString& key) {
    // Opening the window does not answer the question: neither key below matches, and the box
    // stays open.
    if (key == DesktopNotifications::kDefaultAction) openWindow();
    if (!guard) return;
    const QList<QAbstractButton*> buttons = guard->buttons();
    if (key == kAcceptAction && !buttons.isEmpty()) buttons[0]->click();
    if (key == kDeclineAction && buttons.size() >= 2) buttons[1]->click();
  });
  // Without a notice there is nothing to take down, so the box is not watched.
  if (id == 0) return;
  // Answered in the window, or taken down because the peer gave up: the notice goes too.
  const auto closeNotice = [this, id] {
    actions_.remove(id);
    notifications_->close(id);
  };
  // Both signals are needed: a box deleted without being answered emits no finished(). One that is
  // answered and then deleted runs closeNotice twice, which is why it captures the id and never
  // touches the box.
  connect(box, &QDialog::finished, this, closeNotice);
  connect(box, &QObject::destroyed, this, closeNotice);
}

}  // namespace zelvo
