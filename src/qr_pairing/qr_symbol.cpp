/*
 * Turns bytes into a square of dark and light modules with libqrencode. Both encoders begin with
 * the smallest version that holds the data at level L, and the logo variant then looks for a
 * stronger level at that same size. The library's result is copied into the symbol, so no library
 * memory is referenced once an encoder returns.
 */
#include "qr_pairing/qr_symbol.h"

#include <qrencode.h>

#include <memory>

namespace zelvo {

namespace {
using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// Version 0 asks for the smallest that fits.
Code make(const QByteArray& data, int version, QRecLevel level) {
  // The returned pointer owns the library's symbol and frees it on every exit path. It is empty
  // when encoding failed, so callers test it before use.
  return Code(
      QRcode_encodeData(static_cast<int>(data.size()),
                        reinterpret_cast<const unsigned char*>(data.constData()), version, level),
      &QRcode_free);
}
}  // namespace

std::optional<QrSymbol> QrSymbol::encode(const QByteArray& data) {
  const Code code = make(data, 0, QR_ECLEVEL_L);
  if (!code) return std::nullopt;
  return fromModules(code->version, code->width, code->data);
}

std::optional<QrSymbol> QrSymbol::encodeUnderLogo(const QByteArray& data) {
  const Code smallest = make(data, 0, QR_ECLEVEL_L);
  if (!smallest) return std::nullopt;
  // The same size, with as much correction as it holds: the logo tile hides part of it.
  for (QRecLevel level : {QR_ECLEVEL_H, QR_ECLEVEL_Q, QR_ECLEVEL_M}) {
    // A stronger level leaves less room for data, so the library may answer with a larger version
    // than requested. Comparing the versions rejects that answer and moves on to the next weaker
    // level.
    const Code stronger = make(data, smallest->version, level);
    if (stronger && stronger->version == smallest->version)
      return fromModules(stronger->version, stronger->width, stronger->data);
  }
  return fromModules(smallest->version, smallest->width, smallest->data);
}

QrSymbol QrSymbol::fromModules(int version, int width, const unsigned char* data) {
  QrSymbol symbol;
  symbol.version_ = version;
  symbol.modules_.assign(width, std::vector<bool>(width, false));
  for (int y = 0; y < width; ++y) {
    // Rows lie one after another: with width 21, x = 3 and y = 2 read byte 45. The mask drops the
    // library's other flag bits.
    for (int x = 0; x < width; ++x) symbol.modules_[y][x] = (data[y * width + x] & 1) != 0;
  }
  return symbol;
}

bool QrSymbol::isDark(int x, int y) const {
  // The vectors do not check their indexes, so this test must come first.
  if (y < 0 || y >= size() || x < 0 || x >= size()) return false;
  return modules_[y][x];
}

}  // namespace zelvo
