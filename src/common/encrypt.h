#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo {

struct Encrypt {
  // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static QString getMd5(const QString& text);
  // The same digest as 16 raw bytes.
  static QByteArray getMd5Bytes(const QString& text);
};

}  // namespace zelvo
