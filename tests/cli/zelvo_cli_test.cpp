// zelvo-cli end to end: two processes, each in its own network namespace, joined by a veth pair.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "cli/cli_fixture.h"
#include "common/json.h"
#include "host/feed_signature.h"
#include "support/await.h"
#include "support/feed_key.h"
#include "support/statistics_collector.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::cliPath;
using test::CliTest;
using test::events;
using test::hasEvent;
using test::sha;
using test::waitUntil;
using namespace std::chrono_literals;

// The names of the events stored in a profile's statistics store, in order.
QStringList storedEventNames(const QString& profile) {
  QStringList names;
  const QString file = profile + QStringLiteral("/AppData/Zelvo Technologies/Zelvo/tellam.db");
  // A profile that has stored no statistics has no file. SQLite would create an empty one on
  // opening, so the missing file is answered first with an empty list and the profile is left as
  // it was.
  if (!QFileInfo::exists(file)) return names;
  {
    // The block makes sure that the query and the database handle are gone before removeDatabase
    // below. Qt warns about a connection that is removed while still in use, and queries on it
    // stop working.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(file);
    if (db.open()) {
      QSqlQuery query(QStringLiteral("SELECT events FROM log ORDER BY id"), db);
      while (query.next()) {
        // One row can hold several events. Events end in \x01 and a newline, the fields inside one
        // are divided by \x01 alone, and section 2 is the third field: "a\x01b\x01Name\x01\n"
        // gives "Name".
        for (const QString& line :
             query.value(0).toString().split(QStringLiteral("\x01\n"), Qt::SkipEmptyParts))
          names << line.section(QChar(1), 2, 2);
      }
    }
  }
  // The connection name is registered for the whole process. It has to be given back because tests
  // call this function more than once under the same name.
  QSqlDatabase::removeDatabase(QStringLiteral("peek"));
  return names;
}

// Between two PCs a folder goes whole: the same tree arrives under the same names, empty
// folders included, as one entry.
TEST_F(CliTest, FolderKeepsItsShapeBetweenPCs) {
  // 3,145,745 random bytes: the odd 17 keep the file from ending on a power-of-two block boundary,
  // and random content makes a lost, repeated or swapped block change the hash.
  QByteArray big(3 * 1024 * 1024 + 17, Qt::Uninitialized);
  for (char& c : big) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  // Three levels, 1,000 files, names that repeat in every folder.
  int files = 0;
  // The running number goes into the content, so files of the same name differ in their bytes:
  // a2/b3/notes 4.txt holds "234 of the tree". A file that lands in the wrong folder therefore
  // shows up in the comparison.
  for (int a = 0; a < 10 && files < 1000; ++a) {
    for (int b = 0; b < 10 && files < 1000; ++b) {
      for (int c = 0; c < 10 && files < 1000; ++c, ++files) {
        write(QStringLiteral("src/a%1/b%2/notes %3.txt").arg(a).arg(b).arg(c),
              QByteArray::number(files) + " of the tree");
      }
    }
  }
  // On top of the thousand notes come a large file, a file of zero bytes and, since a1 exists by
  // now, two nested folders with no file in them. The last two have no content that could bring
  // them along by accident.
  write(QStringLiteral("src/a0/big.bin"), big);
  write(QStringLiteral("src/empty.dat"), "");
  QDir().mkpath(path(QStringLiteral("src/a1/nothing here/nor here")));
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});

  const Run sent = run({QStringLiteral("--json"), QStringLiteral("send"), QStringLiteral("--to"),
                        peerAddress(), path(QStringLiteral("src"))},
                       120s);
  EXPECT_EQ(sent.code, 0) << sent.err.toStdString() << sent.out.toStdString();
  // Serve is stopped before its folder, output and history are examined, so nothing is still being
  // written while the checks run.
  EXPECT_EQ(stopServe(), 0);

  // Both trees by name and bytes, folders included.
  auto tree = [](const QString& root) {
    // Keys are paths relative to the root, which makes trees in different places comparable. Files
    // map to their hash and folders to a fixed word, so a file that arrives as a folder, or the
    // reverse, counts as a difference.
    QMap<QString, QByteArray> entries;
    // Hidden entries are listed too; without that flag a stray dot file on the receiving side
    // would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString entry = it.next();
      entries.insert(QDir(root).relativeFilePath(entry),
                     QFileInfo(entry).isDir() ? QByteArray("folder") : sha(entry));
    }
    return entries;
  };
  const auto sourceTree = tree(path(QStringLiteral("src")));
  const auto receivedTree = tree(path(QStringLiteral("rx/pc/file/src")));
  // 1,000 notes, big.bin and empty.dat, 10 a-folders, 100 b-folders and the two nested empty
  // folders make 1,114 entries. The sum guards the test itself: a source tree that was not fully
  // written could still equal its copy.
  EXPECT_EQ(sourceTree.size(), 1000 + 2 + 10 + 100 + 2);
  // Compared as a plain bool, so a failure does not print both maps with all their entries; the
  // loop below names one difference instead.
  EXPECT_TRUE(receivedTree == sourceTree);
  // Walks the source side, where a missing entry reads as an empty value and so differs. An entry
  // that exists only on the receiving side is caught by the comparison above, not here.
  for (auto it = sourceTree.cbegin(); it != sourceTree.cend(); ++it) {
    if (receivedTree.value(it.key()) != it.value()) {
      ADD_FAILURE() << "differs: " << it.key().toStdString();
      break;
    }
  }
  // One entry on each side, finished.
  int records = 0;
  int finished = 0;
  // Each comparison adds 0 or 1. Counting rather than looking for one event is what tells a folder
  // sent as one item from a thousand separate files.
  for (const Json& e : events(serveOut_)) {
    records += e.value("event", "") == "record";
    finished += e.value("event", "") == "finished";
  }
  EXPECT_EQ(records, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(historyOf(QStringLiteral("rx-profile")), QStringList{QStringLiteral("src:finished")});
}

// One connection carries files both ways: the client sends one.txt, and serve, started with
// --send, hands over pushed.txt on the same visit. The client must not exit before that file is
// complete, since the folder is read as soon as the run returns.
TEST_F(CliTest, ServeSendPushesToAConnectingPeer) {
  write(QStringLiteral("pushed.txt"), "from the server");
  write(QStringLiteral("one.txt"), "1");
  startServe({QStringLiteral("--accept"), QStringLiteral("all"), QStringLiteral("--send"),
              path(QStringLiteral("pushed.txt"))});
  // --receive-dir stands before the command because it belongs to the program as a whole, like
  // --profile and --json. The folder is separate from serve's, so what is found there can only
  // have come from serve.
  const Run sent =
      run({QStringLiteral("--receive-dir"), path(QStringLiteral("tx-rx")), QStringLiteral("send"),
           QStringLiteral("--to"), peerAddress(), path(QStringLiteral("one.txt"))});
  EXPECT_EQ(sent.code, 0) << sent.err.toStdString() << sent.out.toStdString();
  QStringList arrived;
  QDirIterator it(path(QStringLiteral("tx-rx")), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) arrived << QFileInfo(it.next()).fileName();
  // The whole list is compared, so an extra or partly written file fails as well. Only file names
  // are collected, which leaves the subfolder out of this check.
  EXPECT_EQ(arrived, QStringList{QStringLiteral("pushed.txt")}) << sent.out.toStdString();
  EXPECT_EQ(stopServe(), 0);
}

// What a person reads: files by name and a summary per session, no record ids; on a terminal
// one line per session redrawn in place, plain lines otherwise.
TEST_F(CliTest, PeopleReadFileNamesAndSummariesNotRecordIds) {
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});
  write(QStringLiteral("out/a.txt"), "alpha");
  write(QStringLiteral("out/b.txt"), "beta");
  writeBig(QStringLiteral("out/c.bin"), 16, 'c');
  // Three files rather than their folder: to another PC a folder goes as one item.
  const QStringList sendArguments{QStringLiteral("send"),
                                  QStringLiteral("--to"),
                                  peerAddress(),
                                  path(QStringLiteral("out/a.txt")),
                                  path(QStringLiteral("out/b.txt")),
                                  path(QStringLiteral("out/c.bin"))};
  // The first three groups of a UUID with their dashes, in either case of letters. That is enough
  // to recognise a record id even if the rest is cut off.
  const QRegularExpression uuid(QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"));
  struct Case {
    const char* name;
    bool terminal;
  };
  // Both rounds send the same three files from the same profile to one running serve, so the
  // second also shows that a repeated send is counted afresh as 3 of 3.
  for (const Case& c : {Case{"pipe", false}, Case{"terminal", true}}) {
    SCOPED_TRACE(c.name);
    QStringList arguments{QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                          QStringLiteral("--name"), QStringLiteral("Sender")};
    arguments += sendArguments;
    QProcess p;
    // Reading from the null device ends at once, so the run cannot hang waiting for somebody to
    // type.
    p.setStandardInputFile(QProcess::nullDevice());
    if (c.terminal) {
      // `script` gives the run a terminal of its own.
      QStringList command{cliPath()};
      command += arguments;
      // -e hands on the exit code of the command, which the check below relies on, -f flushes as
      // output comes and -q drops the banner. The recording goes to /dev/null while the output
      // still reaches stdout. The command is one string split by a shell, so the paths in it must
      // hold no spaces or shell characters.
      p.start(QStringLiteral("script"),
              {QStringLiteral("-qfec"), command.join(' '), QStringLiteral("/dev/null")});
    } else {
      p.start(cliPath(), arguments);
    }
    ASSERT_TRUE(waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60s));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    // Splitting is by newline only, so on a terminal a status line and its redraws, which are
    // parted by carriage returns, are examined as one piece. Lines that begin with "connected" are
    // the only ones allowed to show an id.
    for (const QString& line : out.split(QLatin1Char('\n'))) {
      if (!line.startsWith(QLatin1String("connected"))) {
        EXPECT_FALSE(line.contains(uuid)) << line.toStdString();
      }
    }
    EXPECT_TRUE(out.contains(QLatin1String("sent 3 of 3 file(s)"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("3 of 3 file(s) done"))) << out.toStdString();
    // Carriage return plus "erase to end of line" is the redraw sequence. It has to appear on a
    // terminal and must be absent from a pipe, where it would litter logs, hence the comparison
    // with the flag.
    EXPECT_EQ(out.contains(QLatin1String("\r\033[K")), c.terminal) << out.toStdString();
    if (!c.terminal) {
      EXPECT_TRUE(out.contains(QLatin1String("finished a.txt"))) << out.toStdString();
    }
  }
  EXPECT_EQ(stopServe(), 0);
}

TEST_F(CliTest, WithStatisticsOnBothSidesStoreTheirStartConnectionAndResults) {
  test::TestRsaKey key(1024);
  // rx-profile belongs to serve and tx-profile to the sending runs. Both are configured before
  // either side starts, so the start event of each is already covered by the settings.
  for (const char* profile : {"rx-profile", "tx-profile"}) {
    const auto set = [&](const QString& name, const QString& value) {
      QProcess p;
      p.start(cliPath(), {QStringLiteral("--profile"), path(QString::fromLatin1(profile)),
                          QStringLiteral("config"), QStringLiteral("set"), name, value});
      p.waitForFinished(20000);
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    // Nothing listens there: the rows stay in the store, where the test reads them.
    set(QStringLiteral("statistics/url"), QStringLiteral("http://127.0.0.1:9/collect"));
    set(QStringLiteral("statistics/publicKey"), key.publicKeyBase64());
    set(QStringLiteral("statistics/enabled"), QStringLiteral("true"));
  }
  write(QStringLiteral("one.txt"), "1");
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});
  const Run sent = run({QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                        path(QStringLiteral("one.txt"))});
  EXPECT_EQ(sent.code, 0) << sent.err.toStdString();
  // Serve has to be gone before its store is opened here; its last events could otherwise still be
  // missing.
  EXPECT_EQ(stopServe(), 0);

  const QStringList sender = storedEventNames(path(QStringLiteral("tx-profile")));
  const QStringList receiver = storedEventNames(path(QStringLiteral("rx-profile")));
  // Only presence is asked for: other events, repeats and their order are left open. The sender is
  // checked for the sending half of a transfer and the receiver below for the matching receiving
  // half.
  for (const char* name : {"UF_PortalInfo", "UF_SendScanConnect", "ZeSentFile", "TS_SendResult",
                           "TS_ActionSpeedGeneralAP"})
    EXPECT_TRUE(sender.contains(QString::fromLatin1(name)))
        << name << " in " << sender.join(' ').toStdString();
  for (const char* name : {"UF_PortalInfo", "UF_SendScanConnect", "ZeReceivedFile",
                           "TS_ReceivedResult", "TS_ActionSpeedGeneralAP"})
    EXPECT_TRUE(receiver.contains(QString::fromLatin1(name)))
        << name << " in " << receiver.join(' ').toStdString();

  // Switched off: what was collected goes.
  QProcess off;
  // A separate process flips the switch after the lists above were read, since that is the step
  // that empties the store.
  off.start(cliPath(), {QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                        QStringLiteral("config"), QStringLiteral("set"),
                        QStringLiteral("statistics/enabled"), QStringLiteral("false")});
  off.waitForFinished(20000);
  EXPECT_EQ(off.exitCode(), 0);
  // storedEventNames also answers with an empty list when there is no file, so this holds whether
  // the rows or the whole store were removed.
  EXPECT_TRUE(storedEventNames(path(QStringLiteral("tx-profile"))).isEmpty());
}

TEST_F(CliTest, RefusedPeerMakesSendFail) {
  write(QStringLiteral("one.txt"), "1");
  // No terminal: an untrusted peer is refused.
  startServe({});
  const Run sent = run({QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                        path(QStringLiteral("one.txt"))});
  // Exit code 1 stands for a command that was understood but did not succeed; arguments that make
  // no sense give 2, as BadArgumentsExitWithUsageCode checks.
  EXPECT_EQ(sent.code, 1) << sent.out.toStdString();
  EXPECT_TRUE(sent.err.contains("refused")) << sent.err.toStdString();
  // This is where an accepted one.txt would land, the same layout that
  // EachSendersGoodbyeLetsTheNextOneIn expects.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("rx/pc/file/one.txt"))));
  EXPECT_EQ(stopServe(), 0);
}

// startServe is left out on purpose: the address is the one the other tests reach, only with
// nobody listening. The run has to give up by itself and say why.
TEST_F(CliTest, SendToAnAddressNobodyServesFails) {
  write(QStringLiteral("one.txt"), "1");
  const Run sent = run({QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                        path(QStringLiteral("one.txt"))});
  EXPECT_EQ(sent.code, 1);
  EXPECT_TRUE(sent.err.contains("cannot reach")) << sent.err.toStdString();
}

TEST_F(CliTest, DiscoverSeesTheServingPeer) {
  // No --accept here: being found does not depend on being willing to take files.
  startServe({});
  const Run found = run({QStringLiteral("--json"), QStringLiteral("discover"),
                         QStringLiteral("--seconds"), QStringLiteral("3")});
  EXPECT_EQ(found.code, 0) << found.err.toStdString();
  // One matching event is enough. Events accumulate with |=, so later ones about other peers
  // cannot undo a match, and the address is compared to make sure it is this serve that was found.
  bool seen = false;
  for (const Json& e : events(found.out))
    seen |= e.value("event", "") == "discovered" &&
            e.value("address", "") == peerAddress().toStdString();
  EXPECT_TRUE(seen) << found.out.toStdString() << found.err.toStdString();
  EXPECT_EQ(stopServe(), 0);
}

TEST_F(CliTest, KilledSenderLeavesNoPartialFileAndTheNextPeerIsServed) {
  // On a fast link the file could be through before the kill; the slowed one keeps the transfer
  // running while the test watches for progress.
  slowLink();
  writeBig(QStringLiteral("big.bin"), 512, 'z');
  write(QStringLiteral("small.txt"), "small");
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});

  QProcess sender;
  sender.start(cliPath(), {QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                           QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                           path(QStringLiteral("big.bin"))});
  // Progress reported by serve proves that bytes of the file have arrived, so the kill hits a
  // transfer under way. Reading takes the output out of the process, so each piece must be
  // appended to serveOut_ or later checks would miss it.
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return hasEvent(serveOut_, "progress");
      },
      30s));
  // A kill gives the sender no chance to say goodbye; serve has to notice the end from the
  // connection alone.
  sender.kill();
  sender.waitForFinished();
  // The next sender starts only after serve has reported the end of the broken session, otherwise
  // it could run into the old one.
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return hasEvent(serveOut_, "disconnected");
      },
      30s));

  const Run next = run({QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                        path(QStringLiteral("small.txt"))});
  EXPECT_EQ(next.code, 0) << next.err.toStdString();
  EXPECT_EQ(stopServe(), 0);

  QDirIterator it(path(QStringLiteral("rx")), QDir::Files, QDirIterator::Subdirectories);
  QStringList landed;
  while (it.hasNext()) landed << QDir(path(QStringLiteral("rx"))).relativeFilePath(it.next());
  // The walk covers all of rx and the list must match exactly, so a remainder of big.bin under
  // another name or in another folder fails too.
  EXPECT_EQ(landed, QStringList{QStringLiteral("pc/file/small.txt")});

  QStringList states = historyOf(QStringLiteral("rx-profile"));
  // Sorted, so the check does not depend on the order in which the history lists its entries.
  states.sort();
  EXPECT_EQ(states, (QStringList{QStringLiteral("big.bin:interrupted"),
                                 QStringLiteral("small.txt:finished")}));
}

// A sender that finishes says goodbye; serve shows the end of the session and lets the next
// sender in, every time.
TEST_F(CliTest, EachSendersGoodbyeLetsTheNextOneIn) {
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});
  // A fresh name in each round keeps the existence check below honest: a file left from an earlier
  // round cannot pass for the new one.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const QString name = QStringLiteral("n%1.txt").arg(i);
    write(name, QByteArray::number(i));
    const Run sent =
        run({QStringLiteral("send"), QStringLiteral("--to"), peerAddress(), path(name)}, 30s);
    // Stops the test on failure, because the count of ended sessions below makes sense only if
    // each sender so far got through.
    ASSERT_EQ(sent.code, 0) << sent.err.toStdString() << sent.out.toStdString();
    // serveOut_ keeps the output of earlier rounds, so after sender i there must be i disconnected
    // events, two in the second round. Waiting for them also means the next sender does not arrive
    // while a session is still closing.
    ASSERT_TRUE(waitUntil(
        [&] {
          serveOut_ += serve_.readAllStandardOutput();
          int ended = 0;
          for (const Json& e : events(serveOut_)) ended += e.value("event", "") == "disconnected";
          return ended == i;
        },
        10s))
        << serveOut_.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("rx/pc/file/") + name)));
  }
  EXPECT_EQ(stopServe(), 0);
}

// The other direction: the peer pulling a file from serve is killed mid-download.
TEST_F(CliTest, KilledReceiverLeavesAFailureAndTheNextPeerIsServed) {
  slowLink();
  writeBig(QStringLiteral("big.bin"), 512, 'y');
  write(QStringLiteral("small.txt"), "small");
  startServe({QStringLiteral("--accept"), QStringLiteral("all"), QStringLiteral("--send"),
              path(QStringLiteral("big.bin"))});

  QProcess receiver;
  // The client can only pull by connecting, and it connects through send; small.txt is the
  // pretext, big.bin from serve is the transfer that matters.
  receiver.start(cliPath(), {QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                             QStringLiteral("--receive-dir"), path(QStringLiteral("tx-rx")),
                             QStringLiteral("send"), QStringLiteral("--to"), peerAddress(),
                             path(QStringLiteral("small.txt"))});
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        // Progress events are matched by id, and only the record event ties an id to a name. Both
        // files move in this session, so waiting for just any progress could fire on small.txt and
        // kill the client too early. The whole output is parsed anew at each poll, which is why
        // bigId starts empty.
        std::string bigId;
        for (const Json& e : events(serveOut_)) {
          if (e.value("event", "") == "record" && e.value("name", "") == "big.bin")
            bigId = e.value("id", "");
          if (e.value("event", "") == "progress" && !bigId.empty() && e.value("id", "") == bigId)
            return true;
        }
        return false;
      },
      30s))
      << serveOut_.toStdString();
  receiver.kill();
  receiver.waitForFinished();
  // As with a killed sender, the end of the old session is awaited before anyone else connects.
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        return hasEvent(serveOut_, "disconnected");
      },
      30s));

  // The next peer gets in; serve offers it the file again and it arrives whole this time.
  const Run next =
      run({QStringLiteral("--receive-dir"), path(QStringLiteral("tx-rx2")), QStringLiteral("send"),
           QStringLiteral("--to"), peerAddress(), path(QStringLiteral("small.txt"))});
  EXPECT_EQ(next.code, 0) << next.err.toStdString();
  EXPECT_EQ(stopServe(), 0);
  // The second client got its own folder, tx-rx2, so any file found in tx-rx can only be a
  // remainder of the killed one. A folder that was never created counts as empty.
  QDirIterator it(path(QStringLiteral("tx-rx")), QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(it.hasNext()) << "partial file at the killed receiver's destination";
  EXPECT_EQ(sha(path(QStringLiteral("tx-rx2/pc/file/big.bin"))),
            sha(path(QStringLiteral("big.bin"))));

  // Serve keeps one entry per attempt, so the failed and the finished big.bin stand side by side.
  // Entries for small.txt are in the list too, hence contains and not equality. A sender records
  // "failure" where a receiver that loses its peer records "interrupted".
  QStringList states = historyOf(QStringLiteral("rx-profile"));
  EXPECT_TRUE(states.contains(QStringLiteral("big.bin:failure"))) << states.join(' ').toStdString();
  EXPECT_TRUE(states.contains(QStringLiteral("big.bin:finished")))
      << states.join(' ').toStdString();
}

TEST(CliArguments, BadArgumentsExitWithUsageCode) {
  // These tests do not use the CliTest fixture, so each checks for the program itself and is
  // skipped where it was not built.
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("missing"));
  // In order: an unknown command, no command, no address, no files, an unknown --accept value, an
  // option of another command, a zero duration, an option without its value, an unknown subcommand
  // and a file that does not exist. The last is well formed apart from the file, so code 2 there
  // means files are checked before connecting.
  const QList<QStringList> cases = {
      {QStringLiteral("bogus")},
      {},
      {QStringLiteral("send"), missing},
      {QStringLiteral("send"), QStringLiteral("--to"), QStringLiteral("10.0.0.9")},
      {QStringLiteral("serve"), QStringLiteral("--accept"), QStringLiteral("maybe")},
      {QStringLiteral("serve"), QStringLiteral("--to"), QStringLiteral("10.0.0.9")},
      {QStringLiteral("discover"), QStringLiteral("--seconds"), QStringLiteral("0")},
      {QStringLiteral("history"), QStringLiteral("--limit")},
      {QStringLiteral("trust"), QStringLiteral("drop")},
      {QStringLiteral("--profile"), dir.path(), QStringLiteral("send"), QStringLiteral("--to"),
       QStringLiteral("10.0.0.9"), missing},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess p;
    p.start(cliPath(), arguments);
    // Each case has to end by itself: a bad serve that started anyway would run on and fail here,
    // not at the exit code.
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 2);
    // The reason must go to standard error, so that a script reading standard output does not take
    // it for a result.
    EXPECT_FALSE(p.readAllStandardError().isEmpty());
  }
}

TEST(CliArguments, TrustListAddRemoveKeepsTheProfile) {
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  QTemporaryDir dir;
  // Gives the exit code and the output of one command, with the same profile folder for each call,
  // so what one command stores the next one finds.
  auto cli = [&](const QStringList& arguments) { return test::runJson(dir.path(), arguments); };
  // The id contains a slash on purpose: it has to come back whole from the list and must match
  // again on removal.
  EXPECT_EQ(cli({QStringLiteral("trust"), QStringLiteral("add"), QStringLiteral("PEER/1"),
                 QStringLiteral("Ana")})
                .first,
            0);
  auto [code, out] = cli({QStringLiteral("trust"), QStringLiteral("list")});
  EXPECT_EQ(code, 0);
  const auto listed = events(out);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], "PEER/1");
  EXPECT_EQ(listed[0]["name"], "Ana");
  EXPECT_EQ(
      cli({QStringLiteral("trust"), QStringLiteral("remove"), QStringLiteral("PEER/1")}).first, 0);
  // Removing the same peer again finds nothing and says so with code 1; it is not a usage error.
  EXPECT_EQ(
      cli({QStringLiteral("trust"), QStringLiteral("remove"), QStringLiteral("PEER/1")}).first, 1);
  EXPECT_TRUE(events(cli({QStringLiteral("trust"), QStringLiteral("list")}).second).empty());
  // A profile without any transfers has an empty history, which counts as success.
  EXPECT_EQ(cli({QStringLiteral("history"), QStringLiteral("--limit"), QStringLiteral("5")}).first,
            0);
}

TEST(CliArguments, ConfigShowsChecksAndKeepsSettings) {
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  QTemporaryDir dir;
  auto cli = [&](const QStringList& arguments) { return test::runJson(dir.path(), arguments); };
  // Anything but exactly one event gives a null value. It equals none of the expected strings, so
  // the comparison at the caller fails cleanly where indexing an empty list would be undefined.
  auto value = [&](const QString& key) -> Json {
    auto [code, out] = cli({QStringLiteral("config"), QStringLiteral("get"), key});
    EXPECT_EQ(code, 0) << key.toStdString();
    const auto got = events(out);
    return got.size() == 1 ? got[0]["value"] : Json();
  };

  // Defaults: statistics off, no URL or key.
  auto [code, out] = cli({QStringLiteral("config"), QStringLiteral("list")});
  EXPECT_EQ(code, 0);
  std::map<std::string, Json> listed;
  for (const Json& e : events(out)) listed[e["key"].get<std::string>()] = e["value"];
  // Checked before the lookups, because operator[] on the map adds a null entry for an unknown key
  // and would change the size. A new setting has to raise this number.
  EXPECT_EQ(listed.size(), 13u);
  EXPECT_EQ(listed["desktop/keepRunning"], "false");
  EXPECT_EQ(listed["desktop/startAtLogin"], "false");
  EXPECT_EQ(listed["desktop/notifications"], "true");
  EXPECT_EQ(listed["statistics/enabled"], "false");
  EXPECT_EQ(listed["statistics/url"], "");
  EXPECT_EQ(listed["statistics/publicKey"], "");
  EXPECT_EQ(listed["upgrade/url"], "");
  EXPECT_EQ(listed["upgrade/publicKey"], "");
  EXPECT_EQ(listed["web/address"], "https://zelvo.example");

  test::TestRsaKey key(1024);
  const test::FeedKey feedKey;
  // Each text has to be read back exactly as it was set, numbers and switches included, since
  // values are reported as strings.
  const std::pair<const char*, QString> accepted[] = {
      {"profile/userName", QStringLiteral("Ana")},
      {"profile/avatar", QStringLiteral("7")},
      {"profile/language", QStringLiteral("de")},
      {"web/address", QStringLiteral("https://maker.example")},
      {"statistics/url", QStringLiteral("https://stats.example/c")},
      {"statistics/publicKey", key.publicKeyBase64()},
      {"statistics/enabled", QStringLiteral("true")},
      {"upgrade/url", QStringLiteral("https://updates.example")},
      {"upgrade/publicKey", feedKey.publicKeyBase64()},
      {"desktop/keepRunning", QStringLiteral("true")},
      {"desktop/notifications", QStringLiteral("false")},
  };
  for (const auto& [name, text] : accepted) {
    SCOPED_TRACE(name);
    EXPECT_EQ(
        cli({QStringLiteral("config"), QStringLiteral("set"), QString::fromLatin1(name), text})
            .first,
        0);
    EXPECT_EQ(value(QString::fromLatin1(name)), text.toStdString());
  }

  // Starting at login is the autostart entry, written and removed with the switch (in a config
  // folder of the test's own).
  const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  // The program inherits this environment, so the entry is written below the temporary folder and
  // not into the real autostart folder of whoever runs the tests. It must be set before the switch
  // is used.
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
  const QString entry = dir.filePath(QStringLiteral("config/autostart/zelvo.desktop"));
  EXPECT_EQ(cli({QStringLiteral("config"), QStringLiteral("set"),
                 QStringLiteral("desktop/startAtLogin"), QStringLiteral("true")})
                .first,
            0);
  EXPECT_EQ(value(QStringLiteral("desktop/startAtLogin")), "true");
  QFile written(entry);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(written.readAll());
  // The entry has to name the profile, or a login would start the program with a different one.
  EXPECT_TRUE(text.contains(QStringLiteral("/zelvo --hidden --profile "))) << text.toStdString();
  EXPECT_EQ(cli({QStringLiteral("config"), QStringLiteral("set"),
                 QStringLiteral("desktop/startAtLogin"), QStringLiteral("false")})
                .first,
            0);
  EXPECT_FALSE(QFile::exists(entry));
  // If the variable was unset before, it is now empty, which the XDG rules treat the same way.
  qputenv("XDG_CONFIG_HOME", oldConfigHome);

  // An unknown key, a value that is no switch, a negative number, an unknown language, URL schemes
  // other than those of the web, and texts that are no public key. Each is a usage error with code
  // 2.
  const std::pair<const char*, const char*> refused[] = {
      {"no/such", "x"},
      {"desktop/keepRunning", "maybe"},
      {"profile/avatar", "-1"},
      {"profile/language", "klingon"},
      {"statistics/enabled", "maybe"},
      {"statistics/url", "ftp://stats.example"},
      {"statistics/publicKey", "AAAA"},
      {"upgrade/url", "file:///etc/feed.xml"},
      {"upgrade/publicKey", "AAAA"},
  };
  for (const auto& [name, text] : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cli({QStringLiteral("config"), QStringLiteral("set"), QString::fromLatin1(name),
                   QString::fromLatin1(text)})
                  .first,
              2);
  }
  // The refused ftp address must not have displaced the value stored earlier.
  EXPECT_EQ(value(QStringLiteral("statistics/url")), "https://stats.example/c");

  // An empty value removes a URL.
  EXPECT_EQ(cli({QStringLiteral("config"), QStringLiteral("set"), QStringLiteral("statistics/url"),
                 QString()})
                .first,
            0);
  EXPECT_EQ(value(QStringLiteral("statistics/url")), "");
}

TEST(CliArguments, FeedSignSignsTheFileInPlaceAndPrintsTheKey) {
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  QTemporaryDir dir;
  const test::FeedKey key;
  ASSERT_TRUE(key.ok());
  // Returns the full path, which the commands need. The file is closed and its bytes written out
  // when f goes out of scope.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  const auto read = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // Mixed content on purpose: a CRLF inside and no newline at the end. A signer that tidied line
  // endings or added to the text before its signature would fail the startsWith check below.
  const QByteArray feed = "<?xml version=\"1.0\"?>\r\n<Feed><Version>5.2</Version></Feed>";
  const QString keyFile = write(QStringLiteral("key.pem"), key.privatePem());
  const QString feedFile = write(QStringLiteral("feed.xml"), feed);
  auto cli = [&](const QStringList& arguments) { return test::runJson(dir.path(), arguments); };

  // The second round signs a file that already carries a signature. The old one has to be
  // replaced, not added to, so the marker count stays at 1 and the feed is still the beginning of
  // the file.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first signature" : "signed again");
    auto [code, out] = cli({QStringLiteral("feed-sign"), keyFile, feedFile});
    EXPECT_EQ(code, 0) << out.toStdString();
    const auto printed = events(out);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]["event"], "feed-signed");
    // Only the private key was handed in, so the public one is derived from it, in the same form
    // that the upgrade/publicKey setting accepts.
    EXPECT_EQ(printed[0]["publicKey"], key.publicKeyBase64().toStdString());
    const QByteArray signedFeed = read(feedFile);
    EXPECT_TRUE(signedFeed.startsWith(feed));
    EXPECT_EQ(signedFeed.count(FeedSignature::kMarker), 1);
    EXPECT_TRUE(FeedSignature::verify(signedFeed, key.publicKeyBase64()));
  }

  // Nothing is touched when the key is no key.
  const QByteArray before = read(feedFile);
  const QString notAKey = write(QStringLiteral("not-a-key.pem"), "hello");
  EXPECT_EQ(cli({QStringLiteral("feed-sign"), notAKey, feedFile}).first, 2);
  const QString missing = dir.filePath(QStringLiteral("missing"));
  // A feed that does not exist is an error and must not be created by the attempt.
  EXPECT_EQ(cli({QStringLiteral("feed-sign"), keyFile, missing}).first, 2);
  EXPECT_EQ(cli({QStringLiteral("feed-sign"), keyFile}).first, 2);
  EXPECT_EQ(read(feedFile), before);
  EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace zelvo
