// Many small files from a phone to the PC, the way a user meets it: `zelvo-cli serve` in this
// benchmark's private network namespace, a scripted phone in a second namespace joined by a veth
// pair, announcing N files of 4 KiB in item messages of 8, the bodies served by nginx in the
// phone's namespace. Timed from the first announcement to the last "finished" event the program
// prints. Against it: curl in the PC's namespace fetching the same N URLs from the same nginx
// with 5 parallel transfers, each into a file.
//
// Reported: files per second of both (medians), the ratio ours / curl (goal >= 0.5), the peak
// RSS of the receiving program (goals: < 32 MiB at 2,000 files, < 64 MiB at 15,000), and whether
// the history holds a "finished" row for every file. nginx comes from $ZELVO_NGINX (`./dev
// bench` unpacks Debian's package); without it the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/await.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/contents_session_message.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace std::chrono_literals;

constexpr qint64 kFileSize = 4 * 1024;
constexpr int kItemsPerMessage = 8;
constexpr quint16 kNginxPort = 18090;  // inside the phone's own namespace
constexpr quint16 kControlPort = 55283;
const QString kPhoneId = QStringLiteral("BENCH-PHONE");

QString cliPath() {
  const QString fromEnvironment = qEnvironmentVariable("ZELVO_CLI");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../zelvo-cli"));
}

void ensureApp() {
  static int argc = 1;
  static char name[] = "small_files_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

double peakRssMiB(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

QString fileName(int i) { return QStringLiteral("f%1.bin").arg(i); }

// The served files and nginx in the phone's namespace; everything goes with the object.
struct PhoneSide {
  QTemporaryDir dir;
  test::PeerNamespace* peer = nullptr;
  pid_t nginx = -1;
  std::string problem;

  PhoneSide(test::PeerNamespace& p, int files) : peer(&p) {
    const char* binary = std::getenv("ZELVO_NGINX");
    if (!binary || !*binary || ::access(binary, X_OK) != 0) {
      problem = "ZELVO_NGINX is not set or not executable (run through ./dev bench)";
      return;
    }
    const QString root = dir.filePath(QStringLiteral("files"));
    QDir().mkpath(root);
    QByteArray body(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < files; ++i) {
      for (qsizetype b = 0; b < body.size(); ++b) body[b] = static_cast<char>((b * 131 + i) % 251);
      QFile f(root + QLatin1Char('/') + fileName(i));
      if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size()) {
        problem = "cannot write the served files";
        return;
      }
    }
    const std::string prefix = dir.path().toStdString();
    const std::string config = prefix + "/nginx.conf";
    {
      std::ofstream out(config);
      out << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
          << "error_log " << prefix << "/error.log;\npid " << prefix << "/nginx.pid;\n"
          << "events { worker_connections 1024; }\n"
          << "http {\n  access_log off;\n  sendfile on;\n  keepalive_requests 1000000;\n"
          << "  default_type application/octet-stream;\n"
          << "  client_body_temp_path " << prefix << "/body;\n  proxy_temp_path " << prefix
          << "/proxy;\n  fastcgi_temp_path " << prefix << "/fastcgi;\n  uwsgi_temp_path " << prefix
          << "/uwsgi;\n  scgi_temp_path " << prefix << "/scgi;\n"
          << "  server {\n    listen " << p.peerAddress().toString().toStdString() << ":"
          << kNginxPort << ";\n    root " << root.toStdString()
          << ";\n"
          // The PC asks a phone for "/download?...&metadataid=<item id>".
          << "    location = /download { try_files /$arg_metadataid =404; }\n"
          << "  }\n}\n";
    }
    // Forked inside the phone's namespace, so it listens there; the child never comes back.
    nginx = p.inPeer([&] {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::execl(binary, binary, "-p", prefix.c_str(), "-e", (prefix + "/error.log").c_str(), "-c",
                config.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      return pid;
    });
    if (nginx < 0) {
      problem = "fork failed";
      return;
    }
    const std::string probe = "curl -s -o /dev/null -f 'http://" +
                              p.peerAddress().toString().toStdString() + ":" +
                              std::to_string(kNginxPort) + "/download?metadataid=f0.bin'";
    for (int i = 0; i < 100; ++i) {
      if (test::runCommand(probe)) return;
      std::this_thread::sleep_for(50ms);
    }
    problem = "nginx did not start (see " + prefix + "/error.log)";
  }
  ~PhoneSide() {
    if (nginx > 0) {
      ::kill(nginx, SIGTERM);
      int status = 0;
      ::waitpid(nginx, &status, 0);
    }
  }
  QString url(int i) const {
    return QStringLiteral("http://%1:%2/download?metadataid=%3")
        .arg(peer->peerAddress().toString())
        .arg(kNginxPort)
        .arg(fileName(i));
  }
};

// One curl run of all N files, 5 at a time, each into a file: files per second.
std::optional<double> curlOnce(const PhoneSide& phone, int files) {
  QTemporaryDir out;
  const QString list = out.filePath(QStringLiteral("urls.txt"));
  {
    QFile f(list);
    if (!f.open(QIODevice::WriteOnly)) return std::nullopt;
    for (int i = 0; i < files; ++i) {
      f.write(QStringLiteral("url = \"%1\"\noutput = \"%2/%3\"\n")
                  .arg(phone.url(i), out.path(), fileName(i))
                  .toUtf8());
    }
  }
  QElapsedTimer clock;
  clock.start();
  const bool ok = test::runCommand("curl -s --no-progress-meter -f -Z --parallel-max 5 -K '" +
                                   list.toStdString() + "'");
  const double seconds = clock.nsecsElapsed() / 1e9;
  if (!ok) return std::nullopt;
  if (QDir(out.path()).entryList(QDir::Files).size() != files + 1) return std::nullopt;
  return files / seconds;
}

struct OursResult {
  double filesPerSecond = 0;
  double firstFileSeconds = 0;
  double peakRssMiB = 0;
  int historyFinished = 0;
  std::string problem;
};

// One run of `zelvo-cli serve` receiving all N files from the scripted phone.
OursResult oursOnce(test::PeerNamespace& peer, int files) {
  OursResult result;
  QTemporaryDir work;
  const QString receiveDir = work.filePath(QStringLiteral("in"));
  QProcess serve;
  serve.setProgram(cliPath());
  serve.setArguments({QStringLiteral("--profile"), work.filePath(QStringLiteral("pc")),
                      QStringLiteral("--receive-dir"), receiveDir, QStringLiteral("serve"),
                      QStringLiteral("--accept"), QStringLiteral("all")});
  serve.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  serve.start();
  if (!serve.waitForStarted()) {
    result.problem = "zelvo-cli did not start";
    return result;
  }
  int finished = 0;
  int failed = 0;
  QByteArray pending;
  QObject::connect(&serve, &QProcess::readyReadStandardOutput, [&] {
    pending += serve.readAllStandardOutput();
    qsizetype newline;
    while ((newline = pending.indexOf('\n')) >= 0) {
      const QByteArray line = pending.left(newline);
      pending.remove(0, newline + 1);
      if (line.startsWith("finished ")) ++finished;
      if (line.startsWith("failed ")) ++failed;
    }
  });

  std::unique_ptr<test::FakePhone> phone;
  QString pcId;
  for (int attempt = 0; attempt < 50 && pcId.isEmpty(); ++attempt) {
    phone = test::FakePhone::connectTo(peer.localAddress(), kControlPort, &peer);
    if (!phone->waitConnected(1s)) {
      test::spin(100ms);
      continue;
    }
    UserPresenceFields fields = test::FakePhone::phoneFields(peer.peerAddress().toString());
    fields.port = QString::number(kNginxPort);
    phone->sendPresence(kPhoneId, QString(), fields);
    for (std::optional<Json> m; (m = phone->nextMessage(5s));) {
      if (m->value("msg_type", std::string()) == "user_presence") {
        pcId = QString::fromStdString(m->value("from", std::string()));
        break;
      }
    }
  }
  if (pcId.isEmpty()) {
    result.problem = "the PC did not answer the phone";
  } else {
    const QString sid = QStringLiteral("BENCH-SESSION");
    QElapsedTimer clock;
    clock.start();
    phone->sendFrame(ContentsSessionMessage(files, kPhoneId, sid, pcId).toJson());
    std::vector<ContentItem> items;
    for (int i = 0; i < files; ++i) {
      ContentItem item;
      item.recordId = QStringLiteral("R%1").arg(i);
      item.sid = sid;
      item.rawfilename = fileName(i);
      item.id = fileName(i);
      item.filepath = fileName(i);  // the phone serves it by this name
      item.filesize = kFileSize;
      item.time = 1700000000000 + i;
      items.push_back(std::move(item));
      if (items.size() == kItemsPerMessage || i == files - 1) {
        phone->sendFrame(ContentItemsMessage(kPhoneId, pcId, std::move(items)).toJson());
        items.clear();
      }
    }
    QElapsedTimer keepAlive;
    keepAlive.start();
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (finished + failed < files && std::chrono::steady_clock::now() < deadline &&
           serve.state() == QProcess::Running) {
      serve.waitForReadyRead(20);
      if (finished > 0 && result.firstFileSeconds == 0)
        result.firstFileSeconds = clock.nsecsElapsed() / 1e9;
      if (keepAlive.elapsed() > 2000) {
        phone->sendKeepAlive();
        keepAlive.restart();
      }
      QCoreApplication::processEvents();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    result.peakRssMiB = peakRssMiB(serve.processId());
    if (finished != files) {
      result.problem = "only " + std::to_string(finished) + " of " + std::to_string(files) +
                       " files arrived (" + std::to_string(failed) + " failed)";
    } else {
      result.filesPerSecond = files / seconds;
    }
  }
  phone.reset();
  ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
  serve.waitForFinished(20000);

  // The history, read after the program is gone.
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-history"));
    QStringList found;
    QDirIterator it(work.filePath(QStringLiteral("pc")), {QStringLiteral("zelvo.db")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext()) {
      db.setDatabaseName(it.next());
      if (db.open()) {
        QSqlQuery query(db);
        if (query.exec(
                QStringLiteral("SELECT COUNT(*) FROM \"transfer\" WHERE \"state\" = 'finished'")) &&
            query.next()) {
          result.historyFinished = query.value(0).toInt();
        }
      }
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench-history"));
  }
  if (result.problem.empty() && result.historyFinished != files)
    result.problem = "the history holds " + std::to_string(result.historyFinished) +
                     " finished rows for " + std::to_string(files) + " files";
  return result;
}

void smallFiles(benchmark::State& state, int files, int runs, double rssGoalMiB) {
  ensureApp();
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return;
  }
  if (!QFileInfo(cliPath()).isExecutable()) {
    state.SkipWithError("zelvo-cli is not built next to the benchmarks");
    return;
  }
  test::PeerNamespace peer;
  if (!peer.ok()) {
    state.SkipWithError(peer.problem().c_str());
    return;
  }
  PhoneSide phone(peer, files);
  if (!phone.problem.empty()) {
    std::printf("small files benchmark skipped: %s\n", phone.problem.c_str());
    state.SkipWithError(phone.problem.c_str());
    return;
  }
  std::vector<double> ours, curl, first;
  double rss = 0;
  for (auto _ : state) {
    // Taking turns, so that a change in the machine's load touches both alike.
    for (int run = 0; run < runs; ++run) {
      const std::optional<double> c = curlOnce(phone, files);
      if (!c) {
        state.SkipWithError("curl failed");
        return;
      }
      curl.push_back(*c);
      const OursResult r = oursOnce(peer, files);
      if (!r.problem.empty()) {
        state.SkipWithError(r.problem.c_str());
        return;
      }
      ours.push_back(r.filesPerSecond);
      first.push_back(r.firstFileSeconds);
      rss = std::max(rss, r.peakRssMiB);
    }
  }
  const double oursRate = median(ours);
  const double curlRate = median(curl);
  state.counters["ours_files/s"] = oursRate;
  state.counters["curl_files/s"] = curlRate;
  state.counters["ratio_to_curl"] = oursRate / curlRate;
  state.counters["peak_rss_MiB"] = rss;
  state.counters["first_file_s"] = median(first);
  std::printf(
      "%d files of 4 KiB, phone -> PC over veth (medians of %d): ours %.0f files/s [%.0f..%.0f], "
      "curl -Z 5 %.0f files/s [%.0f..%.0f], ratio %.2f (goal >= 0.5); first file after %.3f s; "
      "peak RSS %.1f MiB (goal < %.0f); history complete\n",
      files, runs, oursRate, *std::min_element(ours.begin(), ours.end()),
      *std::max_element(ours.begin(), ours.end()), curlRate,
      *std::min_element(curl.begin(), curl.end()), *std::max_element(curl.begin(), curl.end()),
      oursRate / curlRate, median(first), rss, rssGoalMiB);
}

void BM_SmallFilesFromPhone2000(benchmark::State& state) { smallFiles(state, 2000, 5, 32); }
BENCHMARK(BM_SmallFilesFromPhone2000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SmallFilesFromPhone15000(benchmark::State& state) { smallFiles(state, 15000, 3, 64); }
BENCHMARK(BM_SmallFilesFromPhone15000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
