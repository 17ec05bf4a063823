/*
 * Listens on ports, wraps each incoming socket in a connection and answers its requests through a
 * chain of rewriters, routes and servlets. A request comes back through the callback given to the
 * connection, has its URI rewritten, is matched to a servlet and is then awaited until its
 * response is closed. Rewriting and routing use the router's state and finish before anything
 * suspends; the awaiting part is static and holds only what it was passed.
 */
#include "transfer/webserver/http_server.h"

#include <QCoreApplication>
#include <exception>

#include "base/logging.h"
#include "base/shared_instance.h"

namespace zelvo {

namespace {

// Connections beyond the backlog wait a whole second for their SYN to be retried.
constexpr int kListenBacklog = 1024;

void dropConnections(QTcpServer* server) {
  for (HttpConnection* connection : server->findChildren<HttpConnection*>()) connection->abort();
}

}  // namespace

HttpServer::HttpServer() : owner_(std::make_unique<QObject>()) {}

HttpServer::~HttpServer() {
  // The list is emptied before any port closes, so a removePort() call arriving meanwhile finds
  // nothing to remove. The port objects themselves go later, with owner_.
  for (QTcpServer* server : std::exchange(servers_, {})) {
    server->close();
    dropConnections(server);
  }
}

HttpServer& HttpServer::defaultServer() { return SharedInstance<HttpServer>::get(); }

void HttpServer::resetForTesting() { SharedInstance<HttpServer>::dropForTesting(); }

QTcpServer* HttpServer::addPort(const QHostAddress& address) {
  auto* server = new QTcpServer(owner_.get());
  server->setListenBacklogSize(kListenBacklog);
  if (!server->listen(address, 0)) {
    qCWarning(lcWeb).noquote() << "HttpServer start: listen failed: " + server->errorString();
    delete server;
    return nullptr;
  }
  qCInfo(lcWeb).noquote() << "HttpServer start: address: " + server->serverAddress().toString() +
                                 " port = " + QString::number(server->serverPort());
  QObject::connect(server, &QTcpServer::newConnection, server, [this, server] { accept(server); });
  servers_.append(server);
  return server;
}

void HttpServer::removePort(QTcpServer* server) {
  // removeOne() doubles as the membership test: the pointer is only compared, so a second removal
  // of the same port stops here without touching it.
  if (!server || !servers_.removeOne(server)) return;
  server->close();
  dropConnections(server);
  // Later: this may run inside one of the server's own signals.
  server->deleteLater();
}

void HttpServer::accept(QTcpServer* server) {
  // One newConnection signal may stand for several waiting sockets, so the queue is drained.
  while (server->hasPendingConnections()) {
    QTcpSocket* socket = server->nextPendingConnection();
    auto* connection = new HttpConnection(
        socket,
        [this](std::shared_ptr<HttpServletRequest> request,
               std::shared_ptr<HttpServletResponse> response) {
          return onReceivedRequest(std::move(request), std::move(response));
        },
        idleTimeout_, server);
    connection->start();
  }
}

void HttpServer::define(const QString& path, HttpServletCreator creator) {
  // Defining a path again replaces its creator; an empty creator lets the path fall through to the
  // patterns.
  routes_.insert(path, creator);
}

std::unique_ptr<HttpServlet> HttpServer::createServlet(const QString& path) const {
  if (auto route = routes_.constFind(path); route != routes_.constEnd() && *route) {
    return (*route)();
  }
  // With "^/a" added before "^/a/b", the path "/a/b/c" gets the second route and "/a/x" the first.
  for (auto it = patternRoutes_.crbegin(); it != patternRoutes_.crend(); ++it) {
    if (it->creator && it->pattern.match(path).hasMatch()) return it->creator();
  }
  return std::make_unique<HttpFunctionServlet>();
}

QCoro::Task<void> HttpServer::onReceivedRequest(std::shared_ptr<HttpServletRequest> request,
                                                std::shared_ptr<HttpServletResponse> response) {
  // Everything that needs the router happens before the first suspension: the router may be
  // gone by the time the servlet finishes.
  std::unique_ptr<HttpServlet> servlet;
  try {
    // Each rewriter sees the URI left by the one before, and setUri() refreshes the path that
    // routing reads.
    for (const UriRewriter& rewrite : uriRewriters_)
      request->setUri(rewrite(request->uri(), *request));
    servlet = createServlet(request->path());
  } catch (const std::exception& e) {
    qCWarning(lcWeb).noquote() << "HttpServer: routing failed: " + QString::fromUtf8(e.what());
  } catch (...) {
    qCWarning(lcWeb) << "HttpServer: routing failed";
  }
  return runServlet(std::move(servlet), std::move(request), std::move(response));
}

QCoro::Task<void> HttpServer::runServlet(std::unique_ptr<HttpServlet> servlet,
                                         std::shared_ptr<HttpServletRequest> request,
                                         std::shared_ptr<HttpServletResponse> response) {
  // A null servlet means that routing threw or a creator returned nothing; both end as 403.
  bool failed = !servlet;
  if (servlet) {
    try {
      co_await servlet->service(request, response);
    } catch (const std::exception& e) {
      qCWarning(lcWeb).noquote() << "HttpServer: servlet failed: " + QString::fromUtf8(e.what());
      failed = true;
    } catch (...) {
      qCWarning(lcWeb) << "HttpServer: servlet failed";
      failed = true;
    }
  }
  // Once the head is out this changes nothing: a servlet that throws mid-stream keeps its sent
  // status, and the body ends short.
  if (failed) response->setStatus(403);
  co_await response->close();
}

}  // namespace zelvo
