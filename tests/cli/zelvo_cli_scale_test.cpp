// Big sessions, both ways between two zelvo-cli: a folder of 15,000 files arrives with its shape
// and bytes, one 4 GiB file with its bytes, and the history keeps every record; and a phone's
// session of 100,000 small files arrives whole. Heavy on disk and time, so `./dev test` leaves
// them out; `./dev test --scale` runs them.
#include <QDirIterator>

#include "cli/cli_fixture.h"
#include "support/fake_phone.h"
#include "support/phone_file_server.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/contents_session_message.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::CliTest;
using test::events;
using test::sha;
using test::waitUntil;
using namespace std::chrono_literals;

constexpr int kFiles = 15000;
constexpr qint64 kBigFile = 4LL << 30;

// Every file below `root` by its path relative to `root`, with its digest.
QMap<QString, QByteArray> digests(const QString& root) {
  QMap<QString, QByteArray> out;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    out.insert(QDir(root).relativeFilePath(file), sha(file));
  }
  return out;
}

class ScaleTest : public CliTest {
 protected:
  // 15,000 files of 1 to 8 KiB with unique contents, 100 to a folder.
  void makeFolder(const QString& name) {
    for (int i = 0; i < kFiles; ++i) {
      QByteArray bytes(1024 + (i * 37) % 7168, static_cast<char>('a' + i % 26));
      bytes.append(QByteArray::number(i));
      write(QStringLiteral("%1/d%2/f%3.bin").arg(name).arg(i / 100).arg(i), bytes);
    }
  }

  void makeBigFile(const QString& name) {
    QFile big(path(name));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < kBigFile; written += block.size()) {
      for (int i = 0; i < block.size(); i += 4096) block[i] = static_cast<char>(written >> 20);
      ASSERT_EQ(big.write(block), block.size());
    }
  }

  // `source` pushed by serve to a peer that connects (into tx-rx), and sent by that peer to
  // serve (into rx), in one session.
  void sendBothWays(const QString& source) {
    startServe({QStringLiteral("--accept"), QStringLiteral("all"), QStringLiteral("--send"),
                path(source)});
    const Run both =
        run({QStringLiteral("--receive-dir"), path(QStringLiteral("tx-rx")), QStringLiteral("send"),
             QStringLiteral("--to"), peerAddress(), path(source)},
            20min);
    EXPECT_EQ(both.code, 0) << both.err.right(2000).toStdString();
    EXPECT_EQ(stopServe(), 0);
  }

  // The states of a profile's history rows, counted.
  QMap<QString, int> historyStates(const QString& profile) {
    QMap<QString, int> states;
    for (const QString& row : historyOf(profile)) ++states[row.section(QLatin1Char(':'), -1)];
    return states;
  }
};

TEST_F(ScaleTest, FifteenThousandFilesArriveBothWays) {
  makeFolder(QStringLiteral("many"));
  const QMap<QString, QByteArray> sent = digests(path(QStringLiteral("many")));
  ASSERT_EQ(sent.size(), kFiles);

  sendBothWays(QStringLiteral("many"));

  // Between PCs a folder travels as one item and keeps its shape.
  EXPECT_EQ(digests(path(QStringLiteral("rx/pc/file/many"))), sent) << "serve received";
  EXPECT_EQ(digests(path(QStringLiteral("tx-rx/pc/file/many"))), sent) << "the peer received";
  // Each side: the folder sent once and received once, both finished.
  for (const QString& profile : {QStringLiteral("rx-profile"), QStringLiteral("tx-profile")}) {
    EXPECT_EQ(historyOf(profile), QStringList(2, QStringLiteral("many:finished")))
        << profile.toStdString();
  }
}

TEST_F(ScaleTest, AFourGibibyteFileArrivesBothWays) {
  makeBigFile(QStringLiteral("big.bin"));
  const QByteArray digest = sha(path(QStringLiteral("big.bin")));
  sendBothWays(QStringLiteral("big.bin"));
  EXPECT_EQ(sha(path(QStringLiteral("rx/pc/file/big.bin"))), digest);
  EXPECT_EQ(sha(path(QStringLiteral("tx-rx/pc/file/big.bin"))), digest);
  for (const QString& profile : {QStringLiteral("rx-profile"), QStringLiteral("tx-profile")})
    EXPECT_EQ(historyStates(profile).value(QStringLiteral("finished")), 2) << profile.toStdString();
}

// A phone announces one session of 100,000 files of 4 KiB (in item messages of 8, as phones do)
// and serves them: every one lands with its bytes and its history row says "finished". What each
// finished file leaves behind adds up here; the memory it takes is measured by
// small_files_bench.
TEST_F(ScaleTest, AHundredThousandSmallFilesFromAPhoneArrive) {
  constexpr int kPhoneFiles = 100000;
  constexpr int kPerMessage = 8;
  const QString phoneId = QStringLiteral("SCALE-PHONE");
  test::PhoneFileServer bodies;
  // One body behind every name: 400 MB of distinct ones would be the test's, not the program's.
  QByteArray body(4096, Qt::Uninitialized);
  for (qsizetype i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 131) % 251);
  for (int i = 0; i < kPhoneFiles; ++i) bodies.serve(QStringLiteral("p%1.bin").arg(i), body);
  startServe({QStringLiteral("--accept"), QStringLiteral("all")});

  auto phone = test::FakePhone::connectTo(peer_->peerAddress(), 55283);
  ASSERT_TRUE(phone->waitConnected());
  UserPresenceFields fields = test::FakePhone::phoneFields(peer_->localAddress().toString());
  fields.port = QString::number(bodies.port());
  phone->sendPresence(phoneId, QString(), fields);
  QString pcId;
  for (std::optional<Json> m; pcId.isEmpty() && (m = phone->nextMessage(10s));) {
    if (m->value("msg_type", std::string()) == "user_presence")
      pcId = QString::fromStdString(m->value("from", std::string()));
  }
  ASSERT_FALSE(pcId.isEmpty());

  const QString sid = QStringLiteral("SCALE-SESSION");
  phone->sendFrame(ContentsSessionMessage(kPhoneFiles, phoneId, sid, pcId).toJson());
  std::vector<ContentItem> items;
  for (int i = 0; i < kPhoneFiles; ++i) {
    ContentItem item;
    item.recordId = QStringLiteral("P%1").arg(i);
    item.sid = sid;
    item.rawfilename = QStringLiteral("p%1.bin").arg(i);
    item.id = item.rawfilename;
    item.filepath = item.rawfilename;
    item.filesize = 4096;
    item.time = 1700000000000 + i;
    items.push_back(std::move(item));
    if (items.size() == kPerMessage || i + 1 == kPhoneFiles) {
      phone->sendFrame(ContentItemsMessage(phoneId, pcId, std::move(items)).toJson());
      items.clear();
    }
  }
  int finished = 0;
  int failed = 0;
  qsizetype counted = 0;  // serveOut_ is read this far, to a line's end
  ASSERT_TRUE(waitUntil(
      [&] {
        serveOut_ += serve_.readAllStandardOutput();
        const qsizetype end = serveOut_.lastIndexOf('\n') + 1;
        const QByteArrayView fresh = QByteArrayView(serveOut_).sliced(counted, end - counted);
        finished += static_cast<int>(fresh.count("\"event\":\"finished\""));
        failed += static_cast<int>(fresh.count("\"event\":\"failed\""));
        counted = end;
        phone->sendKeepAlive();
        return finished + failed == kPhoneFiles;
      },
      10min))
      << finished << " finished, " << failed << " failed of " << kPhoneFiles;
  EXPECT_EQ(finished, kPhoneFiles);
  phone->close();
  EXPECT_EQ(stopServe(), 0);

  int landed = 0;
  int wrong = 0;
  QDirIterator it(path(QStringLiteral("rx")), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    ++landed;
    QFile f(file);
    wrong += !f.open(QIODevice::ReadOnly) || f.readAll() != body;
  }
  EXPECT_EQ(landed, kPhoneFiles);
  EXPECT_EQ(wrong, 0);
  const auto states = historyStates(QStringLiteral("rx-profile"));
  EXPECT_EQ(states.value(QStringLiteral("finished")), kPhoneFiles);
  EXPECT_EQ(states.size(), 1);
}

}  // namespace
}  // namespace zelvo
