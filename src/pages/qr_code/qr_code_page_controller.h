#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "pages/navigator.h"

namespace zelvo {

struct Hotspot;

// The QR code page's controller: the payload a phone scans (built when the page is opened and
// again for every new hotspot), the lines for phones that cannot scan, and the host's
// connect-to-PC request while the page shows.
//
// - Until the first payload is ready the code shows the maker's web address.
// - Update ids: none (every change redraws the page).
// - Single event thread.
class QrCodePageController : public QObject {
  Q_OBJECT

 public:
  explicit QrCodePageController(Navigator* navigator, QObject* parent = nullptr);
  ~QrCodePageController() override;

  // The text the code shows now: the payload, or the web address while it is pending.
  QString codeText() const;
  const std::optional<QString>& payload() const { return payload_; }
  const QString& webAddress() const { return webAddress_; }
  std::optional<QString> wifiName() const;
  const std::optional<Hotspot>& hotspot() const;
  std::optional<bool> supportHotspot() const { return supportHotspot_; }

  // Which hotspot lines show.
  bool showsHotspotIntro() const;
  bool showsHotspotName() const;
  bool showsHotspotPassword() const;
  // The value after "Hotspot name:": the name, or nothing while unknown (Initializing ...).
  std::optional<QString> hotspotNameValue() const;

  void onInitState();
  void onDispose();
  void onTapBack();
  void onTapUnsupportedHotspot() { Q_EMIT unsupportedHotspotRequested(); }
  void onTapOpenNetworkSettings();
  // The host's connect-to-PC: the scan page in PC mode, with the home page beneath.
  void connectPcHandle();

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);
  void unsupportedHotspotRequested();

 private:
  QCoro::Task<void> buildPayload();
  QCoro::Task<void> readWebAddress();
  QCoro::Task<void> askSupportHotspot();

  Navigator* navigator_;
  std::optional<QString> payload_;
  // Builds overlap (a new hotspot while one runs) and may end in any order: an older build's
  // payload never replaces a newer one's.
  quint64 payloadBuilds_ = 0;
  quint64 payloadShown_ = 0;
  QString webAddress_;
  std::optional<bool> supportHotspot_;
  bool listening_ = false;
};

}  // namespace zelvo
