// One 1 GiB file from a phone to the PC, the way a user meets it: `zelvo-cli serve` in this
// benchmark's private network namespace, a scripted phone in a second namespace joined by a veth
// pair announcing the file, its body served by nginx in the phone's namespace (sendfile on,
// tcp_nopush on). Timed from the announcement to the "finished" event, so the file is on disk
// under its name and its history row written. Against it: the wire, curl in the PC's namespace
// fetching the same URL from the same nginx into /dev/null. Seven runs each, in turns; each
// run's figures go to stderr, so one slow run shows beside the medians.
//
// Reported: MB/s of both (medians), the ratio ours / wire (goal >= 0.9), the receiving program's
// peak RSS, and what a 1 MiB file costs from announcement to "finished": the part of every
// transfer that is not the body (a phone's frames held back by a late acknowledgement once cost
// 40 ms of it). nginx comes from $ZELVO_NGINX (`./dev bench` unpacks Debian's package); without it
// the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/netns.h"
#include "support/phone_side.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace zelvo::bench;

constexpr qint64 kSize = 1024LL * 1024 * 1024;
constexpr qint64 kSmallSize = 1024 * 1024;
constexpr int kRuns = 7;

// Bytes per second of curl fetching `url` into /dev/null; nullopt when it failed.
std::optional<double> wireOnce(const QString& url) {
  const std::string command =
      "curl -s -f -o /dev/null -w '%{speed_download} %{size_download}' '" + url.toStdString() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = ::pclose(pipe);
  double speed = 0, size = 0;
  if (!read || status != 0 || std::sscanf(line, "%lf %lf", &speed, &size) != 2) return std::nullopt;
  if (static_cast<qint64>(size) != kSize) return std::nullopt;
  return speed;
}

void BM_OneGibibyteFromPhone(benchmark::State& state) {
  std::string problem;
  const auto peerNamespace = phoneNamespace("phone_big_file_bench", problem);
  if (!peerNamespace) {
    state.SkipWithError(problem.c_str());
    return;
  }
  test::PeerNamespace& peer = *peerNamespace;
  const std::vector<ServedFile> files{{QStringLiteral("big.bin"), kSize}};
  const std::vector<ServedFile> small{{QStringLiteral("small.bin"), kSmallSize}};
  PhoneSide phone(peer, {files.front(), small.front()});
  if (!phone.problem.empty()) {
    std::printf("big file benchmark skipped: %s\n", phone.problem.c_str());
    state.SkipWithError(phone.problem.c_str());
    return;
  }
  std::vector<double> ours, wire, smallSeconds;
  double rss = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      const std::optional<double> w = wireOnce(phone.url(files.front().name));
      if (!w) {
        state.SkipWithError("curl failed");
        return;
      }
      wire.push_back(*w);
      // Right before the timing: the disk settled and page-cache pages ready, as curl's run into
      // /dev/null needs none (see warmPageCache).
      const CliReceiveResult r = receiveWithCli(peer, files, QStringLiteral("BENCH-PHONE"), [] {
        settleDisk(QDir::tempPath());
        warmPageCache(QDir::tempPath(), kSize + kSize / 4);
      });
      if (!r.problem.empty()) {
        state.SkipWithError(r.problem.c_str());
        return;
      }
      ours.push_back(kSize / r.seconds);
      std::fprintf(stderr, "run: wire %.0f MB/s, ours %.3f s = %.0f MB/s\n", *w / 1e6, r.seconds,
                   kSize / r.seconds / 1e6);
      rss = std::max(rss, r.peakRssMiB);
      const CliReceiveResult s = receiveWithCli(peer, small, QStringLiteral("BENCH-PHONE"));
      if (!s.problem.empty()) {
        state.SkipWithError(s.problem.c_str());
        return;
      }
      smallSeconds.push_back(s.seconds);
    }
  }
  const double oursRate = median(ours);
  const double wireRate = median(wire);
  state.counters["ours_MB/s"] = oursRate / 1e6;
  state.counters["wire_MB/s"] = wireRate / 1e6;
  state.counters["ratio_to_wire"] = oursRate / wireRate;
  state.counters["peak_rss_MiB"] = rss;
  state.counters["small_file_ms"] = median(smallSeconds) * 1e3;
  std::printf(
      "1 GiB phone -> PC over veth (medians of %d): ours %.0f MB/s [%.0f..%.0f], the wire (curl "
      "into /dev/null) %.0f MB/s [%.0f..%.0f], ratio %.2f (goal >= 0.9); peak RSS %.1f MiB; "
      "history complete; a 1 MiB file from announcement to finished %.1f ms [%.1f..%.1f]\n",
      kRuns, oursRate / 1e6, *std::min_element(ours.begin(), ours.end()) / 1e6,
      *std::max_element(ours.begin(), ours.end()) / 1e6, wireRate / 1e6,
      *std::min_element(wire.begin(), wire.end()) / 1e6,
      *std::max_element(wire.begin(), wire.end()) / 1e6, oursRate / wireRate, rss,
      median(smallSeconds) * 1e3, *std::min_element(smallSeconds.begin(), smallSeconds.end()) * 1e3,
      *std::max_element(smallSeconds.begin(), smallSeconds.end()) * 1e3);
}
BENCHMARK(BM_OneGibibyteFromPhone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
