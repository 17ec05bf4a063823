#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace zelvo {

class Profile;
class TrustedDevices;

// The host's settings window: user name, avatar, language (the system's or one of the host's
// language codes), receive folder and the trusted devices. Nothing changes until OK; then
// applied() reports whether the profile itself changed (the program is told by the caller).
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(Profile& profile, TrustedDevices& trusted, QWidget* parent = nullptr);

  QLineEdit* userNameEdit() const { return name_; }
  QButtonGroup* avatarGroup() const { return avatars_; }
  QComboBox* languageBox() const { return language_; }
  QLineEdit* folderEdit() const { return folder_; }
  QListWidget* trustedList() const { return trustedList_; }
  QPushButton* removeButton() const { return remove_; }
  QPushButton* okButton() const { return ok_; }

  // Writes the choices; true when the profile changed (name, avatar, language, folder).
  bool apply();

 private:
  void browse();

  Profile& profile_;
  TrustedDevices& trusted_;
  QLineEdit* name_;
  QButtonGroup* avatars_;
  QComboBox* language_;
  QLineEdit* folder_;
  QListWidget* trustedList_;
  QPushButton* remove_;
  QPushButton* ok_;
  QStringList removedDevices_;
};

}  // namespace zelvo
