/*
 * Encodes a text as a QR symbol and draws it, on screen or into an image. setText() keeps the
 * symbol and asks for a repaint; the paint event and render() both draw through paintCode(), so
 * they lay the code out alike. The logo picture is a child widget that resizing keeps centred, and
 * the paint event only draws the white tile below it.
 */
#include "ui/views/qr_view.h"

#include <QPainter>

namespace zelvo {

QrView::QrView(QWidget* parent) : QWidget(parent) {
  logo_ = pictures::name(QStringLiteral("qrcode_logo.png"), QSize(kLogo - 8, kLogo - 8), this);
  logo_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QrView::setText(const QString& text) {
  // An empty first text equals the initial text_ but is still encoded, because there is no symbol
  // yet.
  if (text == text_ && symbol_) return;
  text_ = text;
  symbol_ = QrSymbol::encodeUnderLogo(text.toUtf8());
  update();
}

void QrView::paintCode(QPainter& painter, const QRectF& square) const {
  painter.fillRect(square, Qt::white);
  if (!symbol_ || symbol_->size() == 0) return;
  const QRectF code = square.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const int n = symbol_->size();
  // Fractional on purpose: a 220 px square leaves 200 px inside the margins, so 25 modules get 8
  // px each and 29 get about 6.9.
  const qreal module = code.width() / n;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (symbol_->isDark(x, y))
        // A hair wider, so neighbouring modules leave no seams.
        painter.drawRect(
            QRectF(code.left() + x * module, code.top() + y * module, module + 0.3, module + 0.3));
}

QImage QrView::render(int size, bool withLogo) const {
  // The pixels start uninitialised; paintCode() fills the whole square white before anything else.
  QImage image(size, size, QImage::Format_RGB32);
  QPainter painter(&image);
  paintCode(painter, QRectF(0, 0, size, size));
  if (withLogo) {
    const QRectF tile((size - kLogo) / 2.0, (size - kLogo) / 2.0, kLogo, kLogo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(tile, kLogo / 2.0, kLogo / 2.0);
  }
  return image;
}

void QrView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int side = qMin(width(), height());
  const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  paintCode(painter, square);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  const QRectF tile(square.center().x() - kLogo / 2.0, square.center().y() - kLogo / 2.0, kLogo,
                    kLogo);
  painter.drawRoundedRect(tile, kLogo / 2.0, kLogo / 2.0);
}

void QrView::resizeEvent(QResizeEvent*) {
  logo_->move((width() - logo_->width()) / 2, (height() - logo_->height()) / 2);
}

}  // namespace zelvo
