/*
 * Encodes bytes at error correction level L with libqrencode and copies the result into a grid of
 * booleans that can be queried by position.
 */
#include "service/qr_symbol.h"

#include <qrencode.h>

#include <memory>

namespace zelvo {

std::optional<QrSymbol> QrSymbol::encode(const QByteArray& data) {
  // Version 0 asks for the smallest that fits.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(data.size()),
                        reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_L),
      &QRcode_free);
  // The library returns null when it cannot encode the data.
  if (!code) return std::nullopt;
  QrSymbol symbol;
  symbol.version_ = code->version;
  const int width = code->width;
  symbol.modules_.assign(width, std::vector<bool>(width, false));
  for (int y = 0; y < width; ++y) {
    // Bytes are stored row by row, so with width 21 the module at x = 0, y = 1 is byte 21.
    for (int x = 0; x < width; ++x) symbol.modules_[y][x] = (code->data[y * width + x] & 1) != 0;
  }
  return symbol;
}

bool QrSymbol::isDark(int x, int y) const {
  if (y < 0 || y >= size() || x < 0 || x >= size()) return false;
  return modules_[y][x];
}

}  // namespace zelvo
