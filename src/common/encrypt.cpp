/*
 * Computes MD5 digests of text; the hexadecimal form is made from the raw one.
 */
#include "common/encrypt.h"

#include <QCryptographicHash>

namespace zelvo {

QByteArray Encrypt::getMd5Bytes(const QString& text) {
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
}

QString Encrypt::getMd5(const QString& text) {
  return QString::fromLatin1(getMd5Bytes(text).toHex());
}

}  // namespace zelvo
