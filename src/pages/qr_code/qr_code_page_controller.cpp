#include "pages/qr_code/qr_code_page_controller.h"

#include <QPointer>

#include "base/logging.h"
#include "common/log_failure.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "identity/app_settings.h"
#include "pages/page_routes.h"
#include "pages/routes.h"
#include "plugins/shell.h"
#include "qr_pairing/qr_code_generator.h"
#include "storage/network_utility.h"

namespace zelvo {

QrCodePageController::QrCodePageController(Navigator* navigator, QObject* parent)
    : QObject(parent), navigator_(navigator), webAddress_(app_settings::kDefaultWebAddress) {
  // Started with the page, as the home page opens it.
  logFailure(buildPayload(), lcPages(), "QR payload:");
  logFailure(readWebAddress(), lcPages(), "web address:");
}

// Does nothing when the page was already disposed of, as listening_ is false by then.
QrCodePageController::~QrCodePageController() { onDispose(); }

QString QrCodePageController::codeText() const { return payload_.value_or(webAddress_); }

std::optional<QString> QrCodePageController::wifiName() const { return NetworkUtility::wifiName(); }

const std::optional<Hotspot>& QrCodePageController::hotspot() const {
  return HotspotService::shared().hotspot();
}

bool QrCodePageController::showsHotspotIntro() const {
  const auto& h = hotspot();
  return h && (!h->name.isEmpty() || !h->password.isEmpty());
}

bool QrCodePageController::showsHotspotName() const {
  const auto& h = hotspot();
  return h && !h->name.isEmpty();
}

bool QrCodePageController::showsHotspotPassword() const {
  const auto& h = hotspot();
  return h && !h->password.isEmpty();
}

std::optional<QString> QrCodePageController::hotspotNameValue() const {
  // Tests whether the support question has been answered, not the answer: a stored false still
  // lets the name through.
  if (!supportHotspot_ || !hotspot()) return std::nullopt;
  return hotspot()->name;
}

void QrCodePageController::onInitState() {
  if (listening_) return;
  listening_ = true;
  PlatformMediator::shared().own(NativeEvent::connectPc, this,
                                 [this](const QVariant&) { connectPcHandle(); });
  connect(&HotspotService::shared(), &HotspotService::announced, this,
          [this](const Hotspot& hotspot) {
            if (!hotspot.isValid()) return;
            logFailure(buildPayload(), lcPages(), "QR payload:");
          });
  logFailure(askSupportHotspot(), lcPages(), "hotspot support:");
}

void QrCodePageController::onDispose() {
  if (!listening_) return;
  listening_ = false;
  PlatformMediator::shared().release(NativeEvent::connectPc, this);
  // The null signal and slot act as wildcards, so every connection from the hotspot service to
  // this controller goes.
  disconnect(&HotspotService::shared(), nullptr, this, nullptr);
}

void QrCodePageController::onTapBack() {
  if (navigator_) navigator_->pop();
}

void QrCodePageController::onTapOpenNetworkSettings() { app_settings::openNetworkSettings(); }

void QrCodePageController::connectPcHandle() {
  if (!navigator_) return;
  // The navigator and the new route are held in locals because backToHome() may destroy this
  // controller, and no member can be read after that.
  Navigator* navigator = navigator_;
  Navigator::Route scan = makePageRoute(navigator, routes::kScan, QStringLiteral("pc"));
  // This controller goes with its route.
  navigator->backToHome();
  navigator->push(std::move(scan));
}

QCoro::Task<void> QrCodePageController::buildPayload() {
  QPointer<QrCodePageController> self(this);
  const quint64 build = ++payloadBuilds_;
  const QString payload = co_await QrCodeGenerator::make();
  // With builds 1 and 2 running, if 2 ends first payloadShown_ becomes 2 and build 1 is dropped,
  // as 1 < 2. If 1 ends first it is shown, then replaced by 2. An empty payload leaves the current
  // code in place.
  if (!self || payload.isEmpty() || build < payloadShown_) co_return;
  payloadShown_ = build;
  payload_ = payload;
  Q_EMIT updateRequested({});
}

QCoro::Task<void> QrCodePageController::readWebAddress() {
  QPointer<QrCodePageController> self(this);
  const QString address = co_await app_settings::webAddress();
  if (!self || address == webAddress_) co_return;
  webAddress_ = address;
  // Once a payload is there codeText() no longer returns the address, so no redraw is needed.
  if (!payload_) Q_EMIT updateRequested({});
}

QCoro::Task<void> QrCodePageController::askSupportHotspot() {
  QPointer<QrCodePageController> self(this);
  const bool notWireless = co_await Shell::isNotWirelessAdapter();
  if (!self) co_return;
  supportHotspot_ = !notWireless;
  Q_EMIT updateRequested({});
}

}  // namespace zelvo
