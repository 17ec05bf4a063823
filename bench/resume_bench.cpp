// PC to PC through two zelvo-cli, each in its own network namespace (a veth pair between them):
// - what checking every body against the sender's digest costs (the same 1 GiB file with the
//   receiver checking and with --no-digests, in alternation);
// - how much a transfer broken at about three quarters moves when the file is sent again.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "common/json.h"
#include "file_system/content_digest.h"
#include "support/netns.h"
#include "support/phone_side.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kGiB = qint64(1) << 30;

using zelvo::bench::cliPath;
using zelvo::bench::median;

void ensureApp() { zelvo::bench::ensureApp("resume_bench"); }

// Bytes that differ from block to block, so a byte at the wrong offset shows in the digest.
void writeFile(const QString& path, qint64 size) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray block(kMiB, Qt::Uninitialized);
  for (qint64 at = 0; at < size; at += block.size()) {
    auto* words = reinterpret_cast<quint64*>(block.data());
    for (qint64 i = 0; i < block.size() / 8; ++i) words[i] = static_cast<quint64>(at + i * 8);
    f.write(block.constData(), std::min<qint64>(size - at, block.size()));
  }
}

// Bytes this network namespace has sent through `interfaceName` so far (/proc/net/dev is the
// namespace's own), or -1.
qint64 sentThrough(const QByteArray& interfaceName) {
  QFile dev(QStringLiteral("/proc/self/net/dev"));
  if (!dev.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : dev.readAll().split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.left(colon).trimmed() != interfaceName) continue;
    const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
    return fields.size() > 8 ? fields[8].toLongLong() : -1;  // after eight receive counters
  }
  return -1;
}

// The size of the one kept partial download below `folder`, or 0.
qint64 partialSize(const QString& folder) {
  QDirIterator it(folder, {QStringLiteral("*.part")}, QDir::Files | QDir::Hidden,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? QFileInfo(it.next()).size() : 0;
}

struct Peers {
  Peers() : network(zelvo::test::enterPrivateNetwork()) {}
  const zelvo::test::PrivateNetwork& network;
  std::unique_ptr<zelvo::test::PeerNamespace> peer;

  bool ready(benchmark::State& state) {
    if (!network.ok) {
      state.SkipWithError(network.problem.c_str());
      return false;
    }
    if (!QFileInfo(cliPath()).isExecutable()) {
      state.SkipWithError("zelvo-cli is not built next to the benchmarks");
      return false;
    }
    peer = std::make_unique<zelvo::test::PeerNamespace>();
    if (!peer->ok()) {
      state.SkipWithError(peer->problem().c_str());
      return false;
    }
    return true;
  }

  // `serve` in the peer's namespace.
  // With `watch`, its --json events stay readable on its standard output.
  void startServe(QProcess& serve, const QTemporaryDir& work, QStringList extra = {},
                  bool watch = false) {
    serve.setProgram(cliPath());
    serve.setArguments(extra +
                       QStringList{QStringLiteral("--profile"), work.filePath(QStringLiteral("rx")),
                                   QStringLiteral("--receive-dir"),
                                   work.filePath(QStringLiteral("in")), QStringLiteral("serve"),
                                   QStringLiteral("--accept"), QStringLiteral("all")});
    if (!watch) serve.setStandardOutputFile(QProcess::nullDevice());
    peer->inPeer([&] {
      serve.start();
      serve.waitForStarted();
    });
    QThread::msleep(500);  // the listener is up well before this
  }

  void startSend(QProcess& send, const QTemporaryDir& work, const QStringList& sources) {
    send.setProgram(cliPath());
    send.setArguments(QStringList{QStringLiteral("--profile"), work.filePath(QStringLiteral("tx")),
                                  QStringLiteral("--json"), QStringLiteral("send"),
                                  QStringLiteral("--to"), peer->peerAddress().toString()} +
                      sources);
    send.start();
    send.waitForStarted();
  }
};

void stop(QProcess& serve) {
  ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
  serve.waitForFinished(20000);
}

// One `send` of `sources` to a fresh receiver that checks digests or not, timed until the
// receiver reports every file finished (an unchecked sender is done as soon as its last bytes
// are in the kernel, before the receiver has the file); its seconds, or a negative value when
// it failed. What an earlier run left for the disk is written out first, so its writeback does
// not land in this one's time, and page-cache pages for its `bytes` are readied.
double timeOneSend(Peers& peers, const QStringList& sources, bool digests, qint64 bytes) {
  ::sync();
  QTemporaryDir work;
  zelvo::bench::warmPageCache(work.path(), bytes + bytes / 4);
  QProcess serve;
  QStringList options{QStringLiteral("--json")};
  if (!digests) options << QStringLiteral("--no-digests");
  peers.startServe(serve, work, options, true);
  QProcess send;
  send.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  peers.startSend(send, work, sources);
  const qsizetype wanted = sources.size();
  QByteArray said;
  qsizetype finished = 0;
  while (finished < wanted && serve.state() == QProcess::Running) {
    serve.waitForReadyRead(5);
    said += serve.readAllStandardOutput();
    const qsizetype end = said.lastIndexOf('\n') + 1;
    finished += said.left(end).count("\"event\":\"finished\"");
    said.remove(0, end);
  }
  const double seconds = clock.nsecsElapsed() / 1e9;
  send.waitForFinished(-1);
  const bool ok = send.exitCode() == 0 && finished >= wanted;
  stop(serve);
  return ok ? seconds : -1;
}

// Runs with and without digests in alternation, so both see the same machine, the one that goes
// first changing each pair (the second of a pair tends to be the faster); reports the median
// rate of each (`units` a run, `bytes` received a run) and how the checked rate compares.
void alternateDigests(benchmark::State& state, Peers& peers, const QStringList& sources,
                      double units, qint64 bytes, const char* unitName) {
  std::vector<double> off, on;
  bool checkedFirst = false;
  for (auto _ : state) {
    double withoutDigests = 0;
    double withDigests = 0;
    if (checkedFirst) withDigests = timeOneSend(peers, sources, true, bytes);
    withoutDigests = timeOneSend(peers, sources, false, bytes);
    if (!checkedFirst) withDigests = timeOneSend(peers, sources, true, bytes);
    checkedFirst = !checkedFirst;
    if (withoutDigests < 0 || withDigests < 0) {
      state.SkipWithError("the transfer failed");
      return;
    }
    off.push_back(withoutDigests);
    on.push_back(withDigests);
    std::fprintf(stderr, "run: without %.3f s, with %.3f s\n", withoutDigests, withDigests);
    state.SetIterationTime(withoutDigests + withDigests);
  }
  const double offRate = units / median(off);
  const double onRate = units / median(on);
  state.counters[std::string(unitName) + "_per_s_without"] = offRate;
  state.counters[std::string(unitName) + "_per_s_with"] = onRate;
  state.counters["with_vs_without"] = onRate / offRate;
}

// 1 GiB, checked against the sender's digest or not.
void BM_CliDigest(benchmark::State& state) {
  ensureApp();
  Peers peers;
  if (!peers.ready(state)) return;
  QTemporaryDir source;
  const QString file = source.filePath(QStringLiteral("large.bin"));
  writeFile(file, kGiB);
  alternateDigests(state, peers, {file}, static_cast<double>(kGiB) / 1e6, kGiB, "MB");
}
BENCHMARK(BM_CliDigest)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2,000 files of 4 KiB, each its own record (not a folder), checked or not: what the check and
// the verdict cost per file.
void BM_CliSmallFilesDigest(benchmark::State& state) {
  ensureApp();
  Peers peers;
  if (!peers.ready(state)) return;
  constexpr int kFiles = 2000;
  QTemporaryDir source;
  QStringList files;
  for (int i = 0; i < kFiles; ++i) {
    files << source.filePath(QStringLiteral("f%1.bin").arg(i));
    writeFile(files.last(), 4096 + i);
  }
  alternateDigests(state, peers, files, kFiles, qint64(kFiles) * 6 * 1024, "files");
}
BENCHMARK(BM_CliSmallFilesDigest)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 4 GiB, the sender killed once about 3 GiB are kept, then sent again: the time of the second
// send, and what it moved.
void BM_CliResumeAfterKill(benchmark::State& state) {
  ensureApp();
  Peers peers;
  if (!peers.ready(state)) return;
  QTemporaryDir source;
  const qint64 size = 4 * kGiB;
  const QString file = source.filePath(QStringLiteral("huge.bin"));
  writeFile(file, size);
  const auto expected = zelvo::ContentDigest::ofFile(file);
  // The senders run on this side of the link.
  const QByteArray link = QByteArray::fromStdString(peers.peer->options().localInterface);
  double movedAgain = 0;
  double keptAtKill = 0;
  bool identical = true;
  for (auto _ : state) {
    QTemporaryDir work;
    QProcess serve;
    peers.startServe(serve, work);
    QProcess first;
    peers.startSend(first, work, {file});
    while (partialSize(work.filePath(QStringLiteral("rx"))) < 3 * kGiB &&
           first.state() != QProcess::NotRunning)
      QThread::msleep(5);
    first.kill();
    first.waitForFinished();
    keptAtKill = static_cast<double>(partialSize(work.filePath(QStringLiteral("rx"))));

    // What crossed the link, headers and messages included: the sender's own progress can end
    // before its first report when little is left.
    const qint64 sentBefore = sentThrough(link);
    QProcess again;
    QElapsedTimer clock;
    clock.start();
    peers.startSend(again, work, {file});
    again.waitForFinished(-1);
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    if (again.exitCode() != 0) state.SkipWithError("the second send failed");
    const qint64 sentAfter = sentThrough(link);
    if (sentBefore < 0 || sentAfter < 0) state.SkipWithError("no byte counts for the link");
    movedAgain = static_cast<double>(sentAfter - sentBefore);
    stop(serve);
    identical = identical && expected &&
                zelvo::ContentDigest::ofFile(
                    work.filePath(QStringLiteral("in/pc/file/huge.bin"))) == expected;
  }
  state.counters["kept_at_kill_GiB"] = keptAtKill / kGiB;
  state.counters["moved_again_GiB"] = movedAgain / kGiB;
  state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(BM_CliResumeAfterKill)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
