#pragma once

#include <QProxyStyle>

// The program's style: the platform's look, with the focus always drawn. Many styles show a
// control's focus only once Tab was pressed in its window, so a window opened by a shortcut or
// a focus the program sets would show none. Framed text fields and lists, which such styles
// frame alike with and without the focus, get their frame in the highlight colour; those
// without a frame, a dotted rectangle in their text colour just inside their edge.
class FocusStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the platform's default style.
    FocusStyle();

    // Makes a FocusStyle the application's style; the application owns it.
    static void install();

    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_painting = false;
};
