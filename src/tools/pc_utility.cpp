/*
 * Builds the default folder path for incoming files as plain text, without creating the folder.
 */
#include "tools/pc_utility.h"

#include "plugins/shell.h"

namespace zelvo {

QCoro::Task<QString> PcUtility::defaultPath() {
  const std::optional<QString> documents = co_await SpecialFolder::CSIDL_PERSONAL.path();
  co_return documents.value_or(QString()) + QStringLiteral("/Zelvo");
}

}  // namespace zelvo
