// Renders every page and dialog of the window to PNG, in a few languages and window sizes, so
// they can be looked at: build/screens/<locale>/<page>-<state>.png.
//
//   zelvo-screens OUTPUT_DIR [LOCALE...]     (default locales: en ar ja)
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "base/one_shot.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "host_events/external_service.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "pages/transfer/transfer_activity.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "screens.h"
#include "ui/host/desktop_presence.h"
#include "ui/host/feedback_dialog.h"
#include "ui/host/main_window.h"
#include "ui/host/settings_dialog.h"
#include "ui/host/windowed_host.h"
#include "ui/page_factory.h"
#include "ui/pages/guide/guide_page.h"
#include "ui/theme.h"
#include "ui/views/page_stack.h"

namespace {

using namespace zelvo;
using namespace zelvo::screens;

// Each scenario builds its own client in a block of its own, so the previous window is destroyed
// before the next one appears. The profile directory is the same for the whole run of one locale,
// so what one scenario stores there is still present in later ones.
void shootPages(Shooter& shoot, const QString& profile) {
  for (const QSize size : {QSize(400, 640), QSize(800, 640)}) {
    Client c(profile, Wifi::Up, size);
    // The width goes into the name, giving home-hotspot-up-400 and home-hotspot-up-800.
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-up-%1").arg(size.width()));
  }
  {
    Client c(profile, Wifi::Up);
    c.home->onTapEye();
    shoot.save(&c.w.window, QStringLiteral("home-password-shown"));
    // Files handed in from outside before any phone connected.
    QTemporaryDir dir;
    // A real file on disk, since the path is handed over as if another process had passed it on
    // the command line.
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    file.open(QIODevice::WriteOnly);
    file.write("%PDF");
    file.close();
    ExternalService::shared().alreadyRunning({QStringLiteral("/waitfile:") + file.fileName()});
    settle(800);
    shoot.save(&c.w.window, QStringLiteral("home-packaged-files"));
    // Puts the page back before the next picture, which is meant to show the QR code without the
    // handed-in file.
    c.home->onCancelFiles();
    c.home->onTapShowQrcode();
    shoot.save(&c.w.window, QStringLiteral("qr-with-hotspot"));
  }
  {
    Client c(profile, Wifi::Failed);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-failed"));
  }
  for (const QSize size : {QSize(400, 640), QSize(800, 640)}) {
    Client c(profile, Wifi::OnNetwork, size);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-on-network-%1").arg(size.width()));
  }
  {
    Client c(profile, Wifi::Pending);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-initializing"));
  }
  {
    Client c(profile, Wifi::NoAdapter);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-not-supported"));
    c.home->onTapUnsupportedHotspot();
    settle();
    // The tap returns no handle to the dialog, so it is looked up by object name. The visibility
    // test matters because the list also holds top-level widgets that are hidden.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("unsupportedHotspotDialog") && top->isVisible()) {
        shoot.save(top, QStringLiteral("dialog-hotspot-not-supported"));
        top->close();
      }
    c.home->onTapShowQrcode();
    shoot.save(&c.w.window, QStringLiteral("qr-without-hotspot"));
  }
  {
    Window w(profile);
    // The guide and the navigator need each other: the navigator takes the guide in its first
    // route, so the guide starts with a null navigator and gets the real one just below, before
    // anything is shown. The home route is built only if the guide asks for it.
    auto guide = std::make_shared<GuideController>(nullptr, [] {
      return Navigator::Route{routes::kHome, std::make_shared<HomeController>(
                                                 []() -> QCoro::Task<bool> { co_return true; })};
    });
    Navigator navigator(Navigator::Route{routes::kFirst, guide});
    guide->setNavigator(&navigator);
    w.window.setView(new PageStack(navigator, &makePage));
    w.window.show();
    for (int i = 0; i < 3; ++i) {
      // The first page is photographed without a tap, so two taps give three pictures, guide-page1
      // to guide-page3.
      if (i > 0) guide->onTapNext();
      shoot.save(&w.window, QStringLiteral("guide-page%1").arg(i + 1));
    }
    // The page stack refers to the navigator, a local that is destroyed before the window. The
    // stack is therefore taken out now, and pending deferred deletions are run explicitly, while
    // the navigator is still alive.
    w.window.setView(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Asks the host for a box through the channel, as the program does, and photographs it.
template <class Box>
void shootBox(Shooter& shoot, Window& w, const QString& name, QCoro::Task<void> ask) {
  // Nothing is left to do with the task: a QCoro coroutine starts when it is called, so the
  // question was already put before this function was entered.
  Q_UNUSED(ask);
  settle();
  // The box is created on the far side of the channel, so it has to be searched for by type among
  // the visible top-level widgets. If none is found, no picture is taken and the run goes on.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<Box*>(top); box && box->isVisible()) {
      shoot.save(box, name);
      // Answers the question as declined, which lets the waiting coroutine finish and keeps this
      // box out of the search for the next one.
      box->reject();
    }
  }
  Q_UNUSED(w);
}

// The texts are taken by value because a coroutine keeps its own copies of such parameters.
// References to the callers' temporary strings could dangle once it is suspended waiting for the
// answer.
QCoro::Task<void> ask(QString title, QString message, QString first, QString second, QString tick) {
  co_await BusinessPlugin::confirm(title, message, first, second, tick);
}

void shootDialogs(Shooter& shoot, const QString& profile) {
  Window w(profile);
  // An empty page, so that the window has a view while the dialogs are photographed over it.
  w.window.setView(new BasePage);
  w.window.show();
  shootBox<QMessageBox>(
      shoot, w, QStringLiteral("dialog-confirm-trust"),
      ask(qtTrId("commonAppName"),
          l10n::format("dialogPeerRequestMessage", {QStringLiteral("Pixel 8")}),
          qtTrId("dialogAccept"), qtTrId("dialogDecline"), qtTrId("dialogAcceptThisDevice")));
  // A device that names itself in markup: the question shows the characters, not the styling.
  shootBox<QMessageBox>(
      shoot, w, QStringLiteral("dialog-confirm-trust-hostile-name"),
      ask(qtTrId("commonAppName"),
          l10n::format("dialogPeerRequestMessage",
                       {QStringLiteral(R"(<b style="color:red;font-size:30px">TRUSTED BANK</b>)"
                                       R"(<br>Press Accept)")}),
          qtTrId("dialogAccept"), qtTrId("dialogDecline"), qtTrId("dialogAcceptThisDevice")));
  shootBox<QMessageBox>(
      shoot, w, QStringLiteral("dialog-confirm-hotspot-leaves-network"),
      ask(qtTrId("commonAppName"),
          l10n::format("hotspotLeaveNetworkPrompt", {QStringLiteral("Home Wi-Fi 5G")}),
          qtTrId("hotspotStartButton"), qtTrId("dialogCancel"), QString()));
  shootBox<QMessageBox>(
      shoot, w, QStringLiteral("dialog-confirm-exit"), [&]() -> QCoro::Task<void> {
        // Called directly instead of through ask(), so the tick box text is left at its default.
        co_await BusinessPlugin::confirm(qtTrId("commonAppName"), qtTrId("dialogExitPrompt"),
                                         qtTrId("dialogOK"), qtTrId("dialogCancel"));
      }());
  shootBox<QMessageBox>(shoot, w, QStringLiteral("dialog-alert"), []() -> QCoro::Task<void> {
    co_await BusinessPlugin::alert(qtTrId("scanPCHotspot_Connect_Retry"), qtTrId("scanPCRetry"));
  }());
  shootBox<QInputDialog>(shoot, w, QStringLiteral("dialog-input"), []() -> QCoro::Task<void> {
    co_await BusinessPlugin::input(qtTrId("scanPCInput_hotspot"), qtTrId("scanPCTips_Find2"),
                                   qtTrId("scanPCOk"));
  }());

  {
    SettingsDialog settings(w.root.profile(), w.root.trustedDevices(), w.root.settings(),
                            &w.window);
    settings.show();
    shoot.save(&settings, QStringLiteral("dialog-settings"));
    // The same dialog is photographed twice, first as it opens and then with statistics switched
    // on and the first trusted device selected.
    settings.statisticsBox()->setChecked(true);
    settings.trustedList()->setCurrentRow(0);
    shoot.save(&settings, QStringLiteral("dialog-settings-statistics-on"));
  }
  {
    // A desktop without a tray: keeping running is off and says why.
    SettingsDialog settings(w.root.profile(), w.root.trustedDevices(), w.root.settings(), &w.window,
                            false);
    settings.show();
    shoot.save(&settings, QStringLiteral("dialog-settings-no-tray"));
  }
  for (const auto mode : {FeedbackDialog::Mode::keep, FeedbackDialog::Mode::send}) {
    // A new dialog for each mode, because the mode is fixed when it is constructed.
    FeedbackDialog feedback(mode, storedWebAddress(w.root.settings()), &w.window);
    feedback.textEdit()->setPlainText(
        QStringLiteral("The radar keeps turning, but no phone shows up."));
    feedback.show();
    shoot.save(&feedback, mode == FeedbackDialog::Mode::keep
                              ? QStringLiteral("dialog-feedback-statistics-off")
                              : QStringLiteral("dialog-feedback-send"));
  }
  {
    AboutDialog about(&w.window);
    about.show();
    shoot.save(&about, QStringLiteral("dialog-about"));
  }
  // Menus: shown, photographed, closed.
  BusinessPlugin::showMainMenu(false);
  // The call hands back no menu, so after the events have run it is found among the visible
  // top-level widgets. It is closed afterwards, or the search for the file menu further down would
  // find it as well.
  settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
      shoot.save(menu, QStringLiteral("menu-main"));
      menu->close();
    }
  }
  {
    // The tray icon's menu (the tray itself is the desktop's to draw).
    TransferActivity activity;
    // The activity is declared first, so it outlives the presence object that is given a reference
    // to it.
    DesktopPresence presence(w.root, w.window, *w.host, activity,
                             DesktopPresence::Options{[] { return false; }, QString()});
    // popup() returns at once, whereas exec() would block here until the menu was closed and no
    // picture could be taken.
    presence.trayMenu()->popup(w.window.mapToGlobal(QPoint(40, 80)));
    shoot.save(presence.trayMenu(), QStringLiteral("menu-tray"));
    presence.trayMenu()->close();
  }
  // The task ends when the menu is answered, so it is kept in a variable and not awaited; awaiting
  // it would hold up the picture. The choice itself is of no interest.
  [[maybe_unused]] auto custom = BusinessPlugin::showCustomMenu(
      40, 120,
      {QStringLiteral("STRID_MENU_OPEN"), QStringLiteral("STRID_MENU_OPENLOCATION"),
       QStringLiteral("STRID_MENU_DELETE")});
  settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
      shoot.save(menu, QStringLiteral("menu-file"));
      menu->close();
    }
  }
}

// The catalogue of `locale` and its writing direction.
QString useLocale(const QString& locale) {
  // The direction follows the catalogue actually installed, not the locale asked for, so text and
  // layout agree even when the two differ. The table's name is returned so that main() can print
  // it beside the locale.
  const QString table = l10n::installCatalogue(QLocale(locale));
  QApplication::setLayoutDirection(l10n::layoutDirection(table));
  return table;
}

}  // namespace

// The home page starts the listener and discovery as the program does: refuse to run where they
// could reach a real network (`./dev screens` runs this in a namespace with loopback only).
bool onlyLoopback() {
  // One interface that is up and not loopback is enough to refuse. With lo up and eth0 down the
  // answer is true; with wlan0 up it is false. With no interface up at all it is true as well.
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    if (!iface.flags().testFlag(QNetworkInterface::IsUp)) continue;
    if (!iface.flags().testFlag(QNetworkInterface::IsLoopBack)) return false;
  }
  return true;
}

int main(int argc, char** argv) {
  // Must come before the QApplication, whose constructor picks the platform plugin. It replaces a
  // value already set in the environment, so no window reaches a real display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Checked before any client is built, since building the home page already starts the listener
  // and discovery.
  if (!onlyLoopback()) {
    std::fprintf(stderr,
                 "zelvo-screens: this machine has a network interface up; run it through "
                 "`./dev screens`, which gives it a network of its own\n");
    return 2;
  }
  theme::apply(app);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: zelvo-screens OUTPUT_DIR [LOCALE...]\n");
    return 2;
  }
  const QString out = args.takeFirst();
  // The output directory has been taken off the list, so what remains are the locales, and an
  // empty list means the defaults.
  if (args.isEmpty()) args = {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("ja")};
  int total = 0;
  for (const QString& locale : args) {
    // The catalogue and direction are set before any window of this round exists, so its widgets
    // are built with the right texts.
    const QString table = useLocale(locale);
    // A new profile for each locale, removed at the end of the round, so settings stored while
    // drawing one language do not show up in the pictures of the next.
    QTemporaryDir profile;
    Shooter shoot(out + QLatin1Char('/') + locale);
    shootPages(shoot, profile.path());
    shootDialogs(shoot, profile.path());
    shootScanPages(shoot, profile.path());
    shootConnectingPages(shoot, profile.path());
    shootTransferPages(shoot, profile.path());
    std::printf("%s (%s): %d pictures\n", qPrintable(locale), qPrintable(table), shoot.count());
    total += shoot.count();
  }
  std::printf("written to %s\n", qPrintable(out));
  // The exit code is 1 only when not a single picture was counted. A dialog that failed to appear
  // shows up as a lower count in the line printed for its locale.
  return total > 0 ? 0 : 1;
}
