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

}  // namespace zelvo
