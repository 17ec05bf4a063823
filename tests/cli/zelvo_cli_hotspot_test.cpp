// zelvo-cli's hotspot and qr commands, run as the real program. Each run sits in namespaces of its
// own: a private network, and a private mount in which /sys/class/net is a folder of ours (with or
// without a Wi-Fi device) and the only nmcli on the search path is a script that plays
// NetworkManager. No run can reach the machine's Wi-Fi.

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
#include "service/qr_code_generator.h"
#include "service/ssid_helper.h"

namespace zelvo {
namespace {

using test::cliPath;
using test::events;

// NetworkManager's command line as far as the hotspot needs it. The Wi-Fi device wlan0 may be on
// the network "Home"; "Zelvo Hotspot" is ours. Every call is logged.
constexpr char kFakeNmcli[] = R"sh(#!/bin/sh
PATH=/usr/bin:/bin
state="$ZELVO_FAKE_NM"
echo "$*" >> "$state/log"
case "$*" in
  *"WIFI-PROPERTIES.AP device show wlan0")
    echo "WIFI-PROPERTIES.AP:yes" ;;
  *"NAME,UUID,DEVICE,STATE connection show --active")
    cat "$state/active" ;;
  *"ACTIVE,SSID device wifi list --rescan no")
    grep -q '^Home:' "$state/active" && echo "yes:Home" ;;
  *"device wifi hotspot ifname wlan0 con-name Zelvo Hotspot ssid "*)
    while [ $# -gt 0 ]; do
      [ "$1" = ssid ] && printf '%s' "$2" > "$state/ssid"
      shift
    done
    echo "Zelvo Hotspot:hotspot-uuid:wlan0:activated" > "$state/active" ;;
  "connection down id Zelvo Hotspot")
    grep -q '^Zelvo Hotspot:' "$state/active" || exit 10
    : > "$state/active" ;;
  "--wait 30 connection up uuid home-uuid")
    echo "Home:home-uuid:wlan0:activated" > "$state/active" ;;
  *"802-11-wireless.ssid connection show id Zelvo Hotspot")
    printf '802-11-wireless.ssid:%s\n' "$(cat "$state/ssid")" ;;
  *)
    exit 2 ;;
esac
exit 0
)sh";

// Binds our folder over /sys/class/net, then leaves only the fake nmcli on the search path.
constexpr char kEnter[] = R"sh(mount --bind "$1" /sys/class/net || exit 97
PATH="$2"; export PATH; shift 2; exec "$@")sh";

class CliHotspotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo(cliPath()).isExecutable())
      GTEST_SKIP() << "zelvo-cli not built at " << cliPath().toStdString();
    ASSERT_TRUE(dir_.isValid());
    for (const char* sub : {"bin", "sys/lo", "nm", "runtime", "profile"})
      ASSERT_TRUE(QDir().mkpath(path(sub)));
    QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile nmcli(path("bin/nmcli"));
    ASSERT_TRUE(nmcli.open(QIODevice::WriteOnly));
    nmcli.write(kFakeNmcli);
    nmcli.close();
    nmcli.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setActive({});
    // Can this machine give a run its own namespaces?
    const Run probe = run({QStringLiteral("--help")});
    if (probe.code != 0) GTEST_SKIP() << "no private namespaces here: " << probe.err.toStdString();
  }

  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  void addWifiDevice() { ASSERT_TRUE(QDir().mkpath(path("sys/wlan0/wireless"))); }

  void setActive(const QByteArray& rows) {
    QFile active(path("nm/active"));
    ASSERT_TRUE(active.open(QIODevice::WriteOnly));
    active.write(rows);
  }

  QByteArray active() const {
    QFile file(path("nm/active"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QStringList nmcliCalls() const {
    QFile log(path("nm/log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
  };

  Run run(const QStringList& arguments, bool json = false) {
    QStringList unshare;
    if (geteuid() != 0) unshare << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    unshare << QStringLiteral("--net") << QStringLiteral("--mount") << QStringLiteral("--")
            << QStringLiteral("sh") << QStringLiteral("-c") << QString::fromLatin1(kEnter)
            << QStringLiteral("zelvo-sandbox") << path("sys") << path("bin") << cliPath()
            << QStringLiteral("--profile") << path("profile") << QStringLiteral("--name")
            << QStringLiteral("Ann Lee");
    if (json) unshare << QStringLiteral("--json");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_FAKE_NM"), path("nm"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("unshare"), unshare + arguments);
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
  }

  // The one event a --json run printed.
  Json event(const QStringList& arguments, int expectedCode = 0) {
    const Run r = run(arguments, true);
    EXPECT_EQ(r.code, expectedCode) << r.err.toStdString();
    const auto all = events(r.out);
    EXPECT_EQ(all.size(), 1u) << r.out.toStdString();
    return all.empty() ? Json() : all.front();
  }

  QTemporaryDir dir_;
};

// The terminal drawing as modules (true for ink), after checking each line's colours: black ink
// on a white background, whatever the terminal's own colours are.
std::vector<std::vector<bool>> modulesOf(const QStringList& lines) {
  const QString start = QStringLiteral("\x1b[30;47;107m");
  const QString end = QStringLiteral("\x1b[0m");
  std::vector<std::vector<bool>> rows;
  for (const QString& line : lines) {
    EXPECT_TRUE(line.startsWith(start) && line.endsWith(end)) << line.toStdString();
    const QString cells = line.mid(start.size(), line.size() - start.size() - end.size());
    std::vector<bool> top, bottom;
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
  constexpr int kScale = 4;
  constexpr int kSurround = 8;
  const int width = ink.empty() ? 0 : static_cast<int>(ink.front().size());
  const int height = static_cast<int>(ink.size());
  QImage image((width + 2 * kSurround) * kScale, (height + 2 * kSurround) * kScale,
               QImage::Format_Grayscale8);
  image.fill(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uchar grey = ink[y][x] ? 0 : 255;
      for (int dy = 0; dy < kScale; ++dy) {
        uchar* row = image.scanLine((y + kSurround) * kScale + dy);
        for (int dx = 0; dx < kScale; ++dx) row[(x + kSurround) * kScale + dx] = grey;
      }
    }
  }
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("terminal.png"));
  EXPECT_TRUE(image.save(png));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
  EXPECT_TRUE(zbar.waitForFinished(30000));
  QByteArray out = zbar.readAllStandardOutput();
  if (out.endsWith('\n')) out.chop(1);
  return out;
}

TEST_F(CliHotspotTest, QrDrawingOnTheTerminalReadsAsThePayload) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
      << "zbarimg (Debian zbar-tools) is needed to read the drawing back";
  const Run r = run({QStringLiteral("qr")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 12);
  const QString payload = lines.takeFirst();
  EXPECT_TRUE(payload.startsWith(QLatin1String("http://zelvo.example/device/?id=")))
      << payload.toStdString();
  EXPECT_TRUE(payload.contains(QLatin1String("&na=Ann+Lee&ip&ma="))) << payload.toStdString();
  EXPECT_FALSE(payload.contains(QLatin1String("&ap="))) << payload.toStdString();

  const auto modules = modulesOf(lines);
  // A quiet zone of two light modules on every side.
  for (std::size_t i = 0; i < modules.front().size(); ++i) {
    EXPECT_FALSE(modules[0][i] || modules[1][i]);
  }
  for (const auto& row : modules) {
    EXPECT_FALSE(row[0] || row[1] || row[row.size() - 1] || row[row.size() - 2]);
  }
  EXPECT_EQ(readDrawing(modules), payload.toUtf8());

  // Scripts get the text alone.
  const Json qr = event({QStringLiteral("qr")});
  EXPECT_EQ(qr.value("event", ""), "qr");
  EXPECT_EQ(QString::fromStdString(qr.value("payload", "")).section(QLatin1String("&ma="), 0, 0),
            payload.section(QLatin1String("&ma="), 0, 0));
}

// Start over the network the Wi-Fi device is on, look from later runs, show it in the QR code,
// stop and get the network back.
TEST_F(CliHotspotTest, StartStatusQrStopThroughNetworkManager) {
  addWifiDevice();
  setActive("Home:home-uuid:wlan0:activated\n");

  Json status = event({QStringLiteral("hotspot"), QStringLiteral("status")});
  EXPECT_EQ(status.value("state", ""), "down");
  EXPECT_EQ(status.value("reason", ""), "connected");
  EXPECT_EQ(status.value("network", ""), "Home");

  const Json started = event({QStringLiteral("hotspot"), QStringLiteral("start")});
  ASSERT_EQ(started.value("state", ""), "up");
  const QString ssid = QString::fromStdString(started.value("ssid", ""));
  const QString password = QString::fromStdString(started.value("password", ""));
  EXPECT_TRUE(SsidHelper::isOurType(ssid)) << ssid.toStdString();
  EXPECT_EQ(SsidHelper::extractUserNameFromSSID(ssid), QStringLiteral("Ann Lee"));
  EXPECT_EQ(password, SsidHelper::generatePassword(ssid));
  EXPECT_TRUE(nmcliCalls().contains(
      QStringLiteral("--wait 30 device wifi hotspot ifname wlan0 con-name Zelvo Hotspot ssid ") +
      ssid + QStringLiteral(" password ") + password));

  status = event({QStringLiteral("hotspot"), QStringLiteral("status")});
  EXPECT_EQ(status.value("state", ""), "up");
  EXPECT_EQ(QString::fromStdString(status.value("ssid", "")), ssid);
  EXPECT_EQ(QString::fromStdString(status.value("password", "")), password);

  const QString payload =
      QString::fromStdString(event({QStringLiteral("qr")}).value("payload", ""));
  EXPECT_TRUE(payload.contains(QStringLiteral("&ap=") + QrCodeGenerator::encodeComponent(ssid) +
                               QStringLiteral("&aw=")))
      << payload.toStdString();
  EXPECT_TRUE(payload.endsWith(QLatin1String("&as=2"))) << payload.toStdString();

  const Json stopped = event({QStringLiteral("hotspot"), QStringLiteral("stop")});
  EXPECT_EQ(stopped.value("state", ""), "down");
  EXPECT_EQ(stopped.value("reason", ""), "off");
  EXPECT_TRUE(nmcliCalls().contains(QStringLiteral("--wait 30 connection up uuid home-uuid")));
  EXPECT_EQ(active(), QByteArray("Home:home-uuid:wlan0:activated\n"));
  EXPECT_EQ(event({QStringLiteral("hotspot"), QStringLiteral("status")}).value("reason", ""),
            "connected");
}

TEST_F(CliHotspotTest, WithoutAWifiDeviceNothingAsksNetworkManager) {
  const Json started = event({QStringLiteral("hotspot"), QStringLiteral("start")}, 1);
  EXPECT_EQ(started.value("state", ""), "down");
  EXPECT_EQ(started.value("reason", ""), "no-wifi-adapter");
  const Run status = run({QStringLiteral("hotspot"), QStringLiteral("status")});
  EXPECT_EQ(status.code, 0);
  EXPECT_EQ(status.out, QByteArray("hotspot down: no Wi-Fi adapter can host a network\n"));
  EXPECT_TRUE(nmcliCalls().isEmpty()) << nmcliCalls().join(QLatin1Char('\n')).toStdString();
}

TEST(CliHotspotArguments, UsageAndHelp) {
  if (!QFileInfo(cliPath()).isExecutable()) GTEST_SKIP() << "zelvo-cli not built";
  const auto start = [](const QStringList& arguments) {
    QProcess p;
    p.start(cliPath(), arguments);
    EXPECT_TRUE(p.waitForFinished(20000));
    return std::make_pair(p.exitCode(), p.readAllStandardOutput());
  };
  for (const QStringList& bad :
       QList<QStringList>{{QStringLiteral("hotspot")},
                          {QStringLiteral("hotspot"), QStringLiteral("on")},
                          {QStringLiteral("hotspot"), QStringLiteral("start"), QStringLiteral("x")},
                          {QStringLiteral("qr"), QStringLiteral("x")}})
    EXPECT_EQ(start(bad).first, 2) << bad.join(' ').toStdString();
  const QByteArray general = start({QStringLiteral("--help")}).second;
  EXPECT_TRUE(general.contains("  hotspot ") && general.contains("  qr "));
  EXPECT_TRUE(start({QStringLiteral("hotspot"), QStringLiteral("--help")})
                  .second.startsWith("Usage: zelvo-cli hotspot start | stop | status\n"));
  EXPECT_TRUE(start({QStringLiteral("qr"), QStringLiteral("--help")})
                  .second.startsWith("Usage: zelvo-cli qr\n"));
}

}  // namespace
}  // namespace zelvo
