#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace zelvo {

// Where the update feed is and the key it must be signed with: values under the program's key
// in the host's settings store, like the statistics settings. Nothing is built in, so no check
// runs until both are set.
struct UpgradeSettings {
  static inline const QString kUrlKey = QStringLiteral("upgrade/url");
  // The host reads this one itself when it verifies a feed.
  static inline const QString kPublicKeyKey = QStringLiteral("upgrade/publicKey");
  // The feed's path on the maker's server, used when the URL names none.
  static inline const QString kFeedPath = QStringLiteral("/pc/ZelvoSubscription.xml");

  QString url;
  // Base64 of the feed key's Ed25519 SubjectPublicKeyInfo; the host checks it.
  QString publicKey;

  // An http(s) URL and a key: only then does a check run.
  bool configured() const;
  // The URL; one without a path gets kFeedPath.
  QUrl feedUrl() const;

  // Reads both values from the host; a failed read counts as not configured.
  static QCoro::Task<UpgradeSettings> read();
};

}  // namespace zelvo
