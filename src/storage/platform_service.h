#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The operations pages need of the host: files and folders, the file dialog, the window, the
// settings store, Wi-Fi. Failures of the host calls travel as ChannelCallError.
class PlatformService {
 public:
  virtual ~PlatformService() = default;

  // The implementation for this host.
  static std::unique_ptr<PlatformService> of();

  virtual QCoro::Task<QVariantMap> getAdapters() = 0;
  // With the one retry of Shell::startWifi; nullopt when the host refused.
  virtual QCoro::Task<std::optional<QVariantMap>> startWifi(QString name, QString password) = 0;
  virtual QCoro::Task<void> stopWifi() = 0;
  virtual QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) = 0;
  virtual QCoro::Task<QStringList> getConnectedSsids() = 0;
  // A value under the program's key; an invalid QVariant when absent.
  virtual QCoro::Task<QVariant> getStorageValue(QString name) = 0;
  virtual QCoro::Task<bool> setStorageValue(QString name, QVariant value) = 0;
  // Not awaited.
  virtual void setWindowSize(int width, int height) = 0;
  // `filters` are pairs of description and pattern. The host always lets the user pick several
  // files, whatever `multiple` says. Nullopt or an empty list when cancelled.
  virtual QCoro::Task<std::optional<QStringList>> openFileDialog(QStringList filters, bool multiple,
                                                                 QString firstFolder) = 0;
  virtual QCoro::Task<std::optional<QString>> getPicturePath() = 0;
  virtual QCoro::Task<std::optional<QString>> getDocumentPath() = 0;
  // 1 ok, 2 cancel, 0 dismissed.
  virtual QCoro::Task<int> showConfirmAlert(QString title, QString message, QString okText,
                                            QString cancelText) = 0;
  // Opens an existing file or folder with its handler; false, without asking the host, when
  // nothing exists at `path`.
  virtual QCoro::Task<bool> open(QString path) = 0;
  // Opens the folder of an existing file with the file selected; false, without asking the host,
  // when `path` is not an existing file.
  virtual QCoro::Task<bool> openDirAndSelectedFile(QString path) = 0;
};

// Over the business and shell channels.
class ChannelPlatformService : public PlatformService {
 public:
  QCoro::Task<QVariantMap> getAdapters() override;
  QCoro::Task<std::optional<QVariantMap>> startWifi(QString name, QString password) override;
  QCoro::Task<void> stopWifi() override;
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) override;
  QCoro::Task<QStringList> getConnectedSsids() override;
  QCoro::Task<QVariant> getStorageValue(QString name) override;
  QCoro::Task<bool> setStorageValue(QString name, QVariant value) override;
  void setWindowSize(int width, int height) override;
  QCoro::Task<std::optional<QStringList>> openFileDialog(QStringList filters, bool multiple,
                                                         QString firstFolder) override;
  QCoro::Task<std::optional<QString>> getPicturePath() override;
  QCoro::Task<std::optional<QString>> getDocumentPath() override;
  QCoro::Task<int> showConfirmAlert(QString title, QString message, QString okText,
                                    QString cancelText) override;
  QCoro::Task<bool> open(QString path) override;
  QCoro::Task<bool> openDirAndSelectedFile(QString path) override;
};

// The program-wide instance, made with PlatformService::of() on first use.
PlatformService& platformService();
// Replaces the program-wide instance; null drops it so the next use makes a new one.
void setPlatformServiceForTesting(std::unique_ptr<PlatformService> service);

}  // namespace zelvo
