/*
 * Registers a factory for each shared service without building one. A factory runs when its
 * service is first asked for, and those that need other services fetch them through shared(),
 * which makes these in turn. Two services that hold sockets are also dropped when the application
 * object goes.
 */
#include "support/shared_services.h"

#include <QCoreApplication>
#include <memory>

#include "base/shared_instance.h"
#include "connecting/connect_service.h"
#include "connecting/discover_service.h"
#include "connecting/transfer_connect_service.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "transfer/socket/discovery.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"
#include "upgrade/upgrade_service.h"

namespace zelvo::test {

namespace {

template <typename T>
void makeOnFirstUse() {
  // Calls T's default constructor, so this suits only services that need no wiring; the others
  // register their own factory below.
  SharedInstance<T>::makeOnFirstUseForTesting([] { return std::make_unique<T>(); });
}

}  // namespace

void makeSharedServicesOnFirstUse() {
  makeOnFirstUse<PlatformMediator>();
  makeOnFirstUse<ExternalService>();
  SharedInstance<HotspotService>::makeOnFirstUseForTesting([] {
    auto service = std::make_unique<HotspotService>();
    service->followProfileChanges(PlatformMediator::shared());
    return service;
  });
  makeOnFirstUse<Discovery>();
  makeOnFirstUse<HttpServer>();
  makeOnFirstUse<WebFileServer>();
  makeOnFirstUse<TransferConnectService>();
  makeOnFirstUse<DiscoverService>();
  SharedInstance<ConnectService>::makeOnFirstUseForTesting([] {
    // Both shared() calls run when the factory does, not at registration, so a test that installs
    // its own TransferConnectService or DiscoverService first has it used here.
    auto service = std::make_unique<ConnectService>(TransferConnectService::shared(),
                                                    DiscoverService::shared());
    service->followHotspot(HotspotService::shared());
    return service;
  });
  makeOnFirstUse<UpgradeService>();
  // Sockets must go while the event loop's machinery still exists.
  qAddPostRoutine([] {
    // Qt runs post routines from the QCoreApplication destructor, which is earlier than the
    // destruction of static objects.
    SharedInstance<Discovery>::dropForTesting();
    SharedInstance<HttpServer>::dropForTesting();
  });
}

}  // namespace zelvo::test
