/*
 * Renders a code as text, so code 11 gives "TransferCode(11)".
 */
#include "base/transfer_code.h"

namespace zelvo {

QString TransferCode::toString() const {
  return QStringLiteral("TransferCode(") + QString::number(value()) + QLatin1Char(')');
}

}  // namespace zelvo
