/*
 * Chooses the light or dark look once, when apply() runs, and keeps that choice for the colour
 * helpers. The palette and titleColor() both follow it, while the blue accent is the same in both
 * looks.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QStyleFactory>

namespace zelvo::theme {

namespace {
// Written only by apply(); until then isDark() and titleColor() answer for the light look.
bool dark = false;
}

bool desktopIsDark(const QPalette& platformPalette) {
  // Lightness runs from 0 to 255, so 128 splits it in half: a white window (255) is light, and one
  // of 0x202124 (34) is dark.
  return platformPalette.color(QPalette::Window).lightness() < 128;
}

QPalette palette(bool darkMode) {
  QPalette p;
  const QColor primary = QColor::fromRgba(kPrimary);
  if (!darkMode) {
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF6, 0xF8));
    p.setColor(QPalette::WindowText, QColor::fromRgba(kTitle));
    p.setColor(QPalette::Text, QColor::fromRgba(kTitle));
    p.setColor(QPalette::Button, QColor(0xF2, 0xF3, 0xF5));
    p.setColor(QPalette::ButtonText, QColor::fromRgba(kTitle));
    p.setColor(QPalette::PlaceholderText, QColor::fromRgba(kSecondaryText));
    p.setColor(QPalette::Mid, QColor(0xE3, 0xE5, 0xE8));
  } else {
    p.setColor(QPalette::Window, QColor(0x20, 0x21, 0x24));
    p.setColor(QPalette::Base, QColor(0x20, 0x21, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x2A, 0x2B, 0x2F));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x33, 0x35, 0x3A));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    p.setColor(QPalette::Mid, QColor(0x3A, 0x3C, 0x41));
  }
  p.setColor(QPalette::Highlight, primary);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, primary);
  return p;
}

void apply(QApplication& app) {
  // Must come before setPalette(), after which the application palette would be ours and no longer
  // tell the desktop's choice.
  dark = desktopIsDark(QApplication::palette());
  // The factory returns null for a style it does not have, and the current style then stays;
  // otherwise the application takes ownership.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  app.setPalette(palette(dark));
}

bool isDark() { return dark; }

QFont titleFont() {
  QFont font;
  font.setPixelSize(18);
  font.setWeight(QFont::Bold);
  return font;
}

QColor titleColor() { return dark ? QColor(0xEE, 0xEE, 0xEE) : QColor::fromRgba(kTitle); }

}  // namespace zelvo::theme
