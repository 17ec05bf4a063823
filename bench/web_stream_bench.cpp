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

std::optional<double> medianSpeed(quint16 port) {
  std::vector<double> speeds;
  for (int i = 0; i < kFetches; ++i) {
    const std::optional<double> speed = fetchOnce(port);
    if (!speed) return std::nullopt;
    speeds.push_back(*speed);
  }
  std::sort(speeds.begin(), speeds.end());
  return speeds[speeds.size() / 2];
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

struct Measured {
  bool done = false;
  std::optional<double> speed;  // bytes per second
  std::string problem;
};

Measured& nginxResult() {
  static Measured measured;
  return measured;
}

Measured measureNginx() {
  Measured result;
  result.done = true;
  const char* binary = std::getenv("ZELVO_NGINX");
  if (!binary || !*binary || ::access(binary, X_OK) != 0) {
    result.problem = "ZELVO_NGINX is not set or not executable (run through ./dev bench)";
    return result;
  }
  const ServedFile& file = servedFile();
  const std::string root = QFileInfo(file.path).absolutePath().toStdString();
  const std::string config = root + "/nginx.conf";
  {
    std::ofstream out(config);
    out << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        << "error_log " << root << "/error.log;\npid " << root << "/nginx.pid;\n"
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
    result.problem = "fork failed";
    return result;
  }
  if (pid == 0) {
    ::execl(binary, binary, "-p", root.c_str(), "-e", (root + "/error.log").c_str(), "-c",
            config.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (!waitForListener(kNginxPort, std::chrono::seconds(10))) {
    result.problem = "nginx did not start (see its error.log)";
  } else {
    result.speed = medianSpeed(kNginxPort);
    if (!result.speed) result.problem = "fetching from nginx failed";
  }
  stopChild(pid);
  return result;
}

bool ready(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return false;
  }
  if (!servedFile().problem.empty()) {
    state.SkipWithError(servedFile().problem.c_str());
    return false;
  }
  return true;
}

void BM_Nginx(benchmark::State& state) {
  if (!ready(state)) return;
  for (auto _ : state) nginxResult() = measureNginx();
  const Measured& nginx = nginxResult();
  if (!nginx.speed) {
    std::printf("nginx comparison skipped: %s\n", nginx.problem.c_str());
    state.SkipWithError(("skipped: " + nginx.problem).c_str());
    return;
  }
  state.counters["MB/s"] = *nginx.speed / 1e6;
}
BENCHMARK(BM_Nginx)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_XWebServer(benchmark::State& state) {
  if (!ready(state)) return;
  const qint64 chunkSize = state.range(0) * 1024;
  std::optional<double> speed;
  double rss = -1;
  for (auto _ : state) {
    int fds[2];
    if (::pipe(fds) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
      state.SkipWithError("fork failed");
      return;
    }
    if (pid == 0) {
      ::close(fds[0]);
      runOurServer(fds[1], servedFile().path, chunkSize);
    }
    ::close(fds[1]);
    quint16 port = 0;
    const bool gotPort = ::read(fds[0], &port, sizeof port) == sizeof port && port != 0;
    ::close(fds[0]);
    if (gotPort) {
      speed = medianSpeed(port);
      rss = peakRssMiB(pid);
    }
    stopChild(pid);
    if (!gotPort || !speed) {
      state.SkipWithError("our server did not serve the file");
      return;
    }
  }
  state.counters["MB/s"] = *speed / 1e6;
  state.counters["peak_rss_MiB"] = rss;
  const Measured& nginx = nginxResult();
  std::string comparison = "nginx comparison skipped";
  if (nginx.speed) {
    const double ratio = *speed / *nginx.speed;
    state.counters["ratio_to_nginx"] = ratio;
    comparison = "nginx " + std::to_string(*nginx.speed / 1e6) + " MB/s, ratio " +
                 std::to_string(ratio) + " (goal >= 0.9)";
  }
  std::printf(
      "web stream, chunks of %lld KiB: ours %.0f MB/s (median of %d), %s, peak RSS %.1f MiB "
      "(goal < 32)\n",
      static_cast<long long>(state.range(0)), *speed / 1e6, kFetches, comparison.c_str(), rss);
}
BENCHMARK(BM_XWebServer)
    ->Arg(256)
    ->Arg(512)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
