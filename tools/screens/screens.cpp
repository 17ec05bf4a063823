// Renders every page and dialog of the window to PNG, in a few languages and window sizes, so
// they can be looked at: build/screens/<locale>/<page>-<state>.png.
//
//   zelvo-screens OUTPUT_DIR [LOCALE...]     (default locales: en ar ja)
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "base/one_shot.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/shell_host.h"
#include "service/external_service.h"
#include "service/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "host/trusted_devices.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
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

// Lets pictures load, layouts settle and animations reach their end.
void settle(int ms = 350) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Shooter {
 public:
  explicit Shooter(QString dir) : dir_(std::move(dir)) { QDir().mkpath(dir_); }

  void save(QWidget* widget, const QString& name) {
    settle();
    const QString path = dir_ + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++count_;
  }
  int count() const { return count_; }

 private:
  QString dir_;
  int count_ = 0;
};

// The window with its host on a throw-away profile, and the pages made as the client makes them.
struct Window {
  // Pictures come from the host: the window is made once it answers.
  explicit Window(const QString& profile)
      : root(HostPaths::forProfile(profile)),
        windowPtr((root.install(), std::make_unique<MainWindow>())) {
    // The pages follow the host's language: the one being photographed.
    root.profile().setLanguage(l10n::currentCatalogue().toLower().replace(u'_', u'-'));
    root.profile().setUserName(QStringLiteral("Alex"));
    root.profile().setAvatar(3);
    root.trustedDevices().add({QStringLiteral("A1B2"), QStringLiteral("Pixel 8"), 2, 0});
    root.trustedDevices().add({QStringLiteral("C3D4"), QStringLiteral("iPhone"), 5, 0});
    host = std::make_unique<WindowedHost>(root, *windowPtr);
    host->install();
  }
  ~Window() {
    host.reset();
    windowPtr.reset();
    root.uninstall();
  }

  LinuxHost root;
  std::unique_ptr<MainWindow> windowPtr;
  MainWindow& window = *windowPtr;
  std::unique_ptr<WindowedHost> host;
};

// The Wi-Fi the pages see: a card that can carry a hotspot (or none, or one that fails).
enum class Wifi { Up, Failed, NoAdapter, Pending };

void scriptWifi(LinuxHost& host, Wifi wifi) {
  HostChannel& shell = host.shell().channel();
  auto ssid = std::make_shared<QString>();
  const auto pending = []() -> QCoro::Task<MethodResult> {
    co_await OneShot<void>().wait(std::chrono::hours(1));
    co_return MethodResult::success();
  };
  // A card that can do Wi-Fi Direct: a refused start is not retried.
  shell.onConstant(QStringLiteral("supportWifiDirect"), {}, true);
  shell.on(QStringLiteral("isNotWirelessAdapter"), ArgSpec({}, {ArgType::Bool}),
           [wifi](QVariantList) -> QCoro::Task<MethodResult> {
             co_return MethodResult::success(wifi == Wifi::NoAdapter);
           });
  shell.on(QStringLiteral("startWifi"), ArgSpec({ArgType::Text, ArgType::Text}, {ArgType::Any}),
           [wifi, ssid, pending](QVariantList args) -> QCoro::Task<MethodResult> {
             if (wifi == Wifi::Pending) co_return co_await pending();
             if (wifi != Wifi::Up) co_return MethodResult::success();
             *ssid = args.value(0).toString();
             co_return MethodResult::success(QVariantMap{{QStringLiteral("adapter"), QStringLiteral("wlan0")}});
           });
  shell.on(QStringLiteral("wifiHotspotState"), ArgSpec({}, {ArgType::Any}),
           [ssid](QVariantList) -> QCoro::Task<MethodResult> {
             co_return MethodResult::success(QVariantMap{
                 {QStringLiteral("active"), !ssid->isEmpty()}, {QStringLiteral("ssid"), *ssid},
                 {QStringLiteral("adapter"), QStringLiteral("wlan0")},
                 {QStringLiteral("network"), QString()}});
           });
}

// The window as the client builds it, with the home page first.
struct Client {
  Client(const QString& profile, Wifi wifi, QSize size = QSize(400, 640)) : w(profile) {
    HotspotService::resetForTesting();
    scriptWifi(w.root, wifi);
    auto home = std::make_shared<HomeController>([]() -> QCoro::Task<bool> { co_return true; });
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kFirst, home});
    home->setNavigator(navigator.get());
    this->home = home.get();
    w.window.setView(new PageStack(*navigator, &makePage));
    w.window.setContentSize(size);
    w.window.show();
  }
  ~Client() {
    w.window.setView(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HotspotService::resetForTesting();
  }
  Window w;
  std::unique_ptr<Navigator> navigator;
  HomeController* home = nullptr;
};

void shootPages(Shooter& shoot, const QString& profile) {
  for (const QSize size : {QSize(400, 640), QSize(800, 640)}) {
    Client c(profile, Wifi::Up, size);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-up-%1").arg(size.width()));
  }
  {
    Client c(profile, Wifi::Up);
    c.home->onTapEye();
    shoot.save(&c.w.window, QStringLiteral("home-password-shown"));
    // Files handed in from outside before any phone connected.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    file.open(QIODevice::WriteOnly);
    file.write("%PDF");
    file.close();
    ExternalService::shared().alreadyRunning({QStringLiteral("/waitfile:") + file.fileName()});
    settle(800);
    shoot.save(&c.w.window, QStringLiteral("home-packaged-files"));
    c.home->onCancelFiles();
    c.home->onTapShowQrcode();
    shoot.save(&c.w.window, QStringLiteral("qr-with-hotspot"));
  }
  {
    Client c(profile, Wifi::Failed);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-failed"));
  }
  {
    Client c(profile, Wifi::Pending);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-initializing"));
  }
  {
    Client c(profile, Wifi::NoAdapter);
    shoot.save(&c.w.window, QStringLiteral("home-hotspot-not-supported"));
    c.home->onTapUnsupportHotspot();
    settle();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("unsupportHotspotDialog") && top->isVisible()) {
        shoot.save(top, QStringLiteral("dialog-hotspot-not-supported"));
        top->close();
      }
    c.home->onTapShowQrcode();
    shoot.save(&c.w.window, QStringLiteral("qr-without-hotspot"));
  }
  {
    Window w(profile);
    auto guide = std::make_shared<GuideController>(nullptr, [] {
      return Navigator::Route{routes::kHome, std::make_shared<HomeController>(
                                                 []() -> QCoro::Task<bool> { co_return true; })};
    });
    Navigator navigator(Navigator::Route{routes::kFirst, guide});
    guide->setNavigator(&navigator);
    w.window.setView(new PageStack(navigator, &makePage));
    w.window.show();
    for (int i = 0; i < 3; ++i) {
      if (i > 0) guide->onTapNext();
      shoot.save(&w.window, QStringLiteral("guide-page%1").arg(i + 1));
    }
    w.window.setView(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Asks the host for a box through the channel, as the program does, and photographs it.
template <class Box>
void shootBox(Shooter& shoot, Window& w, const QString& name, QCoro::Task<void> ask) {
  Q_UNUSED(ask);
  settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<Box*>(top); box && box->isVisible()) {
      shoot.save(box, name);
      box->reject();
    }
  }
  Q_UNUSED(w);
}

QCoro::Task<void> ask(QString title, QString message, QString first, QString second,
                      QString tick) {
  co_await BusinessPlugin::confirm(title, message, first, second, tick);
}

void shootDialogs(Shooter& shoot, const QString& profile) {
  Window w(profile);
  w.window.setView(new BasePage);
  w.window.show();
  shootBox<QMessageBox>(shoot, w, QStringLiteral("dialog-confirm-trust"),
                        ask(qtTrId("commonAppName"),
                            l10n::format("dialogPeerRequestMessage", {QStringLiteral("Pixel 8")}),
                            qtTrId("dialogAccept"), qtTrId("dialogDecline"),
                            qtTrId("dialogAcceptThisDevice")));
  shootBox<QMessageBox>(
      shoot, w, QStringLiteral("dialog-confirm-exit"), [&]() -> QCoro::Task<void> {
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
    SettingsDialog settings(w.root.profile(), w.root.trustedDevices(), &w.window);
    settings.show();
    shoot.save(&settings, QStringLiteral("dialog-settings"));
  }
  {
    FeedbackDialog feedback(&w.window);
    feedback.show();
    shoot.save(&feedback, QStringLiteral("dialog-feedback"));
  }
  {
    AboutDialog about(&w.window);
    about.show();
    shoot.save(&about, QStringLiteral("dialog-about"));
  }
  // Menus: shown, photographed, closed.
  BusinessPlugin::showMainMenu(false);
  settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
      shoot.save(menu, QStringLiteral("menu-main"));
      menu->close();
    }
  }
  [[maybe_unused]] auto custom = BusinessPlugin::showCustomMenu(
      40, 120, {QStringLiteral("STRID_MENU_OPEN"), QStringLiteral("STRID_MENU_OPENLOCATION"),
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
  const QString table = l10n::installCatalogue(QLocale(locale));
  QApplication::setLayoutDirection(l10n::layoutDirection(table));
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  theme::apply(app);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: zelvo-screens OUTPUT_DIR [LOCALE...]\n");
    return 2;
  }
  const QString out = args.takeFirst();
  if (args.isEmpty()) args = {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("ja")};
  int total = 0;
  for (const QString& locale : args) {
    const QString table = useLocale(locale);
    QTemporaryDir profile;
    Shooter shoot(out + QLatin1Char('/') + locale);
    shootPages(shoot, profile.path());
    shootDialogs(shoot, profile.path());
    std::printf("%s (%s): %d pictures\n", qPrintable(locale), qPrintable(table), shoot.count());
    total += shoot.count();
  }
  std::printf("written to %s\n", qPrintable(out));
  return total > 0 ? 0 : 1;
}
