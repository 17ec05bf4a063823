// PC to PC through two zelvo-cli processes, each in its own network namespace: throughput,
// files per second and the peak resident memory of the sender and the receiver.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "support/netns.h"

// Times `zelvo-cli send` in one process against `zelvo-cli serve` in another and turns the results
// into counters. Each benchmark writes its source data into a temporary directory, then passes the
// path, byte total and file count to runTransfer, which checks the setup, starts both processes
// and samples their memory. ensureApp has to run first, because cliPath asks the application
// object where the binary lives.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

QString cliPath() {
  const QString fromEnvironment = qEnvironmentVariable("ZELVO_CLI");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../zelvo-cli"));
}

// VmHWM of a running process, in bytes; 0 when it is gone.
qint64 peakRss(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // "VmHWM:   20480 kB" loses its six-character label and its unit, giving 20480 * 1024 =
    // 20971520 bytes. An exited process that has not been reaped has no such line and falls
    // through to 0, which leaves a caller's running maximum unchanged.
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return 0;
}

void writeFile(const QString& path, qint64 size) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray block(1 << 20, Qt::Uninitialized);
  for (int i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131 + size) & 0xff);
  // The last write is cut to what remains: a 4096-byte file takes one short write, 1 GiB takes
  // 1024 full blocks.
  for (qint64 left = size; left > 0; left -= block.size())
    f.write(block.constData(), std::min<qint64>(left, block.size()));
}

// Sends `source` from one namespace to a `serve` in the other; one timed run per iteration.
void runTransfer(benchmark::State& state, const QString& source, qint64 bytes, int files) {
  const auto& network = zelvo::test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(network.problem.c_str());
    return;
  }
  if (!QFileInfo(cliPath()).isExecutable()) {
    state.SkipWithError("zelvo-cli is not built next to the benchmarks");
    return;
  }
  zelvo::test::PeerNamespace peer;
  if (!peer.ok()) {
    state.SkipWithError(peer.problem().c_str());
    return;
  }
  qint64 senderPeak = 0;
  qint64 receiverPeak = 0;
  for (auto _ : state) {
    // A fresh directory per iteration keeps profiles and received files from carrying over into
    // the next run.
    QTemporaryDir work;
    QProcess serve;
    serve.setProgram(cliPath());
    serve.setArguments({QStringLiteral("--profile"), work.filePath(QStringLiteral("rx")),
                        QStringLiteral("--receive-dir"), work.filePath(QStringLiteral("in")),
                        QStringLiteral("serve"), QStringLiteral("--accept"),
                        QStringLiteral("all")});
    serve.setStandardOutputFile(QProcess::nullDevice());
    // A child process inherits the network namespace of the thread that starts it, so start() has
    // to be called inside this callback.
    peer.inPeer([&] {
      serve.start();
      serve.waitForStarted();
    });
    QThread::msleep(500);  // the listener is up well before this

    QProcess send;
    send.setProgram(cliPath());
    send.setArguments({QStringLiteral("--profile"), work.filePath(QStringLiteral("tx")),
                       QStringLiteral("send"), QStringLiteral("--to"),
                       peer.peerAddress().toString(), source});
    send.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started before the process, so the launch of the sender counts as part of the transfer time.
    clock.start();
    send.start();
    // The wait below wakes every 50 ms to sample the sender, yet returns as soon as it exits, so
    // the time is not rounded up to 50 ms.
    send.waitForStarted();
    while (!send.waitForFinished(50)) senderPeak = std::max(senderPeak, peakRss(send.processId()));
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    if (send.exitCode() != 0) state.SkipWithError("the transfer failed");
    // VmHWM is a high-water mark, so one reading after the transfer is enough, but it must come
    // before the SIGTERM below.
    receiverPeak = std::max(receiverPeak, peakRss(serve.processId()));
    ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
    serve.waitForFinished(20000);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  // The library multiplies by the iterations and divides by the manual time: 5000 files, 2
  // iterations and 4 s in total give 2500 per second.
  state.counters["files_per_s"] =
      benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["sender_peak_rss_MiB"] = static_cast<double>(senderPeak) / (1 << 20);
  state.counters["receiver_peak_rss_MiB"] = static_cast<double>(receiverPeak) / (1 << 20);
}

void ensureApp() {
  // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "cli_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

void BM_CliOneLargeFile(benchmark::State& state) {
  ensureApp();
  QTemporaryDir source;
  constexpr qint64 kSize = qint64(1) << 30;
  const QString file = source.filePath(QStringLiteral("large.bin"));
  writeFile(file, kSize);
  runTransfer(state, file, kSize, 1);
}
BENCHMARK(BM_CliOneLargeFile)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CliManySmallFiles(benchmark::State& state) {
  ensureApp();
  QTemporaryDir source;
  constexpr int kFiles = 5000;
  constexpr qint64 kSize = 4096;
  const QString tree = source.filePath(QStringLiteral("tree"));
  // 100 files go to each directory, so the last one is d49/f4999.dat.
  for (int i = 0; i < kFiles; ++i)
    writeFile(QStringLiteral("%1/d%2/f%3.dat").arg(tree).arg(i / 100).arg(i), kSize);
  runTransfer(state, tree, kFiles * kSize, kFiles);
}
BENCHMARK(BM_CliManySmallFiles)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
