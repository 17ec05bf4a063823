/*
 * Hashes a text's UTF-8 bytes; the hexadecimal form is derived from the raw digest.
 */
#include "common/md5.h"

#include <QCryptographicHash>

namespace zelvo {

QByteArray Md5::raw(const QString& text) {
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
}

QString Md5::hex(const QString& text) { return QString::fromLatin1(raw(text).toHex()); }

}  // namespace zelvo
