/*
 * Gives tests a private network in two ways. enterNetworkNamespace runs the test binary again
 * under unshare for a single test and turns the child's exit code and output into a result, with
 * an environment variable telling the inner run where it is. enterPrivateNetwork moves the current
 * process once, before it has other threads. PeerNamespace accepts either way and adds a second
 * host: a sleeping child whose namespace is joined to ours by a veth pair. Code enters that
 * namespace by switching the calling thread over and back.
 */
#include "support/netns.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace zelvo::test {

namespace {

constexpr const char* kInsideVariable = "ZELVO_NETNS_INSIDE";
// The setup script's exit code when the namespace could not be set up as asked.
constexpr int kSetupFailed = 97;

// Wraps text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
QString shellQuote(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList unshareArguments() {
  QStringList args;
  // Only root may create a network namespace directly. Others also need a user namespace in which
  // they are mapped to root, which then lets them configure the interfaces.
  if (geteuid() != 0) args << QStringLiteral("--user") << QStringLiteral("--map-root-user");
  args << QStringLiteral("--net") << QStringLiteral("--fork") << QStringLiteral("--");
  return args;
}

}  // namespace

NetnsOptions& NetnsOptions::addVeth(const QString& name, const QString& peer,
                                    const QString& address) {
  // The order matters: the link must exist before it can get an address or be set up, and the
  // commands run in the order they were added. The peer end gets no address.
  setup.append({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("add"), name,
                QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"),
                QStringLiteral("name"), peer});
  setup.append({QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("add"), address,
                QStringLiteral("dev"), name});
  setup.append({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"), name,
                QStringLiteral("up")});
  setup.append({QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"), peer,
                QStringLiteral("up")});
  return *this;
}

NetnsOptions& NetnsOptions::addCommand(QStringList command) {
  setup.append(std::move(command));
  return *this;
}

NetnsOptions NetnsOptions::withVeth() {
  NetnsOptions options;
  options.addVeth(QStringLiteral("zt0"), QStringLiteral("zt1"), QStringLiteral("10.77.0.1/24"));
  return options;
}

bool insideNetworkNamespace() {
  return qEnvironmentVariable(kInsideVariable) == QStringLiteral("1");
}

NetnsEntry enterNetworkNamespace(const NetnsOptions& options) {
  if (insideNetworkNamespace()) return {NetnsEntry::Inside, {}};

  const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
  // The sbin directories are often not in an ordinary user's PATH, so they are searched by name.
  const QString ip = QStandardPaths::findExecutable(
      QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                             QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
  if (unshare.isEmpty() || ip.isEmpty())
    return {NetnsEntry::Skip, QStringLiteral("unshare or ip is not installed")};

  // Can a namespace be made here at all?
  {
    // Runs `true` in a new namespace with the same arguments as the real run. A system that
    // forbids namespaces thus leads to a skip with unshare's own message, not to a failed test.
    QProcess probe;
    probe.start(unshare, unshareArguments() << QStringLiteral("true"));
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
      return {NetnsEntry::Skip, QStringLiteral("cannot create a network namespace: ") +
                                    QString::fromLocal8Bit(probe.readAllStandardError()).trimmed()};
    }
  }

  // This is null when no test is running, so the function must be called from a test's body.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') +
                         QString::fromUtf8(info->name());

  QStringList steps{shellQuote(ip) + QStringLiteral(" link set lo up")};
  for (const QStringList& command : options.setup) {
    QStringList words;
    // Only the first word is replaced by the full path found above; a later argument that happens
    // to read "ip" stays as it is.
    for (qsizetype i = 0; i < command.size(); ++i)
      words << shellQuote(i == 0 && command[i] == QStringLiteral("ip") ? ip : command[i]);
    steps << words.join(QLatin1Char(' '));
  }
  // Gives, for example, { '/sbin/ip' link set lo up && ...; } || exit 97; exec "$@". The first
  // failing step ends the script with the setup code. exec replaces the shell with the test
  // binary, so the exit code seen below is the test's own.
  const QString script = QStringLiteral("{ ") + steps.join(QStringLiteral(" && ")) +
                         QStringLiteral("; } || exit ") + QString::number(kSetupFailed) +
                         QStringLiteral("; exec \"$@\"");

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kInsideVariable), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The word netns becomes the script's $0, so "$@" starts at the binary's path and holds the
  // filter as its argument.
  child.start(unshare, unshareArguments()
                           << QStringLiteral("/bin/sh") << QStringLiteral("-c") << script
                           << QStringLiteral("netns") << QCoreApplication::applicationFilePath()
                           << QStringLiteral("--gtest_filter=") + filter);
  if (!child.waitForFinished(static_cast<int>(options.timeout.count()))) {
    child.kill();
    child.waitForFinished(5000);
    // Answers Done after recording the failure, so the outer test returns without running its body
    // on the real network.
    ADD_FAILURE() << "the run inside the network namespace did not finish in time:\n"
                  << child.readAll().toStdString();
    return {NetnsEntry::Done, {}};
  }
  const QByteArray output = child.readAll();
  if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kSetupFailed)
    return {NetnsEntry::Skip, QStringLiteral("cannot set the namespace up: ") +
                                  QString::fromLocal8Bit(output).trimmed()};
  // The exit code alone does not settle the outcome: gtest also exits with 0 when the test was
  // skipped or when the filter matched nothing. The output is therefore searched for a skip, and
  // then for exactly one passed test.
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    ADD_FAILURE() << "inside the network namespace:\n" << output.toStdString();
  } else if (output.contains("[  SKIPPED ]")) {
    return {NetnsEntry::Skip, QStringLiteral("skipped inside the network namespace")};
  } else if (!output.contains("[  PASSED  ] 1 test")) {
    ADD_FAILURE() << "the test did not run inside the network namespace:\n" << output.toStdString();
  }
  return {NetnsEntry::Done, {}};
}

}  // namespace zelvo::test

// ---------------------------------------------------------------------------------------------
// Whole-process private network and peer namespaces.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

extern char** environ;

namespace zelvo::test {

namespace {

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

int threadCount() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  }
  return -1;
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // The kernel accepts or rejects a map when it is written, so the buffer must be flushed before
  // the stream's state says anything.
  out.flush();
  return static_cast<bool>(out);
}

std::string readLink(const std::string& path) {
  char buffer[256] = {};
  // readlink() adds no terminator, so the string is built from the returned length. A link that
  // cannot be read gives an empty string.
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Interface flags in the calling thread's namespace; -1 when the interface is unknown.
int interfaceFlags(const std::string& name) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  ifreq request{};
  // The request is zeroed and one byte is kept free, so the name stays terminated; a longer name
  // is cut to fit.
  std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
  const int rc = ::ioctl(fd, SIOCGIFFLAGS, &request);
  ::close(fd);
  return rc == 0 ? request.ifr_flags : -1;
}

bool bringUp(const std::string& name) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
  // The current flags are read first so that setting IFF_UP leaves the others unchanged.
  bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (ok) {
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    ok = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  ::close(fd);
  return ok;
}

PrivateNetwork enterProcessNamespace() {
  PrivateNetwork result;
  const int threads = threadCount();
  // unshare() moves only the calling thread to the new network, and the kernel refuses a new user
  // namespace to a process with several threads.
  if (threads != 1) {
    result.problem = "cannot enter a private network namespace: " + std::to_string(threads) +
                     " threads are running already (enter it before any thread starts)";
    return result;
  }
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNET) != 0) {
      result.problem = errnoText("unshare(CLONE_NEWNET)");
      return result;
    }
  } else {
    // Read before unshare(): in the new user namespace the ids are unmapped until the maps are
    // written, and these calls would then return the overflow id.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
      result.problem = errnoText("unshare(CLONE_NEWUSER | CLONE_NEWNET)");
      return result;
    }
    // An unprivileged process may write gid_map only after setgroups is denied, so this order is
    // fixed. With uid 1000 the map reads "0 1000 1": id 0 inside is 1000 outside, for a single id.
    if (!writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")) {
      result.problem = "cannot write the uid/gid map of the user namespace";
      return result;
    }
  }
  if (!bringUp("lo")) {
    result.problem = errnoText("bringing loopback up");
    return result;
  }
  // Proof that we left the machine's network: a fresh namespace has loopback only.
  if (struct if_nameindex* names = ::if_nameindex()) {
    std::string others;
    // The array ends with an entry whose index is 0.
    for (struct if_nameindex* it = names; it->if_index != 0; ++it) {
      if (std::strcmp(it->if_name, "lo") != 0) others += std::string(" ") + it->if_name;
    }
    ::if_freenameindex(names);
    if (!others.empty()) {
      result.problem = "the new network namespace unexpectedly holds interfaces:" + others;
      return result;
    }
  }
  result.ok = true;
  return result;
}

// Kept apart from the result in enterPrivateNetwork() so that inPrivateNetwork() can ask without
// causing the process to enter a namespace.
bool& processNamespaceEntered() {
  static bool entered = false;
  return entered;
}

}  // namespace

const PrivateNetwork& enterPrivateNetwork() {
  // The initializer runs once per process, so a failure is remembered as well and is not tried
  // again.
  static const PrivateNetwork result = [] {
    PrivateNetwork entered = enterProcessNamespace();
    processNamespaceEntered() = entered.ok;
    return entered;
  }();
  return result;
}

bool inPrivateNetwork() { return processNamespaceEntered() || insideNetworkNamespace(); }

bool runCommand(const std::string& commandLine) {
  const int status = std::system(commandLine.c_str());
  // system() returns a wait status, not an exit code. A shell that could not be started or was
  // killed by a signal counts as failure.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts the child, waits for its namespace, then builds and checks the link. A failing step
// records the problem and returns without throwing, so callers must check ok(); the destructor
// removes whatever was already made.
PeerNamespace::PeerNamespace(Options options) : options_(std::move(options)) {
  // Never build links on the machine's own network.
  if (!inPrivateNetwork()) {
    fail("not inside a private network namespace");
    return;
  }
  // Without --fork, unshare turns into sleep in the same process, so pid_ names both the process
  // to kill and the owner of the namespace.
  char arg0[] = "unshare", arg1[] = "--net", arg2[] = "sleep", arg3[] = "infinity";
  char* argv[] = {arg0, arg1, arg2, arg3, nullptr};
  // The child keeps none of our output: if this process dies without killing it, it must not
  // hold the test runner's pipes open.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (int fd : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  const int spawned = ::posix_spawnp(&pid_, "unshare", &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  // posix_spawnp() returns the error number instead of setting errno. pid_ goes back to -1 because
  // the destructor kills any positive pid.
  if (const int rc = spawned; rc != 0) {
    pid_ = -1;
    fail(std::string("spawning unshare: ") + std::strerror(rc));
    return;
  }
  const std::string proc = "/proc/" + std::to_string(pid_);
  // These links read like net:[number], and equal text means the same namespace. If the child dies
  // early, its exe link reads as empty and never contains "sleep", so the loop runs into the
  // deadline.
  const std::string ours = readLink("/proc/thread-self/ns/net");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Once unshare has exec'd sleep, the child sits in its own namespace.
  while (readLink(proc + "/exe").find("sleep") == std::string::npos ||
         readLink(proc + "/ns/net") == ours) {
    if (std::chrono::steady_clock::now() > deadline) {
      fail("the peer namespace did not appear");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The open descriptor is what setns() needs to enter the namespace. It is close-on-exec so that
  // the commands run later do not inherit it.
  peerFd_ = ::open((proc + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
  if (peerFd_ < 0) {
    fail(errnoText("opening the peer namespace"));
    return;
  }
  const std::string& local = options_.localInterface;
  const std::string& peer = options_.peerInterface;
  // The peer end is created directly in the child's namespace, so from here on it can only be
  // configured through runInPeer(). Its default route names a device and no gateway, so the peer
  // looks for every outside address directly on the link.
  if (!runCommand("ip link add " + local + " type veth peer name " + peer + " netns " +
                  std::to_string(pid_)) ||
      !runCommand("ip addr add " + options_.localCidr + " dev " + local) ||
      !runCommand("ip link set " + local + " up") ||
      !runInPeer("ip link set lo up && ip addr add " + options_.peerCidr + " dev " + peer +
                 " && ip link set " + peer + " up && ip route add default dev " + peer)) {
    fail("setting up the veth pair " + local + "/" + peer + " failed");
    return;
  }
  // A veth end has carrier only when both ends are up, so this comes after both were configured.
  // The peer's end is checked from inside, because interface names are looked up in the calling
  // thread's namespace.
  if (!waitCarrier(local) || !inPeer([&] { return waitCarrier(peer); })) {
    fail("the veth pair " + local + "/" + peer + " did not come up");
  }
}

PeerNamespace::~PeerNamespace() {
  if (pid_ > 0) {
    // Deleting our end takes the other with it at once; the namespace's own teardown is lazy
    // and would keep the names taken for the next test.
    runCommand("ip link del " + options_.localInterface + " 2>/dev/null");
    ::kill(pid_, SIGKILL);
    // Collects the killed child so that it does not remain as a zombie.
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (peerFd_ >= 0) ::close(peerFd_);
}

void PeerNamespace::fail(std::string problem) {
  // Keeps the first problem, since later ones tend to follow from it. A non-empty problem_ is also
  // what makes ok() false.
  if (problem_.empty()) problem_ = std::move(problem);
  std::fprintf(stderr, "PeerNamespace: %s\n", problem_.c_str());
}

QHostAddress PeerNamespace::localAddress() const {
  const std::string& cidr = options_.localCidr;
  return QHostAddress(QString::fromStdString(cidr.substr(0, cidr.find('/'))));
}

QHostAddress PeerNamespace::peerAddress() const {
  const std::string& cidr = options_.peerCidr;
  return QHostAddress(QString::fromStdString(cidr.substr(0, cidr.find('/'))));
}

bool PeerNamespace::runInPeer(const std::string& commandLine) const {
  // Checked before the switch, because Switch aborts the process when there is no peer descriptor.
  // The shell that runCommand() starts inherits the namespace of the switched thread.
  if (peerFd_ < 0) return false;
  Switch guard(*this);
  return runCommand(commandLine);
}

bool PeerNamespace::waitCarrier(const std::string& interfaceName) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    const int flags = interfaceFlags(interfaceName);
    // The sign is tested first because -1, for an unknown interface, has every bit set and would
    // pass both masks. IFF_UP says the interface was switched on, IFF_RUNNING that it is
    // operational.
    if (flags >= 0 && (flags & IFF_UP) && (flags & IFF_RUNNING)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

PeerNamespace::Switch::Switch(const PeerNamespace& peer) {
  // Opened before setns(), since afterwards the same path leads to the peer's namespace.
  // thread-self is used because each thread has its own network namespace.
  home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  if (home_ < 0 || peer.peerFd_ < 0 || ::setns(peer.peerFd_, CLONE_NEWNET) != 0) {
    std::fprintf(stderr, "PeerNamespace: %s\n", errnoText("switching into the peer").c_str());
    std::abort();  // running the caller's code in the wrong namespace would be worse
  }
}

PeerNamespace::Switch::~Switch() {
  // Runs on every way out of inPeer(), exceptions included. If the return fails the process
  // aborts, as this thread would otherwise go on working in the peer's network.
  if (::setns(home_, CLONE_NEWNET) != 0) {
    std::fprintf(stderr, "PeerNamespace: %s\n", errnoText("switching back").c_str());
    std::abort();
  }
  ::close(home_);
}

}  // namespace zelvo::test
