#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include "common/json.h"

namespace zelvo {

// The program's own usage events.
class Statistics {
 public:
  Statistics() = delete;

  static inline const QString kLaunchCountKey = QStringLiteral("launch.count");
  static inline const QString kLaunchFirstTimeKey = QStringLiteral("launch.firstTime");

  // The same call as Analytics::event.
  static void event(const QString& name, const Json& params);

  // "UF_SendScanConnect": the outcome of a connection, `startMs` when it began.
  static void connectResultEvent(bool success, const QString& discoverMethod,
                                 const QString& connectKind, qint64 startMs);

  // Counts this start ("launch.count", "launch.firstTime" under the program's key) and sends
  // "UF_PortalInfo". A failed read or write of a counter is logged; the event is still sent.
  static QCoro::Task<void> fireLaunchEvent();

  // "VE_Click" for the host's feedback: only a list of exactly two texts (feedback, e-mail), and
  // only while statistics are collecting. Answers whether an event was sent.
  static bool feedbackEvent(const QVariant& value);
};

}  // namespace zelvo
