#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analytics/analytics.h"
#include "analytics/statistics_options.h"
#include "analytics/statistics_store.h"
#include "database/database_controller.h"
#include "database/history_fixture.h"

namespace zelvo::test {

// A history database in a temporary folder, the statistics store beside it, and options whose
// header needs no host and whose timers are short.
class StatisticsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    await(DatabaseController::setup(dir_.filePath(QStringLiteral("zelvo.db"))));
    store_ = std::make_unique<StatisticsStore>(DatabaseController::shared()->worker());
    ASSERT_TRUE(await(store_->init(folder())));
  }
  void TearDown() override {
    Analytics::stop();
    store_.reset();
    DatabaseController::close();
  }

  QString folder() const { return dir_.path(); }

  StatisticsOptions options() const {
    StatisticsOptions o;
    o.dbPath = folder();
    o.waitPeriod = std::chrono::milliseconds(50);
    o.uploadIntervalTimeMax = std::chrono::hours(1);
    o.generateStatisticsHeader = []() -> QCoro::Task<StatisticsHeader> {
      StatisticsHeader header;
      header.statisticsId = QStringLiteral("TEST-ID");
      co_return header;
    };
    return o;
  }

  QList<StatisticsBatch> rows() { return await(store_->getItems(1000)); }

  QTemporaryDir dir_;
  std::unique_ptr<StatisticsStore> store_;
};

}  // namespace zelvo::test
