/*
 * Runs the database controller against a real SQLite file: creation, upgrade, failures and
 * shutdown. The fixture's open() publishes one shared controller, whose tables hand out
 * asynchronous jobs that the tests await. Peek reads or alters the same file over a separate
 * connection, so the checks see what was really stored and not what the controller remembers. The
 * controller must be closed before it is opened again.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "database/database_controller.h"
#include "database/database_error.h"
#include "database/history_fixture.h"

namespace zelvo {
namespace {

using test::await;
using test::HistoryTest;
using test::Peek;

using DatabaseControllerTest = HistoryTest;

// Sets just an id and a session; the id is the primary key, so separate rows need different ones.
TransferModel record(const QString& id) {
  TransferModel model;
  model.id = id;
  model.session = QStringLiteral("S1");
  return model;
}

TEST_F(DatabaseControllerTest, NewFileGetsFolderSchemaAndWal) {
  EXPECT_EQ(DatabaseController::shared(), nullptr);
  open();
  EXPECT_TRUE(QFileInfo::exists(path_));

  Peek peek(path_);
  QStringList tables;
  for (const auto& row : peek.rows(
           QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
    tables << row.first().toString();
  }
  EXPECT_EQ(tables, (QStringList{"asset", "file", "playlist", "playlist_detal", "transfer"}));
  EXPECT_EQ(peek.columns(QStringLiteral("transfer")),
            (QStringList{"id", "session", "mode", "state", "os", "host", "nickname", "metadataid",
                         "name", "path", "type", "size", "changetime", "timestamp", "source"}));
  // WAL mode and the user version are both stored in the file, so a second connection can see what
  // the controller set.
  EXPECT_EQ(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  EXPECT_EQ(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
}

TEST_F(DatabaseControllerTest, SecondStartKeepsRows) {
  open();
  const QString firstConnection = db().connectionName();
  await(db().transfer()->save(record(QStringLiteral("R1"))));
  DatabaseController::close();
  EXPECT_EQ(DatabaseController::shared(), nullptr);

  open();
  // Each start uses a new connection name, while the row saved earlier must still be found in the
  // file.
  EXPECT_NE(db().connectionName(), firstConnection);
  EXPECT_TRUE(await(db().transfer()->load(QStringLiteral("R1"), std::nullopt)).has_value());
}

TEST_F(DatabaseControllerTest, HistoryWithoutSourceColumnGainsItOnce) {
  // A history as written before the "source" column existed, with one row in it.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).path()));
  {
    // The inner scope closes this connection before the controller opens the file.
    Peek old(path_);
    old.exec(QStringLiteral(
        "CREATE TABLE \"transfer\" (\"id\" TEXT PRIMARY KEY, \"session\" TEXT NOT NULL, "
        "\"mode\" TEXT NOT NULL, \"state\" TEXT NOT NULL, \"os\" TEXT NOT NULL, \"host\" TEXT, "
        "\"nickname\" TEXT, \"metadataid\" TEXT, \"name\" TEXT, \"path\" TEXT, \"type\" TEXT, "
        "\"size\" INTEGER, \"changetime\" INTEGER, \"timestamp\" INTEGER)"));
    old.exec(
        QStringLiteral("CREATE TABLE \"file\" (\"path\" TEXT PRIMARY KEY, \"name\" TEXT "
                       "NOT NULL, \"type\" TEXT NOT NULL)"));
    old.exec(QStringLiteral(
        "CREATE TABLE \"playlist\" (\"id\" INTEGER PRIMARY KEY, \"name\" TEXT NOT NULL)"));
    old.exec(
        QStringLiteral("INSERT INTO \"transfer\" (id, session, mode, state, os, name) "
                       "VALUES ('OLD', 'S0', 'receive', 'finished', 'android', 'a.jpg')"));
    // The same version that a new file gets, so the number alone cannot reveal that the column is
    // missing.
    old.exec(QStringLiteral("PRAGMA user_version = 1"));
  }

  open();
  const QStringList upgraded = Peek(path_).columns(QStringLiteral("transfer"));
  EXPECT_EQ(upgraded.count(QStringLiteral("source")), 1);
  // SQLite appends added columns, so an upgraded table ends with "source" just as a new one does.
  // Rows from before the upgrade hold NULL there and load as an empty optional.
  EXPECT_EQ(upgraded.last(), QStringLiteral("source"));
  // Not new: the tables it lacked are not made behind its back.
  EXPECT_TRUE(Peek(path_).columns(QStringLiteral("asset")).isEmpty());

  const auto old = await(db().transfer()->load(QStringLiteral("OLD"), std::nullopt));
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->name, QStringLiteral("a.jpg"));
  EXPECT_EQ(old->source, std::nullopt);

  TransferModel external = record(QStringLiteral("NEW"));
  external.source = QStringLiteral("external");
  await(db().transfer()->save(external));

  DatabaseController::close();
  open();
  // A second start must find the column in place and leave the table alone.
  EXPECT_EQ(Peek(path_).columns(QStringLiteral("transfer")), upgraded);
  EXPECT_EQ(await(db().transfer()->load(QStringLiteral("NEW"), std::nullopt))->source,
            QStringLiteral("external"));
}

TEST_F(DatabaseControllerTest, UnopenableFileThrowsAndPublishesNothing) {
  // The folder the file should go into is a regular file.
  QFile blocker(dir_.path() + QStringLiteral("/data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_THROW(await(DatabaseController::setup(path_)), DatabaseError);
  EXPECT_EQ(DatabaseController::shared(), nullptr);
}

TEST_F(DatabaseControllerTest, ReserveWritesAndLeavesNothingBehind) {
  open();
  EXPECT_TRUE(await(db().reserve()));
  // The second call would run into anything the first had left behind.
  EXPECT_TRUE(await(db().reserve()));
  EXPECT_TRUE(Peek(path_).columns(QStringLiteral("reserve")).isEmpty());
}

TEST_F(DatabaseControllerTest, ReserveGivesFalseOnADatabaseError) {
  open();
  // A view of that name: the table is "there" but cannot take the row.
  Peek(path_).exec(QStringLiteral("CREATE VIEW \"reserve\" AS SELECT 1 AS \"space\""));
  // SQLite refuses to insert into a plain view. Here the error becomes a return value, unlike the
  // table jobs, which throw.
  EXPECT_FALSE(await(db().reserve()));
}

TEST_F(DatabaseControllerTest, DriverErrorReachesTheCaller) {
  open();
  await(db().transfer()->save(record(QStringLiteral("R1"))));
  Peek(path_).exec(QStringLiteral("DROP TABLE \"transfer\""));

  // Written out instead of using EXPECT_THROW because the message is inspected too: the driver's
  // own text has to reach the caller.
  try {
    await(db().transfer()->updateField(QStringLiteral("R1"), TransferState::finished(),
                                       std::nullopt, std::nullopt));
    ADD_FAILURE() << "no error";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("no such table"))) << e.what();
  }
  EXPECT_THROW(await(db().transfer()->load(std::nullopt, std::nullopt)), DatabaseError);
  // The failed jobs freed their lanes: the other queues still work.
  EXPECT_FALSE(await(db().file()->load(QStringLiteral("/x"))).has_value());
}

TEST_F(DatabaseControllerTest, ResetCompletesEveryIssuedJob) {
  open();
  // More jobs than the worker is handed at once, so that some still wait for a lane.
  constexpr int kJobs = DatabaseController::kLanes + 40;
  std::vector<QCoro::Task<void>> saves;
  for (int i = 0; i < kJobs; ++i) {
    // Tasks start when they are created, so all the saves are issued before the controller closes.
    // Distinct ids give each successful save its own row.
    saves.push_back(db().transfer()->save(record(QStringLiteral("R%1").arg(i))));
  }
  // Jobs already on the worker finish; those still waiting for a lane fail.
  DatabaseController::close();

  int saved = 0;
  int failed = 0;
  for (auto& save : saves) {
    try {
      // Awaited after the controller has gone: each task must still finish one way or the other,
      // or this loop would hang.
      await(std::move(save));
      ++saved;
    } catch (const DatabaseError&) {
      ++failed;
    }
  }
  EXPECT_EQ(saved + failed, kJobs);
  // At least one of each outcome is required, since otherwise the close would not have fallen
  // between running and waiting jobs.
  EXPECT_GE(saved, 1);
  EXPECT_GE(failed, 1);
  // Ties the reports to the file: a save that reported success is stored, and one that failed left
  // no row.
  EXPECT_EQ(Peek(path_).value(QStringLiteral("SELECT COUNT(*) FROM transfer")).toInt(), saved);
}

}  // namespace
}  // namespace zelvo
