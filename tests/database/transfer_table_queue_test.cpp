#include <gtest/gtest.h>

#include <vector>

#include "database/database_error.h"
#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"

namespace zelvo {
namespace {

using test::await;
using test::Peek;

class TransferTableQueueTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    open();
  }

  static TransferTableQueue& transfer() { return *db().transfer(); }

  static TransferModel full(const QString& id) {
    TransferModel model;
    model.id = id;
    model.session = QStringLiteral("S-") + id;
    model.mode = TransferType::receive();
    model.state = TransferState::waiting();
    model.os = QStringLiteral("android");
    model.host = QStringLiteral("10.0.0.7");
    model.nickname = QStringLiteral("Ana");
    model.metadataid = QStringLiteral("M-") + id;
    model.name = QStringLiteral("IMG_0001.jpg");
    model.path = QStringLiteral("/home/u/Zelvo/IMG_0001.jpg");
    model.type = MediaType::photo;
    model.size = 5'000'000'000;  // past 32 bits
    model.changetime = 1'700'000'000'123;
    model.timestamp = std::nullopt;
    model.source = std::nullopt;
    return model;
  }

  std::optional<TransferModel> byId(const QString& id) {
    return await(transfer().load(id, std::nullopt));
  }
};

TEST_F(TransferTableQueueTest, SaveReadsBackEveryColumnAndReplacesById) {
  const TransferModel first = full(QStringLiteral("R1"));
  await(transfer().save(first));
  EXPECT_EQ(byId(QStringLiteral("R1")), first);

  TransferModel bare;
  bare.id = QStringLiteral("R1");
  bare.session = QStringLiteral("S2");
  bare.state = TransferState::cancelled();
  await(transfer().save(bare));
  // Replaced as a whole: the columns the new row leaves empty are null again.
  EXPECT_EQ(byId(QStringLiteral("R1")), bare);
  EXPECT_EQ(Peek(path_).value(QStringLiteral("SELECT COUNT(*) FROM transfer")).toInt(), 1);
}

TEST_F(TransferTableQueueTest, UpdateWritesTheWholeRowOfItsId) {
  await(transfer().save(full(QStringLiteral("R1"))));
  await(transfer().save(full(QStringLiteral("R2"))));
  TransferModel changed = full(QStringLiteral("R1"));
  changed.state = TransferState::finished();
  changed.path = QStringLiteral("asset-42");
  changed.source = QStringLiteral("assets");
  changed.timestamp = 1'700'000'001'000;
  changed.nickname = std::nullopt;
  await(transfer().update(changed));
  EXPECT_EQ(byId(QStringLiteral("R1")), changed);
  EXPECT_EQ(byId(QStringLiteral("R2")), full(QStringLiteral("R2")));

  // An id without a row changes nothing and is no error.
  await(transfer().update(full(QStringLiteral("R9"))));
  EXPECT_FALSE(byId(QStringLiteral("R9")).has_value());
}

TEST_F(TransferTableQueueTest, UpdateFieldChangesOnlyTheGivenColumns) {
  AbsolutePath::root() = AbsolutePath(QStringLiteral("/home/u"));
  struct Case {
    const char* label;
    std::optional<TransferState> state;
    std::optional<QString> path;
    std::optional<qint64> timestamp;
  };
  const Case cases[] = {
      {"timestamp only", std::nullopt, std::nullopt, 1'700'000'000'999},
      {"state only", TransferState::transferring(), std::nullopt, std::nullopt},
      {"path only", std::nullopt, QStringLiteral("/home/u/in/../Zelvo/b.png"), std::nullopt},
      {"all three", TransferState::finished(), QStringLiteral("content://media/external/9"), 7},
      {"nothing", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TransferModel before = full(QStringLiteral("R1"));
    await(transfer().save(before));
    await(transfer().save(full(QStringLiteral("R2"))));
    await(transfer().updateField(QStringLiteral("R1"), c.state, c.path, c.timestamp));

    TransferModel expected = before;
    if (c.state) expected.state = *c.state;
    if (c.timestamp) expected.timestamp = c.timestamp;
    // Stored relative to the root; URIs as they are.
    if (c.path) expected.path = AbsolutePath::root().relative(*c.path);
    EXPECT_EQ(byId(QStringLiteral("R1")), expected);
    EXPECT_EQ(byId(QStringLiteral("R2")), full(QStringLiteral("R2")));
  }
  EXPECT_EQ(AbsolutePath::root().relative(QStringLiteral("/home/u/in/../Zelvo/b.png")),
            QStringLiteral("Zelvo/b.png"));
}

TEST_F(TransferTableQueueTest, LoadMatchesTheGivenKeys) {
  await(transfer().save(full(QStringLiteral("R1"))));
  await(transfer().save(full(QStringLiteral("R2"))));
  TransferModel sameItem = full(QStringLiteral("R3"));
  sameItem.metadataid = QStringLiteral("M-R2");
  await(transfer().save(sameItem));

  struct Case {
    std::optional<QString> recordid;
    std::optional<QString> metadataid;
    std::optional<QString> expectedId;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, QStringLiteral("R1")},  // neither: the first row
      {QStringLiteral("R2"), std::nullopt, QStringLiteral("R2")},
      {std::nullopt, QStringLiteral("M-R2"), QStringLiteral("R2")},  // the first of two
      {QStringLiteral("R3"), QStringLiteral("M-R2"), QStringLiteral("R3")},
      {QStringLiteral("R1"), QStringLiteral("M-R2"), std::nullopt},  // both must match
      {QStringLiteral("nope"), std::nullopt, std::nullopt},
      {QStringLiteral("R1' OR '1'='1"), std::nullopt, std::nullopt},  // a value, never SQL
  };
  for (const Case& c : cases) {
    const auto row = await(transfer().load(c.recordid, c.metadataid));
    EXPECT_EQ(row ? std::optional<QString>(row->id) : std::nullopt, c.expectedId)
        << c.recordid.value_or(QStringLiteral("-")).toStdString() << " / "
        << c.metadataid.value_or(QStringLiteral("-")).toStdString();
  }
}

TEST_F(TransferTableQueueTest, LoadOfAnEmptyTableFindsNothing) {
  EXPECT_FALSE(await(transfer().load(std::nullopt, std::nullopt)).has_value());
}

TEST_F(TransferTableQueueTest, RowsWrittenElsewhereReadLeniently) {
  Peek peek(path_);
  const QString insert = QStringLiteral(
      "INSERT INTO transfer (id, session, mode, state, os, type) VALUES (?, 'S', ?, ?, 'android', "
      "?)");
  peek.exec(insert, {QStringLiteral("bad-type"), QStringLiteral("send"), QStringLiteral("finished"),
                     QStringLiteral("sticker")});
  peek.exec(insert, {QStringLiteral("no-type"), QStringLiteral("receive"),
                     QStringLiteral("waiting"), QVariant()});
  peek.exec(insert, {QStringLiteral("upper-type"), QStringLiteral("send"),
                     QStringLiteral("waiting"), QStringLiteral("Photo")});
  peek.exec(insert, {QStringLiteral("bad-state"), QStringLiteral("send"), QStringLiteral("paused"),
                     QStringLiteral("photo")});

  for (const char* id : {"bad-type", "no-type", "upper-type"}) {
    const auto row = byId(QString::fromLatin1(id));
    ASSERT_TRUE(row.has_value()) << id;
    EXPECT_EQ(row->type, MediaType::file) << id;
  }
  // A state we do not know cannot be represented; it reads as no row rather than a wrong one.
  EXPECT_FALSE(byId(QStringLiteral("bad-state")).has_value());
  EXPECT_EQ(await(transfer().list(-1)).size(), 3);
}

TEST_F(TransferTableQueueTest, WritesIssuedBackToBackApplyInOrder) {
  // As the history writers issue them: nobody awaits between the writes of one record, and more
  // records than lanes are in flight.
  constexpr int kRecords = 30;
  std::vector<QCoro::Task<void>> writes;
  for (int i = 0; i < kRecords; ++i) {
    const QString id = QStringLiteral("R%1").arg(i);
    writes.push_back(transfer().save(full(id)));
    writes.push_back(transfer().updateField(id, TransferState::transferring(), std::nullopt, 1));
    writes.push_back(transfer().updateField(id, TransferState::finished(), std::nullopt, 2));
  }
  auto lastRead = transfer().load(QStringLiteral("R%1").arg(kRecords - 1), std::nullopt);
  for (auto& write : writes) await(std::move(write));
  // Issued after the writes: sees them all.
  const auto last = await(std::move(lastRead));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->state, TransferState::finished());

  for (int i = 0; i < kRecords; ++i) {
    const auto row = byId(QStringLiteral("R%1").arg(i));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->state, TransferState::finished()) << i;
    EXPECT_EQ(row->timestamp, 2) << i;
  }
}

TEST_F(TransferTableQueueTest, AFailingWriteAmongOthersFailsAlone) {
  // Issued together, so they tend to share one transaction on the worker; the failure must stay
  // with its own caller either way.
  TransferModel broken = full(QStringLiteral("BAD"));
  broken.session = QString();  // null: violates NOT NULL
  constexpr int kRounds = 10;
  std::vector<QCoro::Task<void>> good;
  std::vector<QCoro::Task<void>> bad;
  for (int i = 0; i < kRounds; ++i) {
    const QString id = QStringLiteral("R%1").arg(i);
    good.push_back(transfer().save(full(id)));
    bad.push_back(transfer().save(broken));
    good.push_back(transfer().updateField(id, TransferState::finished(), std::nullopt, 5));
  }
  for (auto& write : good) EXPECT_NO_THROW(await(std::move(write)));
  for (auto& write : bad) {
    try {
      await(std::move(write));
      ADD_FAILURE() << "a row without session was saved";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("NOT NULL"))) << e.what();
    }
  }
  for (int i = 0; i < kRounds; ++i) {
    const auto row = byId(QStringLiteral("R%1").arg(i));
    ASSERT_TRUE(row.has_value()) << i;
    EXPECT_EQ(row->state, TransferState::finished()) << i;
  }
  EXPECT_FALSE(byId(QStringLiteral("BAD")).has_value());
}

TEST_F(TransferTableQueueTest, ListGivesTheLatestChangesFirst) {
  const std::pair<const char*, std::optional<qint64>> rows[] = {
      {"A", 300}, {"B", std::nullopt}, {"C", 100}, {"D", std::nullopt}, {"E", 300}, {"F", 200},
  };
  for (const auto& [id, timestamp] : rows) {
    TransferModel model = full(QString::fromLatin1(id));
    model.timestamp = timestamp;
    await(transfer().save(model));
  }
  const auto ids = [](const QList<TransferModel>& models) {
    QStringList out;
    for (const auto& model : models) out << model.id;
    return out;
  };
  // Equal timestamps: the later insert first; never-changed rows last.
  EXPECT_EQ(ids(await(transfer().list(-1))), (QStringList{"E", "A", "F", "C", "D", "B"}));
  EXPECT_EQ(ids(await(transfer().list(2))), (QStringList{"E", "A"}));
  EXPECT_TRUE(await(transfer().list(0)).isEmpty());
}

}  // namespace
}  // namespace zelvo
