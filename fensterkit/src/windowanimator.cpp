/*
 * Shows or hides a widget with an animation and blocks the caller until it ends. A
 * QVariantAnimation moves a share between 0 and 1, and each step turns that share into a window
 * opacity or into a mask computed by revealed(). A local event loop keeps the animation running
 * meanwhile. At the end the mask is cleared and the initial opacity put back.
 */
#include "windowanimator.h"

#include <QEventLoop>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

namespace Fensterkit::Internal {

namespace {

enum : int {
    Left = 0x1,
    Right = 0x2,
    Top = 0x4,
    Bottom = 0x8,
    Centre = 0x10,
    HideFlag = 0x10000,
    ActivateFlag = 0x20000,
    BlendFlag = 0x80000,
};

// The visible part of a window of size w x h when a share of it (0..1) has been revealed.
QRect revealed(int flags, int w, int h, qreal share)
{
    const int rw = qRound(w * share);
    const int rh = qRound(h * share);
    // For a 200 x 100 window at share 0.5 this gives a 100 x 50 rectangle at (50, 25).
    if (flags & Centre)
        return QRect((w - rw) / 2, (h - rh) / 2, rw, rh);
    QRect r(0, 0, w, h);
    // QRect's right edge is inclusive, hence the -1: at share 0.25 of width 200, Left keeps
    // columns 0 to 49 and Right 150 to 199. The vertical bits are applied separately, so one of
    // each reveals from a corner.
    if (flags & Left)
        r.setRight(rw - 1);
    else if (flags & Right)
        r.setLeft(w - rw);
    if (flags & Top)
        r.setBottom(rh - 1);
    else if (flags & Bottom)
        r.setTop(h - rh);
    return r;
}

} // namespace

void animateWindow(QWidget *window, int flags, int delayMs)
{
    const bool hiding = flags & HideFlag;
    const bool blend = flags & BlendFlag;
    if (hiding && !window->isVisible())
        return;
    const qreal startOpacity = window->windowOpacity();

    QVariantAnimation animation;
    animation.setDuration(qMax(1, delayMs));
    animation.setStartValue(hiding ? 1.0 : 0.0);
    animation.setEndValue(hiding ? 0.0 : 1.0);
    QObject::connect(
        &animation, &QVariantAnimation::valueChanged, window, [&](const QVariant &value) {
            const qreal share = value.toReal();
            if (blend)
                window->setWindowOpacity(startOpacity * share);
            else
                window->setMask(revealed(flags, window->width(), window->height(), share));
        });
    if (!hiding) {
        if (blend)
            window->setWindowOpacity(0.0);
        else
            window->setMask(QRect(0, 0, 1, 1)); // an empty mask would mean no mask
        window->show();
    }
    QEventLoop loop;
    QObject::connect(&animation, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
    animation.start();
    // User input stays queued until the loop ends, while timers and painting go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Hidden before the mask and opacity are reset, otherwise the full window would flash up once
    // more.
    if (hiding)
        window->hide();
    window->clearMask();
    window->setWindowOpacity(startOpacity);
}

} // namespace Fensterkit::Internal
