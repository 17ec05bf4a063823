#include "ui/host/settings_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "host/profile.h"
#include "host/trusted_devices.h"
#include "plugins/business_plugin.h"
#include "ui/views/image_ex.h"
#include "ui/views/zip_data_image.h"
#include "ui/views/plain_text.h"

namespace zelvo {

namespace {

constexpr int kAvatars = 8;

QString languageName(const QString& code) {
  const auto locale = BusinessPlugin::localeForCode(code);
  if (!locale) return code;
  const QLocale q = locale->toQLocale();
  // Qt names the default English "American English"; the code means the language.
  QString name = code == QLatin1String("en") ? QStringLiteral("English") : q.nativeLanguageName();
  if (!locale->country.isEmpty() || !locale->script.isEmpty())
    name += QStringLiteral(" (") + q.nativeTerritoryName() + QLatin1Char(')');
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

SettingsDialog::SettingsDialog(Profile& profile, TrustedDevices& trusted, QWidget* parent)
    : QDialog(parent), profile_(profile), trusted_(trusted) {
  setObjectName(QStringLiteral("settingsDialog"));
  setWindowTitle(qtTrId("hostSettingsTitle"));
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  name_ = new QLineEdit(profile.userName(), this);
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
    button->setChecked(i == profile.avatar());
    // The icon arrives when its picture is loaded.
    const OneShot<PicturePtr> picture = ZipDataImage(image_ex::iconName(i)).load();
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
  language_->addItem(qtTrId("hostSettingsLanguageSystem"), QString());
  for (const QString& code : Profile::languageCodes()) language_->addItem(languageName(code), code);
  language_->setCurrentIndex(
      profile.languageIsSystem() ? 0 : qMax(0, language_->findData(profile.language())));
  form->addRow(qtTrId("hostSettingsLanguage"), language_);

  auto* folderRow = new QHBoxLayout;
  folder_ = new QLineEdit(QDir::toNativeSeparators(profile.receivedPath()), this);
  auto* browse = new QPushButton(qtTrId("hostSettingsBrowse"), this);
  connect(browse, &QPushButton::clicked, this, &SettingsDialog::browse);
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  form->addRow(qtTrId("hostSettingsReceiveFolder"), folderRow);

  trustedList_ = new QListWidget(this);
  trustedList_->setMinimumHeight(90);
  for (const TrustedDevice& device : trusted.all()) {
    auto* item = new QListWidgetItem(device.name.isEmpty() ? device.id : device.name, trustedList_);
    item->setData(Qt::UserRole, device.id);
    item->setToolTip(plain_text::toolTip(device.id));
  }
  if (trustedList_->count() == 0) {
    auto* none = new QListWidgetItem(qtTrId("hostSettingsNoTrusted"), trustedList_);
    none->setFlags(Qt::NoItemFlags);
  }
  remove_ = new QPushButton(qtTrId("hostSettingsRemove"), this);
  remove_->setEnabled(false);
  connect(trustedList_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) {
            remove_->setEnabled(item && !item->data(Qt::UserRole).toString().isEmpty());
          });
  connect(remove_, &QPushButton::clicked, this, [this] {
    QListWidgetItem* item = trustedList_->currentItem();
    if (!item) return;
    removedDevices_ << item->data(Qt::UserRole).toString();
    delete item;
  });
  auto* trustedBox = new QVBoxLayout;
  trustedBox->addWidget(trustedList_);
  trustedBox->addWidget(remove_, 0, Qt::AlignRight);
  form->addRow(qtTrId("hostSettingsTrustedDevices"), trustedBox);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(qtTrId("dialogOK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(qtTrId("dialogCancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(440);
}

void SettingsDialog::browse() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, qtTrId("hostSettingsChooseFolder"), QDir::fromNativeSeparators(folder_->text()));
  if (!chosen.isEmpty()) folder_->setText(QDir::toNativeSeparators(chosen));
}

bool SettingsDialog::apply() {
  for (const QString& id : removedDevices_) trusted_.remove(id);
  removedDevices_.clear();
  bool changed = false;
  const QString name = name_->text().trimmed();
  if (!name.isEmpty() && name != profile_.userName()) changed |= profile_.setUserName(name);
  const int avatar = avatars_->checkedId();
  if (avatar > 0 && avatar != profile_.avatar()) changed |= profile_.setAvatar(avatar);
  const QString code = language_->currentData().toString();
  if (code.isEmpty()) {
    if (!profile_.languageIsSystem()) changed |= profile_.useSystemLanguage();
  } else if (profile_.languageIsSystem() || code != profile_.language()) {
    changed |= profile_.setLanguage(code);
  }
  const QString folder = QDir::fromNativeSeparators(folder_->text().trimmed());
  if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && folder != profile_.receivedPath() &&
      QDir().mkpath(folder))
    changed |= profile_.setReceivedPath(folder);
  return changed;
}

}  // namespace zelvo
