#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace zelvo::theme {

inline constexpr QRgb kPrimary = 0xFF2B7BF0;       // blue
inline constexpr QRgb kPrimaryDark = 0xFF1A5FC8;   // pressed
inline constexpr QRgb kPrimaryLight = 0xFF5C9BF5;  // pointer over
inline constexpr QRgb kTitle = 0xFF191919;
inline constexpr QRgb kSecondaryText = 0xFF8A8A8A;

// The desktop's palette is dark (Qt 6.4 has no colour-scheme query; the platform palette tells).
bool desktopIsDark(const QPalette& platformPalette);
// White pages and blue accents, or their dark counterparts.
QPalette palette(bool dark);
// Fusion with our palette, the desktop's light or dark choice kept.
void apply(QApplication& app);
bool isDark();

// The large title: 18 px, weight 700, FF191919 (light).
QFont titleFont();
QColor titleColor();

}  // namespace zelvo::theme
