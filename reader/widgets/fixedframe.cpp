#include "fixedframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
