#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "common/absolute_path.h"
#include "common/utils.h"
#include "database/database_controller.h"
#include "support/await.h"

namespace zelvo::test {

// Runs the event loop until the task completes and gives its value or rethrows its exception.
// (runAwait would spin forever on a task that throws.) A task that does not complete within
// 10 seconds throws std::runtime_error, so a lost reply fails the test instead of hanging it.
template <class T>
T await(QCoro::Task<T> task) {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  struct Outcome {
    bool done = false;
    std::optional<Stored> value;
    std::exception_ptr error;
  };
  // Shared: on a timeout the task may still finish after this function returned.
  auto outcome = std::make_shared<Outcome>();
  auto capture = [](QCoro::Task<T> inner, std::shared_ptr<Outcome> out) -> QCoro::Task<void> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await inner;
        out->value.emplace(true);
      } else {
        T got = co_await inner;
        out->value.emplace(std::move(got));
      }
    } catch (...) {
      out->error = std::current_exception();
    }
    out->done = true;
  };
  auto running = capture(std::move(task), outcome);
  if (!waitUntil([&] { return outcome->done; }, std::chrono::seconds(10))) {
    throw std::runtime_error("the task did not complete within 10 s");
  }
  if (outcome->error) std::rethrow_exception(outcome->error);
  if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

// A second connection to a history file, on the test's thread: builds files as older versions
// left them and looks at rows the way they are stored, behind the worker's back.
class Peek {
 public:
  explicit Peek(const QString& path) : name_(QStringLiteral("peek.") + utils::uuid()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
  }
  ~Peek() {
    QSqlDatabase::database(name_).close();
    QSqlDatabase::removeDatabase(name_);
  }
  Peek(const Peek&) = delete;
  Peek& operator=(const Peek&) = delete;

  void exec(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(QSqlDatabase::database(name_));
    EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
    EXPECT_TRUE(query.exec()) << sql.toStdString() << ": "
                              << query.lastError().text().toStdString();
  }

  // Every row, each as its list of column values.
  QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(QSqlDatabase::database(name_));
    EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
    EXPECT_TRUE(query.exec()) << sql.toStdString() << ": "
                              << query.lastError().text().toStdString();
    QList<QVariantList> result;
    while (query.next()) {
      QVariantList row;
      for (int i = 0; i < query.record().count(); ++i) row << query.value(i);
      result << row;
    }
    return result;
  }

  QVariant value(const QString& sql, const QVariantList& values = {}) {
    const auto all = rows(sql, values);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
  }

  QStringList columns(const QString& table) {
    QStringList names;
    for (const auto& row : rows(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'))) {
      names << row.at(1).toString();
    }
    return names;
  }

 private:
  QString name_;
};

// A fresh history in its own temporary folder for every test.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.path() + QStringLiteral("/data/zelvo.db");
  }

  void TearDown() override {
    DatabaseController::close();
    AbsolutePath::setupRootPath();
  }

  void open() {
    await(DatabaseController::setup(path_));
    ASSERT_NE(DatabaseController::shared(), nullptr);
  }

  static DatabaseController& db() { return *DatabaseController::shared(); }

  QTemporaryDir dir_;
  QString path_;
};

}  // namespace zelvo::test
