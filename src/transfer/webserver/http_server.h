#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "transfer/webserver/http_connection.h"
#include "transfer/webserver/http_servlet.h"

namespace zelvo {

// A small HTTP router: listening ports, exact and pattern routes, URI rewriters.
//
// - Each port is a QTcpServer on every IPv4 address with a port the system picks; its
//   connections (HttpConnection) pass every request to onReceivedRequest.
// - Requests are served concurrently across connections, each by a new servlet.
// - Destroying the router closes every port and drops every connection; servlets still running
//   finish safely (they see their peer gone).
// - One shared instance, defaultServer(), made by the composition root; tests may make their
//   own or resetForTesting().
// - Single event thread.
class HttpServer {
 public:
  using UriRewriter = std::function<QString(QString uri, HttpServletRequest& request)>;
  struct PatternRoute {
    QRegularExpression pattern;
    HttpServletCreator creator;
  };

  HttpServer();
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  static HttpServer& defaultServer();
  // Drops a test's shared instance (closing its ports); a test's next use makes a new one.
  static void resetForTesting();

  // A new listening port on `address` (every IPv4 address unless told otherwise) with a port
  // the system picks; nullptr when listening failed. The router owns it.
  QTcpServer* addPort(const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
  // Closes the port at once and drops its open connections (a streaming answer ends short).
  // Unknown servers are ignored.
  void removePort(QTcpServer* server);
  const QList<QTcpServer*>& servers() const { return servers_; }

  void define(const QString& path, HttpServletCreator creator);
  // The exact route's servlet; else the pattern routes from last to first, the first whose
  // expression matches anywhere in the path; else a servlet that does nothing (an empty 200).
  std::unique_ptr<HttpServlet> createServlet(const QString& path) const;

  // Rewrites the URI, routes it and awaits the servlet; a servlet that fails leaves status 403.
  // The response is closed at the end.
  QCoro::Task<void> onReceivedRequest(std::shared_ptr<HttpServletRequest> request,
                                      std::shared_ptr<HttpServletResponse> response);

  QList<UriRewriter>& uriRewriters() { return uriRewriters_; }
  QList<PatternRoute>& patternRoutes() { return patternRoutes_; }

  // For connections accepted from now on.
  void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }

 private:
  void accept(QTcpServer* server);
  static QCoro::Task<void> runServlet(std::unique_ptr<HttpServlet> servlet,
                                      std::shared_ptr<HttpServletRequest> request,
                                      std::shared_ptr<HttpServletResponse> response);

  std::unique_ptr<QObject> owner_;  // parent of the ports, which parent their connections
  QList<QTcpServer*> servers_;
  QList<UriRewriter> uriRewriters_;
  QHash<QString, HttpServletCreator> routes_;
  QList<PatternRoute> patternRoutes_;
  std::chrono::milliseconds idleTimeout_ = HttpConnection::kDefaultIdleTimeout;
};

}  // namespace zelvo
