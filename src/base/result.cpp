/*
 * Builds error values from loosely typed maps and renders them as text.
 */
#include "base/result.h"

namespace zelvo {

namespace {
QString stringOrEmpty(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  // The type is tested first because toString() would turn the number 5 into "5"; a missing key
  // fails the test too.
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}
}  // namespace

ResultError ResultError::fromJson(const QVariantMap& map) {
  return {stringOrEmpty(map, QStringLiteral("code")),
          stringOrEmpty(map, QStringLiteral("message"))};
}

QString ResultError::toString() const {
  return QStringLiteral("ResultError: code = ") + code + QStringLiteral(", message = ") + message;
}

}  // namespace zelvo
