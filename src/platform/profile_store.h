#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/locale_code.h"

namespace zelvo {

// A device the user chose to let in without asking again.
struct TrustedPeer {
  QString id;
  QString name;
  qint64 avatar = 0;
  qint64 decidedAtMs = 0;
};

// The user's profile, trusted devices and the values the program stores under its own key.
// Failures (a host without the answer) throw HostError.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // This installation's user id; nullopt when the host has none (readers use "").
  virtual QCoro::Task<std::optional<QString>> userId() = 0;
  virtual QCoro::Task<QString> userName() = 0;
  virtual QCoro::Task<int> avatar() = 0;
  // One of the host's language codes (platform/locale_code.h), nullopt when it has none.
  virtual QCoro::Task<std::optional<QString>> language() = 0;
  // The folder for received files; nullopt when the host has none (readers use "").
  virtual QCoro::Task<std::optional<QString>> receivedFolder() = 0;
  virtual QCoro::Task<bool> isTrustedDevice(QString peerId) = 0;
  // False when it was not stored.
  virtual QCoro::Task<bool> addTrustedDevice(TrustedPeer peer) = 0;
  // A value under the program's key; an invalid QVariant when absent.
  virtual QCoro::Task<QVariant> storedValue(QString name) = 0;
  // `value` is a text or an integer; false when it was not stored.
  virtual QCoro::Task<bool> setStoredValue(QString name, QVariant value) = 0;
  // True only when the update feed's trailing signature verifies under the stored key.
  virtual QCoro::Task<bool> verifyUpgradeFeed(QString feed) = 0;

  // The locale of language(); nullopt when the host has none or a code not in the table (the UI
  // then keeps its locale).
  QCoro::Task<std::optional<LocaleCode>> currentLocale();
};

}  // namespace zelvo
