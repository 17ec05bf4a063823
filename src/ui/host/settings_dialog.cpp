/*
 * Builds the settings form from the profile, the trusted devices and the stored switches, and
 * writes back what the user changed. The constructor only reads: edits stay in the widgets, and
 * removed devices in a pending list, until apply() compares the form with the values stored at
 * that moment. Accepting the dialog just closes it, so its owner has to call apply() and read
 * desktopChanged() afterwards. The profile, device list and store are held by reference and must
 * outlive the dialog. Two free functions read the statistics values and the web address from the
 * same store, with fallbacks for missing ones.
 */
#include "ui/host/settings_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "host/desktop_settings.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "identity/app_settings.h"
#include "plugins/business_plugin.h"
#include "ui/views/picture_view.h"
#include "ui/views/plain_text.h"
#include "ui/views/resource_picture.h"

namespace zelvo {

namespace {

// The avatar numbers run from 1 to this value and double as the button ids, so apply() can pass
// the checked id straight to the profile.
constexpr int kAvatars = 8;

// Gives a language its own name for the list; a code without a known locale is shown as it is.
QString languageName(const QString& code) {
  const auto locale = BusinessPlugin::localeForCode(code);
  if (!locale) return code;
  const QLocale q = locale->toQLocale();
  // Qt names the default English "American English"; the code means the language.
  QString name = code == QLatin1String("en") ? QStringLiteral("English") : q.nativeLanguageName();
  // A code with a country or a script gets the territory in brackets, which tells variants of one
  // language apart. The bracket holds the territory even when only a script was given.
  if (!locale->country.isEmpty() || !locale->script.isEmpty())
    name += QStringLiteral(" (") + q.nativeTerritoryName() + QLatin1Char(')');
  // Some languages write their own name in lower case: "français" becomes "Français". The check
  // matters because an empty string has no first character to write to.
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

StatisticsSettings storedStatisticsSettings(const SettingsStore& store) {
  const auto value = [&store](const QString& name) {
    return store.value(ShellHost::registryKey(ShellHost::kProgramKeyPath, name));
  };
  StatisticsSettings settings;
  // A switch that is missing or cannot be read as one counts as off.
  settings.enabled =
      StatisticsSettings::switchValue(value(StatisticsSettings::kEnabledKey)).value_or(false);
  settings.url = value(StatisticsSettings::kUrlKey).toString().trimmed();
  settings.publicKey = value(StatisticsSettings::kPublicKeyKey).toString().trimmed();
  return settings;
}

QString storedWebAddress(const SettingsStore& store) {
  // The type is checked first: a value stored as anything but a string gives the default, even if
  // it could be converted to one.
  const QVariant stored =
      store.value(ShellHost::registryKey(ShellHost::kProgramKeyPath, app_settings::kWebAddressKey));
  if (stored.typeId() == QMetaType::QString && app_settings::isHttpUrl(stored.toString()))
    return stored.toString();
  return app_settings::kDefaultWebAddress;
}

SettingsDialog::SettingsDialog(Profile& profile, TrustedDevices& trusted, SettingsStore& store,
                               QWidget* parent, bool trayAvailable)
    : QDialog(parent), profile_(profile), trusted_(trusted), store_(store) {
  setObjectName(QStringLiteral("settingsDialog"));
  setWindowTitle(qtTrId("hostSettingsTitle"));
  // One form for every section, so the labels of all sections line up.
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->setRowWrapPolicy(QFormLayout::DontWrapRows);
  form->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  form->setHorizontalSpacing(12);
  form->setVerticalSpacing(8);
  bool firstSection = true;
  // Adds a bold heading across both columns, with 10 px of space above all but the first. It
  // refers to a local flag of the constructor, so it must not be kept for later use.
  const auto section = [this, form, &firstSection](const char* titleKey) {
    auto* title = new QLabel(qtTrId(titleKey), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    if (!firstSection) title->setContentsMargins(0, 10, 0, 0);
    firstSection = false;
    form->addRow(title);
  };

  section("hostSettingsSectionYou");
  name_ = new QLineEdit(profile.userName(), this);
  // QLineEdit also cuts text it already holds, so a longer stored name appears shortened to 64
  // characters.
  name_->setMaxLength(64);
  form->addRow(qtTrId("hostSettingsUserName"), name_);

  auto* avatarRow = new QHBoxLayout;
  avatarRow->setSpacing(4);
  avatars_ = new QButtonGroup(this);
  avatars_->setExclusive(true);
  for (int i = 1; i <= kAvatars; ++i) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(32, 32));
    button->setToolTip(QString::number(i));
    // A stored number outside 1 to 8 leaves every button unchecked; checkedId() is then -1 and
    // apply() keeps the avatar as it was.
    button->setChecked(i == profile.avatar());
    // The icon arrives when its picture is loaded.
    const OneShot<PicturePtr> picture = ResourcePicture(pictures::iconName(i)).load();
    // Loading may finish after the dialog is gone, so the callback holds the button through a
    // guarded pointer. It also checks that a value arrived and that the picture in it is not null.
    QPointer<QToolButton> guard(button);
    picture.onCompleted([guard, picture] {
      if (guard && picture.value() && *picture.value())
        guard->setIcon(QIcon(QPixmap::fromImage((*picture.value())->render(QSize(64, 64)))));
    });
    avatars_->addButton(button, i);
    avatarRow->addWidget(button);
  }
  avatarRow->addStretch(1);
  form->addRow(qtTrId("hostSettingsAvatar"), avatarRow);

  language_ = new QComboBox(this);
  // Empty item data stands for following the system; apply() tells this entry from the real codes
  // by it.
  language_->addItem(qtTrId("hostSettingsLanguageSystem"), QString());
  for (const QString& code : Profile::languageCodes()) language_->addItem(languageName(code), code);
  // findData() gives -1 for a code that is not in the list; qMax turns that into 0, the system
  // entry, instead of an empty box.
  language_->setCurrentIndex(
      profile.languageIsSystem() ? 0 : qMax(0, language_->findData(profile.language())));
  form->addRow(qtTrId("hostSettingsLanguage"), language_);

  section("hostSettingsSectionReceiving");
  auto* folderRow = new QHBoxLayout;
  folder_ = new QLineEdit(QDir::toNativeSeparators(profile.receivedPath()), this);
  // A path reads left to right whatever the language.
  folder_->setLayoutDirection(Qt::LeftToRight);
  auto* browse = new QPushButton(qtTrId("hostSettingsBrowse"), this);
  connect(browse, &QPushButton::clicked, this, &SettingsDialog::browse);
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  form->addRow(qtTrId("hostSettingsReceiveFolder"), folderRow);

  section("hostSettingsTrustedDevices");
  trustedList_ = new QListWidget(this);
  trustedList_->setMinimumHeight(90);
  trustedList_->setTextElideMode(Qt::ElideMiddle);
  for (const TrustedDevice& device : trusted.all()) {
    // Names and ids are the peers' own: a list item never reads them as markup, and the tip is
    // escaped so it cannot either.
    QString shown = device.name.isEmpty() ? device.id : device.name;
    shown.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral(" "));
    auto* item = new QListWidgetItem(shown, trustedList_);
    item->setData(Qt::UserRole, device.id);
    item->setToolTip(plain_text::toolTip(device.id));
  }
  // The placeholder has no flags, so it cannot be selected, and no id in its user data.
  if (trustedList_->count() == 0) {
    auto* none = new QListWidgetItem(qtTrId("hostSettingsNoTrusted"), trustedList_);
    none->setFlags(Qt::NoItemFlags);
  }
  form->addRow(trustedList_);
  remove_ = new QPushButton(qtTrId("hostSettingsRemove"), this);
  remove_->setEnabled(false);
  // There is no current item once the list runs empty, and the placeholder has no id: in both
  // cases the button stays disabled.
  connect(trustedList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    remove_->setEnabled(item && !item->data(Qt::UserRole).toString().isEmpty());
  });
  // Only notes the removal; the device stays trusted until apply(), so Cancel loses nothing. The
  // id has to be read before the item is deleted. Deleting takes the item out of the list, and the
  // change of current item then updates the button.
  connect(remove_, &QPushButton::clicked, this, [this] {
    QListWidgetItem* item = trustedList_->currentItem();
    if (!item) return;
    removedDevices_ << item->data(Qt::UserRole).toString();
    delete item;
  });
  auto* removeRow = new QHBoxLayout;
  removeRow->addStretch(1);
  removeRow->addWidget(remove_);
  form->addRow(removeRow);

  section("hostSettingsSectionDesktop");
  const DesktopSettings desktop = DesktopSettings::read(store);
  keepRunning_ = new QCheckBox(qtTrId("hostSettingsKeepRunning"), this);
  // Without a tray the box is shown unticked whatever is stored. Its disabled state is also what
  // tells apply() not to write that.
  keepRunning_->setChecked(trayAvailable && desktop.keepRunning);
  keepRunning_->setEnabled(trayAvailable);
  form->addRow(keepRunning_);
  if (!trayAvailable) addNote(form, keepRunning_, "hostSettingsNoTray");
  startAtLogin_ = new QCheckBox(qtTrId("hostSettingsStartAtLogin"), this);
  startAtLogin_->setChecked(desktop.startAtLogin);
  form->addRow(startAtLogin_);
  notifications_ = new QCheckBox(qtTrId("hostSettingsNotifications"), this);
  notifications_->setChecked(desktop.notifications);
  form->addRow(notifications_);

  section("hostSettingsSectionPrivacy");
  statistics_ = new QCheckBox(qtTrId("hostSettingsStatistics"), this);
  statistics_->setChecked(storedStatisticsSettings(store).enabled);
  form->addRow(statistics_);
  addNote(form, statistics_, "hostSettingsStatisticsNote");

  buttons_ = new QDialogButtonBox(this);
  ok_ = buttons_->addButton(qtTrId("dialogOK"), QDialogButtonBox::AcceptRole);
  buttons_->addButton(qtTrId("dialogCancel"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A name of nothing but blanks disables OK; apply() skips such a name as well.
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->addLayout(form);
  layout->addSpacing(6);
  layout->addWidget(buttons_);
  setMinimumWidth(480);
}

// A grey explanation under a tick box's text, not under the box.
void SettingsDialog::addNote(QFormLayout* form, QCheckBox* under, const char* textKey) {
  auto* note = new QLabel(qtTrId(textKey), this);
  note->setWordWrap(true);
  note->setTextFormat(Qt::PlainText);
  note->setForegroundRole(QPalette::PlaceholderText);
  // Both widths come from the current style. With a 16 px indicator and 6 px of spacing, the note
  // starts 22 px in, level with the box's text.
  const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, under) +
                     style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, under);
  auto* noteRow = new QHBoxLayout;
  noteRow->addSpacing(indent);
  noteRow->addWidget(note, 1);
  form->addRow(noteRow);
}

// Puts the chosen folder into the edit only; apply() stores it. A cancelled choice returns an
// empty string and leaves the text alone.
void SettingsDialog::browse() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, qtTrId("hostSettingsChooseFolder"), QDir::fromNativeSeparators(folder_->text()));
  if (!chosen.isEmpty()) folder_->setText(QDir::toNativeSeparators(chosen));
}

// Writes the differences and returns whether a setter reported success for the profile or the
// statistics switch. Removed devices do not count towards the result. The pending list is cleared
// so that a second call does not remove the same ids again.
bool SettingsDialog::apply() {
  for (const QString& id : removedDevices_) trusted_.remove(id);
  removedDevices_.clear();
  bool changed = false;
  const QString name = name_->text().trimmed();
  if (!name.isEmpty() && name != profile_.userName()) changed |= profile_.setUserName(name);
  const int avatar = avatars_->checkedId();
  if (avatar > 0 && avatar != profile_.avatar()) changed |= profile_.setAvatar(avatar);
  const QString code = language_->currentData().toString();
  // Following the system and choosing the same language by hand are different states. If the
  // system gives "de" and the user picks "de", the codes are equal, yet setLanguage() must run to
  // fix the choice.
  if (code.isEmpty()) {
    if (!profile_.languageIsSystem()) changed |= profile_.useSystemLanguage();
  } else if (profile_.languageIsSystem() || code != profile_.language()) {
    changed |= profile_.setLanguage(code);
  }
  // The store is read again here, so the comparison is with its present value and not with the one
  // shown when the dialog opened.
  if (statistics_->isChecked() != storedStatisticsSettings(store_).enabled) {
    changed |= store_.setValue(
        ShellHost::registryKey(ShellHost::kProgramKeyPath, StatisticsSettings::kEnabledKey),
        statistics_->isChecked());
  }
  const DesktopSettings desktop = DesktopSettings::read(store_);
  // Reset on each call: desktopChanged() speaks for the latest apply() only.
  desktopChanged_ = false;
  const auto writeSwitch = [this](const QString& name, bool was, const QCheckBox* box) {
    if (box->isChecked() == was) return;
    desktopChanged_ |= DesktopSettings::write(store_, name, box->isChecked());
  };
  // A disabled box (no tray) leaves the stored choice for a desktop that has one.
  if (keepRunning_->isEnabled())
    writeSwitch(DesktopSettings::kKeepRunningKey, desktop.keepRunning, keepRunning_);
  writeSwitch(DesktopSettings::kStartAtLoginKey, desktop.startAtLogin, startAtLogin_);
  writeSwitch(DesktopSettings::kNotificationsKey, desktop.notifications, notifications_);
  // An empty or relative path is ignored without a message. mkpath() comes last in the condition
  // because it creates folders on disk; it runs only for a new absolute path, and if it fails the
  // old folder stays.
  const QString folder = QDir::fromNativeSeparators(folder_->text().trimmed());
  if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && folder != profile_.receivedPath() &&
      QDir().mkpath(folder))
    changed |= profile_.setReceivedPath(folder);
  return changed;
}

}  // namespace zelvo
