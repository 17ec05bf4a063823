#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "qr_pairing/qr_symbol.h"
#include "ui/views/picture_view.h"

namespace zelvo {

// A QR code of a text: black modules on white with a 10-px white margin inside the square, the
// logo tile over its centre.
class QrView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMargin = 10;
  static constexpr int kLogo = 40;

  explicit QrView(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  // The code as drawn, without the logo (what a scanner reads around it too).
  QImage render(int size, bool withLogo) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintCode(QPainter& painter, const QRectF& square) const;

  QString text_;
  std::optional<QrSymbol> symbol_;
  PictureView* logo_;
};

}  // namespace zelvo
