#pragma once

#include <QString>

namespace zelvo {

// True when anything — file, folder, or link (also a dangling one) — exists at `path`.
bool fileExists(const QString& path);

// `candidate` if nothing exists there, else the first free "<base>(n)<ext>" counting on from a
// single trailing "(d)" of the base name. The folder of the answer is created.
QString uniquePath(const QString& candidate);
// The same name without making any folder.
QString freePath(const QString& candidate);

// Creates `folder` with its parents; throws StorageFolderError when it cannot.
void makeFolder(const QString& folder);

}  // namespace zelvo
