// zelvo-cli's hotspot and qr commands, run as the real program. Each run sits in a private network
// namespace, and its system bus is a private bus on which python3-dbusmock plays NetworkManager.
// No run can reach the machine's Wi-Fi or system bus.

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cli_fixture.h"
#include "hotspot/ssid_helper.h"
#include "network_manager_mock.h"
#include "qr_pairing/qr_code_generator.h"

#include "support/qr_reader.h"

namespace zelvo {
namespace {

using test::cliPath;
using test::events;

// Each test gets its own directory and its own mock, while every run within a test is a new
// process on the same profile. Whatever one command must pass to the next therefore has to live in
// the profile or in NetworkManager.
class CliHotspotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp also keeps the test body from running, so the tests need
    // no checks of their own.
    if (!QFileInfo(cliPath()).isExecutable())
      GTEST_SKIP() << "zelvo-cli not built at " << cliPath().toStdString();
    ASSERT_TRUE(dir_.isValid());
    for (const char* sub : {"runtime", "profile"}) ASSERT_TRUE(QDir().mkpath(path(sub)));
    QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The mock must be up before the probe below, because run() puts its bus address into the
    // environment of every process.
    const QString error = nm_.start();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Can this machine give a run its own network namespace?
    const Run probe = run({QStringLiteral("--help")});
    // unshare hands on the program's exit code, or fails with its own when the namespace is
    // refused, so any non-zero code skips the test.
    if (probe.code != 0) GTEST_SKIP() << "no private namespaces here: " << probe.err.toStdString();
  }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
  };

  // Global options go before `arguments`, which start with the command. Blocks for up to 60 s, and
  // a run that crashed or had to be killed comes back with code -1.
  Run run(const QStringList& arguments, bool json = false) {
    QStringList unshare;
    // Without root, a network namespace can only be made inside a user namespace in which the
    // caller is mapped to root.
    if (geteuid() != 0) unshare << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    // The "--" ends unshare's own options, so --profile and what follows reach zelvo-cli. The
    // space in the name makes the tests cover its encoding in the payload and the SSID.
    unshare << QStringLiteral("--net") << QStringLiteral("--") << cliPath()
            << QStringLiteral("--profile") << path("profile") << QStringLiteral("--name")
            << QStringLiteral("Ann Lee");
    if (json) unshare << QStringLiteral("--json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // NetworkManager is the template on the test's own bus, never the machine's.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), nm_.address());
    // A network namespace does not cut off Unix sockets that are reached by file path, so the
    // runtime directory has to be moved as well.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("unshare"), unshare + arguments);
    // The second wait collects the killed process, so that its exit status and output are final
    // when they are read below.
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
  }

  // The one event a --json run printed.
  Json event(const QStringList& arguments, int expectedCode = 0) {
    // Only EXPECT works here, since ASSERT needs a function that returns void. A wrong code or
    // count is recorded and the caller goes on.
    const Run r = run(arguments, true);
    EXPECT_EQ(r.code, expectedCode) << r.err.toStdString();
    const auto all = events(r.out);
    EXPECT_EQ(all.size(), 1u) << r.out.toStdString();
    return all.empty() ? Json() : all.front();
  }

  QTemporaryDir dir_;
  // Lives as long as the test, so a hotspot made by one run is still there for the next, and
  // managerCalls() counts over all runs so far.
  test::NetworkManagerMock nm_;
};

// The terminal drawing as modules (true for ink), after checking each line's colours: black ink
// on a white background, whatever the terminal's own colours are.
std::vector<std::vector<bool>> modulesOf(const QStringList& lines) {
  // Black text on white, then on bright white: the later background wins where the terminal knows
  // it, and 47 remains where it does not.
  const QString start = QStringLiteral("\x1b[30;47;107m");
  const QString end = QStringLiteral("\x1b[0m");
  std::vector<std::vector<bool>> rows;
  for (const QString& line : lines) {
    EXPECT_TRUE(line.startsWith(start) && line.endsWith(end)) << line.toStdString();
    const QString cells = line.mid(start.size(), line.size() - start.size() - end.size());
    std::vector<bool> top, bottom;
    // One character holds two modules, one above the other: U+2580 inks the upper, U+2584 the
    // lower, U+2588 both and a space neither. So each line adds two rows, and 11 lines make 22.
    for (const QChar c : cells) {
      EXPECT_TRUE(QStringLiteral(" \u2580\u2584\u2588").contains(c)) << int(c.unicode());
      top.push_back(c == QChar(0x2580) || c == QChar(0x2588));
      bottom.push_back(c == QChar(0x2584) || c == QChar(0x2588));
    }
    rows.push_back(top);
    rows.push_back(bottom);
  }
  return rows;
}

// Reads the drawing as a camera would on a dark terminal: the cells' own colours inside a black
// surround. zbarimg on a PNG.
QByteArray readDrawing(const std::vector<std::vector<bool>>& ink) {
  // Sizes are in modules until scaled: a drawing 33 modules wide gives (33 + 2 * 8) * 4 = 196
  // pixels.
  constexpr int kScale = 4;
  constexpr int kSurround = 8;
  // The width comes from the first row, and the loops below index every row up to it, so the rows
  // must be equally long.
  const int width = ink.empty() ? 0 : static_cast<int>(ink.front().size());
  const int height = static_cast<int>(ink.size());
  QImage image((width + 2 * kSurround) * kScale, (height + 2 * kSurround) * kScale,
               QImage::Format_Grayscale8);
  // The surround is black, so the light margin a reader needs can only come from the drawing
  // itself.
  image.fill(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uchar grey = ink[y][x] ? 0 : 255;
      for (int dy = 0; dy < kScale; ++dy) {
        // The row is fetched through scanLine because QImage pads its lines to whole 32-bit words.
        // Module (0, 0) covers pixels 32 to 35 both ways.
        uchar* row = image.scanLine((y + kSurround) * kScale + dy);
        for (int dx = 0; dx < kScale; ++dx) row[(x + kSurround) * kScale + dx] = grey;
      }
    }
  }
  return test::readQrCode(image);
}

TEST_F(CliHotspotTest, QrDrawingOnTheTerminalReadsAsThePayload) {
  // A missing zbarimg fails the test instead of skipping it.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
      << "zbarimg (Debian zbar-tools) is needed to read the drawing back";
  const Run r = run({QStringLiteral("qr")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Guards takeFirst() and the fixed indexes below: 12 lines are the payload and at least 11 lines
  // of drawing.
  ASSERT_GE(lines.size(), 12);
  const QString payload = lines.takeFirst();
  EXPECT_TRUE(payload.startsWith(QLatin1String("http://zelvo.example/device/?id=")))
      << payload.toStdString();
  EXPECT_TRUE(payload.contains(QLatin1String("&na=Ann+Lee&ip&ma="))) << payload.toStdString();
  // No hotspot is up in this test, so the payload must not offer one.
  EXPECT_FALSE(payload.contains(QLatin1String("&ap="))) << payload.toStdString();

  const auto modules = modulesOf(lines);
  // A quiet zone of two light modules on every side.
  for (std::size_t i = 0; i < modules.front().size(); ++i) {
    // Rows 0 and 1 come from the same line of text, so this asks for one blank line at the top.
    EXPECT_FALSE(modules[0][i] || modules[1][i]);
  }
  for (const auto& row : modules) {
    EXPECT_FALSE(row[0] || row[1] || row[row.size() - 1] || row[row.size() - 2]);
  }
  EXPECT_EQ(readDrawing(modules), payload.toUtf8());

  // Scripts get the text alone.
  const Json qr = event({QStringLiteral("qr")});
  EXPECT_EQ(qr.value("event", ""), "qr");
  // Compares only what stands before "&ma=", here the text that ends in "&na=Ann+Lee&ip"; the rest
  // is left out of the comparison between the two runs.
  EXPECT_EQ(QString::fromStdString(qr.value("payload", "")).section(QLatin1String("&ma="), 0, 0),
            payload.section(QLatin1String("&ma="), 0, 0));
}

// Agree to sharing, start over the network the Wi-Fi device is on, look from later runs, show it
// in the QR code, stop and get the network back.
TEST_F(CliHotspotTest, StartStatusQrStopThroughNetworkManager) {
  const QString wlan0 =
      nm_.addWifiDevice(QStringLiteral("wlan0"), test::NetworkManagerMock::kDeviceActivated);
  // Keeps what stands for the Home connection, to check after the stop that exactly this one is
  // activated again.
  const QString home = nm_.putOnNetwork(wlan0, QStringLiteral("Home"));

  // Nothing starts before the user agrees that joined devices reach the PC's networks.
  EXPECT_EQ(event({QStringLiteral("hotspot"), QStringLiteral("status")}).value("reason", ""),
            "sharing-not-accepted");
  // The same reason as for status, but a refused start exits with 1 while a status that reports
  // "down" exits with 0.
  EXPECT_EQ(event({QStringLiteral("hotspot"), QStringLiteral("start")}, 1).value("reason", ""),
            "sharing-not-accepted");
  EXPECT_TRUE(nm_.managerCalls(QStringLiteral("AddAndActivateConnection2")).isEmpty());

  // The consent has to outlast this process, as the start below is a separate run. "connected" is
  // only the reason for being down and does not prevent that start.
  Json status = event({QStringLiteral("hotspot"), QStringLiteral("allow-sharing")});
  EXPECT_EQ(status.value("state", ""), "down");
  EXPECT_EQ(status.value("reason", ""), "connected");
  EXPECT_EQ(status.value("network", ""), "Home");

  const Json started = event({QStringLiteral("hotspot"), QStringLiteral("start")});
  ASSERT_EQ(started.value("state", ""), "up");
  const QString ssid = QString::fromStdString(started.value("ssid", ""));
  const QString password = QString::fromStdString(started.value("password", ""));
  EXPECT_TRUE(SsidHelper::isOurType(ssid)) << ssid.toStdString();
  EXPECT_EQ(SsidHelper::extractUserNameFromSSID(ssid), QStringLiteral("Ann Lee"));
  // The password follows from the SSID alone, so the test can work it out again and compare.
  EXPECT_EQ(password, SsidHelper::generatePassword(ssid));
  const QList<QVariantList> made = nm_.managerCalls(QStringLiteral("AddAndActivateConnection2"));
  // Exactly one call over the whole test so far: the refused start added none, and this one did
  // not try twice.
  ASSERT_EQ(made.size(), 1);
  const QVariantMap settings = made[0].value(0).toMap();
  // NetworkManager takes the SSID as bytes, not as a string, hence the comparison with a
  // QByteArray.
  EXPECT_EQ(settings.value(QStringLiteral("802-11-wireless")).toMap().value(QStringLiteral("ssid")),
            QVariant(ssid.toUtf8()));
  EXPECT_EQ(settings.value(QStringLiteral("802-11-wireless-security"))
                .toMap()
                .value(QStringLiteral("psk")),
            QVariant(password));

  // This run did not start the hotspot, so it has to find the state, name and password from
  // outside its own process.
  status = event({QStringLiteral("hotspot"), QStringLiteral("status")});
  EXPECT_EQ(status.value("state", ""), "up");
  EXPECT_EQ(QString::fromStdString(status.value("ssid", "")), ssid);
  EXPECT_EQ(QString::fromStdString(status.value("password", "")), password);

  const QString payload =
      QString::fromStdString(event({QStringLiteral("qr")}).value("payload", ""));
  // The SSID contains the user's name with its space, so it must be encoded before it can be
  // looked for in the payload.
  EXPECT_TRUE(payload.contains(QStringLiteral("&ap=") + QrCodeGenerator::encodeComponent(ssid) +
                               QStringLiteral("&aw=")))
      << payload.toStdString();
  EXPECT_TRUE(payload.endsWith(QLatin1String("&as=2"))) << payload.toStdString();

  const Json stopped = event({QStringLiteral("hotspot"), QStringLiteral("stop")});
  EXPECT_EQ(stopped.value("state", ""), "down");
  // The stop itself answers "off"; the later status says "connected", because the Wi-Fi device is
  // back on its network by then.
  EXPECT_EQ(stopped.value("reason", ""), "off");
  const QList<QVariantList> back = nm_.managerCalls(QStringLiteral("ActivateConnection"));
  ASSERT_EQ(back.size(), 1);
  EXPECT_EQ(back[0].value(0), QVariant(home));
  EXPECT_EQ(event({QStringLiteral("hotspot"), QStringLiteral("status")}).value("reason", ""),
            "connected");
}

// Sharing was not agreed to here either, yet the answer is "no-wifi-adapter": the missing device
// takes precedence over the missing consent.
TEST_F(CliHotspotTest, WithoutAWifiDeviceNothingIsMade) {
  const Json started = event({QStringLiteral("hotspot"), QStringLiteral("start")}, 1);
  EXPECT_EQ(started.value("state", ""), "down");
  EXPECT_EQ(started.value("reason", ""), "no-wifi-adapter");
  const Run status = run({QStringLiteral("hotspot"), QStringLiteral("status")});
  EXPECT_EQ(status.code, 0);
  // Without --json the text is meant for people, and it is compared whole, up to the line end.
  EXPECT_EQ(status.out, QByteArray("hotspot down: no Wi-Fi adapter can be an access point\n"));
  EXPECT_TRUE(nm_.managerCalls(QStringLiteral("AddAndActivateConnection2")).isEmpty());
}

// Runs the program directly, with no namespace and no mock bus, so only arguments that end in a
// usage error or a help text belong here.
TEST(CliHotspotArguments, UsageAndHelp) {
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  const auto start = [](const QStringList& arguments) {
    QProcess p;
    p.start(cliPath(), arguments);
    EXPECT_TRUE(p.waitForFinished(20000));
    return std::make_pair(p.exitCode(), p.readAllStandardOutput());
  };
  // Exit code 2 marks wrong usage, apart from the 1 of a command that was understood but refused.
  // The cases are a missing action, an unknown one, and a surplus argument to each command.
  for (const QStringList& bad :
       QList<QStringList>{{QStringLiteral("hotspot")},
                          {QStringLiteral("hotspot"), QStringLiteral("on")},
                          {QStringLiteral("hotspot"), QStringLiteral("start"), QStringLiteral("x")},
                          {QStringLiteral("qr"), QStringLiteral("x")}})
    EXPECT_EQ(start(bad).first, 2) << bad.join(' ').toStdString();
  const QByteArray general = start({QStringLiteral("--help")}).second;
  EXPECT_TRUE(general.contains("  hotspot ") && general.contains("  qr "));
  EXPECT_TRUE(
      start({QStringLiteral("hotspot"), QStringLiteral("--help")})
          .second.startsWith("Usage: zelvo-cli hotspot start | stop | status | allow-sharing\n"));
  EXPECT_TRUE(start({QStringLiteral("qr"), QStringLiteral("--help")})
                  .second.startsWith("Usage: zelvo-cli qr\n"));
}

}  // namespace
}  // namespace zelvo
