#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analytics/analytics.h"
#include "analytics/tellam_db_provider.h"
#include "analytics/tellam_options.h"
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
    store_ = std::make_unique<TellamDbProvider>(DatabaseController::shared()->worker());
    ASSERT_TRUE(await(store_->init(folder())));
  }
  void TearDown() override {
    Analytics::stop();
    store_.reset();
    DatabaseController::close();
  }

  QString folder() const { return dir_.path(); }

  TellamOptions options() const {
    TellamOptions o;
    o.dbPath = folder();
    o.waitPeriod = std::chrono::milliseconds(50);
    o.uploadIntervalTimeMax = std::chrono::hours(1);
    o.generateTellamHeader = []() -> QCoro::Task<TellamHeader> {
      TellamHeader header;
      header.tellamId = QStringLiteral("TEST-ID");
      co_return header;
    };
    return o;
  }

  QList<TellamLog> rows() { return await(store_->getItems(1000)); }

  QTemporaryDir dir_;
  std::unique_ptr<TellamDbProvider> store_;
};

}  // namespace zelvo::test
