/*
 * Runs the home page: sets the program up, then turns host events and taps into page pushes,
 * dialogs and hotspot requests. onInitState launches the start() coroutine, which runs the set-up,
 * takes over host events, reads the user, starts the connect service and has the hotspot made
 * beside it. Hotspot state is not copied here: the row and password are read from the shared
 * HotspotService when asked for, and its signals only lead to updateRequested with the parts to
 * redraw. Coroutines that use the controller hold a QPointer to it and test it after waiting,
 * since the page may go meanwhile.
 */
#include "pages/home/home_controller.h"

#include <QPointer>

#include "analytics/statistics.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "connecting/connect_service.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "identity/app_settings.h"
#include "l10n/app_localizations.h"
#include "pages/page_routes.h"
#include "pages/routes.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "storage/network_utility.h"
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
  // Trailing slashes are cut so that the path below joins with exactly one: an address ending in
  // "//" loses both.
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
  // Reached only if status_ holds none of the listed values; it keeps the result from ever being
  // null.
  return "scanPCTips_Initializing";
}

const std::optional<Hotspot>& HomeController::hotspot() const {
  return HotspotService::shared().hotspot();
}

// The order of the tests decides the row. An unanswered support question comes first, then a PC
// that cannot make a hotspot, then a busy service, and only then the service's status. So with
// supportHotspot_ false the row is NotSupported even if the service reports Up.
HomeController::HotspotRow HomeController::hotspotRow() const {
  if (!supportHotspot_) return HotspotRow::Initializing;
  if (!*supportHotspot_) return HotspotRow::NotSupported;
  const HotspotService& service = HotspotService::shared();
  if (service.busy()) return HotspotRow::Initializing;
  switch (service.status()) {
    case HotspotService::Status::Up: {
      const std::optional<Hotspot>& current = hotspot();
      // Up alone is not enough to show a name: until a valid hotspot is there, the row stays at
      // Initializing.
      return current && current->isValid() ? HotspotRow::Name : HotspotRow::Initializing;
    }
    case HotspotService::Status::ConnectedToNetwork:
      return HotspotRow::OnNetwork;
    case HotspotService::Status::NoWifiAdapter:
      return HotspotRow::NotSupported;
    case HotspotService::Status::Failed:
      return HotspotRow::Failed;
    // Off until the user agrees (zelvo-cli hotspot allow-sharing; the page does not ask yet).
    case HotspotService::Status::SharingNotAccepted:
      return HotspotRow::Unshared;
    case HotspotService::Status::Off:
      // Before the set-up's first attempt it is only not made yet.
      return status_ == Status::Ready ? HotspotRow::Off : HotspotRow::Initializing;
  }
  return HotspotRow::Initializing;
}

QString HomeController::hotspotNetwork() const { return HotspotService::shared().network(); }

QString HomeController::passwordText() const {
  // The mask has a fixed length, so it tells nothing about the password's length or whether a
  // hotspot exists.
  if (isPasswordHidden_) return QStringLiteral("********");
  const std::optional<Hotspot>& current = hotspot();
  return current ? current->password : QString();
}

bool HomeController::hasPackagedFiles() const {
  return !ExternalService::shared().pending().isEmpty();
}

void HomeController::onInitState() {
  // A second call would connect pendingChanged twice and run the whole set-up again.
  if (started_) return;
  started_ = true;
  // From the first frame, not only once set-up is done: a first start with "/waitfile:" hands
  // its file in before then. The header goes when the files are offered to a peer.
  connect(&ExternalService::shared(), &ExternalService::pendingChanged, this,
          [this] { Q_EMIT updateRequested({kHeader}); });
  logFailure(start(), lcPages(), "home set-up:");
}

void HomeController::onDispose() {
  // Makes repeated calls harmless, as the destructor calls this too. Until listenNative() has run
  // there is no event ownership to give back.
  if (!listening_) return;
  listening_ = false;
  PlatformMediator& mediator = PlatformMediator::shared();
  // These are the events listenNative() owns; one added there must be released here as well,
  // because its handler may capture this controller.
  for (NativeEvent event : {NativeEvent::close, NativeEvent::menu, NativeEvent::connectPc})
    mediator.release(event, this);
  disconnect(&mediator, nullptr, this, nullptr);
  ExternalService::shared().release(this);
  disconnect(&ExternalService::shared(), nullptr, this, nullptr);
  disconnect(&HotspotService::shared(), nullptr, this, nullptr);
}

void HomeController::listenNative() {
  // Set before anything is registered, so that onDispose() gives back what follows.
  listening_ = true;
  ExternalService& external = ExternalService::shared();
  external.registerHost();
  external.own(this, [this] { Q_EMIT updateRequested({kHeader}); });
  PlatformMediator& mediator = PlatformMediator::shared();
  connect(&mediator, &PlatformMediator::nativeEvent, this,
          [this](NativeEvent event, const QVariant& value) {
            // readUser() fetches name and picture together, so either event refreshes both.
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
  // Without a set-up function the step counts as successful.
  const bool ready = setUp_ ? co_await setUp_() : true;
  if (!self) co_return;
  // Ends the sequence for this controller: no host events are taken over and neither the connect
  // service nor the hotspot is started. started_ stays true, so onInitState() does not try again.
  if (!ready) {
    status_ = Status::Failed;
    Q_EMIT updateRequested({kStatus});
    co_return;
  }
  listenNative();
  // Not awaited: a feed that is slow or absent never holds the page up.
  UpgradeService::startCheck();
  // Runs beside the steps below; its answer redraws the hotspot row whenever it comes, before or
  // after Ready.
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
  // Ready means the hotspot has been asked for, not that it is up. From here on hotspotRow() shows
  // a service status of Off as Off instead of Initializing.
  status_ = Status::Ready;
  Q_EMIT updateRequested({kHotspotText, kHotspotPassword, kStatus});
  // Signals sent before these connections are not lost to the page: the redraw just above already
  // reads the service's current state.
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
  // The answer is about the opposite, hence the negation. If the query throws, the optional stays
  // empty and the row remains at Initializing.
  supportHotspot_ = !notWireless;
  Q_EMIT updateRequested({kHotspotText});
}

QCoro::Task<void> HomeController::readUser() {
  QPointer<HomeController> self(this);
  const QString name = co_await BusinessPlugin::username();
  const int avatar = co_await BusinessPlugin::avatar();
  // One check after both waits is enough, because until here only locals are written. Name and
  // picture then change together, with a single redraw.
  if (!self) co_return;
  userName_ = name;
  avatar_ = avatar;
  Q_EMIT updateRequested({kUserInfo});
}

void HomeController::push(const QString& name, const QString& argument) {
  // Without a navigator the request is dropped.
  if (navigator_) navigator_->push(makePageRoute(navigator_, name, argument));
}

void HomeController::onTapEye() {
  isPasswordHidden_ = !isPasswordHidden_;
  // The password text depends on the flag too, so both parts are redrawn.
  Q_EMIT updateRequested({kEye, kHotspotPassword});
}

void HomeController::onTapRecreateHotspot() {
  Q_EMIT updateRequested({kHotspotText});
  if (HotspotService::shared().busy()) return;
  logFailure(startHotspot(), lcPages(), "hotspot:");
}

// Asks up to two questions before it makes the hotspot: consent to sharing, if the service still
// lacks it, and leaving the current network, if the device is on one. Any answer but 1 ends the
// attempt with nothing started, though a consent already given in the first question stays
// accepted.
QCoro::Task<void> HomeController::startHotspot() {
  QPointer<HomeController> self(this);
  // Asked now, not taken from the last check: the device may have joined a network since.
  const WifiHotspotState state = co_await valueOr(Shell::wifiHotspotState(), WifiHotspotState{},
                                                  lcPages(), "wifiHotspotState");
  if (!self) co_return;
  if (HotspotService::shared().status() == HotspotService::Status::SharingNotAccepted) {
    // Its password follows from its name: whoever joins must not reach the user's networks
    // unless the user agreed to it.
    auto asking =
        BusinessPlugin::confirm(l10n::text("commonAppName"), l10n::text("hotspotSharingPrompt"),
                                l10n::text("hotspotStartButton"), l10n::text("dialogCancel"));
    // The fallback 0 differs from 1, so a dialog that yields no answer counts as a refusal.
    const int answer = co_await valueOr(std::move(asking), 0, lcPages(), "confirm");
    if (!self || answer != 1) co_return;
    co_await HotspotService::shared().acceptSharing();
    if (!self) co_return;
  }
  // Asked only when no hotspot is active and a network is named: with active false and network
  // "Home" the prompt names "Home"; with an empty name it is skipped.
  if (!state.active && !state.network.isEmpty()) {
    auto asking = BusinessPlugin::confirm(
        l10n::text("commonAppName"), l10n::format("hotspotLeaveNetworkPrompt", {state.network}),
        l10n::text("hotspotStartButton"), l10n::text("dialogCancel"));
    const int answer = co_await valueOr(std::move(asking), 0, lcPages(), "confirm");
    if (!self || answer != 1) co_return;
  }
  HotspotService& service = HotspotService::shared();
  // Tested again although onTapRecreateHotspot() did so: while the dialogs were open, another
  // start may have begun.
  if (service.busy()) co_return;
  Q_EMIT updateRequested({kHotspotText});
  co_await service.safeReCreate(HotspotService::CreateMode::OnRequest);
}

void HomeController::onTapOpenNetworkSettings() { app_settings::openNetworkSettings(); }

void HomeController::onTapShowQrcode() { push(routes::kQrCode); }

// Opens the same scan page as the connectPc event; only the argument differs, "mobile" here and
// "pc" there.
void HomeController::onTapSearchHotspot() { push(routes::kScan, QStringLiteral("mobile")); }

void HomeController::onTapUserName() {
  logFailure(BusinessPlugin::showSettings(), lcPages(), "settings:");
}

void HomeController::onTapGetClient() {
  logFailure(openMobileClientPage(), lcPages(), "mobile client page:");
}

void HomeController::onCancelFiles() {
  // Emits pendingChanged, which redraws the header.
  ExternalService::shared().take();
}

}  // namespace zelvo
