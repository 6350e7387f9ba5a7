#include "fixedframe.h"

#include "childwindows.h"
#include "toolboxpictures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

void FixedFrame::keepSizeOnActivation(QMdiSubWindow *frame)
{
    // Connected before the area connects its own handler (when the frame is added), so it
    // runs first; the option is given back once the activation is through.
    QObject::connect(frame, &QMdiSubWindow::aboutToActivate, frame, [frame] {
        QMdiArea *area = frame->mdiArea();
        if (!area || area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation))
            return;
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
        QObject::connect(
            area, &QMdiArea::subWindowActivated, area,
            [area] { area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false); },
            Qt::SingleShotConnection);
    });
}

QMdiSubWindow *FixedFrame::add(QMdiArea *area, QWidget *window, Qt::WindowFlags flags)
{
    // The frame is made here, so that its guard comes before the area's own handler.
    auto *frame = new QMdiSubWindow(nullptr, flags);
    keepSizeOnActivation(frame);
    frame->setWidget(window);
    area->addSubWindow(frame, flags);
    return frame;
}

QMdiSubWindow *FixedFrame::open(QMdiArea *area, QWidget *window, Qt::WindowFlags flags)
{
    QMdiSubWindow *frame = add(area, window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(ToolboxPictures::programPicture());
    frame->setOption(QMdiSubWindow::RubberBandResize, false);
    // Shown first: the frame knows its caption and border only once it has its style.
    frame->show();
    fitToWindow(window);
    ChildWindows::keepInside(area, frame);
    area->setActiveSubWindow(frame);
    return frame;
}

void FixedFrame::fitToWindow(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!frame)
        return;
    const QMargins m = frame->contentsMargins();
    frame->setFixedSize(window->width() + m.left() + m.right(),
                        window->height() + m.top() + m.bottom());
}

void FixedFrame::setContentSize(QWidget *window, int width, int height)
{
    window->setFixedSize(width, height);
    fitToWindow(window);
    window->update();
}

void FixedFrame::setMinimumContentSize(QWidget *window, int width, int height, bool growsHigher)
{
    const int newWidth = std::max(window->width(), width);
    window->setMinimumSize(width, height);
    window->setMaximumSize(QWIDGETSIZE_MAX, growsHigher ? QWIDGETSIZE_MAX : height);
    window->resize(newWidth, height);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        const QMargins m = frame->contentsMargins();
        const int extraWidth = m.left() + m.right();
        const int extraHeight = m.top() + m.bottom();
        frame->setMinimumSize(width + extraWidth, height + extraHeight);
        frame->setMaximumSize(QWIDGETSIZE_MAX,
                              growsHigher ? QWIDGETSIZE_MAX : height + extraHeight);
        frame->resize(newWidth + extraWidth, height + extraHeight);
    }
    window->update();
}
