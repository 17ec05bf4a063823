// Serving one 1 GiB file inside a private network namespace that the binary enters before
// anything else runs: our HttpServer streaming it through UploadTask against nginx as people
// run it (sendfile on, tcp_nopush on, keepalive_requests 1000000). "ours" sends a file as
// UploadTask does (sendfile from the file to the socket); "ours_copy" gets the same file through
// a plain QIODevice, so it takes the copy path (chunks of 512 KiB written as the socket drains).
// Two layouts: curl on loopback in the server's namespace, and curl in a second namespace (the
// phone) joined by a veth pair, which is how a phone meets the PC.
//
// A single fetch takes a fraction of a second and the machine is shared, so one figure means
// little. The file is written and synced before anything is timed (no writeback competes), read
// once by every server untimed (the page cache is warm for all), and then fetched in rounds:
// each round fetches from every server once, the order turning by one each round, so no server
// always goes first or last. The ratio is the median of the per-round ratios ours / nginx, with
// their spread; rates are medians with theirs. ZELVO_BENCH_ROUNDS sets the rounds (default 11).
// Nothing is pinned by default: every server and curl go where the scheduler puts them.
// ZELVO_BENCH_PIN=S,C pins every server alike to CPU S and curl to CPU C. ZELVO_NGINX_EXTRA
// adds directives to nginx's http block, to try other settings than people's.
//
// Our server runs in a forked child with its own QCoreApplication, so VmHWM is its alone.
// nginx comes from $ZELVO_NGINX (`./dev bench` unpacks Debian's package); without it the
// comparison is skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QIODevice>

#include "support/netns.h"
#include "support/phone_side.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/upload_task.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace zelvo::bench;

constexpr qint64 kFileSize = 1024LL * 1024 * 1024;
constexpr int kDefaultRounds = 11;
constexpr quint16 kNginxPort = 18080;  // inside our own namespace: nobody else's port

int rounds() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ZELVO_BENCH_ROUNDS", &ok);
  return ok && n > 0 ? n : kDefaultRounds;
}

// ZELVO_BENCH_PIN=S,C: the servers' CPU and curl's; both -1 when unset.
struct Pinning {
  int server = -1;
  int curl = -1;
};

const Pinning& pinning() {
  static const Pinning pins = [] {
    Pinning made;
    const QList<QByteArray> parts = qgetenv("ZELVO_BENCH_PIN").split(',');
    bool serverOk = false, curlOk = false;
    if (parts.size() == 2) {
      made.server = parts[0].toInt(&serverOk);
      made.curl = parts[1].toInt(&curlOk);
    }
    if (!serverOk || !curlOk) made = {};
    return made;
  }();
  return pins;
}

// Called in a server's child before it starts serving.
void pinServer() {
  if (pinning().server < 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(pinning().server, &set);
  ::sched_setaffinity(0, sizeof set, &set);
}

// The file to serve, made once; removed at exit with its directory.
struct ServedFile {
  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::string problem;
};

const ServedFile& servedFile() {
  static const ServedFile file = [] {
    ServedFile made;
    made.dir = std::make_unique<QTemporaryDir>();
    if (!made.dir->isValid()) {
      made.problem = "no temporary directory";
      return made;
    }
    made.path = made.dir->filePath(QStringLiteral("file.bin"));
    QFile out(made.path);
    if (!out.open(QIODevice::WriteOnly)) {
      made.problem = "cannot create the file";
      return made;
    }
    // Real data rather than a hole, so both servers read pages like a user's file.
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131) % 251);
    for (qint64 written = 0; written < kFileSize; written += block.size()) {
      if (out.write(block) != block.size()) {
        made.problem = "cannot write the file";
        return made;
      }
    }
    // On the disk before anything is timed: the first fetches would otherwise race the writeback
    // of a whole GiB of dirty pages. The pages stay cached.
    if (!out.flush() || ::fdatasync(out.handle()) != 0) made.problem = "cannot sync the file";
    return made;
  }();
  return file;
}

// The file behind a plain QIODevice: UploadTask cannot hand it to the system and copies it.
class CopiedFile : public QIODevice {
 public:
  explicit CopiedFile(const QString& path) : file_(path) {}
  bool open(OpenMode mode) override {
    return file_.open(mode | QIODevice::Unbuffered) &&
           QIODevice::open(mode | QIODevice::Unbuffered);
  }
  qint64 size() const override { return file_.size(); }

 protected:
  qint64 readData(char* data, qint64 max) override { return file_.read(data, max); }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QFile file_;
};

bool waitForListener(quint16 port, std::chrono::milliseconds timeout,
                     quint32 addressBits = INADDR_LOOPBACK) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(addressBits);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (connected) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Bytes per second of one fetch with curl, nullopt when it failed. With `peer`, curl runs in
// the peer's namespace.
std::optional<double> fetchOnce(const std::string& host, quint16 port,
                                test::PeerNamespace* peer = nullptr) {
  const std::string pin =
      pinning().curl >= 0 ? "taskset -c " + std::to_string(pinning().curl) + " " : std::string();
  const std::string command = pin +
                              "curl -s -f -o /dev/null -w '%{speed_download} %{size_download}' "
                              "http://" +
                              host + ":" + std::to_string(port) + "/file.bin";
  char line[128] = {};
  if (peer) {
    const std::string out = QFileInfo(servedFile().path).absolutePath().toStdString() + "/curl.out";
    std::remove(out.c_str());
    if (!peer->runInPeer(command + " > '" + out + "'")) return std::nullopt;
    FILE* f = std::fopen(out.c_str(), "r");
    if (!f) return std::nullopt;
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!read) return std::nullopt;
  } else {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    if (::pclose(pipe) != 0 || !read) return std::nullopt;
  }
  double speed = 0, size = 0;
  if (std::sscanf(line, "%lf %lf", &speed, &size) != 2) return std::nullopt;
  if (static_cast<qint64>(size) != kFileSize) return std::nullopt;
  return speed;
}

void stopChild(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// The child: our server on 127.0.0.1, "/file.bin" streamed through UploadTask. Writes its port
// to `out`, then serves until killed.
[[noreturn]] void runOurServer(int out, QString path, bool copy, QHostAddress listenOn) {
  int argc = 1;
  char name[] = "web_stream_server";
  char* argv[] = {name, nullptr};
  pinServer();
  QCoreApplication app(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
  HttpServer server;
  server.define(QStringLiteral("/file.bin"), [path, copy] {
    return std::make_unique<HttpFunctionServlet>(
        [path, copy](std::shared_ptr<HttpServletRequest>,
                     std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
          std::unique_ptr<QIODevice> file;
          if (copy) {
            file = std::make_unique<CopiedFile>(path);
          } else {
            file = std::make_unique<QFile>(path);
          }
          if (!file->open(QIODevice::ReadOnly)) {
            response->setStatus(404);
            co_return;
          }
          const qint64 size = file->size();
          UploadTask task(response, QStringLiteral("file.bin"), std::move(file), size);
          co_await task.start({});
        });
  });
  QTcpServer* port = server.addPort(listenOn);
  const quint16 number = port ? port->serverPort() : 0;
  [[maybe_unused]] const ssize_t n = ::write(out, &number, sizeof number);
  ::close(out);
  if (number == 0) ::_exit(1);
  app.exec();
  ::_exit(0);
}

// A server process started by the benchmark; stopped when the object goes.
struct ServerProcess {
  std::string label;
  pid_t pid = -1;
  quint16 port = 0;
  std::vector<double> speeds;  // bytes per second, one per fetch
  std::vector<double> cpu;     // the server's CPU seconds, user and system, one per fetch
  double rss = -1;

  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid > 0) stopChild(pid);
  }
};

// Our server in a forked child; nullptr with `problem` set when it did not come up.
std::unique_ptr<ServerProcess> startOurs(bool copy, const QHostAddress& listenOn,
                                         std::string& problem) {
  int fds[2];
  if (::pipe(fds) != 0) {
    problem = "pipe failed";
    return nullptr;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    problem = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    ::close(fds[0]);
    runOurServer(fds[1], servedFile().path, copy, listenOn);
  }
  ::close(fds[1]);
  auto server = std::make_unique<ServerProcess>();
  server->label = copy ? "ours_copy" : "ours";
  server->pid = pid;
  const bool gotPort = ::read(fds[0], &server->port, sizeof server->port) ==
                           static_cast<ssize_t>(sizeof server->port) &&
                       server->port != 0;
  ::close(fds[0]);
  if (!gotPort) {
    problem = "our server did not start";
    return nullptr;
  }
  return server;
}

// nginx with a loopback-only configuration in the file's directory; nullptr with `problem` set
// when it is not available or did not come up.
std::unique_ptr<ServerProcess> startNginx(const QHostAddress& listenOn, std::string& problem) {
  const char* binary = std::getenv("ZELVO_NGINX");
  if (!binary || !*binary || ::access(binary, X_OK) != 0) {
    problem = "ZELVO_NGINX is not set or not executable (run through ./dev bench)";
    return nullptr;
  }
  const std::string root = QFileInfo(servedFile().path).absolutePath().toStdString();
  const std::string config = root + "/nginx.conf";
  const std::string errorLog = root + "/error.log";
  {
    std::ofstream out(config);
    out << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        << "error_log " << errorLog << ";\npid " << root << "/nginx.pid;\n"
        << "events { worker_connections 64; }\n"
        << "http {\n  access_log off;\n  sendfile on;\n  tcp_nopush on;\n"
        << "  keepalive_requests 1000000;\n"
        << "  " << qEnvironmentVariable("ZELVO_NGINX_EXTRA").toStdString() << "\n"
        << "  default_type application/octet-stream;\n"
        << "  client_body_temp_path " << root << "/body;\n  proxy_temp_path " << root
        << "/proxy;\n  fastcgi_temp_path " << root << "/fastcgi;\n  uwsgi_temp_path " << root
        << "/uwsgi;\n  scgi_temp_path " << root << "/scgi;\n"
        << "  server {\n    listen " << listenOn.toString().toStdString() << ":" << kNginxPort
        << ";\n    root " << root << ";\n  }\n}\n";
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    problem = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    pinServer();
    ::execl(binary, binary, "-p", root.c_str(), "-e", errorLog.c_str(), "-c", config.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  auto server = std::make_unique<ServerProcess>();
  server->label = "nginx";
  server->pid = pid;
  server->port = kNginxPort;
  if (!waitForListener(kNginxPort, std::chrono::seconds(10), listenOn.toIPv4Address())) {
    problem = "nginx did not start (see " + errorLog + ")";
    return nullptr;
  }
  return server;
}

std::string spreadText(const std::vector<double>& values, double scale, const char* format) {
  char low[32], high[32];
  std::snprintf(low, sizeof low, format, *std::min_element(values.begin(), values.end()) / scale);
  std::snprintf(high, sizeof high, format, *std::max_element(values.begin(), values.end()) / scale);
  return std::string("[") + low + ".." + high + "]";
}

// All servers run at once and are fetched in rounds (see the top of the file). With `peer`, the
// servers listen on our end of the veth pair and curl runs in the peer's namespace.
void webStream(benchmark::State& state, test::PeerNamespace* peer, const char* layout) {
  if (!servedFile().problem.empty()) {
    state.SkipWithError(servedFile().problem.c_str());
    return;
  }
  const QHostAddress listenOn = peer ? peer->localAddress() : QHostAddress(QHostAddress::LocalHost);
  const std::string host = listenOn.toString().toStdString();
  std::string problem;
  std::vector<std::unique_ptr<ServerProcess>> ours;
  for (bool copy : {false, true}) {
    ours.push_back(startOurs(copy, listenOn, problem));
    if (!ours.back()) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
  std::string nginxProblem;
  std::unique_ptr<ServerProcess> nginx = startNginx(listenOn, nginxProblem);
  if (!nginx) std::printf("nginx comparison skipped: %s\n", nginxProblem.c_str());

  std::vector<ServerProcess*> all;
  for (auto& server : ours) all.push_back(server.get());
  if (nginx) all.push_back(nginx.get());

  const int roundCount = rounds();
  const std::string loadBefore = loadAverage();
  for (auto _ : state) {
    // Untimed: every server reads the whole file once and has its first connection behind it.
    for (ServerProcess* server : all) {
      if (!fetchOnce(host, server->port, peer)) {
        state.SkipWithError(("fetching from " + server->label + " failed").c_str());
        return;
      }
    }
    for (int round = 0; round < roundCount; ++round) {
      for (std::size_t turn = 0; turn < all.size(); ++turn) {
        ServerProcess* server = all[(turn + round) % all.size()];
        const double cpuBefore = cpuSeconds(server->pid);
        const std::optional<double> speed = fetchOnce(host, server->port, peer);
        server->cpu.push_back(cpuSeconds(server->pid) - cpuBefore);
        if (!speed) {
          state.SkipWithError(("fetching from " + server->label + " failed").c_str());
          return;
        }
        server->speeds.push_back(*speed);
      }
    }
  }
  const std::string loadAfter = loadAverage();

  std::printf("web stream %s: %d rounds, %s, load average %s before, %s after\n", layout,
              roundCount,
              pinning().server >= 0 ? ("servers pinned to CPU " + std::to_string(pinning().server) +
                                       ", curl to " + std::to_string(pinning().curl))
                                          .c_str()
                                    : "nothing pinned",
              loadBefore.c_str(), loadAfter.c_str());
  if (nginx) {
    state.counters["nginx_MB/s"] = median(nginx->speeds) / 1e6;
    std::printf("web stream %s, nginx: %.0f MB/s %s, CPU %.0f ms a fetch\n", layout,
                median(nginx->speeds) / 1e6, spreadText(nginx->speeds, 1e6, "%.0f").c_str(),
                median(nginx->cpu) * 1e3);
  }
  for (auto& server : ours) {
    server->rss = peakRssMiB(server->pid);
    const double speed = median(server->speeds);
    state.counters[server->label + "_MB/s"] = speed / 1e6;
    state.counters[server->label + "_peak_rss_MiB"] = server->rss;
    std::string comparison = "nginx comparison skipped";
    if (nginx) {
      std::vector<double> ratios;
      for (std::size_t i = 0; i < server->speeds.size(); ++i)
        ratios.push_back(server->speeds[i] / nginx->speeds[i]);
      const double ratio = median(ratios);
      state.counters[server->label + "_ratio"] = ratio;
      char text[32];
      std::snprintf(text, sizeof text, "%.2f ", ratio);
      comparison =
          "ratio to nginx " + std::string(text) + spreadText(ratios, 1, "%.2f") + " (goal >= 1.0)";
    }
    std::printf(
        "web stream %s, %s: %.0f MB/s %s, %s, CPU %.0f ms a fetch, peak RSS %.1f MiB (goal < "
        "32)\n",
        layout, server->label.c_str(), speed / 1e6, spreadText(server->speeds, 1e6, "%.0f").c_str(),
        comparison.c_str(), median(server->cpu) * 1e3, server->rss);
  }
}

void BM_WebStreamLoopback(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return;
  }
  webStream(state, nullptr, "loopback");
}
BENCHMARK(BM_WebStreamLoopback)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WebStreamAcrossVeth(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return;
  }
  test::PeerNamespace peer;
  if (!peer.ok()) {
    state.SkipWithError(peer.problem().c_str());
    return;
  }
  webStream(state, &peer, "veth to a second namespace");
}
BENCHMARK(BM_WebStreamAcrossVeth)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
