#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "analytics/statistics_settings.h"

namespace zelvo {

class Profile;
class SettingsStore;
class TrustedDevices;

// The program's statistics values as the host's store holds them (where the program reads them
// through "regReadKey" and zelvo-cli config writes them).
StatisticsSettings storedStatisticsSettings(const SettingsStore& store);
// The maker's web address from the store: the setting when it is an http(s) URL, else the
// default.
QString storedWebAddress(const SettingsStore& store);

// The host's settings window, in sections: you (name, avatar, language), receiving (the folder),
// trusted devices, desktop (keep running in the tray, start at login, notifications), privacy
// (the usage statistics switch). Nothing changes until OK; then apply() reports whether anything
// the program reads changed (the caller tells the program) and desktopChanged() whether a
// desktop switch did. Without a tray, keeping running is off and says why.
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(Profile& profile, TrustedDevices& trusted, SettingsStore& store,
                 QWidget* parent = nullptr, bool trayAvailable = true);

  QLineEdit* userNameEdit() const { return name_; }
  QButtonGroup* avatarGroup() const { return avatars_; }
  QComboBox* languageBox() const { return language_; }
  QLineEdit* folderEdit() const { return folder_; }
  QListWidget* trustedList() const { return trustedList_; }
  QPushButton* removeButton() const { return remove_; }
  QCheckBox* statisticsBox() const { return statistics_; }
  QCheckBox* keepRunningBox() const { return keepRunning_; }
  QCheckBox* startAtLoginBox() const { return startAtLogin_; }
  QCheckBox* notificationsBox() const { return notifications_; }
  QDialogButtonBox* buttonBox() const { return buttons_; }
  QPushButton* okButton() const { return ok_; }

  // Writes the choices; true when the profile (name, avatar, language, folder) or the
  // statistics switch changed.
  bool apply();
  bool desktopChanged() const { return desktopChanged_; }

 private:
  void browse();
  void addNote(QFormLayout* form, QCheckBox* under, const char* textKey);

  Profile& profile_;
  TrustedDevices& trusted_;
  SettingsStore& store_;
  QLineEdit* name_;
  QButtonGroup* avatars_;
  QComboBox* language_;
  QLineEdit* folder_;
  QListWidget* trustedList_;
  QPushButton* remove_;
  QCheckBox* statistics_;
  QCheckBox* keepRunning_;
  QCheckBox* startAtLogin_;
  QCheckBox* notifications_;
  bool desktopChanged_ = false;
  QDialogButtonBox* buttons_;
  QPushButton* ok_;
  QStringList removedDevices_;
};

}  // namespace zelvo
