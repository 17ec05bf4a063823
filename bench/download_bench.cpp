// Downloading from nginx over loopback, inside a private network namespace that the binary enters
// before anything else runs:
// - one 1 GiB file, fetched 5 times by a DownloadTask into a temporary file and 5 times by curl
//   into a file; the counters are the median throughputs, the ratio ours / curl (goal >= 1.0)
//   and the peak RSS of our downloading process (goal < 32 MiB);
// - 5,000 files of 4 KiB through a Downloader with 5 lanes, each written to a temporary file and
//   moved into place: files per second;
// - the same two loads through the whole receiver (records, history in a SQLite file, temporary
//   files, the move into the receive folder), announced as one session of items: throughput
//   against curl and peak RSS for the big file, files per second for the small ones.
//
// Our downloads run in forked children with their own QCoreApplication, so VmHWM is theirs
// alone. nginx comes from $ZELVO_NGINX (`./dev bench` unpacks Debian's package) and listens on
// 127.0.0.1 inside the namespace only; without it everything here is skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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

#include "database/database_controller.h"
#include "history/transfer_history.h"
#include "support/folder_per_kind.h"
#include "support/netns.h"
#include "transfer/api/document_factory.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_items_message.h"
#include "transfer/receive/download_task.h"
#include "transfer/receive/downloader.h"
#include "transfer/receive/file_transfer_data_writer.h"
#include "transfer/receive/receiver.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;

constexpr qint64 kBigSize = 1024LL * 1024 * 1024;
constexpr int kRuns = 5;
constexpr int kSmallFiles = 5000;
constexpr qint64 kSmallSize = 4 * 1024;
constexpr int kLanes = 5;
constexpr quint16 kNginxPort = 18081;  // inside our own namespace: nobody else's port

// What nginx serves ("/big.bin", "/small/<n>.bin") and where downloads land; removed at exit.
struct Files {
  std::unique_ptr<QTemporaryDir> dir;
  QString root;  // served
  QString work;  // downloads
  std::string problem;
};

const Files& files() {
  static const Files made = [] {
    Files f;
    f.dir = std::make_unique<QTemporaryDir>();
    if (!f.dir->isValid()) {
      f.problem = "no temporary directory";
      return f;
    }
    f.root = f.dir->filePath(QStringLiteral("served"));
    f.work = f.dir->filePath(QStringLiteral("work"));
    QDir().mkpath(f.root + QStringLiteral("/small"));
    QDir().mkpath(f.work);
    QFile big(f.root + QStringLiteral("/big.bin"));
    if (!big.open(QIODevice::WriteOnly)) {
      f.problem = "cannot create the big file";
      return f;
    }
    // Real data rather than a hole, so nginx reads pages like a user's file.
    QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131) % 251);
    for (qint64 written = 0; written < kBigSize; written += block.size()) {
      if (big.write(block) != block.size()) {
        f.problem = "cannot write the big file";
        return f;
      }
    }
    big.close();
    const QByteArray small = block.left(kSmallSize);
    for (int i = 0; i < kSmallFiles; ++i) {
      QFile file(f.root + QStringLiteral("/small/%1.bin").arg(i));
      if (!file.open(QIODevice::WriteOnly) || file.write(small) != small.size()) {
        f.problem = "cannot write the small files";
        return f;
      }
    }
    return f;
  }();
  return made;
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

// nginx on 127.0.0.1:kNginxPort for the whole run, stopped at exit.
struct Nginx {
  pid_t pid = -1;
  std::string problem;

  Nginx() {
    const char* binary = std::getenv("ZELVO_NGINX");
    if (!binary || !*binary || ::access(binary, X_OK) != 0) {
      problem = "ZELVO_NGINX is not set or not executable (run through ./dev bench)";
      return;
    }
    if (!files().problem.empty()) {
      problem = files().problem;
      return;
    }
    const std::string prefix = files().dir->path().toStdString();
    const std::string root = files().root.toStdString();
    const std::string config = prefix + "/nginx.conf";
    {
      std::ofstream out(config);
      out << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
          << "error_log " << prefix << "/error.log;\npid " << prefix << "/nginx.pid;\n"
          << "events { worker_connections 256; }\n"
          << "http {\n  access_log off;\n  sendfile on;\n  tcp_nopush on;\n  keepalive_requests "
             "100000;\n"
          << "  default_type application/octet-stream;\n"
          << "  client_body_temp_path " << prefix << "/body;\n  proxy_temp_path " << prefix
          << "/proxy;\n  fastcgi_temp_path " << prefix << "/fastcgi;\n  uwsgi_temp_path " << prefix
          << "/uwsgi;\n  scgi_temp_path " << prefix << "/scgi;\n"
          << "  server {\n    listen 127.0.0.1:" << kNginxPort << ";\n    root " << root
          << ";\n"
          // The receiver asks for "/download?...&metadataid=<name>", as it asks a phone.
          << "    location = /download { try_files /small/$arg_metadataid /$arg_metadataid =404; "
             "}\n"
          << "  }\n}\n";
    }
    pid = ::fork();
    if (pid < 0) {
      problem = "fork failed";
      return;
    }
    if (pid == 0) {
      ::execl(binary, binary, "-p", prefix.c_str(), "-e", (prefix + "/error.log").c_str(), "-c",
              config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (!waitForListener(kNginxPort, std::chrono::seconds(10)))
      problem = "nginx did not start (see its error.log)";
  }
  ~Nginx() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
};

const Nginx& nginx() {
  static const Nginx server;
  return server;
}

bool ready(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return false;
  }
  if (!nginx().problem.empty()) {
    std::printf("download benchmarks skipped: %s\n", nginx().problem.c_str());
    state.SkipWithError(("skipped: " + nginx().problem).c_str());
    return false;
  }
  return true;
}

QUrl url(const QString& path) {
  return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(kNginxPort).arg(path));
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// What a child reports back through its pipe.
struct ChildResult {
  bool ok = false;
  double value = 0;        // bytes or files per second
  double peakRssMiB = -1;  // VmHWM
};

double ownPeakRssMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

// Runs `work` in a forked child that has its own QCoreApplication.
ChildResult inChild(const std::function<ChildResult()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::close(fds[0]);
    int argc = 1;
    char name[] = "download_bench_child";
    char* argv[] = {name, nullptr};
    ChildResult result;
    {
      QCoreApplication app(argc, argv);
      QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
      result = work();
    }
    result.peakRssMiB = ownPeakRssMiB();
    [[maybe_unused]] const ssize_t n = ::write(fds[1], &result, sizeof result);
    ::_exit(0);
  }
  ::close(fds[1]);
  ChildResult result;
  if (::read(fds[0], &result, sizeof result) != sizeof result) result = {};
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return result;
}

// One DownloadTask of the big file into a temporary file: bytes per second.
ChildResult downloadBigOnce() {
  const QString temp = files().work + QStringLiteral("/big.tmp");
  FileTransferDataWriter writer(temp);
  bool succeeded = false;
  qint64 bytes = 0;
  DownloadHooks hooks;
  hooks.output = [&writer]() -> QCoro::Task<DownloadSink> { co_return writer.openWrite(); };
  hooks.uri = []() -> QCoro::Task<QUrl> { co_return url(QStringLiteral("/big.bin")); };
  hooks.progress = [&bytes](qint64 n, qint64) { bytes += n; };
  hooks.success = [&succeeded]() -> QCoro::Task<void> {
    succeeded = true;
    co_return;
  };
  DownloadTask task;
  QElapsedTimer clock;
  clock.start();
  QCoro::waitFor(task.start(hooks));
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const bool whole = succeeded && bytes == kBigSize && QFileInfo(temp).size() == kBigSize;
  QFile::remove(temp);
  return {whole, whole ? static_cast<double>(bytes) / seconds : 0, -1};
}

// 5,000 small files through a Downloader, each moved into place: files per second.
ChildResult downloadSmallOnce() {
  const QString temps = files().work + QStringLiteral("/temps");
  const QString received = files().work + QStringLiteral("/received");
  QDir(temps).removeRecursively();
  QDir(received).removeRecursively();
  QDir().mkpath(temps);
  int succeeded = 0;
  int ended = 0;
  Downloader downloader(kLanes);
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kSmallFiles; ++i) {
    auto writer =
        std::make_shared<FileTransferDataWriter>(temps + QStringLiteral("/%1.tmp").arg(i));
    const QString destination = received + QStringLiteral("/%1.bin").arg(i);
    DownloadHooks hooks;
    hooks.output = [writer]() -> QCoro::Task<DownloadSink> { co_return writer->openWrite(); };
    hooks.uri = [i]() -> QCoro::Task<QUrl> {
      co_return url(QStringLiteral("/small/%1.bin").arg(i));
    };
    hooks.success = [writer, destination, &succeeded, &ended]() -> QCoro::Task<void> {
      if (writer->move(destination)) ++succeeded;
      ++ended;
      co_return;
    };
    hooks.failure = [&ended](QString, std::optional<QString>, QString) -> QCoro::Task<void> {
      ++ended;
      co_return;
    };
    downloader.add(std::move(hooks));
  }
  while (ended < kSmallFiles) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const bool all =
      succeeded == kSmallFiles && QDir(received).entryList(QDir::Files).size() == kSmallFiles;
  QDir(temps).removeRecursively();
  QDir(received).removeRecursively();
  return {all, all ? kSmallFiles / seconds : 0, -1};
}

// Counts the ends of the records it follows.
struct EndCounter : TransferSessionListener {
  int completed = 0;
  int failed = 0;
  void transferSession(const Session&) override {}
  void transferRecord(const Session&, const Record&) override {}
  void transferStarted(const Session&, const Record&) override {}
  void transferProgressChanged(const Session&, const Record&, qint64, qint64) override {}
  void transferCompleted(const Session&, const Record&) override { ++completed; }
  void transferFailed(const Session&, const Record&) override { ++failed; }
  void transferCanceled(const Session&, const Record&) override { ++failed; }
  void notifyExisted(const Session&, const Record&) override { ++failed; }
};

// Announces `names` (served by nginx) as one session and receives them through a Receiver with
// its history: the seconds it took, or a negative number when not every file arrived whole.
double receiveOnce(const QStringList& names, qint64 size) {
  const QString work = files().work + QStringLiteral("/receiver");
  QDir(work).removeRecursively();
  QCoro::waitFor(DatabaseController::setup(work + QStringLiteral("/data/zelvo.db")));
  const QString temp = work + QStringLiteral("/temp");
  auto factory = std::make_shared<DocumentFactory>(
      [temp]() -> QCoro::Task<QString> { co_return temp; },
      std::make_shared<test::FolderPerKind>(work + QStringLiteral("/received")));
  auto counter = std::make_shared<EndCounter>();
  Receiver::Options options;
  options.authority = QStringLiteral("127.0.0.1:%1").arg(kNginxPort);
  options.config.documentFactory = factory;
  options.writerProvider = [factory](std::shared_ptr<TransferRecord> record,
                                     std::shared_ptr<TransferRecordTask>)
      -> QCoro::Task<std::shared_ptr<FileTransferDataWriter>> {
    auto making = factory->getFileTempStoragePath(record->fullName());
    const QString path = co_await std::move(making);
    co_return std::make_shared<FileTransferDataWriter>(path);
  };
  options.history = std::make_shared<ReceiveTransferHistory>();
  options.dataSource = counter;
  options.nickname = QStringLiteral("bench");
  auto receiver = Receiver::create(std::move(options));

  std::vector<ContentItem> items;
  for (int i = 0; i < names.size(); ++i) {
    ContentItem item;
    item.recordId = QStringLiteral("R%1").arg(i);
    item.sid = QStringLiteral("S");
    item.rawfilename = names[i];
    item.id = names[i];
    item.filepath = names[i];
    item.filesize = size;
    item.time = 1;
    items.push_back(std::move(item));
  }
  QElapsedTimer clock;
  clock.start();
  receiver->receiveSession(std::make_shared<TransferSession>(
      QStringLiteral("S"), TransferType::receive(), static_cast<int>(names.size())));
  receiver->receiveContentItems(
      {}, ContentItemsMessage(QStringLiteral("phone"), QStringLiteral("pc"), std::move(items)));
  while (counter->completed + counter->failed < names.size()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const bool whole = counter->completed == names.size();
  receiver.reset();
  DatabaseController::close();
  QDir(work).removeRecursively();
  return whole ? seconds : -1;
}

ChildResult receiveBigOnce() {
  const double seconds = receiveOnce({QStringLiteral("big.bin")}, kBigSize);
  return {seconds > 0, seconds > 0 ? kBigSize / seconds : 0, -1};
}

ChildResult receiveSmallOnce() {
  QStringList names;
  for (int i = 0; i < kSmallFiles; ++i) names << QStringLiteral("%1.bin").arg(i);
  const double seconds = receiveOnce(names, kSmallSize);
  return {seconds > 0, seconds > 0 ? kSmallFiles / seconds : 0, -1};
}

// Bytes per second of one curl download of the big file into a file, nullopt when it failed.
std::optional<double> curlOnce() {
  const std::string target = QString(files().work + QStringLiteral("/curl.bin")).toStdString();
  const std::string command =
      "curl -s -f -o '" + target +
      "' -w '%{speed_download} %{size_download}' http://127.0.0.1:" + std::to_string(kNginxPort) +
      "/big.bin";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = ::pclose(pipe);
  std::remove(target.c_str());
  double speed = 0, size = 0;
  if (!read || status != 0 || std::sscanf(line, "%lf %lf", &speed, &size) != 2) return std::nullopt;
  if (static_cast<qint64>(size) != kBigSize) return std::nullopt;
  return speed;
}

// Ours and curl take turns, so that a change in the machine's load hits both alike.
void bigFileAgainstCurl(benchmark::State& state, ChildResult (*oursOnce)(), const char* what) {
  if (!ready(state)) return;
  std::vector<double> ours;
  std::vector<double> curl;
  double rss = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRuns; ++i) {
      const std::optional<double> curlSpeed = curlOnce();
      if (!curlSpeed) {
        state.SkipWithError("curl failed");
        return;
      }
      curl.push_back(*curlSpeed);
      const ChildResult result = inChild(oursOnce);
      if (!result.ok) {
        state.SkipWithError("our download failed");
        return;
      }
      ours.push_back(result.value);
      rss = std::max(rss, result.peakRssMiB);
    }
  }
  const double speed = median(ours);
  const double curlSpeed = median(curl);
  const double ratio = speed / curlSpeed;
  state.counters["ours_MB/s"] = speed / 1e6;
  state.counters["curl_MB/s"] = curlSpeed / 1e6;
  state.counters["ratio_to_curl"] = ratio;
  state.counters["peak_rss_MiB"] = rss;
  std::printf(
      "%s 1 GiB (medians of %d): ours %.0f MB/s, curl %.0f MB/s, ratio ours/curl %.2f "
      "(goal >= 1.0), our peak RSS %.1f MiB (goal < 32)\n",
      what, kRuns, speed / 1e6, curlSpeed / 1e6, ratio, rss);
}

void BM_BigFileOursAndCurl(benchmark::State& state) {
  bigFileAgainstCurl(state, downloadBigOnce, "download task");
}
BENCHMARK(BM_BigFileOursAndCurl)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ReceiverBigFileAndCurl(benchmark::State& state) {
  bigFileAgainstCurl(state, receiveBigOnce, "receiver");
}
BENCHMARK(BM_ReceiverBigFileAndCurl)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void smallFiles(benchmark::State& state, ChildResult (*once)(), const char* what) {
  if (!ready(state)) return;
  std::vector<double> rates;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      const ChildResult result = inChild(once);
      if (!result.ok) {
        state.SkipWithError("small downloads failed");
        return;
      }
      rates.push_back(result.value);
    }
  }
  const double rate = median(rates);
  state.counters["files/s"] = rate;
  std::printf("%s: %d files of 4 KiB, %d lanes: %.0f files/s (median of 3)\n", what, kSmallFiles,
              kLanes, rate);
}

void BM_DownloaderSmallFiles(benchmark::State& state) {
  smallFiles(state, downloadSmallOnce, "downloader, written and moved");
}
BENCHMARK(BM_DownloaderSmallFiles)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ReceiverSmallFiles(benchmark::State& state) {
  smallFiles(state, receiveSmallOnce, "receiver, history included");
}
BENCHMARK(BM_ReceiverSmallFiles)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
