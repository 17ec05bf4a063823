/*
 * Opens listening ports and routes the requests that arrive on them. Each accepted socket gets an
 * HttpConnection, which calls back into onReceivedRequest(); there the URI is rewritten and a
 * servlet chosen by path, and runServlet() lets it work and then closes the answer. All ports of
 * one server share its routes.
 */
#include "transfer/webserver/x_web_server.h"

#include <QCoreApplication>
#include <exception>

#include "base/logging.h"

namespace zelvo {

namespace {

// Connections beyond the backlog wait a whole second for their SYN to be retried.
constexpr int kListenBacklog = 1024;

std::unique_ptr<XWebServer>& sharedInstance() {
  static std::unique_ptr<XWebServer> instance;
  return instance;
}

// findChildren() returns a list of its own, so the loop does not walk the server's live child list
// while connections are torn down.
void dropConnections(QTcpServer* server) {
  for (HttpConnection* connection : server->findChildren<HttpConnection*>()) connection->abort();
}

}  // namespace

XWebServer::XWebServer() : owner_(std::make_unique<QObject>()) {}

XWebServer::~XWebServer() {
  // The list is emptied first, so a removePort() call made while connections are dropped finds
  // nothing and returns. The QTcpServer objects are children of owner_ and go with it.
  for (QTcpServer* server : std::exchange(servers_, {})) {
    server->close();
    dropConnections(server);
  }
}

XWebServer& XWebServer::defaultServer() {
  std::unique_ptr<XWebServer>& instance = sharedInstance();
  if (!instance) {
    instance = std::make_unique<XWebServer>();
    // Sockets must go while the application (and its event dispatcher) still exists.
    static bool cleanupRegistered = false;
    // The flag outlives resetForTesting(), so a server made again afterwards adds no second
    // routine; the one routine clears whichever instance exists by then.
    if (!cleanupRegistered) {
      cleanupRegistered = true;
      qAddPostRoutine([] { sharedInstance().reset(); });
    }
  }
  return *instance;
}

void XWebServer::resetForTesting() { sharedInstance().reset(); }

// The returned server stays owned by this object, so callers give it back through removePort() and
// do not delete it. Port 0 lets the system choose a free port; null means that listening failed.
QTcpServer* XWebServer::addPort(const QHostAddress& address) {
  auto* server = new QTcpServer(owner_.get());
  server->setListenBacklogSize(kListenBacklog);
  if (!server->listen(address, 0)) {
    qCWarning(lcWeb).noquote() << "XWebServer start: listen failed: " + server->errorString();
    delete server;
    return nullptr;
  }
  qCInfo(lcWeb).noquote() << "XWebServer start: address: " + server->serverAddress().toString() +
                                 " port = " + QString::number(server->serverPort());
  QObject::connect(server, &QTcpServer::newConnection, server, [this, server] { accept(server); });
  servers_.append(server);
  return server;
}

void XWebServer::removePort(QTcpServer* server) {
  // removeOne() fails for a server that was already removed, so a second call does nothing.
  if (!server || !servers_.removeOne(server)) return;
  server->close();
  dropConnections(server);
  // Later: this may run inside one of the server's own signals.
  server->deleteLater();
}

void XWebServer::accept(QTcpServer* server) {
  // One signal may stand for several waiting sockets, so the queue is drained.
  while (server->hasPendingConnections()) {
    QTcpSocket* socket = server->nextPendingConnection();
    auto* connection = new HttpConnection(
        socket,
        [this](std::shared_ptr<XWebServletRequest> request,
               std::shared_ptr<XWebServletResponse> response) {
          return onReceivedRequest(std::move(request), std::move(response));
        },
        idleTimeout_, server);
    connection->start();
  }
}

void XWebServer::define(const QString& path, XWebServletCreator creator) {
  routes_.insert(path, std::move(creator));
}

// An exact path wins over the patterns, and of several matching patterns the last in the list
// wins, since it is walked backwards. Empty creators are passed over. An unknown path is no error
// here: it gets an XWebFunctionServlet.
std::unique_ptr<XWebServlet> XWebServer::createServlet(const QString& path) const {
  if (auto route = routes_.constFind(path); route != routes_.constEnd() && *route) {
    return (*route)();
  }
  for (auto it = patternRoutes_.crbegin(); it != patternRoutes_.crend(); ++it) {
    if (it->creator && it->pattern.match(path).hasMatch()) return it->creator();
  }
  return std::make_unique<XWebFunctionServlet>();
}

QCoro::Task<void> XWebServer::onReceivedRequest(std::shared_ptr<XWebServletRequest> request,
                                                std::shared_ptr<XWebServletResponse> response) {
  // Everything that needs the router happens before the first suspension: the router may be
  // gone by the time the servlet finishes.
  std::unique_ptr<XWebServlet> servlet;
  try {
    // Each rewriter sees the URI that the one before it left, and the servlet is chosen by the
    // final path.
    for (const UriRewriter& rewrite : uriRewriters_)
      request->setUri(rewrite(request->uri(), *request));
    servlet = createServlet(request->path());
  } catch (const std::exception& e) {
    qCWarning(lcWeb).noquote() << "XWebServer: routing failed: " + QString::fromUtf8(e.what());
  } catch (...) {
    qCWarning(lcWeb) << "XWebServer: routing failed";
  }
  // After a routing error the servlet is null, which runServlet() answers with 403.
  return runServlet(std::move(servlet), std::move(request), std::move(response));
}

// Uses no members, so it can go on after the router is gone. Its parameters live in the
// coroutine's frame, which keeps the servlet alive until service() has finished.
QCoro::Task<void> XWebServer::runServlet(std::unique_ptr<XWebServlet> servlet,
                                         std::shared_ptr<XWebServletRequest> request,
                                         std::shared_ptr<XWebServletResponse> response) {
  bool failed = !servlet;
  if (servlet) {
    try {
      co_await servlet->service(request, response);
    } catch (const std::exception& e) {
      qCWarning(lcWeb).noquote() << "XWebServer: servlet failed: " + QString::fromUtf8(e.what());
      failed = true;
    } catch (...) {
      qCWarning(lcWeb) << "XWebServer: servlet failed";
      failed = true;
    }
  }
  if (failed) response->setStatus(403);
  // Sends the answers for which a servlet just set a status. After a download UploadTask may have
  // closed the answer already, so close() has to accept a second call.
  co_await response->close();
}

}  // namespace zelvo
