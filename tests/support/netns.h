#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>

#include <gtest/gtest.h>

namespace zelvo::test {

// Runs the body of the current test inside a fresh private network namespace, so a test may
// create interfaces, routes and listeners without ever touching this machine's network.
//
// The test binary runs itself again under `unshare --net` (with a user namespace when not
// root), filtered to the current test; inside, loopback is brought up and the setup commands
// run before the body. The outer run reports the inner run's outcome. Use it as the first line
// of a test:
//
//   TEST(Discovery, AnswersOnVeth) {
//     ZELVO_RUN_IN_NETNS(zelvo::test::NetnsOptions::withVeth());
//     ... the body, now inside the namespace ...
//   }
//
// The test is skipped where namespaces cannot be made (no unshare or ip, or not permitted).
struct NetnsOptions {
  // Commands run inside the namespace before the body, each a program and its arguments.
  QList<QStringList> setup;
  std::chrono::milliseconds timeout = std::chrono::seconds(120);

  // A veth pair `name` / `peer` with `address` (CIDR) on `name`, both up.
  NetnsOptions& addVeth(const QString& name, const QString& peer, const QString& address);
  NetnsOptions& addCommand(QStringList command);
  // The common case: zt0 with 10.77.0.1/24 (peer zt1).
  static NetnsOptions withVeth();
};

struct NetnsEntry {
  enum Status { Inside, Done, Skip };
  Status status = Skip;
  QString message;
};

// Inside the namespace: Inside. Outside: runs the test again inside one and answers Done (its
// failure, if any, already recorded) or Skip with the reason.
NetnsEntry enterNetworkNamespace(const NetnsOptions& options = {});
// true in the inner run.
bool insideNetworkNamespace();

}  // namespace zelvo::test

#define ZELVO_RUN_IN_NETNS(options)                                         \
  do {                                                                      \
    const ::zelvo::test::NetnsEntry zelvoNetnsEntry_ =                      \
        ::zelvo::test::enterNetworkNamespace(options);                      \
    if (zelvoNetnsEntry_.status == ::zelvo::test::NetnsEntry::Skip)         \
      GTEST_SKIP() << zelvoNetnsEntry_.message.toStdString();               \
    if (zelvoNetnsEntry_.status == ::zelvo::test::NetnsEntry::Done) return; \
  } while (false)

// ---------------------------------------------------------------------------------------------
// Whole-process private network and a second host, for binaries that open many sockets (the
// connection tests, the benchmarks): the process enters its namespace once at start instead of
// re-running each test, and PeerNamespace adds hosts reachable over veth links.

#include <sys/types.h>
#include <QHostAddress>
#include <string>
#include <type_traits>
#include <utility>

namespace zelvo::test {

struct PrivateNetwork {
  bool ok = false;
  // Why the namespace could not be entered; callers skip with it.
  std::string problem;
};

// Moves the whole process into a fresh network namespace that holds only a loopback interface,
// brought up. Root unshares the network namespace directly; anyone else gets a user namespace
// with a uid/gid map first. Must run before any thread starts: use
// ZELVO_ENTER_PRIVATE_NETWORK_AT_START() at file scope. Only the first call acts; later calls
// return its outcome. On failure nothing falls back to the real network: callers must skip.
const PrivateNetwork& enterPrivateNetwork();

// True when this process runs in a namespace of its own (either way of entering one).
bool inPrivateNetwork();

// Runs a command line (through /bin/sh) in the calling thread's network namespace; true on exit
// code 0.
bool runCommand(const std::string& commandLine);

// A second host: a child process owning network namespace B, linked to ours by a veth pair
// (localInterface here with localCidr, peerInterface there with peerCidr and a default route),
// both ends up and carrying. Several peers can exist at once with different names and subnets.
// Refuses to do anything outside a private network. The child is killed when the object goes.
class PeerNamespace {
 public:
  struct Options {
    std::string localInterface = "zv0";
    std::string peerInterface = "zv1";
    std::string localCidr = "10.77.0.1/24";
    std::string peerCidr = "10.77.0.2/24";
  };

  PeerNamespace() : PeerNamespace(Options{}) {}
  explicit PeerNamespace(Options options);
  ~PeerNamespace();
  PeerNamespace(const PeerNamespace&) = delete;
  PeerNamespace& operator=(const PeerNamespace&) = delete;

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  QHostAddress localAddress() const;
  QHostAddress peerAddress() const;
  const Options& options() const { return options_; }
  pid_t pid() const { return pid_; }

  // Runs fn with the calling thread switched into B, and back. Sockets that fn creates (Qt
  // creates the descriptor at bind or connect) stay in B; their events are served as usual.
  template <class Fn>
  auto inPeer(Fn&& fn) -> std::invoke_result_t<Fn> {
    Switch guard(*this);
    return std::forward<Fn>(fn)();
  }

  // Runs a command line inside B.
  bool runInPeer(const std::string& commandLine) const;

 private:
  class Switch {
   public:
    explicit Switch(const PeerNamespace& peer);
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

   private:
    int home_ = -1;
  };

  void fail(std::string problem);
  static bool waitCarrier(const std::string& interfaceName);

  Options options_;
  pid_t pid_ = -1;
  int peerFd_ = -1;
  std::string problem_;
};

}  // namespace zelvo::test

// Enters the private network from a static initializer, before main() starts any thread.
#define ZELVO_ENTER_PRIVATE_NETWORK_AT_START()             \
  namespace {                                              \
  [[maybe_unused]] const bool zelvoPrivateNetworkEntered = \
      (::zelvo::test::enterPrivateNetwork(), true);        \
  }

// Skips the current test unless the process entered its private network.
#define ZELVO_REQUIRE_PRIVATE_NETWORK()                               \
  do {                                                                \
    const auto& zelvoNetwork_ = ::zelvo::test::enterPrivateNetwork(); \
    if (!zelvoNetwork_.ok) GTEST_SKIP() << zelvoNetwork_.problem;     \
  } while (false)
