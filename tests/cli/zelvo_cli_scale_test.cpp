// Big sessions, both ways between two zelvo-cli: a folder of 15,000 files and one 4 GiB file
// arrive with the same bytes and the history keeps every record. Heavy on disk and time, so
// `./dev test` leaves them out; `./dev test --scale` runs them.
#include <QDirIterator>

#include "cli/cli_fixture.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::CliTest;
using test::events;
using test::sha;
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

  // The received files, by name (names are unique in these sessions), and their digests.
  static QMap<QString, QByteArray> byName(const QString& root) {
    QMap<QString, QByteArray> out;
    for (auto [relative, digest] : digests(root).asKeyValueRange())
      out.insert(QFileInfo(relative).fileName(), digest);
    return out;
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
  QMap<QString, QByteArray> sent;
  for (auto [relative, digest] : digests(path(QStringLiteral("many"))).asKeyValueRange())
    sent.insert(QFileInfo(relative).fileName(), digest);
  ASSERT_EQ(sent.size(), kFiles);

  sendBothWays(QStringLiteral("many"));

  EXPECT_EQ(byName(path(QStringLiteral("rx"))), sent) << "serve received";
  EXPECT_EQ(byName(path(QStringLiteral("tx-rx"))), sent) << "the peer received";
  // Each side: 15,000 sent and 15,000 received, all finished.
  for (const QString& profile : {QStringLiteral("rx-profile"), QStringLiteral("tx-profile")}) {
    const auto states = historyStates(profile);
    EXPECT_EQ(states.value(QStringLiteral("finished")), 2 * kFiles) << profile.toStdString();
    EXPECT_EQ(states.size(), 1) << profile.toStdString();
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

}  // namespace
}  // namespace zelvo
