/*
 * Renders a codec value as one line of text, recursing through lists and maps: a map can give {a:
 * [1, null], b: true}. Map entries come in key order, since QVariantMap is sorted.
 */
#include "base/variant_type.h"

#include <QStringList>

namespace zelvo {

QString variantText(const QVariant& value) {
  if (!value.isValid() || value.typeId() == QMetaType::Nullptr) return QStringLiteral("null");
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Bytes are shown as hex, so 0x01 0xff gives 01ff.
    case QMetaType::QByteArray:
      return QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::QVariantList: {
      QStringList parts;
      for (const QVariant& item : value.toList()) parts << variantText(item);
      return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap: {
      QStringList parts;
      const QVariantMap map = value.toMap();
      for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << it.key() + QStringLiteral(": ") + variantText(it.value());
      return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // Numbers and strings end here; strings get no quotes, so the text "null" looks like a null
    // value.
    default:
      return value.toString();
  }
}

}  // namespace zelvo
