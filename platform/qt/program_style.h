// The programs' style: Fusion, with the icons that every menu bar asks for at its creation loaded
// only when they are first drawn.
#pragma once

#include <QProxyStyle>

namespace vclqt {

// A menu bar takes its extension button's icon from the style when it is created. Loading a
// style icon makes Qt look through every image format plugin and load some of them, which would
// be part of every start although the button shows only when the menus do not fit.
class ProgramStyle : public QProxyStyle {
  public:
    // Takes ownership of `base`.
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vclqt
