#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The user's choice about usage statistics, kept as values under the program's key in the
// host's settings store (where "launch.count" lives too). There is no built-in URL or key: the
// service is not ours, so nothing is collected until the user sets both and turns it on.
struct StatisticsSettings {
  static inline const QString kEnabledKey = QStringLiteral("statistics/enabled");
  static inline const QString kUrlKey = QStringLiteral("statistics/url");
  static inline const QString kPublicKeyKey = QStringLiteral("statistics/publicKey");

  bool enabled = false;
  QString url;
  // Base64 of the service's RSA SubjectPublicKeyInfo.
  QString publicKey;

  // On, with an http(s) URL and a readable RSA key: only then are events stored and sent.
  bool active() const;

  // Reads the three values from the host; a failed read counts as off.
  static QCoro::Task<StatisticsSettings> read();

  // A stored switch value: true/false, 1/0, or the texts "true"/"false", "on"/"off", "1"/"0";
  // nullopt for anything else.
  static std::optional<bool> switchValue(const QVariant& value);
};

}  // namespace zelvo
