#pragma once

#include <QStringList>

namespace zelvo {
class QrSymbol;
}

namespace zelvo::cli {

// A QR symbol for a terminal: two module rows per line in half blocks, with a quiet zone.
//
// The glyphs' ink is the dark modules, and each line sets its own colours (black on white), so
// a camera reads the code on a dark terminal as well: drawn in the terminal's own colours,
// light text on a dark background would show the symbol inverted, which most readers refuse.
QStringList drawQrSymbol(const QrSymbol& symbol, int quietZone = 2);

// The colours each drawn line starts with, and the reset it ends with.
inline constexpr char kQrLineStart[] = "\x1b[30;47;107m";
inline constexpr char kQrLineEnd[] = "\x1b[0m";

}  // namespace zelvo::cli
