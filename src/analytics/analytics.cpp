/*
 * Decides whether usage statistics run and holds the objects that do the work while they do.
 * setup() reads the stored settings and hands them to apply(), which either starts collecting
 * through init() or stops it and, when switched off, empties an existing store. init() publishes
 * store, uploader and collector together in one static Tellam, and event() and the accessors look
 * there on each call. An event goes to the log, then to the observer, then to the collector if
 * there is one.
 */
#include "analytics/analytics.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "analytics/ostrel_encrypt.h"
#include "analytics/tellam_collector.h"
#include "analytics/tellam_db_provider.h"
#include "analytics/tellam_upload.h"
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
struct Tellam {
  std::unique_ptr<TellamDbProvider> store;
  std::unique_ptr<TellamUpload> upload;
  std::unique_ptr<TellamCollector> collector;

  // Resetting the collector also clears the flag its saves check, so a save still waiting for its
  // header does not go on to a store that is gone.
  ~Tellam() {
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

// Null while statistics are stopped. init() fills it and stop() empties it, so callers test it
// before use.
std::unique_ptr<Tellam>& tellam() {
  static std::unique_ptr<Tellam> current;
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

TellamOptions Analytics::programOptions(const QString& dataFolder,
                                        const StatisticsSettings& settings) {
  TellamOptions options;
  options.uploadIntervalTimeMax = std::chrono::milliseconds(60000);
  options.dbPath = dataFolder;
  options.urlPath = settings.url;
  options.publicKeyDer =
      OstrelEncrypt::publicKeyFromBase64(settings.publicKey).value_or(QByteArray());
  options.generateTellamHeader = [] { return TellamHeaderWrapper::toTellamHeader(); };
  return options;
}

QCoro::Task<void> Analytics::setup(QString dataFolder) {
  // Set before the first wait, so reloadSettings() already has a folder while the settings are
  // still being read.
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
  stop();
  if (settings.enabled) {
    qCInfo(lcStatistics)
        << "usage statistics on but without a usable URL and key: events are only logged";
    co_return;
  }
  // Switched off: what was collected before goes too. No store is made where none was.
  DatabaseController* database = DatabaseController::shared();
  if (!database || !QFileInfo::exists(QDir(dataFolder).filePath(TellamDbProvider::kFileName)))
    co_return;
  // stop() has dropped the published store, so a temporary one does the deleting. If the file is
  // still attached to the worker's connection, its init() finds the same path there and reuses it.
  TellamDbProvider store(database->worker());
  if (co_await store.init(dataFolder)) co_await store.clear();
}

QCoro::Task<bool> Analytics::init(TellamOptions options) {
  // Collecting ends before the new store is tried, so a false answer leaves statistics stopped,
  // not running with the former options.
  stop();
  DatabaseController* database = DatabaseController::shared();
  if (!database) {
    qCWarning(lcStatistics) << "no database: statistics are only logged";
    co_return false;
  }
  auto state = std::make_unique<Tellam>();
  state->store = std::make_unique<TellamDbProvider>(database->worker());
  TellamDbProvider* const store = state->store.get();
  // Published only once the store is open; events meanwhile are only logged.
  auto opened = store->init(options.dbPath);
  const bool ok = co_await std::move(opened);
  if (!ok) co_return false;
  state->upload = std::make_unique<TellamUpload>(options, store);
  // The collector's callback keeps this plain pointer. It stays valid because Tellam destroys the
  // collector before the uploader, and moving the state does not move the object.
  TellamUpload* const upload = state->upload.get();
  state->collector =
      std::make_unique<TellamCollector>(options, store, [upload] { upload->tryUploadPeriodic(); });
  // Another init() may have published its objects during the wait above; they are ended before
  // these take their place.
  stop();
  tellam() = std::move(state);
  upload->tryUploadPeriodic();
  co_return true;
}

QCoro::Task<void> Analytics::flush() {
  if (!tellam() || !tellam()->collector) co_return;
  co_await tellam()->collector->flush();
}

// Events still in the collector's memory are lost here, so await flush() first if they matter.
void Analytics::stop() { tellam().reset(); }

bool Analytics::collecting() { return tellam() && tellam()->collector; }

// This and the two accessors below lend their pointer: it dangles after the next stop(), init() or
// apply(), so fetch it anew after a wait.
TellamCollector* Analytics::collector() { return tellam() ? tellam()->collector.get() : nullptr; }

TellamUpload* Analytics::uploader() { return tellam() ? tellam()->upload.get() : nullptr; }

TellamDbProvider* Analytics::store() { return tellam() ? tellam()->store.get() : nullptr; }

}  // namespace zelvo
