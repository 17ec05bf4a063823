// Serving one 1 GiB file over loopback, inside a private network namespace that the binary enters
// before anything else runs: our XWebServer streaming it through UploadTask (chunks of 256 and
// 512 KiB) against nginx with sendfile. Each server is fetched 5 times with curl; the counters
// are the median throughput, the ratio ours / nginx and the serving process's peak RSS.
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
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/netns.h"
#include "transfer/webserver/upload_task.h"
#include "transfer/webserver/x_web_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;

constexpr qint64 kFileSize = 1024LL * 1024 * 1024;
constexpr int kFetches = 5;
constexpr quint16 kNginxPort = 18080;  // inside our own namespace: nobody else's port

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
    return made;
  }();
  return file;
}

bool waitForListener(quint16 port, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (connected) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Bytes per second of one fetch with curl, nullopt when it failed.
std::optional<double> fetchOnce(quint16 port) {
  const std::string command =
      "curl -s -f -o /dev/null -w '%{speed_download} %{size_download}' "
      "http://127.0.0.1:" +
      std::to_string(port) + "/file.bin";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = ::pclose(pipe);
  double speed = 0, size = 0;
  if (!read || status != 0 || std::sscanf(line, "%lf %lf", &speed, &size) != 2) return std::nullopt;
  if (static_cast<qint64>(size) != kFileSize) return std::nullopt;
  return speed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double peakRssMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

void stopChild(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// The child: our server on 127.0.0.1, "/file.bin" streamed through UploadTask. Writes its port
// to `out`, then serves until killed.
[[noreturn]] void runOurServer(int out, QString path, qint64 chunkSize) {
  int argc = 1;
  char name[] = "web_stream_server";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
  XWebServer server;
  server.define(QStringLiteral("/file.bin"), [path, chunkSize] {
    return std::make_unique<XWebFunctionServlet>(
        [path, chunkSize](std::shared_ptr<XWebServletRequest>,
                          std::shared_ptr<XWebServletResponse> response) -> QCoro::Task<void> {
          auto file = std::make_unique<QFile>(path);
          if (!file->open(QIODevice::ReadOnly)) {
            response->setStatus(404);
            co_return;
          }
          const qint64 size = file->size();
          UploadTask task(response, QStringLiteral("file.bin"), std::move(file), size, chunkSize);
          co_await task.start({});
        });
  });
  QTcpServer* port = server.addPort(QHostAddress(QHostAddress::LocalHost));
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
  double rss = -1;

  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid > 0) stopChild(pid);
  }
};

// Our server in a forked child; nullptr with `problem` set when it did not come up.
std::unique_ptr<ServerProcess> startOurs(qint64 chunkKiB, std::string& problem) {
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
    runOurServer(fds[1], servedFile().path, chunkKiB * 1024);
  }
  ::close(fds[1]);
  auto server = std::make_unique<ServerProcess>();
  server->label = "ours_" + std::to_string(chunkKiB) + "KiB";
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
std::unique_ptr<ServerProcess> startNginx(std::string& problem) {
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
        << "http {\n  access_log off;\n  sendfile on;\n  default_type application/octet-stream;\n"
        << "  client_body_temp_path " << root << "/body;\n  proxy_temp_path " << root
        << "/proxy;\n  fastcgi_temp_path " << root << "/fastcgi;\n  uwsgi_temp_path " << root
        << "/uwsgi;\n  scgi_temp_path " << root << "/scgi;\n"
        << "  server {\n    listen 127.0.0.1:" << kNginxPort << ";\n    root " << root
        << ";\n  }\n}\n";
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    problem = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    ::execl(binary, binary, "-p", root.c_str(), "-e", errorLog.c_str(), "-c", config.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  auto server = std::make_unique<ServerProcess>();
  server->label = "nginx";
  server->pid = pid;
  server->port = kNginxPort;
  if (!waitForListener(kNginxPort, std::chrono::seconds(10))) {
    problem = "nginx did not start (see " + errorLog + ")";
    return nullptr;
  }
  return server;
}

// All servers run at once and are fetched in turns, so a change in the machine's load during
// the run touches each of them alike.
void BM_WebStream(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return;
  }
  if (!servedFile().problem.empty()) {
    state.SkipWithError(servedFile().problem.c_str());
    return;
  }
  std::string problem;
  std::vector<std::unique_ptr<ServerProcess>> ours;
  for (qint64 chunkKiB : {256, 512}) {
    ours.push_back(startOurs(chunkKiB, problem));
    if (!ours.back()) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
  std::string nginxProblem;
  std::unique_ptr<ServerProcess> nginx = startNginx(nginxProblem);
  if (!nginx) std::printf("nginx comparison skipped: %s\n", nginxProblem.c_str());

  std::vector<ServerProcess*> all;
  for (auto& server : ours) all.push_back(server.get());
  if (nginx) all.push_back(nginx.get());

  for (auto _ : state) {
    for (int round = 0; round < kFetches; ++round) {
      for (ServerProcess* server : all) {
        const std::optional<double> speed = fetchOnce(server->port);
        if (!speed) {
          state.SkipWithError(("fetching from " + server->label + " failed").c_str());
          return;
        }
        server->speeds.push_back(*speed);
      }
    }
  }

  const double nginxSpeed = nginx ? median(nginx->speeds) : 0;
  if (nginx) state.counters["nginx_MB/s"] = nginxSpeed / 1e6;
  for (auto& server : ours) {
    server->rss = peakRssMiB(server->pid);
    const double speed = median(server->speeds);
    state.counters[server->label + "_MB/s"] = speed / 1e6;
    state.counters[server->label + "_peak_rss_MiB"] = server->rss;
    std::string comparison = "nginx comparison skipped";
    if (nginx) {
      const double ratio = speed / nginxSpeed;
      state.counters[server->label + "_ratio"] = ratio;
      char text[96];
      std::snprintf(text, sizeof text, "nginx %.0f MB/s, ratio %.2f (goal >= 0.9)",
                    nginxSpeed / 1e6, ratio);
      comparison = text;
    }
    std::printf("web stream %s: %.0f MB/s (median of %d), %s, peak RSS %.1f MiB (goal < 32)\n",
                server->label.c_str(), speed / 1e6, kFetches, comparison.c_str(), server->rss);
  }
}
BENCHMARK(BM_WebStream)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
