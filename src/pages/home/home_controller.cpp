#include "pages/home/home_controller.h"

#include <QPointer>

#include "analytics/statistics.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "l10n/app_localizations.h"
#include "pages/page_routes.h"
#include "pages/routes.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "service/app_settings.h"
#include "service/connect_service.h"
#include "service/external_service.h"
#include "service/hotspot_service.h"
#include "service/network_utility.h"
#include "service/platform_mediator.h"
#include "upgrade/upgrade_service.h"

namespace zelvo {

namespace {
const QString kEye = QStringLiteral("eyeBtnId");
const QString kHotspotText = QStringLiteral("hotspotTextId");
const QString kHotspotPassword = QStringLiteral("hotspotPwdId");
const QString kUserInfo = QStringLiteral("userInfoId");
const QString kHeader = QStringLiteral("headerId");
const QString kStatus = QStringLiteral("statusId");
// The maker's page of the mobile client, in the default browser.
QCoro::Task<void> openMobileClientPage() {
  QString address = co_await app_settings::webAddress();
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  co_await Shell::execute(QStringLiteral("open"), address + QStringLiteral("/product/zelvo"));
}

}  // namespace

HomeController::HomeController(SetUp setUp, QObject* parent)
    : QObject(parent), setUp_(std::move(setUp)) {}

HomeController::~HomeController() { onDispose(); }

const char* HomeController::statusKey() const {
  switch (status_) {
    case Status::Initializing:
      return "scanPCTips_Initializing";
    case Status::Ready:
      return "scanPCTips_Hotspot_waiting";
    case Status::Failed:
      return "scanPCTips_Initialization_failed";
  }
  return "scanPCTips_Initializing";
}

const std::optional<Hotspot>& HomeController::hotspot() const {
  return HotspotService::shared().hotspot();
}

HomeController::HotspotRow HomeController::hotspotRow() const {
  if (!supportHotspot_) return HotspotRow::Initializing;
  if (!*supportHotspot_) return HotspotRow::NotSupported;
  const std::optional<Hotspot>& current = hotspot();
  if (!current) return HotspotRow::Initializing;
  return current->isValid() ? HotspotRow::Name : HotspotRow::Failed;
}

QString HomeController::passwordText() const {
  if (isPasswordHidden_) return QStringLiteral("********");
  const std::optional<Hotspot>& current = hotspot();
  return current ? current->password : QString();
}

void HomeController::onInitState() {
  if (started_) return;
  started_ = true;
  logFailure(start(), lcPages(), "home set-up:");
}

void HomeController::onDispose() {
  if (!listening_) return;
  listening_ = false;
  PlatformMediator& mediator = PlatformMediator::shared();
  for (NativeEvent event : {NativeEvent::close, NativeEvent::menu, NativeEvent::connectPc})
    mediator.release(event, this);
  disconnect(&mediator, nullptr, this, nullptr);
  ExternalService::shared().release(this);
  disconnect(&HotspotService::shared(), nullptr, this, nullptr);
}

void HomeController::listenNative() {
  listening_ = true;
  ExternalService& external = ExternalService::shared();
  external.registerHost();
  external.own(this, [this] {
    hasPackagedFiles_ = true;
    Q_EMIT updateRequested({kHeader});
  });
  PlatformMediator& mediator = PlatformMediator::shared();
  connect(&mediator, &PlatformMediator::nativeEvent, this,
          [this](NativeEvent event, const QVariant& value) {
            if (event == NativeEvent::userNameChanged || event == NativeEvent::iconChanged)
              logFailure(readUser(), lcPages(), "user:");
            if (event == NativeEvent::languageChanged)
              logFailure(l10n::followHostLanguage(), lcPages(), "language:");
            if (event == NativeEvent::feedback) Statistics::feedbackEvent(value);
          });
  // On the home page the window closes without a question.
  mediator.own(NativeEvent::close, this, [](const QVariant&) { WindowCommand::SC_CLOSE.send(); });
  mediator.own(NativeEvent::menu, this, [](const QVariant&) {
    logFailure(BusinessPlugin::showMainMenu(false), lcPages(), "main menu:");
  });
  mediator.own(NativeEvent::connectPc, this,
               [this](const QVariant&) { push(routes::kScan, QStringLiteral("pc")); });
}

QCoro::Task<void> HomeController::start() {
  QPointer<HomeController> self(this);
  const bool ready = setUp_ ? co_await setUp_() : true;
  if (!self) co_return;
  if (!ready) {
    status_ = Status::Failed;
    Q_EMIT updateRequested({kStatus});
    co_return;
  }
  listenNative();
  // Not awaited: a feed that is slow or absent never holds the page up.
  UpgradeService::startCheck();
  logFailure(askSupportHotspot(), lcPages(), "hotspot support:");
  co_await readUser();
  if (!self) co_return;
  co_await NetworkUtility::setup();
  if (!self) co_return;
  Q_EMIT updateRequested({kHotspotText});
  // The PC is found on the LAN at once; the hotspot comes up beside it (a made one restarts the
  // listener and discovery on its address).
  ConnectService::shared().start();
  logFailure(HotspotService::shared().create(HotspotService::CreateMode::AtStartUp), lcPages(),
             "hotspot:");
  status_ = Status::Ready;
  Q_EMIT updateRequested({kHotspotText, kHotspotPassword, kStatus});
  connect(&HotspotService::shared(), &HotspotService::announced, this,
          [this](const Hotspot& hotspot) {
            if (hotspot.isValid()) Q_EMIT updateRequested({kHotspotText, kHotspotPassword});
          });
  connect(&HotspotService::shared(), &HotspotService::statusChanged, this, [this] {
    Q_EMIT updateRequested({kHotspotText, kHotspotPassword});
  });
}

QCoro::Task<void> HomeController::askSupportHotspot() {
  QPointer<HomeController> self(this);
  const bool notWireless = co_await Shell::isNotWirelessAdapter();
  if (!self) co_return;
  supportHotspot_ = !notWireless;
  Q_EMIT updateRequested({kHotspotText});
}

QCoro::Task<void> HomeController::readUser() {
  QPointer<HomeController> self(this);
  const QString name = co_await BusinessPlugin::username();
  const int avatar = co_await BusinessPlugin::avatar();
  if (!self) co_return;
  userName_ = name;
  avatar_ = avatar;
  Q_EMIT updateRequested({kUserInfo});
}

void HomeController::push(const QString& name, const QString& argument) {
  if (navigator_) navigator_->push(makePageRoute(navigator_, name, argument));
}

void HomeController::onTapEye() {
  isPasswordHidden_ = !isPasswordHidden_;
  Q_EMIT updateRequested({kEye, kHotspotPassword});
}

void HomeController::onTapRecreateHotspot() {
  Q_EMIT updateRequested({kHotspotText});
  HotspotService& service = HotspotService::shared();
  if (service.busy()) return;
  logFailure(service.safeReCreate(HotspotService::CreateMode::OnRequest), lcPages(), "hotspot:");
}

void HomeController::onTapOpenNetworkSettings() { app_settings::openNetworkSettings(); }

void HomeController::onTapShowQrcode() { push(routes::kQrCode); }

void HomeController::onTapSearchHotspot() { push(routes::kScan, QStringLiteral("mobile")); }

void HomeController::onTapUserName() {
  logFailure(BusinessPlugin::showSettings(), lcPages(), "settings:");
}

void HomeController::onTapGetClient() {
  logFailure(openMobileClientPage(), lcPages(), "mobile client page:");
}

void HomeController::onCancelFiles() {
  hasPackagedFiles_ = false;
  ExternalService::shared().take();
  Q_EMIT updateRequested({kHeader});
}

}  // namespace zelvo
