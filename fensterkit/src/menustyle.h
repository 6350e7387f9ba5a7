#pragma once

#include <QProxyStyle>

namespace Fensterkit {
class MenuPrivate;
}

namespace Fensterkit::Internal {

// Measures and paints the items of the pop-ups a Menu has converted, in its theme, with
// their border, shadow and side bar; everything else goes to the application's style.
class MenuStyle : public QProxyStyle
{
public:
    explicit MenuStyle(MenuPrivate *menu);

    // What the system adds to the measured width of every item.
    static constexpr int SystemCheckWidth = 16;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

private:
    bool light() const;
    void drawSideBar(QPainter *painter, const QRect &strip, const QString &caption,
                     const QPalette &palette) const;

    MenuPrivate *m_menu;
};

} // namespace Fensterkit::Internal
