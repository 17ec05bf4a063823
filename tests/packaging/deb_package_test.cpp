// The Debian package of the client, built by CPack from this build tree into a temporary folder
// and read back with dpkg-deb. Nothing is installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The outcome of one finished program. The code stays at -1 unless the program ended normally, and
// that value cannot be mistaken for a real exit code, which is 0 to 255 here.
struct Ran {
  int code = -1;
  QByteArray out;
  QByteArray err;
};

// Blocks until the program ends, by default for at most five minutes, which leaves room for
// building a package. No event loop is needed.
Ran run(const QString& program, const QStringList& arguments, int timeoutMs = 300000) {
  QProcess p;
  p.start(program, arguments);
  Ran r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    // Waits again after the kill so that the child is gone before the QProcess is destroyed.
    p.waitForFinished();
    r.err = "timed out";
    return r;
  }
  // exitCode means something only after a normal exit; after a crash the code is -1.
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

TEST(DebPackage, HoldsTheClientAndDeclaresWhatItNeeds) {
  // dpkg-shlibdeps is not called by this test, but it is what works out the dependencies checked
  // below.
  for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  }
  // The folder and the package in it are deleted when the test ends.
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString config = QStringLiteral(ZELVO_BINARY_DIR "/CPackConfig.cmake");
  const Ran built = run(QStringLiteral("cpack"),
                        {QStringLiteral("--config"), config, QStringLiteral("-B"), out.path()});
  ASSERT_EQ(built.code, 0) << built.out.toStdString() << built.err.toStdString();
  const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
  // Exactly one package must come out, since the next line takes the first entry as the one to
  // check.
  ASSERT_EQ(debs.size(), 1) << debs.join(u' ').toStdString();
  const QString deb = QDir(out.path()).filePath(debs.first());

  // The architecture is asked of the system, so the expected file name and field fit whatever
  // machine builds the package.
  const QString arch = QString::fromLatin1(
      run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed());
  EXPECT_EQ(debs.first(),
            QStringLiteral("zelvo_%1_%2.deb").arg(QStringLiteral(ZELVO_VERSION), arch));

  // Reads one control field with a separate run of dpkg-deb. A field that is absent comes back
  // empty and so fails the checks below.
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
  for (const char* package : {"libqt6core6", "libqt6network6", "libqt6sql6", "libqt6sql6-sqlite",
                              "libqcoro6core0", "libqt6widgets6", "libqt6gui6", "libqt6svg6",
                              "libssl3", "zlib1g", "libuuid1", "libhttp-parser2.9", "libc6"}) {
    // Further dependencies are allowed here, unlike the file list below, which must match exactly.
    EXPECT_TRUE(dependedOn.contains(QString::fromLatin1(package)))
        << package << " in " << depends.toStdString();
  }

  const Ran listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
  ASSERT_EQ(listing.code, 0) << listing.err.toStdString();
  QStringList files;
  QStringList executables;
  for (const QByteArray& line : listing.out.split('\n')) {
    // mode owner size date time path (which may hold spaces)
    const QList<QByteArray> columns = line.simplified().split(' ');
    // Skips folders and the empty piece behind the last line break, which has a single column.
    if (columns.size() < 6 || columns[0].startsWith('d')) continue;
    // The path starts at the sixth column and is joined again, because "Send with Zelvo" was split
    // into three columns.
    const QString path = QString::fromUtf8(columns.mid(5).join(' '));
    files << path;
    EXPECT_TRUE(columns[1] == "root/root") << line.toStdString();
    // Two modes are accepted, 755 for programs and 644 for the rest. A symbolic link would fail
    // the check, as its mode starts with "l".
    if (columns[0] == "-rwxr-xr-x")
      executables << path;
    else
      EXPECT_EQ(columns[0], "-rw-r--r--") << line.toStdString();
  }
  // Both programs and what puts them on the desktop, and nothing else.
  QStringList expected = {
      "./usr/bin/zelvo",
      "./usr/bin/zelvo-cli",
      "./usr/lib/systemd/user/zelvo-cli-serve.service",
      "./usr/share/applications/zelvo.desktop",
      "./usr/share/bash-completion/completions/zelvo-cli",
      "./usr/share/doc/zelvo/changelog.gz",
      "./usr/share/doc/zelvo/copyright",
      "./usr/share/icons/hicolor/scalable/apps/zelvo.svg",
      "./usr/share/kio/servicemenus/zelvo-send.desktop",
      "./usr/share/man/man1/zelvo-cli.1.gz",
      "./usr/share/man/man1/zelvo.1.gz",
      "./usr/share/metainfo/example.zelvo.Zelvo.metainfo.xml",
      "./usr/share/nemo/actions/zelvo-send.nemo_action",
      "./usr/share/zelvo/nautilus-scripts/Send with Zelvo",
  };
  // arg replaces both "%1" marks at once, so 16 gives "16x16". The nine sizes and the fourteen
  // paths above make 23 files.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/zelvo.png").arg(size);
  // Both lists are sorted, so the order inside the archive does not matter.
  files.sort();
  expected.sort();
  EXPECT_EQ(files, expected);
  executables.sort();
  // The literal list has to be kept in sorted order, since it is not sorted here.
  EXPECT_EQ(executables, (QStringList{"./usr/bin/zelvo", "./usr/bin/zelvo-cli",
                                      "./usr/share/zelvo/nautilus-scripts/Send with Zelvo"}));
}

}  // namespace
