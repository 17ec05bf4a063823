#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo {

struct Md5 {
  // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static QString hex(const QString& text);
  // The same digest as 16 raw bytes.
  static QByteArray raw(const QString& text);
};

}  // namespace zelvo
