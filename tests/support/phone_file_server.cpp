/*
 * Serves scripted file bodies over HTTP. The "/download" handler builds a key from the query, logs
 * the request, waits if the key is held, and then answers with the body or 404. The test and the
 * handler meet in one shared State, which the test fills and reads through the class's methods.
 */
#include "support/phone_file_server.h"

#include "transfer/webserver/http_servlet.h"

namespace zelvo::test {

PhoneFileServer::PhoneFileServer() {
  port_ = server_.addPort();
  // Captures the shared State and not `this`, since a suspended request may resume after the
  // server object is gone.
  server_.define(QStringLiteral("/download"), [state = state_] {
    return std::make_unique<HttpFunctionServlet>(
        [state](std::shared_ptr<HttpServletRequest> request,
                std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
          QString key = request->query(u"metadataid").value_or(QString());
          // "metadataid=com.a&split_name=b" gives the key "com.a/b"; serve() and hold() must be
          // given the same form.
          if (auto split = request->query(u"split_name")) key += QLatin1Char('/') + *split;
          state->requests << request->uri();
          state->keys << key;
          if (state->held.contains(key)) {
            OneShot<> gate = state->gate;
            co_await gate;
          }
          // Looked up only after the wait, so a body served while the request was held is still
          // found.
          if (!state->files.contains(key)) {
            response->setStatus(404);
            co_return;
          }
          const QByteArray body = state->files.value(key);
          response->setHeader(QStringLiteral("Content-Length"), QString::number(body.size()));
          co_await response->write(body);
        });
  });
}

// Opens the gate so that held requests can finish instead of waiting for good.
PhoneFileServer::~PhoneFileServer() { release(); }

quint16 PhoneFileServer::port() const { return port_ ? port_->serverPort() : 0; }

int PhoneFileServer::requestCount(const QString& key) const {
  return static_cast<int>(state_->keys.count(key));
}

}  // namespace zelvo::test
