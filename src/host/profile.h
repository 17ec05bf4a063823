#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

#include "host/host_paths.h"

namespace zelvo {

class SettingsStore;

// The user's profile as the host keeps it: a stable user id, the display name, the avatar
// index, the language code and the folder for received files. Defaults apply until a value is
// set; setters persist at once.
class Profile {
 public:
  Profile(std::shared_ptr<SettingsStore> store, HostPaths paths,
          QLocale systemLocale = QLocale::system());

  // An RFC 4122 UUID (random, version 4; upper case, 36 characters), made on first use and
  // kept for the installation.
  QString userId();
  QString userName() const;
  int avatar() const;
  QString language() const;
  QString receivedPath() const;

  // Each answers false (and changes nothing) for a value the host does not accept: an empty
  // name, a negative avatar, a code outside languageCodes(), a path that is empty or relative.
  bool setUserName(const QString& name);
  bool setAvatar(int avatar);
  bool setLanguage(const QString& code);
  bool setReceivedPath(const QString& path);
  // The language follows the system again (language() is then the system's code).
  bool useSystemLanguage();
  bool languageIsSystem() const;

  // The 39 language codes the program understands.
  static const QStringList& languageCodes();
  // The code for a locale; "en" for anything the table has no row for.
  static QString languageCodeFor(const QLocale& locale);
  // The login's full name from the passwd entry, else the login name, else "zelvo".
  static QString systemUserName();

 private:
  std::shared_ptr<SettingsStore> store_;
  HostPaths paths_;
  QLocale systemLocale_;
};

}  // namespace zelvo
