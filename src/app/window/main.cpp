// zelvo: the windowed client. One instance per profile; the window, its pages and the windowed
// host on the composition root zelvo-cli shares.
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <memory>

#include <qcoro/qcorotask.h>

#include "app/app_options.h"
#include "app/app_root.h"
#include "app/single_instance.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "host/business_host.h"
#include "host/host.h"
#include "l10n/app_localizations.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/navigator.h"
#include "pages/transfer/transfer_page_controller.h"
#include "pages/routes.h"
#include "plugins/shell.h"
#include "service/connect_service.h"
#include "service/external_service.h"
#include "service/hotspot_service.h"
#include "service/navigation.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"
#include "ui/page_factory.h"
#include "ui/theme.h"
#include "ui/views/page_stack.h"
#include "ui/views/zip_data_image.h"

namespace {

using namespace zelvo;

// Runs the event loop until `task` is done (the window is gone by then).
void finish(QCoro::Task<void> task) {
  bool done = false;
  [](QCoro::Task<void> task, bool& done) -> QCoro::Task<void> {
    co_await std::move(task);
    done = true;
    QCoreApplication::quit();
  }(std::move(task), done);
  if (!done) QCoreApplication::exec();
}

// Shows a new connection as the transfer page above the home page, and goes back home when the
// page closes.
class WindowNavigation : public Navigation {
 public:
  explicit WindowNavigation(Navigator& navigator) : navigator_(navigator) {}
  bool hasContext() const override { return true; }

  void openTransferPage(std::shared_ptr<SocketTransferController> controller) override {
    auto page = std::make_shared<TransferPageController>(
        std::move(controller),
        TransferPageController::Environment::of(&ConnectService::shared(), this));
    // From the event loop: the controller is still reporting its end when it asks.
    QObject::connect(
        page.get(), &TransferPageController::closeRequested, page.get(),
        [this] { navigator_.backToHome(); }, Qt::QueuedConnection);
    navigator_.backToHome();
    navigator_.push({routes::kTransfer, std::move(page)});
  }

 private:
  Navigator& navigator_;
};

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const AppOptions::Parsed parsed = AppOptions::parse(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "zelvo: %s\nRun zelvo --help for usage.\n",
                 parsed.error.toUtf8().constData());
    return 2;
  }
  const AppOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(AppOptions::helpText().toUtf8().constData(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("zelvo %s\n", ZELVO_VERSION);
    return 0;
  }

  const HostPaths paths = HostPaths::fromProfileOption(options.profile);
  {
    // Before any window exists: a second start only hands its arguments over.
    QCoreApplication probe(argc, argv);
    if (SingleInstance(paths.profileDir).forward(options.hostArguments)) return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvo"));
  QApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("zelvo"));
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*.debug=false"));
  theme::apply(app);

  SingleInstance instance(paths.profileDir);
  if (instance.listen()) qCInfo(lcPages) << "waiting for a second start on" << instance.name();

  AppRoot root(paths);
  if (auto refused = root.applyChoices(options.name, options.receiveDir)) {
    std::fprintf(stderr, "zelvo: %s\n", refused->toUtf8().constData());
    return 2;
  }

  // The host's language, or the system's, before anything is drawn.
  logFailure(l10n::followHostLanguage(), lcPages(), "language:");

  auto window = std::make_unique<MainWindow>();
  {
    const OneShot<PicturePtr> icon = ZipDataImage(QStringLiteral("basic/about/AboutIcon.png")).load();
    icon.onCompleted([icon, &app] {
      if (icon.value() && !(*icon.value())->isNull())
        app.setWindowIcon(QIcon(QPixmap::fromImage((*icon.value())->render(QSize(128, 128)))));
    });
  }
  WindowedHost windowedHost(root.host(), *window);
  windowedHost.install();

  QObject::connect(&instance, &SingleInstance::argumentsReceived, &app,
                   [&windowedHost, &root](const QStringList& args) {
                     qCInfo(lcPages) << "second start with" << args.size() << "arguments";
                     MainWindow& w = windowedHost.window();
                     if (w.isMinimized()) w.showNormal();
                     w.raise();
                     w.activateWindow();
                     logFailure(root.host().business().raiseAlreadyRunning(args), lcPages(),
                                "second start:");
                   });

  const HomeController::SetUp setUp = [&root]() -> QCoro::Task<bool> {
    const std::optional<QString> problem = co_await root.start(true);
    if (problem) qCWarning(lcPages) << "set-up failed:" << *problem;
    co_return !problem;
  };
  // The navigator is made with its first page, whose controllers need the navigator.
  Navigator* navigatorPtr = nullptr;
  const auto makeHome = [setUp, &navigatorPtr] {
    auto home = std::make_shared<HomeController>(setUp);
    home->setNavigator(navigatorPtr);
    return Navigator::Route{routes::kHome, std::move(home)};
  };
  const bool guideFirst = routes::firstPage(options.hostArguments) == QLatin1String("GuidePage");
  std::shared_ptr<QObject> first;
  if (guideFirst) {
    first = std::make_shared<GuideController>(nullptr, makeHome);
  } else {
    first = std::make_shared<HomeController>(setUp);
  }
  Navigator navigator(Navigator::Route{routes::kFirst, first});
  navigatorPtr = &navigator;
  if (auto* guide = qobject_cast<GuideController*>(first.get())) guide->setNavigator(navigatorPtr);
  if (auto* home = qobject_cast<HomeController*>(first.get()))
    home->setNavigator(navigatorPtr);
  WindowNavigation windowNavigation(navigator);
  ConnectService::shared().setNavigation(&windowNavigation);

  // Files a second start hands in wait for the transfer page; a first start with "/waitfile:"
  // ("Open with Zelvo") queues its file the same way.
  ExternalService::shared().registerHost();
  if (!options.hostArguments.isEmpty() &&
      options.hostArguments.first().startsWith(QLatin1String("/waitfile:")))
    ExternalService::shared().alreadyRunning(options.hostArguments);

  auto* stack = new PageStack(navigator, &makePage);
  window->setView(stack);
  // Before the first frame.
  Shell::showWindow();

  const int code = QApplication::exec();
  // Pages go first (their controllers let go of the services), then the services.
  window.reset();
  ConnectService::shared().stop();
  ConnectService::shared().setNavigation(nullptr);
  // The access point this run started gives the Wi-Fi adapter back to the user's network.
  if (HotspotService::shared().status() == HotspotService::Status::Up)
    finish(HotspotService::shared().destroy());
  finish(root.stop());
  return code;
}
