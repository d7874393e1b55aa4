/*
 * A proxy style that passes every standard icon through from its base style except the two toolbar
 * extension buttons. For those it returns an icon whose engine asks the base style for the real
 * icon only when the icon is first painted, measured or turned into a pixmap, and then keeps it.
 * Each call of the icon engine goes through Icon(), which loads and caches the icon.
 */
#include "platform/qt/program_style.h"

#include <QIconEngine>
#include <QPointer>
#include <optional>

namespace vclqt {

namespace {

// An icon of a style that is loaded from the style when someone first needs it.
class DeferredStyleIcon : public QIconEngine {
  public:
    DeferredStyleIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The scale is passed on to QIcon's pixmap call that takes a device pixel ratio.
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    // The copy carries the cached icon if one was loaded already.
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

  private:
    const QIcon& Icon() {
        // Loaded once and cached; if the style has been destroyed, the guarded pointer is null and
        // the icon stays empty.
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStyleIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace vclqt
