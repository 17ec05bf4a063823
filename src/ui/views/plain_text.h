#pragma once

#include <QString>

class QLabel;

namespace zelvo::plain_text {

// Text that a peer or a file system chose (device names and models, file and network names) is
// shown as it is. Qt reads any text that looks like markup as rich text in labels, message boxes
// and tool tips, so a device named "<b>Trusted</b>" would restyle a prompt; these never do.

// The label shows its text literally from now on.
QLabel* literal(QLabel* label);
// A tool tip that shows `text` literally (empty stays empty: no tip).
QString toolTip(const QString& text);

}  // namespace zelvo::plain_text
