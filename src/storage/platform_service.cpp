/*
 * Implements the platform operations by forwarding them to the shell and business channels, and
 * holds the program-wide instance that callers reach through platformService(). The forwarding
 * methods are plain functions that return the host call's own task, so its result or failure
 * reaches the caller unchanged. The two methods that open paths first check the disk and answer
 * false themselves when the check fails.
 */
#include "storage/platform_service.h"

#include <QFileInfo>

#include "plugins/business_plugin.h"
#include "plugins/shell.h"

namespace zelvo {

namespace {

// The holder is allocated once and never freed, so the service is not destroyed during static
// destruction at exit and does not depend on its order.
std::unique_ptr<PlatformService>& instance() {
  static auto* const holder = new std::unique_ptr<PlatformService>();
  return *holder;
}

// Gives the plain functions below a finished task to return when they do not call the host.
QCoro::Task<bool> falseNow() { co_return false; }

}  // namespace

std::unique_ptr<PlatformService> PlatformService::of() {
  return std::make_unique<ChannelPlatformService>();
}

PlatformService& platformService() {
  std::unique_ptr<PlatformService>& service = instance();
  if (!service) service = PlatformService::of();
  return *service;
}

void setPlatformServiceForTesting(std::unique_ptr<PlatformService> service) {
  // The previous service is destroyed here, so references obtained earlier from platformService()
  // must not be used afterwards.
  instance() = std::move(service);
}

QCoro::Task<QVariantMap> ChannelPlatformService::getAdapters() { return Shell::adapters(); }

QCoro::Task<std::optional<QVariantMap>> ChannelPlatformService::startWifi(QString name,
                                                                          QString password) {
  return Shell::startWifi(std::move(name), std::move(password));
}

QCoro::Task<void> ChannelPlatformService::stopWifi() { return Shell::stopWifi(); }

QCoro::Task<bool> ChannelPlatformService::joinWifi(QString adapter, QString ssid,
                                                   QString password) {
  return Shell::joinWifi(std::move(adapter), std::move(ssid), std::move(password));
}

QCoro::Task<QStringList> ChannelPlatformService::getConnectedSsids() {
  return Shell::connectedWlanNetworkSSID();
}

QCoro::Task<QVariant> ChannelPlatformService::getStorageValue(QString name) {
  return Shell::regReadKey(std::move(name));
}

QCoro::Task<bool> ChannelPlatformService::setStorageValue(QString name, QVariant value) {
  return Shell::regWriteKey(std::move(name), std::move(value));
}

void ChannelPlatformService::setWindowSize(int width, int height) {
  Shell::setWindowSize(width, height);
}

QCoro::Task<std::optional<QStringList>> ChannelPlatformService::openFileDialog(
    QStringList filters, bool /*multiple*/, QString firstFolder) {
  // The host dialog is always asked for several files.
  return Shell::showOpenFileDialog2(std::move(filters), 0, std::move(firstFolder), true);
}

QCoro::Task<std::optional<QString>> ChannelPlatformService::getPicturePath() {
  // This is the Windows pictures folder shared by all users, not the current user's own.
  return SpecialFolder::CSIDL_COMMON_PICTURES.path();
}

QCoro::Task<std::optional<QString>> ChannelPlatformService::getDocumentPath() {
  // Likewise the documents folder shared by all users.
  return SpecialFolder::CSIDL_COMMON_DOCUMENTS.path();
}

QCoro::Task<int> ChannelPlatformService::showConfirmAlert(QString title, QString message,
                                                          QString okText, QString cancelText) {
  return BusinessPlugin::confirm(std::move(title), std::move(message), std::move(okText),
                                 std::move(cancelText), QString(), QString());
}

QCoro::Task<bool> ChannelPlatformService::open(QString path) {
  // Files and folders both pass. A symbolic link whose target is missing counts as not existing.
  if (!QFileInfo::exists(path)) return falseNow();
  return Shell::execute(QStringLiteral("open"), std::move(path));
}

QCoro::Task<bool> ChannelPlatformService::openDirAndSelectedFile(QString path) {
  // Stricter than open(): a folder is refused here, because there must be a file to select.
  if (!QFileInfo(path).isFile()) return falseNow();
  // Explorer is the program to run and the rest is its parameter text. For C:\a b.txt that text is
  // /select,"C:\a b.txt", where the quotes keep a path with spaces together.
  return Shell::execute(QStringLiteral("open"), QStringLiteral("explorer.exe"),
                        QStringLiteral("/select,\"") + path + QLatin1Char('"'));
}

}  // namespace zelvo
