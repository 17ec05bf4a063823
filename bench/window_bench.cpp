// The window must not slow transfers down or freeze while they run. The windowed client is put
// together in this process (offscreen) exactly as the program does it; a scripted phone in a
// second network namespace, joined by a veth pair, connects, and nginx in the phone's namespace
// serves the file bodies.
// Each benchmark is one or more phone sessions in the same open window, the small files first
// (the big file's turns stop and restart the window's listener around each headless run).
// - One 1 GiB file phone -> PC with the transfer page open, against `zelvo-cli serve` receiving
//   the same file in the same run: MB/s of both, ratio window / headless (goal >= 0.95). The two
//   take turns in pairs (ZELVO_BENCH_ROUNDS, default 15), the one going first changing every
//   pair; the ratio is the median of the per-pair ratios, with their spread. Both are timed
//   alike: from the announcement to the file's "finished", which each reports once the history
//   row is written (the window's page entry, the headless client's "finished" line), with the
//   program already up and waiting. Both receive into a fresh folder under the same temporary
//   directory (one file system), and the file system is synced before each run, so no run
//   writes while the pages of the one before (or of the phone's file) are still going to the
//   disk, and a scratch file readies the page cache's free pages (see warmPageCache). The
//   window runs its event loop as the program does, asleep until something happens. Each pair
//   is printed with the CPU time each side used (for the window, this whole process's), which
//   shows the window's own cost with less noise than the rates do.
// - 5,000 files of 4 KiB in one session: the longest stall of the window's event loop while they
//   arrive (goal < 50 ms), and the longest frame while the finished list is scrolled from top to
//   bottom a page at a time.
// nginx comes from $ZELVO_NGINX (`./dev bench` unpacks Debian's package); without it everything
// here is skipped.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/app_root.h"
#include "app/window/event_loop.h"
#include "app/window/window_client.h"
#include "connecting/connect_service.h"
#include "connecting/transfer_connect_service.h"
#include "host/host.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "pages/transfer/transfer_page_controller.h"
#include "support/await.h"
#include "support/netns.h"
#include "support/no_access_point.h"
#include "support/phone_side.h"
#include "ui/host/main_window.h"
#include "ui/pages/transfer/transfer_page.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace zelvo::bench;
using namespace std::chrono_literals;

constexpr qint64 kBigSize = qint64(1) << 30;
constexpr int kSmallFiles = 5000;
constexpr qint64 kSmallSize = 4 * 1024;
constexpr int kDefaultPairs = 15;

int pairs() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ZELVO_BENCH_ROUNDS", &ok);
  return ok && n > 0 ? n : kDefaultPairs;
}

// The longest time the event loop did not come round, from a timer that should fire every
// kTickMs.
class StallMeter {
 public:
  static constexpr int kTickMs = 5;
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double gap = clock_.nsecsElapsed() / 1e6;
      clock_.restart();
      longestMs_ = std::max(longestMs_, gap - kTickMs);
    });
  }
  void start() {
    longestMs_ = 0;
    clock_.start();
    timer_.start();
  }
  double stop() {
    timer_.stop();
    return longestMs_;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double longestMs_ = 0;
};

// The windowed client on a throw-away profile, open for the whole benchmark, every phone trusted.
struct Window {
  QTemporaryDir work;
  // Outlives the root, whose host points at it.
  std::unique_ptr<test::NoAccessPoint> noAccessPoint;
  std::unique_ptr<AppRoot> root;
  std::unique_ptr<WindowClient> client;
  std::string problem;

  Window() {
    root = std::make_unique<AppRoot>(HostPaths::forProfile(work.filePath(QStringLiteral("pc"))));
    // No access point: nothing reaches a real radio.
    noAccessPoint = std::make_unique<test::NoAccessPoint>(root->host().host().network());
    root->host().host().replace({.network = noAccessPoint.get()});
    if (root->applyChoices(QString(), receiveDir())) {
      problem = "cannot use the receive folder";
      return;
    }
    client = std::make_unique<WindowClient>(*root, QStringList{});
    client->show();
    if (!test::waitUntil(
            [] {
              const auto& server = TransferConnectService::shared().server;
              return server && !server->listeningAddresses().isEmpty();
            },
            10s))
      problem = "the window never started its listener";
  }
  QString receiveDir() const { return work.filePath(QStringLiteral("in")); }
  Navigator& navigator() const { return client->navigator(); }
  TransferPageController* page() const {
    return qobject_cast<TransferPageController*>(navigator().top().controller.get());
  }
};

struct WindowRun {
  double seconds = 0;
  double cpuSeconds = 0;  // this process's, all its threads, over `seconds`
  double longestStallMs = 0;
  double longestScrollFrameMs = 0;
  std::string problem;
};

// One phone session in the open window: it connects, the page opens, the files are announced
// and all arrive; then the phone says goodbye and the received files are removed.
WindowRun receiveWithWindow(Window& window, test::PeerNamespace& peer,
                            const std::vector<ServedFile>& files, const QString& phoneId,
                            bool scroll, const std::function<void()>& beforeAnnounce = {}) {
  WindowRun run;
  window.root->host().trustedDevices().add({phoneId, QStringLiteral("Bench"), 1, 0});
  std::unique_ptr<ScriptedPhone> phone = ScriptedPhone::dial(peer, phoneId);
  if (!phone) {
    run.problem = "the window did not answer the phone";
    return run;
  }
  if (!test::waitUntil([&] { return window.page() != nullptr; }, 10s)) {
    run.problem = "the transfer page did not open";
    return run;
  }
  TransferPageController* page = window.page();
  const int count = static_cast<int>(files.size());
  // The entries that reached "finished", counted as the page reports them.
  std::unordered_set<const TransferFileEntry*> finished;
  QEventLoop loop;
  QElapsedTimer clock;
  double cpuBefore = 0;
  QObject::connect(page, &TransferPageController::entryUpdated, &loop,
                   [&](const std::shared_ptr<TransferFileEntry>& entry) {
                     if (!entry || entry->item.state != TransferState::finished()) return;
                     finished.insert(entry.get());
                     if (int(finished.size()) == count && run.seconds == 0) {
                       run.seconds = clock.nsecsElapsed() / 1e9;
                       run.cpuSeconds = cpuSeconds(QCoreApplication::applicationPid()) - cpuBefore;
                       loop.quit();
                     }
                   });
  QTimer keepAlive;
  QObject::connect(&keepAlive, &QTimer::timeout, [&] { phone->keepAlive(); });
  keepAlive.start(2000);
  QTimer::singleShot(600s, &loop, &QEventLoop::quit);
  if (beforeAnnounce) beforeAnnounce();
  cpuBefore = cpuSeconds(QCoreApplication::applicationPid());
  clock.start();
  phone->announce(files, QStringLiteral("WINDOW-SESSION"));
  // The phone's own writing is not the window's stall.
  StallMeter meter;
  if (scroll) meter.start();
  loop.exec();
  keepAlive.stop();
  if (scroll) run.longestStallMs = meter.stop();
  if (int(finished.size()) < count) {
    run.problem = "only " + std::to_string(finished.size()) + " of " + std::to_string(count) +
                  " files arrived";
    return run;
  }
  if (scroll) {
    // The list as the user scrolls it, a page at a time, drawn each step.
    auto* view = window.client->window().findChild<QAbstractItemView*>();
    if (view) {
      QScrollBar* bar = view->verticalScrollBar();
      bar->setValue(0);
      test::spin(50ms);
      while (bar->value() < bar->maximum()) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(bar->value() + bar->pageStep());
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        run.longestScrollFrameMs = std::max(run.longestScrollFrameMs, frame.nsecsElapsed() / 1e6);
      }
    } else {
      run.problem = "the transfer page shows no list";
    }
  }
  phone.reset();  // the connection drops; the page closes
  test::waitUntil([&] { return routes::isHome(window.navigator().top().name); }, 10s);
  QDir(window.receiveDir()).removeRecursively();
  QDir().mkpath(window.receiveDir());
  return run;
}

void ensureQApplication() {
  static int argc = 1;
  static char name[] = "window_bench";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  chooseWindowEventLoop();  // as the program does
  new QApplication(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
}

// One phone host and one window for the whole run, as a user keeps the window open: each run is
// a new phone session. Never taken down: the process ends with the benchmarks.
test::PeerNamespace* sharedPeer(std::string& problem) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    problem = "no private network: " + network.problem;
    return nullptr;
  }
  static auto* peer = new test::PeerNamespace;
  if (!peer->ok()) problem = peer->problem();
  return peer->ok() ? peer : nullptr;
}

Window* sharedWindow(std::string& problem) {
  static auto* window = new Window;
  problem = window->problem;
  return problem.empty() ? window : nullptr;
}

// The shared phone host and window, or null (the benchmark skipped with the reason).
Window* sharedSetup(benchmark::State& state, test::PeerNamespace*& peer) {
  ensureQApplication();
  std::string problem;
  peer = sharedPeer(problem);
  Window* w = peer ? sharedWindow(problem) : nullptr;
  if (!w) state.SkipWithError(problem.c_str());
  return w;
}

void BM_WindowSmallFilesStall(benchmark::State& state) {
  test::PeerNamespace* peer = nullptr;
  Window* w = sharedSetup(state, peer);
  if (!w) return;
  const std::vector<ServedFile> files = numberedFiles(kSmallFiles, kSmallSize);
  PhoneSide phone(*peer, files);
  if (!phone.problem.empty()) {
    state.SkipWithError(phone.problem.c_str());
    return;
  }
  WindowRun r;
  for (auto _ : state) {
    r = receiveWithWindow(*w, *peer, files, QStringLiteral("SMALL-PHONE"), true);
    if (!r.problem.empty()) {
      state.SkipWithError(r.problem.c_str());
      return;
    }
  }
  state.counters["files/s"] = kSmallFiles / r.seconds;
  state.counters["longest_stall_ms"] = r.longestStallMs;
  state.counters["longest_scroll_frame_ms"] = r.longestScrollFrameMs;
  std::printf(
      "%d files of 4 KiB phone -> PC with the transfer page open: %.0f files/s; longest "
      "event-loop stall %.1f ms (goal < 50); longest frame scrolling the list %.1f ms\n",
      kSmallFiles, kSmallFiles / r.seconds, r.longestStallMs, r.longestScrollFrameMs);
}
BENCHMARK(BM_WindowSmallFilesStall)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_WindowBigFileAgainstHeadless(benchmark::State& state) {
  test::PeerNamespace* peer = nullptr;
  Window* w = sharedSetup(state, peer);
  if (!w) return;
  const std::vector<ServedFile> files{{QStringLiteral("big.bin"), kBigSize}};
  PhoneSide phone(*peer, files);
  if (!phone.problem.empty()) {
    state.SkipWithError(phone.problem.c_str());
    return;
  }
  // Right before each announcement, both programs up and the phone connected.
  const auto prepare = [w] {
    settleDisk(w->receiveDir());
    warmPageCache(QFileInfo(w->receiveDir()).absolutePath(), kBigSize + kBigSize / 4);
  };
  std::vector<double> window, headless, ratios, windowCpus, headlessCpus;
  const int pairCount = pairs();
  const std::string loadBefore = loadAverage();
  for (auto _ : state) {
    for (int pair = 0; pair < pairCount; ++pair) {
      double windowRate = 0, headlessRate = 0, windowCpu = 0, headlessCpu = 0;
      for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == (pair % 2 == 0)) {
          // One listener per port: the window's rests while the headless client receives.
          ConnectService::shared().stop();
          const CliReceiveResult cli =
              receiveWithCli(*peer, files, QStringLiteral("HEADLESS-PHONE"), prepare);
          ConnectService::shared().start();
          if (!cli.problem.empty()) {
            state.SkipWithError(cli.problem.c_str());
            return;
          }
          headlessRate = kBigSize / cli.seconds / 1e6;
          headlessCpu = cli.cpuSeconds;
        } else {
          const WindowRun r = receiveWithWindow(
              *w, *peer, files, QStringLiteral("WINDOW-PHONE-%1").arg(pair), false, prepare);
          if (!r.problem.empty()) {
            state.SkipWithError(r.problem.c_str());
            return;
          }
          windowRate = kBigSize / r.seconds / 1e6;
          windowCpu = r.cpuSeconds;
        }
      }
      std::printf(
          "pair %d (%s first): window %.0f MB/s (%.2f s CPU), headless %.0f MB/s (%.2f s "
          "CPU)\n",
          pair, pair % 2 == 0 ? "headless" : "window", windowRate, windowCpu, headlessRate,
          headlessCpu);
      windowCpus.push_back(windowCpu);
      headlessCpus.push_back(headlessCpu);
      window.push_back(windowRate);
      headless.push_back(headlessRate);
      ratios.push_back(windowRate / headlessRate);
    }
  }
  const double ours = median(window);
  const double cli = median(headless);
  const double ratio = median(ratios);
  state.counters["window_MB/s"] = ours;
  state.counters["headless_MB/s"] = cli;
  state.counters["ratio"] = ratio;
  state.counters["window_cpu_s"] = median(windowCpus);
  state.counters["headless_cpu_s"] = median(headlessCpus);
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf(
      "1 GiB phone -> PC over veth, %d pairs, load average %s before, %s after: window %.0f "
      "MB/s [%.0f..%.0f], headless %.0f MB/s [%.0f..%.0f], ratio %.2f [%.2f..%.2f] (goal >= "
      "0.95); CPU per run: window process %.2f s, headless %.2f s\n",
      pairCount, loadBefore.c_str(), loadAverage().c_str(), ours,
      *std::min_element(window.begin(), window.end()),
      *std::max_element(window.begin(), window.end()), cli,
      *std::min_element(headless.begin(), headless.end()),
      *std::max_element(headless.begin(), headless.end()), ratio, *low, *high, median(windowCpus),
      median(headlessCpus));
}
BENCHMARK(BM_WindowBigFileAgainstHeadless)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
