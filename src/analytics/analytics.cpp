/*
 * Passes each event to the log, to an optional observer and, while a pipeline of store, uploader
 * and recorder exists, to that recorder. setup() remembers the folder, reads the settings and
 * hands them to apply(), which either builds the pipeline through init() or tears it down. The
 * observer, folder and pipeline are function-local statics shared by all these methods without a
 * lock.
 */
#include "analytics/analytics.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "analytics/statistics_recorder.h"
#include "analytics/statistics_store.h"
#include "analytics/statistics_upload.h"
#include "analytics/upload_envelope.h"
#include "base/logging.h"
#include "database/database_controller.h"

namespace zelvo {

namespace {

Analytics::Observer& observer() {
  static Analytics::Observer current;
  return current;
}

// What runs while statistics are active. The collector and the uploader point at the store, so
// they go first.
struct StatisticsPipeline {
  std::unique_ptr<StatisticsStore> store;
  std::unique_ptr<StatisticsUpload> upload;
  std::unique_ptr<StatisticsRecorder> collector;

  ~StatisticsPipeline() {
    // The collector's callback holds a raw pointer to the uploader, so it has to go before the
    // uploader too.
    collector.reset();
    upload.reset();
    store.reset();
  }
};

// The data folder of the last setup(), empty before it.
QString& setupFolder() {
  static QString folder;
  return folder;
}

std::unique_ptr<StatisticsPipeline>& tellam() {
  static std::unique_ptr<StatisticsPipeline> current;
  return current;
}

}  // namespace

void Analytics::event(const QString& name, const Json& values) {
  // Debug only: parameters can hold what a user wrote (the feedback's text and e-mail).
  qCDebug(lcStatistics).noquote() << "Analytics event: name = " + name +
                                         " params = " + json::toQString(json::dump(values));
  if (observer()) observer()(name, values);
  if (tellam() && tellam()->collector) tellam()->collector->onLogEvent(name, values);
}

void Analytics::setObserver(Observer observer_) { observer() = std::move(observer_); }

StatisticsOptions Analytics::programOptions(const QString& dataFolder,
                                            const StatisticsSettings& settings) {
  StatisticsOptions options;
  options.uploadIntervalTimeMax = std::chrono::milliseconds(60000);
  options.dbPath = dataFolder;
  options.urlPath = settings.url;
  // A key that cannot be decoded becomes an empty array here, not an error.
  options.publicKeyDer =
      UploadEnvelope::publicKeyFromBase64(settings.publicKey).value_or(QByteArray());
  options.generateStatisticsHeader = [] { return StatisticsHeaderWrapper::toStatisticsHeader(); };
  return options;
}

QCoro::Task<void> Analytics::setup(QString dataFolder) {
  // Stored before the first co_await, so a reloadSettings() that runs during the read already
  // finds the folder.
  setupFolder() = dataFolder;
  const StatisticsSettings settings = co_await StatisticsSettings::read();
  co_await apply(std::move(dataFolder), settings);
}

QCoro::Task<void> Analytics::reloadSettings() {
  if (setupFolder().isEmpty()) co_return;
  co_await setup(setupFolder());
}

QCoro::Task<void> Analytics::apply(QString dataFolder, StatisticsSettings settings) {
  if (settings.active()) {
    qCInfo(lcStatistics) << "usage statistics on";
    co_await init(programOptions(dataFolder, settings));
    co_return;
  }
  // Both remaining cases stop collecting; only the switched-off one goes on to delete rows.
  stop();
  if (settings.enabled) {
    qCInfo(lcStatistics)
        << "usage statistics on but without a usable URL and key: events are only logged";
    co_return;
  }
  // Switched off: what was collected before goes too. No store is made where none was.
  DatabaseController* database = DatabaseController::shared();
  if (!database || !QFileInfo::exists(QDir(dataFolder).filePath(StatisticsStore::kFileName)))
    co_return;
  // This temporary store lives in the coroutine frame across both awaits, and rows are cleared
  // only if it opened.
  StatisticsStore store(database->worker());
  if (co_await store.init(dataFolder)) co_await store.clear();
}

QCoro::Task<bool> Analytics::init(StatisticsOptions options) {
  // Stopping first means that a failed init() leaves nothing collecting, even if an earlier
  // pipeline was running.
  stop();
  DatabaseController* database = DatabaseController::shared();
  if (!database) {
    qCWarning(lcStatistics) << "no database: statistics are only logged";
    co_return false;
  }
  auto state = std::make_unique<StatisticsPipeline>();
  state->store = std::make_unique<StatisticsStore>(database->worker());
  // The raw pointers to store and uploader stay valid when `state` is moved below, since the move
  // changes the owner and not the objects' addresses.
  StatisticsStore* const store = state->store.get();
  // Published only once the store is open; events meanwhile are only logged.
  auto opened = store->init(options.dbPath);
  const bool ok = co_await std::move(opened);
  if (!ok) co_return false;
  state->upload = std::make_unique<StatisticsUpload>(options, store);
  StatisticsUpload* const upload = state->upload.get();
  state->collector = std::make_unique<StatisticsRecorder>(
      options, store, [upload] { upload->tryUploadPeriodic(); });
  // Another init() may have published its pipeline during the await above. It is destroyed before
  // the new one becomes visible, so the last to finish wins.
  stop();
  tellam() = std::move(state);
  // One upload attempt is made right away, without waiting for the collector's callback.
  upload->tryUploadPeriodic();
  co_return true;
}

QCoro::Task<void> Analytics::flush() {
  if (!tellam() || !tellam()->collector) co_return;
  co_await tellam()->collector->flush();
}

void Analytics::stop() { tellam().reset(); }

bool Analytics::collecting() { return tellam() && tellam()->collector; }

// Borrowed pointer, as with uploader() and store(): null without a pipeline, and dangling after
// the next stop() or init(), so don't keep it.
StatisticsRecorder* Analytics::collector() {
  return tellam() ? tellam()->collector.get() : nullptr;
}

StatisticsUpload* Analytics::uploader() { return tellam() ? tellam()->upload.get() : nullptr; }

StatisticsStore* Analytics::store() { return tellam() ? tellam()->store.get() : nullptr; }

}  // namespace zelvo
