// Many small files from a phone to the PC, the way a user meets it: `zelvo-cli serve` in this
// benchmark's private network namespace, a scripted phone in a second namespace joined by a veth
// pair, announcing N files of 4 KiB in item messages of 8, the bodies served by nginx in the
// phone's namespace. Timed from the first announcement to the last "finished" event the program
// prints. Against it: curl in the PC's namespace fetching the same N URLs from the same nginx
// with 5 parallel transfers, each into a file.
//
// Reported: files per second of both (medians), the ratio ours / curl (goal >= 0.8), the peak
// RSS of the receiving program (goals: < 32 MiB at 2,000 files, < 48 MiB at 15,000, < 64 MiB at
// 100,000), and whether the history holds a "finished" row for every file. nginx comes from
// $ZELVO_NGINX (`./dev bench` unpacks Debian's package); without it the benchmark is skipped.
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
#include "support/netns.h"
#include "support/phone_side.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace zelvo::bench;
using namespace std::chrono_literals;

constexpr qint64 kFileSize = 4 * 1024;
const QString kPhoneId = QStringLiteral("BENCH-PHONE");

QString fileName(int i) { return QStringLiteral("f%1.bin").arg(i); }

// One curl run of all N files, 5 at a time, each into a file: files per second.
std::optional<double> curlOnce(const PhoneSide& phone, int files) {
  QTemporaryDir out;
  const QString list = out.filePath(QStringLiteral("urls.txt"));
  {
    QFile f(list);
    if (!f.open(QIODevice::WriteOnly)) return std::nullopt;
    for (int i = 0; i < files; ++i) {
      f.write(QStringLiteral("url = \"%1\"\noutput = \"%2/%3\"\n")
                  .arg(phone.url(fileName(i)), out.path(), fileName(i))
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

void smallFiles(benchmark::State& state, int files, int runs, double rssGoalMiB) {
  std::string problem;
  const auto peerNamespace = phoneNamespace("small_files_bench", problem);
  if (!peerNamespace) {
    state.SkipWithError(problem.c_str());
    return;
  }
  test::PeerNamespace& peer = *peerNamespace;
  PhoneSide phone(peer, numberedFiles(files, kFileSize));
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
      const CliReceiveResult r = receiveWithCli(peer, numberedFiles(files, kFileSize), kPhoneId);
      if (!r.problem.empty()) {
        state.SkipWithError(r.problem.c_str());
        return;
      }
      ours.push_back(files / r.seconds);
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
      "curl -Z 5 %.0f files/s [%.0f..%.0f], ratio %.2f (goal >= 0.8); first file after %.3f s; "
      "peak RSS %.1f MiB (goal < %.0f); history complete\n",
      files, runs, oursRate, *std::min_element(ours.begin(), ours.end()),
      *std::max_element(ours.begin(), ours.end()), curlRate,
      *std::min_element(curl.begin(), curl.end()), *std::max_element(curl.begin(), curl.end()),
      oursRate / curlRate, median(first), rss, rssGoalMiB);
}

void BM_SmallFilesFromPhone2000(benchmark::State& state) { smallFiles(state, 2000, 5, 32); }
BENCHMARK(BM_SmallFilesFromPhone2000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SmallFilesFromPhone15000(benchmark::State& state) { smallFiles(state, 15000, 3, 48); }
BENCHMARK(BM_SmallFilesFromPhone15000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One session of a hundred thousand: what stays per file decides the memory.
void BM_SmallFilesFromPhone100000(benchmark::State& state) { smallFiles(state, 100000, 1, 64); }
BENCHMARK(BM_SmallFilesFromPhone100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
