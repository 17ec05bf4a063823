#pragma once

#include <QString>
#include <QStringList>

namespace zelvo {

// Where the host keeps everything: the settings store and the folders it reports. A value
// handed to the host, so tests and users can point a whole profile elsewhere.
//
// With a profile directory DIR every path lies below it (DIR/settings.ini, DIR/Documents, …);
// without one the desktop's standard locations are used. Paths are absolute, without a trailing
// separator; nothing is created here.
struct HostPaths {
  // The profile directory, empty when the standard locations are used.
  QString profileDir;
  QString settingsFile;
  QString documents;
  QString localAppData;
  QString downloads;
  QString pictures;
  // This platform has no shared documents or pictures folders: they are the user's own.
  QString commonDocuments;
  QString commonPictures;
  // The only folder whose files the file-cache channel may delete.
  QString cacheDir;

  // Environment variable naming a profile directory.
  static constexpr const char* kProfileVariable = "ZELVO_PROFILE";

  static HostPaths forProfile(const QString& dir);
  static HostPaths standard();
  // ZELVO_PROFILE when it is set and not empty, the standard locations otherwise.
  static HostPaths fromEnvironment();
  // A profile directory given on the command line wins over the environment.
  static HostPaths fromProfileOption(const QString& profileOption);
};

}  // namespace zelvo
