#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "analytics/statistics_header.h"

namespace zelvo {

// How events are collected, stored and uploaded.
struct StatisticsOptions {
  // Between upload runs.
  std::chrono::milliseconds uploadIntervalTimeMax{45000};
  // Rows per upload.
  int uploadItemCountMax = 50;
  bool isNonWifiUploadEnabled = true;
  // Events kept in memory before an immediate save.
  int waitCount = 5;
  // Wait before a timed save.
  std::chrono::milliseconds waitPeriod{5000};
  // The send and the receive limit of an upload request, each.
  std::chrono::milliseconds requestTimeout{60000};
  // The folder of "tellam.db".
  QString dbPath;
  // The collection URL.
  QString urlPath;
  // The service's RSA public key, DER SubjectPublicKeyInfo.
  QByteArray publicKeyDer;
  // Builds the header of a batch at every save.
  std::function<QCoro::Task<StatisticsHeader>()> generateStatisticsHeader;
  // Milliseconds since the epoch; replaceable so tests need not wait.
  std::function<qint64()> clock;
};

}  // namespace zelvo
