/*
 * Stands in for a phone during the benchmarks: nginx, forked into the peer namespace, serves
 * generated files, while a scripted control connection announces them to a zelvo-cli started for
 * the run. The list of served files ties the halves together, so the announced names must be ones
 * nginx already has on disk, and nginx has to be up before anything is announced. A run's result
 * comes from the program's output lines, its /proc entries while it still lives, and its history
 * database once it has ended. Failures travel as text in a `problem` string or as a null pointer.
 * The remaining helpers steady the machine between runs and condense the numbers.
 */
#include "support/phone_side.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/await.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/contents_session_message.h"

namespace zelvo::bench {

using namespace std::chrono_literals;

namespace {
// The port dialled on the PC's address; bodies travel the other way, from nginx on kPort at the
// phone's address.
constexpr quint16 kControlPort = 55283;
constexpr int kItemsPerMessage = 8;
}  // namespace

// The same count and size give the same list, so a caller may build it once for PhoneSide and
// again for receiveWithCli and the names still match.
std::vector<ServedFile> numberedFiles(int count, qint64 size) {
  std::vector<ServedFile> files;
  files.reserve(count);
  for (int i = 0; i < count; ++i) files.push_back({QStringLiteral("f%1.bin").arg(i), size});
  return files;
}

// Returns only once nginx has answered a request, or with the reason in `problem`, which callers
// have to check before they use the object.
PhoneSide::PhoneSide(test::PeerNamespace& peer, const std::vector<ServedFile>& files)
    : peer_(&peer) {
  const char* binary = std::getenv("ZELVO_NGINX");
  if (!binary || !*binary || ::access(binary, X_OK) != 0) {
    problem = "ZELVO_NGINX is not set or not executable (run through ./dev bench)";
    return;
  }
  const QString root = dir_.filePath(QStringLiteral("files"));
  QDir().mkpath(root);
  QByteArray chunk;
  for (std::size_t i = 0; i < files.size(); ++i) {
    QFile f(root + QLatin1Char('/') + files[i].name);
    if (!f.open(QIODevice::WriteOnly)) {
      problem = "cannot write the served files";
      return;
    }
    // Written a MiB at a time, so a big file needs no big buffer.
    for (qint64 at = 0; at < files[i].size;) {
      // A file of 2.5 MiB goes out as 1, 1 and 0.5 MiB; an empty one skips the loop but has been
      // created by the open.
      const qint64 n = std::min<qint64>(files[i].size - at, 1 << 20);
      chunk.resize(n);
      // Depends on the offset in the file, not in the chunk, so chunk borders leave no trace. File
      // 0 begins 0, 131, 11 (262 % 251); file 1 begins 1, 132, 12.
      for (qint64 b = 0; b < n; ++b) chunk[b] = static_cast<char>(((at + b) * 131 + i) % 251);
      if (f.write(chunk) != n) {
        problem = "cannot write the served files";
        return;
      }
      at += n;
    }
    // On the disk before anything is timed, so no run shares the disk with this file's
    // writeback; its pages stay cached for nginx.
    if (!f.flush() || ::fdatasync(f.handle()) != 0) {
      problem = "cannot sync the served files";
      return;
    }
  }
  const std::string prefix = dir_.path().toStdString();
  const std::string config = prefix + "/nginx.conf";
  {
    std::ofstream out(config);
    // Without daemon and master process the forked pid is the server itself, which is what the
    // destructor signals and waits for. The keepalive limit lies far above the file counts of the
    // benchmarks, so connections are not cut in the middle of a run.
    out << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        << "error_log " << prefix << "/error.log;\npid " << prefix << "/nginx.pid;\n"
        << "events { worker_connections 1024; }\n"
        << "http {\n  access_log off;\n  sendfile on;\n  tcp_nopush on;\n  keepalive_requests "
           "1000000;\n"
        << "  default_type application/octet-stream;\n"
        << "  client_body_temp_path " << prefix << "/body;\n  proxy_temp_path " << prefix
        << "/proxy;\n  fastcgi_temp_path " << prefix << "/fastcgi;\n  uwsgi_temp_path " << prefix
        << "/uwsgi;\n  scgi_temp_path " << prefix << "/scgi;\n"
        << "  server {\n    listen " << peer.peerAddress().toString().toStdString() << ":" << kPort
        << ";\n    root " << root.toStdString()
        << ";\n"
        // The PC asks a phone for "/download?...&metadataid=<item id>".
        << "    location = /download { try_files /$arg_metadataid =404; }\n"
        << "  }\n}\n";
  }
  // Forked inside the phone's namespace, so it listens there; the child never comes back.
  nginx_ = peer.inPeer([&] {
    // If exec fails, the child leaves through _exit, so it runs none of the parent's destructors
    // or exit handlers. The parent does not see the 127 here; it notices through the probe that
    // never succeeds.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(binary, binary, "-p", prefix.c_str(), "-e", (prefix + "/error.log").c_str(), "-c",
              config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  });
  if (nginx_ < 0) {
    problem = "fork failed";
    return;
  }
  // Fetches the first file by the URL form the PC uses. With -f an HTTP error counts as a failure,
  // so this tests the /download mapping as well as the listening port.
  const std::string probe = "curl -s -o /dev/null -f '" +
                            url(files.empty() ? QString() : files.front().name).toStdString() + "'";
  // 100 tries with 50 ms between them: about 5 s, plus the time curl itself takes.
  for (int i = 0; i < 100; ++i) {
    if (test::runCommand(probe)) return;
    std::this_thread::sleep_for(50ms);
  }
  problem = "nginx did not start (see " + prefix + "/error.log)";
}

PhoneSide::~PhoneSide() {
  if (nginx_ > 0) {
    ::kill(nginx_, SIGTERM);
    // Waiting reaps the child and keeps the members, the served folder among them, alive until
    // nginx has stopped using them.
    int status = 0;
    ::waitpid(nginx_, &status, 0);
  }
}

// The config looks up the value of metadataid under its root, so f7.bin here reads files/f7.bin.
// The name is inserted unescaped and must consist of plain URL characters.
QString PhoneSide::url(const QString& name) const {
  return QStringLiteral("http://%1:%2/download?metadataid=%3")
      .arg(peer_->peerAddress().toString())
      .arg(kPort)
      .arg(name);
}

// Retries because the program may have been started only a moment ago and not be listening yet.
// Success means the PC's presence has arrived, since announce needs its id as the addressee; after
// 50 fruitless attempts the result is null.
std::unique_ptr<ScriptedPhone> ScriptedPhone::dial(test::PeerNamespace& peer,
                                                   const QString& phoneId) {
  auto phone = std::make_unique<ScriptedPhone>();
  phone->phoneId_ = phoneId;
  for (int attempt = 0; attempt < 50 && phone->pcId_.isEmpty(); ++attempt) {
    phone->socket_ = test::FakePhone::connectTo(peer.localAddress(), kControlPort, &peer);
    if (!phone->socket_->waitConnected(1s)) {
      test::spin(100ms);
      continue;
    }
    UserPresenceFields fields = test::FakePhone::phoneFields(peer.peerAddress().toString());
    // Tells the PC where to fetch bodies: nginx's port, not that of this connection.
    fields.port = QString::number(PhoneSide::kPort);
    phone->socket_->sendPresence(phoneId, QString(), fields);
    // Other messages are passed over. When none comes in time the id is still empty, and the outer
    // loop dials again on a new socket.
    for (std::optional<Json> m; (m = phone->socket_->nextMessage(5s));) {
      if (m->value("msg_type", std::string()) == "user_presence") {
        phone->pcId_ = QString::fromStdString(m->value("from", std::string()));
        break;
      }
    }
  }
  if (phone->pcId_.isEmpty()) return nullptr;
  return phone;
}

// The session message goes first and carries the total; the items follow under the same sid. With
// 20 files, item messages leave after indexes 7, 15 and 19, holding 8, 8 and 4.
void ScriptedPhone::announce(const std::vector<ServedFile>& files, const QString& sid) {
  socket_->sendFrame(
      ContentsSessionMessage(static_cast<int>(files.size()), phoneId_, sid, pcId_).toJson());
  std::vector<ContentItem> items;
  for (std::size_t i = 0; i < files.size(); ++i) {
    ContentItem item;
    item.recordId = QStringLiteral("R%1").arg(i);
    item.sid = sid;
    item.rawfilename = files[i].name;
    // The PC sends this id back as metadataid, so it has to be the name of the file on nginx's
    // disk.
    item.id = files[i].name;
    item.filepath = files[i].name;  // the phone serves it by this name
    item.filesize = files[i].size;
    item.time = 1700000000000 + static_cast<qint64>(i);
    items.push_back(std::move(item));
    if (items.size() == kItemsPerMessage || i + 1 == files.size()) {
      socket_->sendFrame(ContentItemsMessage(phoneId_, pcId_, std::move(items)).toJson());
      // A moved-from vector has no guaranteed content; clearing it makes the next batch start
      // empty.
      items.clear();
    }
  }
}

// Each call uses a new profile and receive folder, so the history counts this run alone. `seconds`
// is set only if every file arrived; an empty `problem` also means that the history agrees.
CliReceiveResult receiveWithCli(test::PeerNamespace& peer, const std::vector<ServedFile>& files,
                                const QString& phoneId,
                                const std::function<void()>& beforeAnnounce) {
  CliReceiveResult result;
  const int count = static_cast<int>(files.size());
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
  // Output arrives in arbitrary pieces, so an unfinished line stays in `pending`: "finished
  // a\nfini" counts one file and keeps "fini" for the next read.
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

  std::unique_ptr<ScriptedPhone> phone = ScriptedPhone::dial(peer, phoneId);
  if (!phone) {
    result.problem = "the PC did not answer the phone";
  } else {
    if (beforeAnnounce) beforeAnnounce();
    // Taken after the handshake and the caller's hook, so neither counts towards the CPU time or
    // the clock.
    const double cpuBefore = cpuSeconds(serve.processId());
    QElapsedTimer clock;
    clock.start();
    phone->announce(files, QStringLiteral("BENCH-SESSION"));
    QElapsedTimer keepAlive;
    keepAlive.start();
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    // Failed files count too, so a run with failures ends once all are accounted for instead of
    // waiting out the 300 s.
    while (finished + failed < count && std::chrono::steady_clock::now() < deadline &&
           serve.state() == QProcess::Running) {
      serve.waitForReadyRead(20);
      if (finished > 0 && result.firstFileSeconds == 0)
        result.firstFileSeconds = clock.nsecsElapsed() / 1e9;
      if (keepAlive.elapsed() > 2000) {
        phone->keepAlive();
        keepAlive.restart();
      }
      // waitForReadyRead attends to the process alone; other events of this thread, such as the
      // phone's socket, get their turn here.
      QCoreApplication::processEvents();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Both /proc readings need the program alive, so they come before the SIGTERM.
    result.cpuSeconds = cpuSeconds(serve.processId()) - cpuBefore;
    result.peakRssMiB = peakRssMiB(serve.processId());
    if (finished != count) {
      result.problem = "only " + std::to_string(finished) + " of " + std::to_string(count) +
                       " files arrived (" + std::to_string(failed) + " failed)";
    } else {
      result.seconds = seconds;
    }
  }
  phone.reset();
  ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
  serve.waitForFinished(20000);

  // The history, read after the program is gone.
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-history"));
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
    // The handle must be let go before removeDatabase, which otherwise finds the connection in
    // use. The fixed connection name is then free for the next call.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench-history"));
  }
  if (result.problem.empty() && result.historyFinished != count)
    result.problem = "the history holds " + std::to_string(result.historyFinished) +
                     " finished rows for " + std::to_string(count) + " files";
  return result;
}

// VmHWM is the kernel's high-water mark in kB, so one reading at the end covers the whole run:
// "VmHWM: 30720 kB" gives 30. The result is -1 if the entry cannot be read.
double peakRssMiB(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

double cpuSeconds(qint64 pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields after it are plain numbers.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips ") ", so the first field read is number 3 of the line; 14 and 15 are user and system
  // time in clock ticks. At 100 ticks a second, 250 and 50 make 3 s.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return double(user + system) / double(::sysconf(_SC_CLK_TCK));
}

// Takes a copy, so the caller's order survives. An even count gives the upper middle value: 1, 2,
// 3, 4 yields 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Without ZELVO_CLI the path hangs on applicationDirPath, which needs the application object, so
// ensureApp has to run first.
QString cliPath() {
  const QString fromEnvironment = qEnvironmentVariable("ZELVO_CLI");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../zelvo-cli"));
}

void ensureApp(const char* name) {
  // QCoreApplication keeps referring to argc and argv, so they are static and outlive this call.
  // Later calls change nothing, even with another name.
  static int argc = 1;
  static std::string stored;
  static char* argv[] = {nullptr, nullptr};
  if (QCoreApplication::instance()) return;
  stored = name;
  argv[0] = stored.data();
  new QCoreApplication(argc, argv);
}

std::unique_ptr<test::PeerNamespace> phoneNamespace(const char* name, std::string& problem) {
  ensureApp(name);
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    problem = "no private network: " + network.problem;
    return nullptr;
  }
  if (!QFileInfo(cliPath()).isExecutable()) {
    problem = "zelvo-cli is not built next to the benchmarks";
    return nullptr;
  }
  auto peer = std::make_unique<test::PeerNamespace>();
  if (!peer->ok()) {
    problem = peer->problem();
    return nullptr;
  }
  return peer;
}

// Blocks until the file system holding `folder` has written its dirty data, leaving other file
// systems alone; a folder that cannot be opened is silently skipped.
void settleDisk(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

// Fills page-cache pages and gives them back by deleting the file. Whole MiB blocks are written,
// so 1.5 MiB becomes 2, and a failed write merely ends the warming early.
void warmPageCache(const QString& folder, qint64 bytes) {
  const QString path = folder + QStringLiteral("/.warm");
  // NewOnly refuses an existing file, so a leftover has to go first.
  QFile::remove(path);
  {
    QFile scratch(path);
    // A new file, never truncated: ext4 starts writing a truncated file back as it is closed
    // (it guards replace-by-truncate that way), which would put this one on the disk while the
    // run is timed.
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    const QByteArray block(1 << 20, '\1');
    for (qint64 at = 0; at < bytes; at += block.size())
      if (scratch.write(block) != block.size()) break;
  }
  QFile::remove(path);
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  double one = 0, five = 0, fifteen = 0;
  in >> one >> five >> fifteen;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
  return text;
}

}  // namespace zelvo::bench
