#pragma once

#include <QString>

namespace zelvo::channel_names {
// The two channels to the native host, and the file-cache channel (its name is ours).
inline const QString kBusiness = QStringLiteral("app.platform.windows.business");
inline const QString kShell = QStringLiteral("app.platform.windows.shell");
inline const QString kFileCache = QStringLiteral("app.platform.file_cache");
}  // namespace zelvo::channel_names
