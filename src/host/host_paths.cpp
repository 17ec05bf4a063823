/*
 * Works out the folders and the settings file the host uses, either all under one profile folder
 * or at the user's standard locations. fromProfileOption() prefers its option, then
 * fromEnvironment() looks at the variable, and standard() comes last. Paths are only computed
 * here; no folder is created.
 */
#include "host/host_paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

namespace zelvo {

namespace {

// Makes a path absolute against the current directory and tidies it: "/tmp/a/../p/" becomes
// "/tmp/p".
QString clean(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

// writableLocation() returns an empty text when it cannot determine the place; the fallback is
// then a folder in the user's home.
QString standardLocation(QStandardPaths::StandardLocation location, const QString& fallbackName) {
  const QString found = QStandardPaths::writableLocation(location);
  if (!found.isEmpty()) return clean(found);
  return clean(QDir::homePath() + QLatin1Char('/') + fallbackName);
}

}  // namespace

HostPaths HostPaths::forProfile(const QString& dir) {
  const QString root = clean(dir);
  const auto under = [&root](const char* name) -> QString {
    return root + QLatin1Char('/') + QLatin1String(name);
  };
  HostPaths paths;
  paths.profileDir = root;
  paths.settingsFile = under("settings.ini");
  paths.documents = under("Documents");
  paths.localAppData = under("AppData");
  paths.downloads = under("Downloads");
  paths.pictures = under("Pictures");
  // Neither layout has separate shared folders, so the common paths repeat the user's own.
  paths.commonDocuments = paths.documents;
  paths.commonPictures = paths.pictures;
  paths.cacheDir = under("Cache");
  return paths;
}

HostPaths HostPaths::standard() {
  HostPaths paths;
  // Named explicitly: the application name differs between the GUI, the CLI and tests.
  paths.settingsFile =
      standardLocation(QStandardPaths::GenericConfigLocation, QStringLiteral(".config")) +
      QStringLiteral("/Zelvo/settings.ini");
  paths.documents =
      standardLocation(QStandardPaths::DocumentsLocation, QStringLiteral("Documents"));
  paths.localAppData =
      standardLocation(QStandardPaths::GenericDataLocation, QStringLiteral(".local/share"));
  paths.downloads = standardLocation(QStandardPaths::DownloadLocation, QStringLiteral("Downloads"));
  paths.pictures = standardLocation(QStandardPaths::PicturesLocation, QStringLiteral("Pictures"));
  paths.commonDocuments = paths.documents;
  paths.commonPictures = paths.pictures;
  paths.cacheDir =
      standardLocation(QStandardPaths::GenericCacheLocation, QStringLiteral(".cache")) +
      QStringLiteral("/Zelvo");
  return paths;
}

HostPaths HostPaths::fromEnvironment() {
  const QString dir = qEnvironmentVariable(kProfileVariable);
  // An empty variable counts as unset; forProfile() would turn an empty text into the current
  // directory.
  return dir.isEmpty() ? standard() : forProfile(dir);
}

HostPaths HostPaths::fromProfileOption(const QString& profileOption) {
  return profileOption.isEmpty() ? fromEnvironment() : forProfile(profileOption);
}

}  // namespace zelvo
