#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QTcpSocket;

namespace zelvo::test {

// A small scripted HTTP/1.1 server for tests of HTTP clients. It answers requests by path (the
// query is ignored when choosing the answer) with the scripted response, or with what a handler
// makes of the request and its body (read by its Content-Length), keeps connections
// alive between requests, and counts what it sees. Unknown paths get 404. It listens only on a
// loopback address, or on another address when the process is inside a private network
// namespace. Everything runs on the test's event loop.
class TestHttpServer : public QObject {
  Q_OBJECT

 public:
  struct Response {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body{};
    // Extra header lines, as (name, value).
    QList<std::pair<QByteArray, QByteArray>> headers{};
    // The announced "Content-Length"; the body's size when not given.
    std::optional<qint64> contentLength{};
    // Waits this long after the request head before answering at all.
    std::chrono::milliseconds delay{0};
    // Sends this many body bytes and then nothing more, keeping the connection open.
    qint64 stallAfter = -1;
    // Sends this many body bytes and then closes the connection.
    qint64 cutAfter = -1;
    // Body pacing: chunks of this size, one per interval (0: as fast as the socket drains).
    qint64 chunkSize = 64 * 1024;
    std::chrono::milliseconds chunkInterval{0};
    // false: reads the request and never answers.
    bool answer = true;
    // When set, these bytes are the whole answer, sent as they are, and the connection is then
    // closed (all other fields are ignored).
    std::optional<QByteArray> raw{};
  };

  struct Request {
    QByteArray method;
    QByteArray target;                      // path and query as sent
    QHash<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;                        // by Content-Length; empty without one
  };
  using Handler = std::function<Response(const Request&)>;

  explicit TestHttpServer(QObject* parent = nullptr);
  ~TestHttpServer() override;

  bool listen(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
              quint16 port = 0);
  quint16 port() const { return server_.serverPort(); }
  // http://<address>:<port> + pathAndQuery
  QUrl url(const QString& pathAndQuery) const;

  void setResponse(const QString& path, Response response);
  // The answer to each request on `path` is what `handler` returns once the body is in.
  void setHandler(const QString& path, Handler handler);

  int requestCount() const { return static_cast<int>(requests_.size()); }
  int requestCount(const QString& path) const;
  const QList<Request>& requests() const { return requests_; }
  // Requests received whose answer is not yet fully handed to the system (or whose connection
  // is still open while stalled); and the most there ever were at once.
  int openRequests() const { return openRequests_; }
  int maxOpenRequests() const { return maxOpenRequests_; }
  int connectionCount() const { return connectionsAccepted_; }

 Q_SIGNALS:
  void requestReceived(const QByteArray& target);

 private:
  struct Connection;

  void onNewConnection();
  void processInput(Connection& connection);
  void startAnswer(Connection& connection, const Response& response);
  void sendMore(Connection& connection);
  void endRequest(Connection& connection);
  void drop(QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, Response> responses_;
  QHash<QString, Handler> handlers_;
  std::map<QTcpSocket*, std::unique_ptr<Connection>> connections_;
  QList<Request> requests_;
  int openRequests_ = 0;
  int maxOpenRequests_ = 0;
  int connectionsAccepted_ = 0;
};

}  // namespace zelvo::test
