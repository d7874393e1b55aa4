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

QFont ToQFont(const vcl::Font& font) {
    QFont f(ToQ(font.name));
    if (font.height_px > 0) f.setPixelSize(font.height_px);
    f.setBold(font.bold);
    return f;
}

}  // namespace vclqt
