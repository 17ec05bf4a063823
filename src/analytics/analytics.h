#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

#include "analytics/statistics_options.h"
#include "analytics/statistics_settings.h"
#include "common/json.h"

namespace zelvo {

class StatisticsRecorder;
class StatisticsStore;
class StatisticsUpload;

// Set-up of usage statistics and the generic event call.
//
// While statistics are not active (switched off, or no URL and key) an event is only logged:
// nothing is stored and nothing leaves the machine. Event thread only.
class Analytics {
 public:
  Analytics() = delete;
  using Observer = std::function<void(const QString& name, const Json& values)>;

  // Logs the event and hands it to the collector when statistics are active. `values` is an
  // object whose key order is kept.
  static void event(const QString& name, const Json& values);
  // Sees every event, collected or not (tests, the headless client); an empty one removes it.
  static void setObserver(Observer observer);

  // The set-up the window and zelvo-cli both run once the history database is open: reads the
  // user's settings and applies them.
  static QCoro::Task<void> setup(QString dataFolder);
  // Reads the settings again and applies them, when setup() ran before (the host's settings
  // window changed something).
  static QCoro::Task<void> reloadSettings();
  // On with a URL and key: collect, store in `dataFolder` and upload. Otherwise stop collecting;
  // switched off, also delete every stored row.
  static QCoro::Task<void> apply(QString dataFolder, StatisticsSettings settings);
  // The program's options for these settings (upload every 60 s, the header of this machine).
  static StatisticsOptions programOptions(const QString& dataFolder,
                                          const StatisticsSettings& settings);
  // Opens the store on the history database's worker and starts collecting with `options`;
  // false (and not collecting) when the store cannot be opened.
  static QCoro::Task<bool> init(StatisticsOptions options);
  // Saves the events still in memory (before the program ends).
  static QCoro::Task<void> flush();
  // Stops collecting and uploading; stored rows stay.
  static void stop();

  static bool collecting();
  static StatisticsRecorder* collector();
  static StatisticsUpload* uploader();
  static StatisticsStore* store();
};

}  // namespace zelvo
