#pragma once

// Helpers shared by the connection tests in this folder.

#include <QNetworkInterface>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/json.h"
#include "support/await.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "transfer/socket/network_interfaces.h"
#include "transfer/socket/socket_connection.h"
#include "transfer/transfer_error.h"

namespace zelvo::test {

using namespace std::chrono_literals;

// 1/20 of the production timers: a minute of connection life in three seconds.
inline ConnectionTimings fastTimings() {
  ConnectionTimings timings;
  timings.heartbeatInterval = 250ms;
  timings.silenceLimit = 1000ms;
  timings.connectTimeout = 300ms;
  timings.closeLinger = 500ms;
  return timings;
}

// Collects the transfer error events (they are logged as "transfer error {json}") while alive.
class ErrorEvents {
 public:
  ErrorEvents() {
    current() = this;
    previous_ = qInstallMessageHandler(&ErrorEvents::handle);
  }
  ~ErrorEvents() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  ErrorEvents(const ErrorEvents&) = delete;
  ErrorEvents& operator=(const ErrorEvents&) = delete;

  int count(const std::string& name) const {
    int n = 0;
    for (const Json& event : events_) n += event.value("name", std::string()) == name;
    return n;
  }
  std::size_t size() const { return events_.size(); }
  const std::vector<Json>& events() const { return events_; }

 private:
  static ErrorEvents*& current() {
    static ErrorEvents* instance = nullptr;
    return instance;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static const QString prefix = QStringLiteral("transfer error ");
    if (ErrorEvents* self = current()) {
      if (text.startsWith(prefix)) {
        if (auto event = json::parse(text.mid(prefix.size()).toStdString())) {
          self->events_.push_back(std::move(*event));
        }
      }
      if (self->previous_) self->previous_(type, context, text);
    }
  }

  QtMessageHandler previous_ = nullptr;
  std::vector<Json> events_;
};

// The loopback address as the one address to serve.
inline InterfaceLister loopbackLister() {
  return [] {
    return QList<LocalAddress>{LocalAddress{
        QHostAddress(QHostAddress::LocalHost), QHostAddress(QStringLiteral("255.0.0.0")),
        QStringLiteral("lo"), QNetworkInterface::interfaceIndexFromName(QStringLiteral("lo"))}};
  };
}

// A plain TCP listener on loopback standing in for either side's accept.
class LoopbackPair {
 public:
  bool listen() { return server_.listen(QHostAddress::LocalHost, 0); }

  // A phone connected to us, and our side of it wrapped in a reading connection.
  std::pair<std::unique_ptr<FakePhone>, std::shared_ptr<SocketConnection>> connect(
      ConnectionTimings timings = fastTimings()) {
    auto phone = FakePhone::connectTo(QHostAddress::LocalHost, server_.serverPort());
    if (!waitUntil([&] { return server_.hasPendingConnections(); })) return {};
    QTcpSocket* socket = server_.nextPendingConnection();
    socket->setParent(nullptr);
    auto connection = std::make_shared<RawSocketClientConnectionImpl>(socket, timings);
    connection->_listenSocketEvent();
    if (!phone->waitConnected()) return {};
    return {std::move(phone), std::move(connection)};
  }

 private:
  QTcpServer server_;
};

}  // namespace zelvo::test
