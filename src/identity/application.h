#pragma once

#include <QString>
#include <cstdint>

#include <qcoro/qcorotask.h>

#include "transfer/socket/peer.h"

namespace zelvo {

// This installation as a peer: its identity and version, read from the host.
class Application {
 public:
  Application() = delete;

  // The program's version text (up to four dotted numbers); "" for null. Fetched once.
  static QCoro::Task<QString> verName();
  // The local user id: "from" of every message, "id" of the QR payload, the statistics device
  // id; "" for null. Fetched once.
  static QCoro::Task<QString> statisticsId();
  // The version code of verName, computed on each read.
  static QCoro::Task<std::int64_t> ver();
  // The host's country code in lower case, computed on each read.
  static QCoro::Task<QString> country();
  // The host's language code; "en" for null. Asked on each read.
  static QCoro::Task<QString> language();

  // ((a × 100 + b) × 1000 + c) × 1000 + d of the first four dotted numbers; a part that is not a
  // decimal number counts as 0, parts after the fourth are ignored.
  static std::int64_t versionCode(const QString& verName);

  // The PC's own peer record for presence messages sent from `address`. The host values are
  // awaited in a fixed order (user id, OS version, device category, screen width and height,
  // version, user name, avatar) and the record is made in one step.
  static QCoro::Task<Peer> makeUser(QString address, QString httpPort = {});

  static inline const QString kDeviceModel = QStringLiteral("pc");
  static inline const QString kOsType = QStringLiteral("windows");
  static inline const QString kReleaseChannel = QStringLiteral("release");
  static inline const QString kAppId = QStringLiteral("com.corvane.velmora.windows");

  // Forgets the fetched-once values.
  static void resetForTesting();
};

}  // namespace zelvo
