#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

namespace zelvo {

// A QR code symbol (ISO/IEC 18004) as data: the square of modules, true for dark, without the
// quiet zone. Error correction level L, the smallest version the data fits, 8-bit mode for the
// whole text. Drawing it is the caller's business.
class QrSymbol {
 public:
  // Nullopt when the data does not fit version 40.
  static std::optional<QrSymbol> encode(const QByteArray& data);
  // For a code with a logo over its centre: the same version as encode(), with the strongest
  // error correction that still fits it, so the covered modules can be recovered.
  static std::optional<QrSymbol> encodeUnderLogo(const QByteArray& data);

  int version() const { return version_; }
  // Modules per side (17 + 4 × version).
  int size() const { return static_cast<int>(modules_.size()); }
  // Row `y` from the top, column `x` from the left; outside the square counts as light.
  bool isDark(int x, int y) const;
  const std::vector<std::vector<bool>>& modules() const { return modules_; }

 private:
  // libqrencode's square: one byte per module, bit 0 dark.
  static QrSymbol fromModules(int version, int width, const unsigned char* data);

  int version_ = 0;
  std::vector<std::vector<bool>> modules_;
};

}  // namespace zelvo
