#include "platform/qt/qt_fonts.h"

#include <QStringList>

#include "platform/qt/qt_text.h"

namespace vclqt {

void InstallFontSubstitutions() {
    struct Pair {
        const char* family;
        const char* substitute;
    };
    static constexpr Pair kPairs[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
    };
    for (const Pair& p : kPairs)
        QFont::insertSubstitution(ToQ(p.family), QString::fromLatin1(p.substitute));
}

QString DrawingFamily(const std::string& name) {
    const QString family = ToQ(name);
    const QStringList substitutes = QFont::substitutes(family);
    return substitutes.isEmpty() ? family : substitutes.first();
}

QFont ToQFont(const vcl::Font& font) {
    // The drawing family itself, not the program's name: Qt would first look for a font of that
    // name, fail, and ask the font configuration for fallbacks of each name and style in use,
    // which costs a noticeable part of the start.
    QFont f(DrawingFamily(font.name));
    if (font.height_px > 0) f.setPixelSize(font.height_px);
    f.setBold(font.bold);
    return f;
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    if (widget->palette().color(role) == color) return;
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

}  // namespace vclqt
