#include "storage/platform_service.h"

#include <QFileInfo>

#include "platform/host.h"

namespace zelvo {

namespace {

std::unique_ptr<PlatformService>& instance() {
  static auto* const holder = new std::unique_ptr<PlatformService>();
  return *holder;
}

QCoro::Task<bool> falseNow() { co_return false; }

QCoro::Task<ConfirmChoice> choiceOf(QCoro::Task<ConfirmAnswer> asking) {
  const ConfirmAnswer answer = co_await std::move(asking);
  co_return answer.choice;
}

}  // namespace

std::unique_ptr<PlatformService> PlatformService::of() {
  return std::make_unique<HostPlatformService>();
}

PlatformService& platformService() {
  std::unique_ptr<PlatformService>& service = instance();
  if (!service) service = PlatformService::of();
  return *service;
}

void setPlatformServiceForTesting(std::unique_ptr<PlatformService> service) {
  instance() = std::move(service);
}

QCoro::Task<QVariantMap> HostPlatformService::getAdapters() { return host().network().adapters(); }

QCoro::Task<std::optional<QVariantMap>> HostPlatformService::startWifi(QString name,
                                                                       QString password) {
  return startHotspot(std::move(name), std::move(password));
}

QCoro::Task<void> HostPlatformService::stopWifi() { return host().network().stopHotspot(); }

QCoro::Task<bool> HostPlatformService::joinWifi(QString adapter, QString ssid, QString password) {
  return host().network().joinWifi(std::move(adapter), std::move(ssid), std::move(password));
}

QCoro::Task<QStringList> HostPlatformService::getConnectedSsids() {
  return host().network().connectedSsids();
}

QCoro::Task<QVariant> HostPlatformService::getStorageValue(QString name) {
  return host().profile().storedValue(std::move(name));
}

QCoro::Task<bool> HostPlatformService::setStorageValue(QString name, QVariant value) {
  return host().profile().setStoredValue(std::move(name), std::move(value));
}

void HostPlatformService::setWindowSize(int width, int height) {
  host().window().setContentSize(QSize(width, height));
}

QCoro::Task<std::optional<QStringList>> HostPlatformService::openFileDialog(QStringList filters,
                                                                            bool /*multiple*/,
                                                                            QString firstFolder) {
  QList<FileFilter> list;
  for (qsizetype i = 0; i + 1 < filters.size(); i += 2) list.append({filters[i], filters[i + 1]});
  // The host dialog is always asked for several files.
  return host().dialogs().openFiles(std::move(list), std::move(firstFolder), true);
}

QCoro::Task<std::optional<QString>> HostPlatformService::getPicturePath() {
  return host().desktop().folder(Folder::SharedPictures);
}

QCoro::Task<std::optional<QString>> HostPlatformService::getDocumentPath() {
  return host().desktop().folder(Folder::SharedDocuments);
}

QCoro::Task<ConfirmChoice> HostPlatformService::showConfirmAlert(QString title, QString message,
                                                                 QString okText,
                                                                 QString cancelText) {
  ConfirmRequest request{std::move(title),      std::move(message), std::move(okText),
                         std::move(cancelText), QString(),          QString()};
  return choiceOf(host().dialogs().confirm(std::move(request)));
}

QCoro::Task<bool> HostPlatformService::open(QString path) {
  if (!QFileInfo::exists(path)) return falseNow();
  return host().desktop().open(std::move(path));
}

QCoro::Task<bool> HostPlatformService::openDirAndSelectedFile(QString path) {
  if (!QFileInfo(path).isFile()) return falseNow();
  return host().desktop().showInFolder(std::move(path));
}

}  // namespace zelvo
