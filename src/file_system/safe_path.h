#pragma once

#include <QString>

namespace zelvo {

// Turns a name that comes from a peer (a file's name, a device model) into exactly one path
// component that stays inside the folder it is joined to: "/" and "\" and control characters
// become "_", and "", "." and ".." become "unnamed". Anything else is kept as it is.
QString safePathComponent(const QString& name);

// Joins a folder and a name with "/", without doubling a "/" that ends the folder. An empty
// folder gives "/" + name.
QString joinPath(const QString& folder, const QString& name);

// The extension of a path's last component as it is written there, dot included (".JPG"), or
// empty. A leading dot does not start an extension (".profile" has none).
QString pathExtension(const QString& path);

}  // namespace zelvo
