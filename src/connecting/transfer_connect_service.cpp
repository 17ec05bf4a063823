#include "connecting/transfer_connect_service.h"

#include "common/utils.h"
#include "connecting/peer_document_factory.h"
#include "history/transfer_history.h"
#include "identity/application.h"
#include "transfer/backup/backup_controller.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

TransferConnectService& TransferConnectService::shared() {
  static TransferConnectService instance;
  return instance;
}

TransferConnectService::~TransferConnectService() = default;

TransferConfig TransferConnectService::makeConfig(const Peer& peer) {
  return makeConfig(OneShot<QString>::completed(peer.deviceModel));
}

TransferConfig TransferConnectService::makeConfig(OneShot<QString> deviceModel) {
  TransferConfig config;
  config.documentFactory = std::make_shared<PeerDocumentFactory>(
      std::make_shared<PeerRepositoryDirectory>(std::move(deviceModel)));
  config.sendHistory = std::make_shared<SendTransferHistory>();
  config.receiveHistory = std::make_shared<ReceiveTransferHistory>();
  config.checkDigests = checkDigests;
  return config;
}

void TransferConnectService::start(SocketTransferController::UserConfirm userConfirm) {
  if (server) stop();
  server =
      std::make_unique<ServerConnection>(options.port, options.timings.connection, options.lister);
  server->listen(
      [this, userConfirm](QHostAddress localAddress, std::shared_ptr<SocketConnection> connection) {
        return onConnection(std::move(localAddress), std::move(connection), userConfirm);
      });
}

void TransferConnectService::stop() {
  if (!server) return;
  server->close();
  server.reset();
}

void TransferConnectService::reset() {
  if (server) server->reset();
}

QCoro::Task<TransferControllerHandle> TransferConnectService::onConnection(
    QHostAddress localAddress, std::shared_ptr<SocketConnection> connection,
    SocketTransferController::UserConfirm userConfirm) {
  // Held through the exchange: a goodbye of the previous peer must not close the port this one
  // is about to be told.
  const std::shared_ptr<void> serverHold = WebFileServer::shared().hold();
  const qint64 startedMs = utils::nowMs();
  const Peer localUser = co_await Application::makeUser(
      localAddress.toString(), QString::number(WebFileServer::shared().port()));
  auto configFactory = [](Peer peer) -> QCoro::Task<TransferConfig> { co_return makeConfig(peer); };
  std::shared_ptr<SocketTransferController> controller =
      co_await SocketTransferController::exchangeIdentities(
          incomingControllers(configFactory, localUser, options.timings), connection, userConfirm,
          localUser, options.timings);
  Q_EMIT connectResult(controller != nullptr, startedMs);
  if (controller) Q_EMIT controllerAttached(controller);
  co_return controller;
}

}  // namespace zelvo
