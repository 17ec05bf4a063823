/*
 * Ties the listener, LAN discovery, the trust question and the front end together. start() gives
 * the transfer service a callback that decides on a peer, and subscribes to its attached
 * controllers, which onConnect hands to the transfer page. The question to the user runs as a task
 * of its own, joined to the waiting connection by one-shot values, so either side may finish
 * first. A usable hotspot announcement stops and restarts both services.
 */
#include "connecting/connect_service.h"

#include "base/logging.h"
#include "base/one_shot.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "connecting/discover_service.h"
#include "connecting/transfer_connect_service.h"
#include "host_events/navigation.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "plugins/business_plugin.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

namespace {

// Runs on its own so that it finishes (and stores a ticked box) even when nobody awaits the
// answer any more.
QCoro::Task<void> askUser(Peer peer, OneShot<bool> answer, OneShot<void> exchangeOver) {
  bool allowed = false;
  try {
    // The box is named, so that it can be taken down when the device gives up.
    const QString prompt = QStringLiteral("trust-") + utils::uuid();
    // Shared with the callback below, which can run after this coroutine has ended; it keeps an
    // already answered box from being closed again.
    auto answered = std::make_shared<bool>(false);
    exchangeOver.onCompleted([prompt, answered] {
      if (!*answered) logFailure(BusinessPlugin::closeConfirm(prompt), lcHost(), "closeConfirm:");
    });
    // Made before the co_await: g++ 12 cannot hold an initializer list across a suspension.
    auto confirm = BusinessPlugin::confirm(l10n::text("commonAppName"),
                                           l10n::format("dialogPeerRequestMessage", {peer.name}),
                                           l10n::text("dialogAccept"), l10n::text("dialogDecline"),
                                           l10n::text("dialogAcceptThisDevice"), prompt);
    int choice = co_await std::move(confirm);
    *answered = true;
    if (exchangeOver.isCompleted()) {
      // The connection is gone: its answer must not let in, or trust, a later one.
      qCInfo(lcHost) << "the trust question was answered after the device gave up; ignored";
      answer.complete(false);
      co_return;
    }
    // A ticked box adds 1000 to the choice: 1001 stores the device, then becomes 1, which lets the
    // peer in.
    if (choice >= 1000) {
      choice -= 1000;
      const bool stored = co_await BusinessPlugin::addTrustedDevice(peer.id, peer.name,
                                                                    peer.userIcon, utils::nowMs());
      if (!stored) qCWarning(lcHost) << "the trusted device was not stored";
    }
    allowed = choice == 1;
  } catch (const std::exception& error) {
    qCWarning(lcHost) << "trust prompt failed:" << error.what();
  }
  // Also reached after an exception, with allowed still false, so a failed prompt refuses the peer
  // and the waiting connection still gets its answer.
  answer.complete(allowed);
}

}  // namespace

// Both connected lambdas capture this, so they must not outlive the service.
ConnectService::~ConnectService() {
  QObject::disconnect(attached_);
  QObject::disconnect(hotspotAnnouncements_);
}

ConnectService& ConnectService::shared() {
  // The initializer runs once, so the hotspot subscription is made together with the instance.
  static ConnectService* const instance = [] {
    static ConnectService service(TransferConnectService::shared(), DiscoverService::shared());
    service.followHotspot(HotspotService::shared());
    return &service;
  }();
  return *instance;
}

void ConnectService::start() {
  transfer_.start([this](Peer peer, OneShot<void> exchangeOver) {
    return showTrustAlertIfNeeded(std::move(peer), std::move(exchangeOver));
  });
  // stop() leaves this connection in place and start() runs again after a hotspot; a second
  // connection would call onConnect twice for one controller.
  if (!attached_) {
    attached_ = QObject::connect(&transfer_, &TransferConnectService::controllerAttached,
                                 [this](std::shared_ptr<SocketTransferController> controller) {
                                   onConnect(std::move(controller));
                                 });
  }
  discover_.start();
}

void ConnectService::stop() {
  discover_.stop();
  transfer_.stop();
}

void ConnectService::reset() { transfer_.reset(); }

void ConnectService::onHotspot(const QString& name, const QString& password) {
  if (name.isEmpty() || password.isEmpty()) return;
  stop();
  start();
}

void ConnectService::followHotspot(HotspotService& hotspots) {
  QObject::disconnect(hotspotAnnouncements_);
  hotspotAnnouncements_ = QObject::connect(
      &hotspots, &HotspotService::announced,
      [this](const Hotspot& hotspot) { onHotspot(hotspot.name, hotspot.password); });
}

QCoro::Task<bool> ConnectService::showTrustAlertIfNeeded(Peer peer, OneShot<void> exchangeOver) {
  if (!navigation_ || !navigation_->hasContext()) co_return true;
  try {
    if (co_await BusinessPlugin::queryTrustedDevice(peer.id)) co_return true;
  } catch (const std::exception& error) {
    // A failed lookup counts as not trusted, and the user is asked.
    qCWarning(lcHost) << "queryTrustedDevice failed:" << error.what();
  }
  OneShot<bool> answer;
  // Not awaited here: the task completes the shared answer that the next line waits for.
  logFailure(askUser(peer, answer, exchangeOver), lcHost(), "trust prompt:");
  co_return co_await answer;
}

void ConnectService::onConnect(std::shared_ptr<SocketTransferController> controller) {
  if (!enabled) return;
  WebFileServer::shared().start();
  if (navigation_ && navigation_->hasContext())
    navigation_->openTransferPage(std::move(controller));
}

}  // namespace zelvo
