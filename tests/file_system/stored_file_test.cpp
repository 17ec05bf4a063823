/*
 * Checks how one stored file passes transfer events on to the records that share it. Each fake
 * record writes what it hears, with the session it was handed, into a log shared by the test, so
 * comparing that log checks delivery, order and the pairing of record and session at once. One
 * test covers a fixed set of records, the other a record that joins while an event is being
 * delivered.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "file_system/stored_file.h"

namespace zelvo {
namespace {

using Session = std::shared_ptr<TransferSession>;

// The stored file only passes sessions along and never looks inside, so a test session is an
// opaque handle naming a tag it owns (the session type belongs to the transfer layer).
Session fakeSession(const QString& id) {
  // The aliasing constructor shares ownership of the tag while pointing at it under another type.
  // The pointer must be cast back before it is read, as sessionId does.
  auto tag = std::make_shared<QString>(id);
  return Session(tag, reinterpret_cast<TransferSession*>(tag.get()));
}
QString sessionId(const Session& s) {
  return s ? *reinterpret_cast<const QString*>(s.get()) : QStringLiteral("-");
}

// Writes every event into one shared log as "<record> <event> <session>".
class FakeRecord : public StoredFileListener {
 public:
  FakeRecord(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

  void transferStarted(const Session& s) override { note(QStringLiteral("started"), s); }
  void transferProgressChanged(const Session& s, qint64 done, qint64 total) override {
    note(QStringLiteral("progress %1/%2").arg(done).arg(total), s);
    // Runs after the note and inside the delivery, so a test can change the file's list of records
    // in the middle of an event.
    if (onProgress) onProgress();
  }
  void transferFailed(const Session& s) override { note(QStringLiteral("failed"), s); }
  void transferCompleted(const Session& s) override { note(QStringLiteral("completed"), s); }

  std::function<void()> onProgress;

 private:
  void note(const QString& event, const Session& s) {
    log_ << name_ + QLatin1Char(' ') + event + QLatin1Char(' ') + sessionId(s);
  }
  QString name_;
  // Held by reference, so the log must outlive the record; the tests declare it first.
  QStringList& log_;
};

TEST(StoredFile, FansEveryEventOutToEachRecordWithItsOwnSession) {
  QStringList log;
  auto s1 = fakeSession(QStringLiteral("s1"));
  auto s2 = fakeSession(QStringLiteral("s2"));
  auto first = std::make_shared<FakeRecord>(QStringLiteral("r1"), log);
  auto second = std::make_shared<FakeRecord>(QStringLiteral("r2"), log);

  StoredFile file(s1, first, 2048, QStringLiteral("content-id"));
  EXPECT_EQ(file.identifier(), QStringLiteral("content-id"));
  EXPECT_EQ(file.size(), 2048);
  file.add(s2, second);
  file.add(s2, nullptr);  // ignored
  // The record given to the constructor counts as one, the added one makes two, and the null one
  // leaves no entry.
  ASSERT_EQ(file.notifiers().size(), 2u);

  file.transferStarted();
  file.transferProgressChanged(1024, 2048);
  file.transferFailed();
  file.transferCompleted();
  EXPECT_EQ(log, (QStringList{"r1 started s1", "r2 started s2", "r1 progress 1024/2048 s1",
                              "r2 progress 1024/2048 s2", "r1 failed s1", "r2 failed s2",
                              "r1 completed s1", "r2 completed s2"}));
}

TEST(StoredFile, RecordJoiningDuringAnEventHearsFromTheNextOne) {
  QStringList log;
  auto session = fakeSession(QStringLiteral("s"));
  auto first = std::make_shared<FakeRecord>(QStringLiteral("r1"), log);
  auto late = std::make_shared<FakeRecord>(QStringLiteral("r2"), log);
  StoredFile file(session, first, 10, QStringLiteral("id"));
  first->onProgress = [&] {
    // The size check lets the late record join only once, however many progress events follow.
    if (file.notifiers().size() == 1) file.add(session, late);
  };
  file.transferProgressChanged(5, 10);
  file.transferCompleted();
  // r2 has no progress line although it was in the list before that event had finished.
  EXPECT_EQ(log, (QStringList{"r1 progress 5/10 s", "r1 completed s", "r2 completed s"}));
}

}  // namespace
}  // namespace zelvo
