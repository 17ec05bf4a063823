#include "app/window/window_client.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/app_options.h"
#include "app/app_root.h"
#include "base/logging.h"
#include "base/one_shot.h"
#include "common/log_failure.h"
#include "connecting/connect_service.h"
#include "host/host.h"
#include "host_events/external_service.h"
#include "host_events/navigation.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "pages/guide/guide_controller.h"
#include "pages/home/home_controller.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "pages/transfer/transfer_activity.h"
#include "pages/transfer/transfer_page_controller.h"
#include "plugins/shell.h"
#include "transfer/socket/transfer_controller.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"
#include "ui/page_factory.h"
#include "ui/views/page_stack.h"
#include "ui/views/resource_picture.h"

namespace zelvo {

// Shows a new connection as the transfer page above the home page, and goes back home when the
// page closes.
class WindowClient::Navigation : public zelvo::Navigation {
 public:
  Navigation(Navigator& navigator, TransferActivity& activity)
      : navigator_(navigator), activity_(activity) {}
  bool hasContext() const override { return true; }

  void openTransferPage(std::shared_ptr<SocketTransferController> controller) override {
    std::erase_if(shown_, [](const auto& weak) { return weak.expired(); });
    shown_.push_back(controller);
    auto page = std::make_shared<TransferPageController>(
        std::move(controller),
        TransferPageController::Environment::of(&ConnectService::shared(), this));
    // From the event loop: the controller is still reporting its end when it asks.
    QObject::connect(
        page.get(), &TransferPageController::closeRequested, page.get(),
        [this] { navigator_.backToHome(); }, Qt::QueuedConnection);
    activity_.follow(page.get());
    navigator_.backToHome();
    navigator_.push({routes::kTransfer, std::move(page)});
  }

  // The connections shown in this run that are still open.
  std::vector<std::shared_ptr<SocketTransferController>> open() const {
    std::vector<std::shared_ptr<SocketTransferController>> out;
    for (const auto& weak : shown_)
      if (auto controller = weak.lock()) out.push_back(std::move(controller));
    return out;
  }

 private:
  Navigator& navigator_;
  TransferActivity& activity_;
  std::vector<std::weak_ptr<SocketTransferController>> shown_;
};

namespace {

// Every connection's goodbye, each waited for until `limit` has passed; a peer that does not
// read cannot keep the program from ending.
QCoro::Task<void> sayGoodbye(std::vector<std::shared_ptr<SocketTransferController>> open,
                             std::chrono::milliseconds limit) {
  if (open.empty()) co_return;
  OneShot<void> allDone;
  auto left = std::make_shared<std::size_t>(open.size());
  for (const auto& controller : open) {
    logFailure(
        [](std::shared_ptr<SocketTransferController> controller, OneShot<void> allDone,
           std::shared_ptr<std::size_t> left) -> QCoro::Task<void> {
          co_await controller->close();
          if (--*left == 0) allDone.complete();
        }(controller, allDone, left),
        lcPages(), "goodbye:");
  }
  if (!co_await allDone.wait(limit))
    qCWarning(lcPages) << "a peer's goodbye was not written in time; ending anyway";
}

}  // namespace

WindowClient::WindowClient(AppRoot& root, const QStringList& hostArguments,
                           DesktopPresence::Options desktop)
    : root_(root),
      window_(std::make_unique<MainWindow>()),
      activity_(std::make_unique<TransferActivity>()) {
  {
    const OneShot<PicturePtr> icon =
        ResourcePicture(QStringLiteral("basic/about/AboutIcon.png")).load();
    icon.onCompleted([icon] {
      if (icon.value() && !(*icon.value())->isNull())
        QApplication::setWindowIcon(
            QIcon(QPixmap::fromImage((*icon.value())->render(QSize(128, 128)))));
    });
  }
  host_ = std::make_unique<WindowedHost>(root.host(), *window_);
  host_->install();
  presence_ = std::make_unique<DesktopPresence>(root.host(), *window_, *host_, *activity_,
                                                std::move(desktop));
  // The host's events (the close button above all) reach the program from the first frame, also
  // on the guide and when the set-up fails, before anything else asks for the mediator.
  PlatformMediator::shared();

  const HomeController::SetUp setUp = [&root]() -> QCoro::Task<bool> {
    const std::optional<QString> problem = co_await root.start(true);
    if (problem) qCWarning(lcPages) << "set-up failed:" << *problem;
    co_return !problem;
  };
  // The navigator is made with its first page, whose controllers need the navigator.
  const auto makeHome = [this, setUp] {
    auto home = std::make_shared<HomeController>(setUp);
    home->setNavigator(navigator_.get());
    return Navigator::Route{routes::kHome, std::move(home)};
  };
  std::shared_ptr<QObject> first;
  if (routes::firstPage(hostArguments) == QLatin1String("GuidePage"))
    first = std::make_shared<GuideController>(nullptr, makeHome);
  else
    first = std::make_shared<HomeController>(setUp);
  navigator_ = std::make_unique<Navigator>(Navigator::Route{routes::kFirst, first});
  if (auto* guide = qobject_cast<GuideController*>(first.get()))
    guide->setNavigator(navigator_.get());
  if (auto* home = qobject_cast<HomeController*>(first.get())) home->setNavigator(navigator_.get());
  navigation_ = std::make_unique<Navigation>(*navigator_, *activity_);
  ConnectService::shared().setNavigation(navigation_.get());

  // Files a second start hands in wait for the transfer page; a first start with "/waitfile:"
  // ("Send with Zelvo") queues its files the same way.
  ExternalService::shared().registerHost();
  for (const QStringList& request : AppOptions::waitFileRequests(hostArguments))
    ExternalService::shared().alreadyRunning(request);

  window_->setView(new PageStack(*navigator_, &makePage));
}

WindowClient::~WindowClient() {
  if (!shutDown_) closePages();
}

void WindowClient::closePages() {
  // The program is ending: what the closing pages report is no news for the desktop.
  QObject::disconnect(activity_.get(), nullptr, presence_.get(), nullptr);
  // The pages are deleted now, not later: their controllers let go of the services first.
  window_->setView(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ConnectService::shared().stop();
  ConnectService::shared().setNavigation(nullptr);
}

MainWindow& WindowClient::window() const { return *window_; }
Navigator& WindowClient::navigator() const { return *navigator_; }
WindowedHost& WindowClient::host() const { return *host_; }
DesktopPresence& WindowClient::presence() const { return *presence_; }
TransferActivity& WindowClient::activity() const { return *activity_; }

void WindowClient::show() { Shell::showWindow(); }

QCoro::Task<void> WindowClient::shutDown() {
  if (shutDown_) co_return;
  shutDown_ = true;
  // Taken before the pages go: closing them starts each goodbye, which is then waited for.
  auto open = navigation_->open();
  closePages();
  co_await sayGoodbye(std::move(open), kGoodbyeLimit);
  // The access point this run started gives the Wi-Fi adapter back to the user's network.
  if (HotspotService::shared().status() == HotspotService::Status::Up)
    co_await HotspotService::shared().destroy();
}

}  // namespace zelvo
