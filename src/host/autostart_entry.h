#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// The XDG autostart entry that starts Zelvo at login:
// $XDG_CONFIG_HOME/autostart/zelvo.desktop ($HOME/.config when XDG_CONFIG_HOME is unset or not
// absolute, as XDG base directories are defined). The command is written as the entry's Exec
// value, each argument quoted by the desktop-entry rules: no shell ever reads it.
namespace autostart {

QString entryPath();

// The Exec value of `command` (program first); nullopt when an argument cannot be written in
// one (an empty program, a line break or another control character).
std::optional<QString> execValue(const QStringList& command);

// Writes the entry atomically, making the folder; false when it cannot be written or the
// command cannot be expressed.
bool write(const QStringList& command);
// Removes the entry; true when none is left.
bool remove();
bool exists();

}  // namespace autostart
}  // namespace zelvo
