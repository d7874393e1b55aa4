// The program's font names and how Qt shows them: the three Japanese families are drawn with the
// IPA fonts, sizes are pixel heights; and the model's colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace vclqt {

// Maps "ＭＳ ゴシック", "ＭＳ Ｐゴシック" and "ＭＳ 明朝" onto IPAGothic, IPAPGothic and IPAMincho.
// Call once after the QApplication exists.
void InstallFontSubstitutions();

// The family Qt draws a program font name with: its substitute, or the name itself.
QString DrawingFamily(const std::string& name);

// The Qt font of a model font (family, pixel height, weight).
QFont ToQFont(const vcl::Font& font);

// A model colour 0xRRGGBB.
inline QColor ToQColor(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Sets one colour of a widget's palette, leaving the palette untouched when it already holds it.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

}  // namespace vclqt
