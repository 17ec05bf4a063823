// The Debian package of the client, built by CPack from this build tree into a temporary folder
// and read back with dpkg-deb. Nothing is installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct Ran {
  int code = -1;
  QByteArray out;
  QByteArray err;
};

Ran run(const QString& program, const QStringList& arguments, int timeoutMs = 300000) {
  QProcess p;
  p.start(program, arguments);
  Ran r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    r.err = "timed out";
    return r;
  }
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

TEST(DebPackage, HoldsTheClientAndDeclaresWhatItNeeds) {
  for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  }
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString config = QStringLiteral(ZELVO_BINARY_DIR "/CPackConfig.cmake");
  const Ran built = run(QStringLiteral("cpack"),
                        {QStringLiteral("--config"), config, QStringLiteral("-B"), out.path()});
  ASSERT_EQ(built.code, 0) << built.out.toStdString() << built.err.toStdString();
  const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << debs.join(u' ').toStdString();
  const QString deb = QDir(out.path()).filePath(debs.first());

  const QString arch = QString::fromLatin1(
      run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed());
  EXPECT_EQ(debs.first(),
            QStringLiteral("zelvo_%1_%2.deb").arg(QStringLiteral(ZELVO_VERSION), arch));

  const auto field = [&deb](const char* name) {
    return QString::fromUtf8(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QString::fromLatin1(name)})
            .out.trimmed());
  };
  EXPECT_EQ(field("Package"), QStringLiteral("zelvo"));
  EXPECT_EQ(field("Version"), QStringLiteral(ZELVO_VERSION));
  EXPECT_EQ(field("Architecture"), arch);
  EXPECT_EQ(field("Section"), QStringLiteral("net"));
  EXPECT_FALSE(field("Maintainer").isEmpty());
  EXPECT_FALSE(field("Description").isEmpty());
  EXPECT_EQ(field("Recommends"),
            QStringLiteral("xdg-utils, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n"));
  const QString depends = field("Depends");
  QStringList dependedOn;
  for (const QString& entry : depends.split(u',')) {
    // "name (>= version)"; alternatives are not expected here.
    dependedOn << entry.trimmed().section(u' ', 0, 0);
  }
  // From the libraries the program links (dpkg-shlibdeps), plus the SQLite driver plugin.
  for (const char* package :
       {"libqt6core6", "libqt6network6", "libqt6sql6", "libqt6sql6-sqlite", "libqcoro6core0",
        "libqt6widgets6", "libqt6gui6", "libqt6svg6",
        "libssl3", "zlib1g", "libuuid1", "libhttp-parser2.9", "libc6"}) {
    EXPECT_TRUE(dependedOn.contains(QString::fromLatin1(package)))
        << package << " in " << depends.toStdString();
  }

  const Ran listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
  ASSERT_EQ(listing.code, 0) << listing.err.toStdString();
  QStringList files;
  for (const QByteArray& line : listing.out.split('\n')) {
    const QList<QByteArray> columns = line.simplified().split(' ');
    // mode owner size date time path
    if (columns.size() >= 6 && !columns[0].startsWith('d')) files << QString::fromUtf8(columns[5]);
  }
  // Both programs, the desktop entry with its icon and nothing else.
  files.sort();
  EXPECT_EQ(files, (QStringList{QStringLiteral("./usr/bin/zelvo"), QStringLiteral("./usr/bin/zelvo-cli"),
                                QStringLiteral("./usr/share/applications/zelvo.desktop"),
                                QStringLiteral("./usr/share/icons/hicolor/scalable/apps/zelvo.svg")}));
  EXPECT_TRUE(listing.out.contains("-rwxr-xr-x root/root")) << listing.out.toStdString();
}

}  // namespace
