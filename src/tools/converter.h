#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

#include "base/variant_type.h"

namespace zelvo {

// Reads the loosely typed lists and maps the host answers with. Maps from the host always have
// text keys (the method codec's maps are QVariantMap).
class Converter {
 public:
  template <class T>
  using ElementConvert = std::function<std::optional<T>(const QVariant& element)>;
  template <class K, class V>
  using EntryConvert =
      std::function<std::optional<std::pair<K, V>>(const QString& key, const QVariant& value)>;

  // Null when `value` is not a list; otherwise, in order, what `convert` makes of each element,
  // leaving out the elements it makes nothing of.
  template <class T>
  static std::optional<QList<T>> asList(const QVariant& value, const ElementConvert<T>& convert) {
    if (value.typeId() != QMetaType::QVariantList) return std::nullopt;
    QList<T> list;
    for (const QVariant& element : value.toList()) {
      if (std::optional<T> converted = convert(element)) list.append(std::move(*converted));
    }
    return list;
  }

  // The elements that already are of type T.
  template <class T>
  static std::optional<QList<T>> asList(const QVariant& value) {
    return asList<T>(value, [](const QVariant& element) -> std::optional<T> {
      if (!variantIs<T>(element)) return std::nullopt;
      return variantAs<T>(element);
    });
  }

  // Null when `value` is not a map; otherwise the entries that `convert` keeps, in the map's
  // order; for equal keys the later entry wins.
  template <class K, class V>
  static std::optional<QMap<K, V>> asMap(const QVariant& value, const EntryConvert<K, V>& convert) {
    if (value.typeId() != QMetaType::QVariantMap) return std::nullopt;
    QMap<K, V> map;
    const QVariantMap source = value.toMap();
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
      if (std::optional<std::pair<K, V>> entry = convert(it.key(), it.value()))
        map.insert(std::move(entry->first), std::move(entry->second));
    }
    return map;
  }

  // The entries whose key is a K and whose value is a V.
  template <class K, class V>
  static std::optional<QMap<K, V>> asMap(const QVariant& value) {
    return asMap<K, V>(
        value, [](const QString& key, const QVariant& entry) -> std::optional<std::pair<K, V>> {
          if (!variantIs<K>(QVariant(key)) || !variantIs<V>(entry)) return std::nullopt;
          return std::pair<K, V>(variantAs<K>(QVariant(key)), variantAs<V>(entry));
        });
  }
};

}  // namespace zelvo
