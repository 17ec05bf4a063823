#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "transfer/webserver/http_request_parser.h"
#include "transfer/webserver/http_servlet.h"

namespace zelvo {

// One accepted HTTP connection: reads request heads and hands each to the handler, one at a time.
//
// - A request that arrives while an answer is being sent waits in the socket until that answer
//   is finished (the socket's read buffer is capped, so a pushy client is held back by TCP).
// - After an answer the connection is kept for the next request when both sides allow it (HTTP/1.1
//   unless "Connection: close"; HTTP/1.0 only with "Connection: keep-alive"), and closed once it
//   sat idle for the idle timeout. An answer whose body ended short always closes it.
// - A malformed or oversized request head is answered with 400 and the connection closed.
// - abort() drops the connection at once; an answer being streamed sees its peer gone.
// - The connection deletes itself (deleteLater) once its socket is closed, after closed().
// - Handlers that outlive the connection finish safely: they hold their request and response.
class HttpConnection : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<QCoro::Task<void>(std::shared_ptr<HttpServletRequest>,
                                                  std::shared_ptr<HttpServletResponse>)>;

  static constexpr std::chrono::milliseconds kDefaultIdleTimeout{30000};
  static constexpr qint64 kReadBufferSize = 64 * 1024;

  // Takes the socket over (it becomes a child of the connection).
  HttpConnection(QTcpSocket* socket, Handler handler,
                 std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout,
                 QObject* parent = nullptr);
  ~HttpConnection() override;

  void start();
  void abort();

 Q_SIGNALS:
  void closed();

 private:
  void readInput();
  void serveNext();
  void finishRequest(bool reusable);
  void rejectAndClose();
  void closeGracefully();
  void onDisconnected();
  static QCoro::Task<void> serve(QPointer<HttpConnection> self, Handler handler,
                                 std::shared_ptr<HttpServletRequest> request,
                                 std::shared_ptr<HttpServletResponse> response);

  QTcpSocket* socket_;
  Handler handler_;
  HttpRequestParser parser_;
  QTimer idle_;
  bool serving_ = false;
  bool closing_ = false;
  bool halfClosed_ = false;
  bool closedEmitted_ = false;
};

}  // namespace zelvo
