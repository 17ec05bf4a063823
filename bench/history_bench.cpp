// History writes as the transfer history writers issue them: for each of 10,000 records a save
// ("waiting"), then "transfering", then "finished" with a timestamp, fired without awaiting each
// write before the next, then all awaited. Reports rows written per second and the longest gap
// between ticks of a 1 ms timer on the event thread during the run (the event thread must never
// wait on SQLite).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include "database/database_controller.h"

namespace {

using namespace zelvo;

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "history_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// The largest gap between two ticks of a 1 ms timer while it runs.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
  }
  void start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
    timer_.start();
  }
  double stopMs() {
    timer_.stop();
    // The span since the last tick counts too.
    longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
    return static_cast<double>(longest_) / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

TransferModel waitingRow(int i) {
  TransferModel model;
  model.id = QStringLiteral("R-%1").arg(i, 6, 10, QLatin1Char('0'));
  model.session = QStringLiteral("S-1");
  model.mode = TransferType::send();
  model.state = TransferState::waiting();
  model.host = QStringLiteral("10.0.0.7");
  model.nickname = QStringLiteral("Ana");
  model.metadataid = QStringLiteral("/home/u/Pictures/IMG_%1.jpg").arg(i);
  model.name = QStringLiteral("IMG_%1.jpg").arg(i);
  model.path = model.metadataid;
  model.type = MediaType::photo;
  model.size = 3'000'000 + i;
  model.changetime = 1'700'000'000'000 + i;
  return model;
}

// Issues the three writes of each record in slices of `slice` records, returning to the event
// loop between slices the way separate history writer calls do, then awaits every write.
QCoro::Task<void> run(int records, int slice) {
  TransferTableQueue* transfer = DatabaseController::shared()->transfer();
  // A deque, each write dropped once awaited: one 30,000-entry buffer freed at the end makes
  // glibc consolidate its whole heap in one go on this thread, which no caller would do.
  std::deque<QCoro::Task<void>> writes;
  for (int i = 0; i < records; ++i) {
    const TransferModel model = waitingRow(i);
    writes.push_back(transfer->save(model));
    writes.push_back(transfer->updateField(model.id, TransferState::transferring(), std::nullopt,
                                           1'700'000'100'000 + i));
    writes.push_back(transfer->updateField(model.id, TransferState::finished(), std::nullopt,
                                           1'700'000'200'000 + i));
    if ((i + 1) % slice == 0) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  }
  while (!writes.empty()) {
    co_await writes.front();
    writes.pop_front();
  }
}

void BM_HistoryWrites(benchmark::State& state) {
  application();
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.database.info=false"));
  const int records = static_cast<int>(state.range(0));
  const int slice = 100;
  double writesPerSec = 0;
  double worstStallMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    QCoro::waitFor(DatabaseController::setup(dir.path() + QStringLiteral("/zelvo.db")));
    StallMeter stalls;
    state.ResumeTiming();

    QElapsedTimer elapsed;
    elapsed.start();
    stalls.start();
    QCoro::waitFor(run(records, slice));
    const double seconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    const double stallMs = stalls.stopMs();

    state.PauseTiming();
    writesPerSec += 3.0 * records / seconds;
    worstStallMs = std::max(worstStallMs, stallMs);
    const auto last = QCoro::waitFor(
        DatabaseController::shared()->transfer()->load(waitingRow(records - 1).id, std::nullopt));
    if (!last || last->state != TransferState::finished()) state.SkipWithError("rows not written");
    DatabaseController::close();
    state.ResumeTiming();
  }
  state.counters["writes/sec"] = writesPerSec / static_cast<double>(state.iterations());
  state.counters["max_stall_ms"] = worstStallMs;
}
BENCHMARK(BM_HistoryWrites)
    ->ArgName("records")
    ->Arg(10'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

namespace {
// The same meter on an idle event loop for as long as one run takes: what the machine alone
// costs, to read the figure above against.
void BM_IdleEventLoopStall(benchmark::State& state) {
  application();
  double worstStallMs = 0;
  for (auto _ : state) {
    StallMeter stalls;
    stalls.start();
    QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(state.range(0))));
    worstStallMs = std::max(worstStallMs, stalls.stopMs());
  }
  state.counters["max_stall_ms"] = worstStallMs;
}
BENCHMARK(BM_IdleEventLoopStall)
    ->ArgName("ms")
    ->Arg(4000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace
