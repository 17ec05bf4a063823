#include "hotspot/hotspot.h"

#include <QHashFunctions>

namespace zelvo {

Q_LOGGING_CATEGORY(lcHotspot, "zelvo.hotspot")

std::size_t HotspotUser::hash() const {
  // Starting from 0 every time: the value is shown as text and compared across redraws.
  return qHashMulti(0, adapter, name, password.has_value(), password.value_or(QString()), icon,
                    ssid);
}

}  // namespace zelvo
