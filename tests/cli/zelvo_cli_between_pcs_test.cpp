// Two zelvo-cli in two namespaces: a transfer broken by killing the sender continues where it
// stopped when the same file is sent again, also after the receiver itself was restarted; a
// body damaged on its way, alone or inside a folder, is caught and fetched again.
#include <QDirIterator>

#include "cli/cli_fixture.h"

namespace zelvo::test {
namespace {

// A file whose every 8 bytes hold their own offset: bytes put at the wrong place show.
void writeNumbered(const QString& file, qint64 mebibytes) {
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  QByteArray block(1 << 20, Qt::Uninitialized);
  for (qint64 m = 0; m < mebibytes; ++m) {
    auto* words = reinterpret_cast<quint64*>(block.data());
    for (qint64 i = 0; i < block.size() / 8; ++i)
      words[i] = static_cast<quint64>(m * block.size() + i * 8);
    ASSERT_EQ(out.write(block), block.size());
  }
}

// The largest "done" of the progress events of `name` in a --json output.
qint64 progressOf(const QByteArray& output, const std::string& name) {
  std::string id;
  qint64 done = -1;
  for (const Json& e : events(output)) {
    if (e.value("event", "") == "record" && e.value("name", "") == name) id = e.value("id", "");
    if (e.value("event", "") == "progress" && !id.empty() && e.value("id", "") == id)
      done = std::max<qint64>(done, e.value("done", qint64(0)));
  }
  return done;
}

class CliResumeTest : public CliTest {};

TEST_F(CliResumeTest, KilledSenderResumesFromTheKeptBytesAfterTheReceiverRestarts) {
  constexpr qint64 kMiB = 1 << 20;
  constexpr qint64 kSize = 768 * kMiB;
  writeNumbered(path(QStringLiteral("big.bin")), kSize / kMiB);
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});

  QProcess sender;
  ASSERT_TRUE(paceSendfile(sender, 96));
  sender.start(cliPath(), {QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                           QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                           path(QStringLiteral("big.bin"))});
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return progressOf(serveOut_, "big.bin") >= kSize / 4;
      },
      60s))
      << serveOut_.toStdString();
  sender.kill();
  sender.waitForFinished();
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return hasEvent(serveOut_, "disconnected");
      },
      30s));
  // This PC goes down too; what arrived stays, listed as interrupted, never in the receive
  // folder.
  EXPECT_EQ(stopServe(), 0);
  QDirIterator landed(path(QStringLiteral("rx")), QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(landed.hasNext()) << landed.next().toStdString();
  const auto [code, listed] =
      runJson(path(QStringLiteral("rx-profile")), {QStringLiteral("history")});
  ASSERT_EQ(code, 0);
  qint64 kept = -1;
  for (const Json& e : events(listed)) {
    if (e.value("name", "") == "big.bin" && e.value("state", "") == "interrupted")
      kept = e.value("kept", qint64(-1));
  }
  EXPECT_GE(kept, kSize / 4) << listed.toStdString();
  EXPECT_LT(kept, kSize);

  serveOut_.clear();
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});
  // Paced too, so its progress shows before it ends.
  const Run again = run({QStringLiteral("--json"), QStringLiteral("send"), QStringLiteral("--to"),
                         peerAddress(), path(QStringLiteral("big.bin"))},
                        120s, 384);
  ASSERT_EQ(again.code, 0) << again.err.toStdString() << again.out.toStdString();
  // The sender sent only what was missing.
  const qint64 sent = progressOf(again.out, "big.bin");
  EXPECT_LE(sent, kSize - kept) << again.out.toStdString();
  EXPECT_GT(sent, 0);
  // The sender ended with the receiver's verdict: the whole file was checked and named.
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return hasEvent(serveOut_, "finished");
      },
      10s));
  EXPECT_EQ(stopServe(), 0);

  EXPECT_EQ(sha(path(QStringLiteral("rx/pc/file/big.bin"))), sha(path(QStringLiteral("big.bin"))));
  EXPECT_EQ(historyOf(QStringLiteral("rx-profile")),
            QStringList{QStringLiteral("big.bin:finished")});
}

TEST_F(CliResumeTest, DamagedBodiesAreFetchedAgainAndTwiceDamagedFail) {
  const QString preload = sendfilePreload();
  if (preload.isEmpty()) GTEST_SKIP() << "libsendfile_preload.so not built";
  QByteArray big(3 * 1024 * 1024 + 5, Qt::Uninitialized);
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 5);
  write(QStringLiteral("big.bin"), big);
  write(QStringLiteral("small.bin"), big.left(100 * 1024));
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});

  struct Case {
    const char* damagedBodies;
    const char* file;
    bool arrives;
  };
  const Case cases[] = {{"1", "big.bin", true}, {"1", "small.bin", true}, {"2", "big.bin", false}};
  int round = 0;
  // Sends `name` with the first `damagedBodies` bodies damaged and waits for both ends; true
  // when the sender reports success. The sender ends with the receiver's verdict, not with its
  // last byte sent.
  const auto sendDamaged = [&](const QString& name, const char* damagedBodies) {
    ++round;
    QProcess sender;
    QProcessEnvironment environment = withSendfilePreload(preload);
    environment.insert(QStringLiteral("ZELVO_FLIP_BODIES"), QString::fromLatin1(damagedBodies));
    sender.setProcessEnvironment(environment);
    sender.start(cliPath(), {QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                             QStringLiteral("--json"), QStringLiteral("send"),
                             QStringLiteral("--to"), peerAddress(), path(name)});
    EXPECT_TRUE(waitUntil([&] { return sender.state() == QProcess::NotRunning; }, 60s));
    const QByteArray said = sender.readAllStandardOutput();
    const bool succeeded = sender.exitCode() == 0;
    EXPECT_EQ(said.contains("damaged in transit"), !succeeded) << said.toStdString();
    EXPECT_TRUE(waitUntil(
        [&] {
          serveOut_ += serve_.readAllStandardOutput();
          int ended = 0;
          for (const Json& e : events(serveOut_))
            ended += e.value("event", "") == "finished" || e.value("event", "") == "failed";
          return ended == round;
        },
        30s))
        << serveOut_.toStdString();
    return succeeded;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " damaged " + c.damagedBodies);
    const QString name = QStringLiteral("r%1-%2").arg(round + 1).arg(QString::fromLatin1(c.file));
    ASSERT_TRUE(QFile::copy(path(QString::fromLatin1(c.file)), path(name)));
    EXPECT_EQ(sendDamaged(name, c.damagedBodies), c.arrives);
    const QString landed = path(QStringLiteral("rx/pc/file/") + name);
    if (c.arrives) {
      EXPECT_EQ(sha(landed), sha(path(name)));
    } else {
      EXPECT_FALSE(QFileInfo::exists(landed));
      EXPECT_TRUE(serveOut_.contains("damaged in transit")) << serveOut_.toStdString();
    }
  }
  // A folder's files are checked too: the damaged one is fetched again, the tree arrives whole.
  write(QStringLiteral("tree/one.bin"), big.left(64 * 1024));
  write(QStringLiteral("tree/deeper/two.bin"), big.mid(7, 2 * 1024 * 1024));
  EXPECT_TRUE(sendDamaged(QStringLiteral("tree"), "1"));
  for (const QString& file : {QStringLiteral("one.bin"), QStringLiteral("deeper/two.bin")}) {
    EXPECT_EQ(sha(path(QStringLiteral("rx/pc/file/tree/") + file)),
              sha(path(QStringLiteral("tree/") + file)))
        << file.toStdString();
  }

  EXPECT_EQ(stopServe(), 0);
  QStringList states = historyOf(QStringLiteral("rx-profile"));
  states.sort();
  EXPECT_EQ(
      states,
      (QStringList{QStringLiteral("r1-big.bin:finished"), QStringLiteral("r2-small.bin:finished"),
                   QStringLiteral("r3-big.bin:failure"), QStringLiteral("tree:finished")}));
}

}  // namespace
}  // namespace zelvo::test
