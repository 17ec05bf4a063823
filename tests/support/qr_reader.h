#pragma once

#include <QByteArray>
#include <QImage>

namespace zelvo::test {

// What a camera reads from the code in `image`: zbarimg (Debian zbar-tools) on it saved as a
// PNG, its text without the line end. A picture that cannot be saved or a reader that does not
// finish fails the calling test.
QByteArray readQrCode(const QImage& image);

}  // namespace zelvo::test
