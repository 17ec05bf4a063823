/*
 * Drives the HTTP server over real loopback connections and checks routing, answers to bad input,
 * pipelining, connection reuse, idle closing and back-pressure. Most tests define servlets on the
 * fixture's server, send raw bytes through a client that shows exactly what came back, and compare
 * the parsed answers. Long bodies come from a streaming servlet that records its progress in a
 * shared log, so a test can see the server side while it controls the reading side. Waiting goes
 * through waitUntil() and spin().
 */
#include "transfer/webserver/http_server.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QRegularExpression>
#include <QTcpSocket>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/await.h"
#include "support/netns.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

using namespace std::chrono_literals;

struct RawResponse {
  int status = 0;
  QByteArray statusLine;
  // A list, not a map, so that the order sent and repeated names survive.
  QList<QPair<QByteArray, QByteArray>> headers;  // as sent, case kept
  QByteArray body;

  // Gives the first match, ignoring case. nullopt means the header was absent, which differs from
  // present but empty.
  std::optional<QByteArray> header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
      if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return std::nullopt;
  }
};

// A client on loopback that writes exactly what it is given.
class RawClient {
 public:
  // Only starts connecting; waitConnected() tells how it ended.
  explicit RawClient(quint16 port) {
    QObject::connect(&socket_, &QIODevice::readyRead, [this] {
      if (reading_) buffer_ += socket_.readAll();
    });
    socket_.connectToHost(QHostAddress::LocalHost, port);
  }

  bool waitConnected() {
    // Both outcomes end the wait, so a refused connection is reported at once and does not use up
    // the timeout. The state afterwards decides the result.
    waitUntil([&] {
      return socket_.state() == QAbstractSocket::ConnectedState ||
             socket_.state() == QAbstractSocket::UnconnectedState;
    });
    return socket_.state() == QAbstractSocket::ConnectedState;
  }
  void send(const QByteArray& bytes) { socket_.write(bytes); }

  // Stops taking bytes off the socket (the server then feels back-pressure), or resumes.
  void setReading(bool reading) {
    // Pausing holds the server back only if the socket's read buffer is limited. With Qt's default
    // of no limit the socket would go on pulling data in by itself.
    reading_ = reading;
    // Bytes that arrived during the pause have already had their readyRead signal, so they must be
    // fetched here.
    if (reading_) buffer_ += socket_.readAll();
  }

  // The next answer; for a HEAD request pass headOnly (its head announces a body that never
  // comes). nullopt when the connection closed or time ran out first.
  std::optional<RawResponse> readResponse(bool headOnly = false,
                                          std::chrono::milliseconds timeout = 10s) {
    RawResponse response;
    qsizetype headEnd = -1;
    // The buffer is looked at before the connection state, so a complete head still counts after
    // the server has closed. As closing also ends the wait successfully, headEnd has to be tested
    // again.
    if (!waitUntil([&] { return (headEnd = buffer_.indexOf("\r\n\r\n")) >= 0 || closed(); },
                   timeout) ||
        headEnd < 0) {
      return std::nullopt;
    }
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QList<QByteArray> lines = buffer_.first(headEnd).split('\n');
    response.statusLine = lines.value(0).trimmed();
    // value() returns an empty item when the index is out of range, so a malformed status line
    // gives status 0 and no crash.
    response.status = response.statusLine.split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) response.headers.append({line.first(colon), line.sliced(colon + 1).trimmed()});
    }
    // The 4 is the length of the blank-line marker. What follows stays in the buffer, which lets
    // pipelined answers be read one call at a time.
    buffer_.remove(0, headEnd + 4);
    // Bodies are measured by Content-Length alone. Without that header the body counts as empty,
    // and its bytes would be taken for the start of the next answer.
    const qint64 length =
        headOnly ? 0 : response.header("Content-Length").value_or("0").toLongLong();
    if (!waitUntil([&] { return buffer_.size() >= length || closed(); }, timeout) ||
        buffer_.size() < length) {
      // Empties the buffer, so a later call cannot mistake a cut-off body for a head.
      response.body = std::exchange(buffer_, {});
      return std::nullopt;
    }
    response.body = buffer_.first(length);
    buffer_.remove(0, length);
    return response;
  }

  bool closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }
  bool waitClosed(std::chrono::milliseconds timeout = 10s) {
    return waitUntil([&] { return closed(); }, timeout);
  }
  // Bytes received and not yet taken by readResponse().
  const QByteArray& buffered() const { return buffer_; }
  QTcpSocket& socket() { return socket_; }

 private:
  QTcpSocket socket_;
  QByteArray buffer_;
  bool reading_ = true;
};

// The creator makes a new servlet per call, each with its own copy of the function. Results a test
// wants to see must therefore be captured by reference or through a shared pointer.
HttpServletCreator servletOf(HttpServletFunction function) {
  return [function] { return std::make_unique<HttpFunctionServlet>(function); };
}

// A recognisable body: byte i is a function of i, so a missing or repeated piece shows.
QByteArray patternBytes(qint64 offset, qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  // The pattern repeats every 251 bytes, and a 256 KiB chunk is not a multiple of that: 262144
  // leaves a remainder of 100. A lost or doubled chunk therefore shifts all later bytes out of
  // step and the comparison fails.
  for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>(((offset + i) * 7) % 251);
  return bytes;
}

// What one streaming servlet did.
struct StreamLog {
  // Moves on only after a write has reported success, so it never counts a refused chunk.
  qint64 written = 0;
  // Empty while the servlet is still running, which lets tests tell "not done yet" from "ended
  // early".
  std::optional<bool> finished;  // whether the whole body went out
};

// Streams `total` pattern bytes in 256 KiB chunks under a declared length.
HttpServletFunction streamingServlet(qint64 total, std::shared_ptr<StreamLog> log) {
  // The captures live in the lambda object, not in the coroutine's frame, so the servlet holding
  // this function has to outlive the task it returned.
  return [total, log](std::shared_ptr<HttpServletRequest>,
                      std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
    response->setHeader(QStringLiteral("Content-Length"), QString::number(total));
    bool ok = true;
    for (qint64 at = 0; at < total && ok; at = log->written) {
      // The last chunk is whatever remains: a total of 8 MiB + 123 bytes goes out as 32 full
      // chunks and one of 123 bytes.
      const qint64 n = std::min<qint64>(256 * 1024, total - at);
      // The next chunk is not built until this write resumes, so a stalled write stops the loop
      // and keeps memory use to about one chunk here.
      ok = co_await response->write(patternBytes(at, n));
      if (ok) log->written = at + n;
    }
    // Also reached after a failed write, so that finished gets a value and tests waiting for it
    // can go on.
    const bool closed = co_await response->close();
    log->finished = ok && closed;
  };
}

// Echoes what the request carried: method, query "recordid", peer address and header "x-tag".
HttpServletFunction echoServlet() {
  return [](std::shared_ptr<HttpServletRequest> request,
            std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
    // Mixed case on purpose: the routing test checks that the name goes out unchanged.
    response->setHeader(QStringLiteral("X-Custom-Case"), QStringLiteral("kept"));
    const QString text = request->method() + QLatin1Char(' ') +
                         request->query(u"recordid").value_or(QStringLiteral("none")) +
                         QLatin1Char(' ') + request->peerAddress() + QLatin1Char(' ') +
                         request->header(u"X-Tag").value_or(QString());
    // Neither sets a length nor closes the response. The routing test still expects a correct
    // Content-Length, so the server has to supply it.
    co_await response->write(text.toUtf8());
  };
}

class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    // The test does not choose a port number; it asks the returned listener for it, so that fixed
    // ports cannot collide.
    port_ = server_.addPort();
    ASSERT_NE(port_, nullptr);
  }

  quint16 port() const { return port_->serverPort(); }

  std::unique_ptr<RawClient> connectedClient() {
    auto client = std::make_unique<RawClient>(port());
    // EXPECT and not ASSERT, because ASSERT returns without a value and so only compiles in void
    // functions.
    EXPECT_TRUE(client->waitConnected());
    return client;
  }

  HttpServer server_;
  QTcpServer* port_ = nullptr;
};

TEST_F(HttpServerTest, RoutesEveryMethodByPath) {
  server_.define(QStringLiteral("/download"), servletOf(echoServlet()));
  server_.define(QStringLiteral("/throws"),
                 servletOf([](std::shared_ptr<HttpServletRequest>,
                              std::shared_ptr<HttpServletResponse>) -> QCoro::Task<void> {
                   throw std::runtime_error("servlet failure");
                   // Never reached, but it makes the lambda a coroutine. The exception then ends
                   // up in the returned task and surfaces when that is awaited, not while the
                   // servlet is being called.
                   co_return;
                 }));
  struct Case {
    const char* name;
    QByteArray request;
    int status;
    QByteArray body;
    QByteArray contentLength;
  };
  const std::vector<Case> cases = {
      {"exact route", "GET /download?recordid=7 HTTP/1.1\r\nX-Tag: t\r\n\r\n", 200,
       "GET 7 127.0.0.1 t", "17"},
      {"encoded path and query", "GET /%64ownload?recordid=a%20b+c HTTP/1.1\r\n\r\n", 200,
       "GET a b c 127.0.0.1 ", "20"},
      {"POST with a body", "POST /download?recordid=8 HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello",
       200, "POST 8 127.0.0.1 ", "17"},
      {"HEAD gets the head only", "HEAD /download?recordid=9 HTTP/1.1\r\n\r\n", 200, "", "17"},
      {"unknown path", "GET /nothing/here HTTP/1.1\r\n\r\n", 200, "", "0"},
      {"query does not route", "GET /?x=/download HTTP/1.1\r\n\r\n", 200, "", "0"},
      {"servlet throws", "GET /throws HTTP/1.1\r\n\r\n", 403, "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = connectedClient();
    client->send(c.request);
    const bool head = c.request.startsWith("HEAD");
    // The answer to HEAD announces 17 bytes that do not follow. Read as an ordinary answer, it
    // would wait for them until the timeout.
    const auto response = client->readResponse(head);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body, c.body);
    EXPECT_EQ(response->header("Content-Length"), c.contentLength);
    // Picks the rows whose echo body is expected; the empty answers do not come from the echo
    // servlet and lack its header.
    if (c.status == 200 && !c.body.isEmpty()) {
      EXPECT_EQ(response->statusLine, QByteArray("HTTP/1.1 200 OK"));
      // Header names go out as the servlet wrote them.
      EXPECT_EQ(response->headers.value(0).first, QByteArray("X-Custom-Case"));
    }
    if (head) {
      // Nothing but the head arrives: the next answer on the connection would start here.
      spin(50ms);
      EXPECT_TRUE(client->buffered().isEmpty());
    }
  }
}

// Carries a label so that a test can tell which creator was chosen. Its service() does nothing, as
// the route test only creates servlets and never runs them.
struct NamedServlet : HttpServlet {
  explicit NamedServlet(std::string name) : name(std::move(name)) {}
  QCoro::Task<void> service(std::shared_ptr<HttpServletRequest>,
                            std::shared_ptr<HttpServletResponse>) override {
    co_return;
  }
  std::string name;
};

HttpServletCreator named(std::string name) {
  return [name] { return std::make_unique<NamedServlet>(name); };
}

TEST(HttpServerRoutes, ExactRouteFirstThenPatternsFromLastToFirst) {
  HttpServer server;
  server.define(QStringLiteral("/files/exact"), named("exact"));
  server.patternRoutes().append({QRegularExpression(QStringLiteral("^/files/")), named("first")});
  // Not anchored, so it matches anywhere in the path, even in "/other/b.jpg.txt". "/files/a.jpg"
  // fits both patterns and goes to this one, because it was added later.
  server.patternRoutes().append({QRegularExpression(QStringLiteral("\\.jpg")), named("second")});
  struct Case {
    QString path;
    std::string servlet;  // empty: the servlet that does nothing
  };
  // "/files" lacks the slash the first pattern needs, and "/FILES/exact" differs in case, so
  // neither finds a route.
  const std::vector<Case> cases = {
      {"/files/exact", "exact"},
      {"/files/a.jpg", "second"},
      {"/files/a.png", "first"},
      {"/other/b.jpg.txt", "second"},
      {"/files", ""},
      {"/FILES/exact", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const std::unique_ptr<HttpServlet> servlet = server.createServlet(c.path);
    ASSERT_TRUE(servlet);
    // An unrouted path still yields a servlet, only not a NamedServlet. The cast then gives null,
    // which is compared as an empty name.
    const auto* found = dynamic_cast<NamedServlet*>(servlet.get());
    EXPECT_EQ(found ? found->name : std::string(), c.servlet);
  }
}

TEST_F(HttpServerTest, RewrittenUriIsRouted) {
  server_.define(QStringLiteral("/download"), servletOf(echoServlet()));
  server_.uriRewriters().append([](QString uri, HttpServletRequest&) {
    // The rewriter sees the whole URI, query included: "/old/?recordid=5" becomes
    // "/download?recordid=5". The replacement has no trailing slash because the exact route has
    // none.
    return uri.replace(QStringLiteral("/old/"), QStringLiteral("/download"));
  });
  auto client = connectedClient();
  client->send("GET /old/?recordid=5 HTTP/1.1\r\n\r\n");
  const auto response = client->readResponse();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, QByteArray("GET 5 127.0.0.1 "));
}

TEST_F(HttpServerTest, BadHeadsGet400AndTheConnectionCloses) {
  int served = 0;
  server_.define(QStringLiteral("/"),
                 servletOf([&served](std::shared_ptr<HttpServletRequest>,
                                     std::shared_ptr<HttpServletResponse>) -> QCoro::Task<void> {
                   ++served;
                   co_return;
                 }));
  // 20 KiB in one header is enough to pass the 16 KiB limit; repeated 40 times it makes about 800
  // KiB.
  const QByteArray big(20 * 1024, 'a');
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const std::vector<Case> cases = {
      {"garbage", "\x16\x03\x01 hello there\r\n\r\n"},
      {"header line without a colon", "GET / HTTP/1.1\r\nbroken\r\n\r\n"},
      {"head over 16 KiB", "GET / HTTP/1.1\r\nX-Big: " + big + "\r\n\r\n"},
      // Far more than the server reads before answering: the answer must still arrive.
      {"huge head", "GET / HTTP/1.1\r\nX-Big: " + big.repeated(40) + "\r\n\r\n"},
      {"good request, then garbage", "GET / HTTP/1.1\r\n\r\nNOT HTTP\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter runs on across all cases, so each one compares against its value at the start.
    const int servedBefore = served;
    auto client = connectedClient();
    client->send(c.bytes);
    // True for the last row alone, where a complete request precedes the garbage. That request
    // must get its own 200 before the 400 arrives.
    const bool goodFirst = c.bytes.startsWith("GET / HTTP/1.1\r\n\r\n");
    if (goodFirst) {
      const auto first = client->readResponse();
      ASSERT_TRUE(first);
      EXPECT_EQ(first->status, 200);
    }
    const auto response = client->readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusLine, QByteArray("HTTP/1.1 400 Bad Request"));
    EXPECT_EQ(response->header("Content-Length"), QByteArray("0"));
    EXPECT_TRUE(client->waitClosed());
    // A bad head must be refused before any servlet runs, so only the good first request may
    // count.
    EXPECT_EQ(served - servedBefore, goodFirst ? 1 : 0);
  }
}

TEST_F(HttpServerTest, PipelinedRequestsAreServedOneAtATimeInOrder) {
  // Holds the first servlet in the middle of its work, so the test decides when the queue may move
  // on.
  Gate gate;
  std::vector<std::string> started;
  server_.define(QStringLiteral("/slow"),
                 servletOf([&](std::shared_ptr<HttpServletRequest>,
                               std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
                   started.push_back("slow");
                   co_await gate;
                   co_await response->write("slow");
                 }));
  server_.define(QStringLiteral("/fast"),
                 servletOf([&](std::shared_ptr<HttpServletRequest> request,
                               std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
                   started.push_back("fast");
                   co_await response->write(request->method().toUtf8());
                 }));
  auto client = connectedClient();
  // All three requests go out in one write. The body "abc" has to be consumed with its request, or
  // it would run into the next request line as "abcGET".
  client->send(
      "GET /slow HTTP/1.1\r\n\r\n"
      "POST /fast HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"
      "GET /fast HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(waitUntil([&] { return gate.hasWaiters(); }));
  // The slow servlet is now known to be suspended. This pause gives the later requests time to
  // start if the server wrongly let them.
  spin(100ms);
  EXPECT_EQ(started, std::vector<std::string>{"slow"});  // the others wait their turn
  gate.open();
  std::vector<QByteArray> bodies;
  for (int i = 0; i < 3; ++i) {
    const auto response = client->readResponse();
    ASSERT_TRUE(response);
    bodies.push_back(response->body);
  }
  EXPECT_EQ(bodies, (std::vector<QByteArray>{"slow", "POST", "GET"}));
  EXPECT_EQ(started, (std::vector<std::string>{"slow", "fast", "fast"}));
  // Serving a pipeline must not end the connection.
  EXPECT_FALSE(client->closed());
}

TEST_F(HttpServerTest, KeepsTheConnectionWhenTheClientMayReuseIt) {
  struct Case {
    const char* name;
    QByteArray request;
    // nullopt demands that the answer has no Connection header at all. HTTP/1.1 stays open without
    // one, while HTTP/1.0 needs "keep-alive" spelled out.
    std::optional<QByteArray> connectionHeader;
    bool reusable;
  };
  const std::vector<Case> cases = {
      {"HTTP/1.1", "GET / HTTP/1.1\r\n\r\n", std::nullopt, true},
      {"HTTP/1.1 asking to close", "GET / HTTP/1.1\r\nConnection: close\r\n\r\n", "close", false},
      {"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", "close", false},
      {"HTTP/1.0 keep-alive", "GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "keep-alive",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = connectedClient();
    // Three rounds on the same socket prove reuse; a connection that is to close gets just one.
    for (int round = 0; round < (c.reusable ? 3 : 1); ++round) {
      client->send(c.request);
      const auto response = client->readResponse();
      ASSERT_TRUE(response);
      EXPECT_EQ(response->status, 200);
      EXPECT_EQ(response->header("Connection"), c.connectionHeader);
    }
    if (c.reusable) {
      // A wrong close could arrive a little after the answer, so allow it time to show.
      spin(100ms);
      EXPECT_FALSE(client->closed());
    } else {
      EXPECT_TRUE(client->waitClosed());
    }
  }
}

TEST_F(HttpServerTest, IdleConnectionsAreClosed) {
  server_.setIdleTimeout(300ms);
  // Three kinds of idleness are covered: after a complete answer, before any byte was sent, and in
  // the middle of a head.
  auto answered = connectedClient();
  answered->send("GET / HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(answered->readResponse());
  auto silent = connectedClient();
  auto halfHead = connectedClient();
  // No blank line follows, so the head never completes and the server keeps waiting for the rest.
  halfHead->send("GET / HTTP/1.1\r\nHost: x\r\n");
  EXPECT_TRUE(answered->waitClosed(5s));
  EXPECT_TRUE(silent->waitClosed(5s));
  EXPECT_TRUE(halfHead->waitClosed(5s));
}

TEST_F(HttpServerTest, SlowReaderHoldsTheWriterBack) {
  constexpr qint64 kTotal = 64 * 1024 * 1024;
  auto log = std::make_shared<StreamLog>();
  server_.define(QStringLiteral("/stream"), servletOf(streamingServlet(kTotal, log)));
  auto client = connectedClient();
  // Both Qt's buffer and the system's receive buffer are kept small, so that the client side soons
  // fills up and the stall reaches the server.
  client->socket().setReadBufferSize(64 * 1024);
  client->socket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
  client->setReading(false);
  client->send("GET /stream HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(waitUntil([&] { return log->written > 0; }));
  // Let it run into the full buffers, then check that it stopped there.
  qint64 before = -1;
  // Ends once written stays the same over a full 100 ms, or after 50 tries, about 5 seconds.
  // Starting at -1 guarantees a first pass.
  for (int i = 0; i < 50 && log->written != before; ++i) {
    before = log->written;
    spin(100ms);
  }
  EXPECT_EQ(log->written, before);
  // A quarter of the 64 MiB body: ample room for socket buffers, yet far below what an unhindered
  // writer would reach.
  EXPECT_LT(log->written, 16 * 1024 * 1024);
  EXPECT_FALSE(log->finished.has_value());

  client->setReading(true);
  const auto response = client->readResponse(false, 60s);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body.size(), kTotal);
  // Compared inside EXPECT_TRUE so that a mismatch does not print 64 MiB of bytes.
  EXPECT_TRUE(response->body == patternBytes(0, kTotal));
  // The client can have the whole body before the servlet has resumed from close(), so its result
  // needs a wait of its own.
  ASSERT_TRUE(waitUntil([&] { return log->finished.has_value(); }));
  EXPECT_TRUE(*log->finished);
}

TEST_F(HttpServerTest, RemovePortEndsAStreamingBodyAndRefusesNewClients) {
  constexpr qint64 kTotal = 256 * 1024 * 1024;
  auto log = std::make_shared<StreamLog>();
  server_.define(QStringLiteral("/stream"), servletOf(streamingServlet(kTotal, log)));
  auto client = connectedClient();
  client->socket().setReadBufferSize(64 * 1024);
  client->setReading(false);
  client->send("GET /stream HTTP/1.1\r\n\r\n");
  // Makes sure the body is well under way, so that the removal hits a running transfer.
  ASSERT_TRUE(waitUntil([&] { return log->written >= 1024 * 1024; }));

  // Taken first, because the number comes from the listener that is about to be removed.
  const quint16 number = port();
  server_.removePort(port_);
  EXPECT_TRUE(server_.servers().isEmpty());
  ASSERT_TRUE(waitUntil([&] { return log->finished.has_value(); }));
  // The interrupted servlet must learn of the loss through write() or close() and run to its end,
  // not stay suspended.
  EXPECT_FALSE(*log->finished);
  EXPECT_LT(log->written, kTotal);
  client->setReading(true);
  // Whatever was already buffered falls short of the announced length, so no complete answer can
  // be read.
  EXPECT_FALSE(client->readResponse(false, 5s));
  EXPECT_TRUE(client->closed());

  RawClient late(number);
  EXPECT_FALSE(late.waitConnected());
}

TEST_F(HttpServerTest, RealClientDownloadsAStreamedBody) {
  // The extra 123 bytes make the last chunk a partial one.
  constexpr qint64 kTotal = 8 * 1024 * 1024 + 123;
  auto log = std::make_shared<StreamLog>();
  server_.define(QStringLiteral("/stream"), servletOf(streamingServlet(kTotal, log)));
  QNetworkAccessManager manager;
  // Keeps proxy settings of the machine from diverting the loopback request.
  manager.setProxy(QNetworkProxy::NoProxy);
  for (int round = 0; round < 2; ++round) {
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/stream?round=%2").arg(port()).arg(round)));
    // Asks for the body without compression, so the received bytes can be compared directly with
    // the pattern.
    request.setRawHeader("Accept-Encoding", "identity");
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 30s));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(reply->readAll() == patternBytes(0, kTotal));
  }
}

TEST(HttpServerShared, DefaultServerIsSharedUntilReset) {
  ZELVO_REQUIRE_PRIVATE_NETWORK();
  QStringList lines;
  // A message handler is a plain function pointer, so its lambda cannot capture anything. A static
  // pointer gives it access to the local list.
  static QStringList* capture = nullptr;
  capture = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { capture->append(text); });

  HttpServer& shared = HttpServer::defaultServer();
  EXPECT_EQ(&shared, &HttpServer::defaultServer());
  QTcpServer* port = shared.addPort();
  // Restored before the first ASSERT, which may leave the test early. Otherwise the handler would
  // remain installed and point to a list that no longer exists.
  qInstallMessageHandler(previous);
  capture = nullptr;
  ASSERT_NE(port, nullptr);
  const quint16 number = port->serverPort();
  EXPECT_TRUE(lines.contains(QStringLiteral("HttpServer start: address: 0.0.0.0 port = ") +
                             QString::number(number)));

  // The reset has to close the listener as well: the next default server starts without ports, and
  // the old number refuses connections.
  HttpServer::resetForTesting();
  EXPECT_TRUE(HttpServer::defaultServer().servers().isEmpty());
  RawClient late(number);
  EXPECT_FALSE(late.waitConnected());
  // The check above created a new default server by asking for it; this drops that one too, so
  // nothing carries over to later tests.
  HttpServer::resetForTesting();
}
}  // namespace
}  // namespace zelvo::test
