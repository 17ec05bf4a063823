#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "base/one_shot.h"
#include "transfer/webserver/http_server.h"

namespace zelvo::test {

// The phone's side of file bodies: its own HTTP server answering GET "/download" by the query's
// "metadataid" (with "/" + "split_name" appended for app parts). Unknown items get 404; a held
// item answers only when released. Listens on every address of the namespace it was made in.
class PhoneFileServer {
 public:
  PhoneFileServer();
  ~PhoneFileServer();

  quint16 port() const;
  void serve(const QString& key, QByteArray body) { state_->files.insert(key, std::move(body)); }
  // Requests for `key` wait until release().
  void hold(const QString& key) { state_->held.insert(key); }
  void release() { state_->gate.complete(); }

  // The query of every request, in arrival order.
  const QStringList& requests() const { return state_->requests; }
  int requestCount(const QString& key) const;

 private:
  // Shared with requests still waiting when the server goes.
  struct State {
    QHash<QString, QByteArray> files;
    QSet<QString> held;
    OneShot<> gate;
    QStringList requests;
    QStringList keys;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  HttpServer server_;
  QTcpServer* port_ = nullptr;
};

}  // namespace zelvo::test
