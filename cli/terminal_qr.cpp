/*
 * Walks the module rows in pairs and picks a block glyph or a space for each column.
 */
#include "terminal_qr.h"

#include <QString>

#include "qr_pairing/qr_symbol.h"

namespace zelvo::cli {

QStringList drawQrSymbol(const QrSymbol& symbol, int quietZone) {
  // A 21-module symbol with a quiet zone of 2 gives side 25 and so 13 lines.
  const int side = symbol.size() + 2 * quietZone;
  // Also asked for quiet-zone positions, from -quietZone on, which have to come back light.
  const auto dark = [&](int x, int y) { return symbol.isDark(x - quietZone, y - quietZone); };
  QStringList lines;
  // An odd last row has the light quiet zone below it.
  for (int y = 0; y < side; y += 2) {
    QString line = QString::fromLatin1(kQrLineStart);
    for (int x = 0; x < side; ++x) {
      const bool top = dark(x, y);
      const bool bottom = y + 1 < side && dark(x, y + 1);
      if (top && bottom)
        line += QChar(0x2588);  // █
      else if (top)
        line += QChar(0x2580);  // ▀
      else if (bottom)
        line += QChar(0x2584);  // ▄
      else
        line += QLatin1Char(' ');
    }
    line += QString::fromLatin1(kQrLineEnd);
    lines << line;
  }
  return lines;
}

}  // namespace zelvo::cli
