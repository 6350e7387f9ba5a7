#include "bookwindow.h"

#include "bookart.h"
#include "fixedframe.h"
#include "frmbook.h"
#include "toolboxpictures.h"

#include <QBitmap>
#include <QEvent>
#include <QMdiArea>

BookWindow::BookWindow(QWidget *parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint)
    , m_outline(BookArt::bookPicture(1).mask())
{
    setObjectName(QStringLiteral("FrmBookWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setContentsMargins(0, 0, 0, 0);
    // Shown on the caption bar of the minimised book.
    setWindowIcon(ToolboxPictures::programPicture());
    // The book has one size and shape only.
    FixedFrame::keepSizeOnActivation(this);
}

void BookWindow::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    applyOutline();
}

void BookWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Minimised, a child window is its caption bar, which a frameless window lacks: the
        // book would vanish from the area. It has a caption while it is minimised. The flags
        // are set before the base class sizes the window for its new state.
        const Qt::WindowFlags caption = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (isMinimized())
            overrideWindowFlags((windowFlags() & ~Qt::FramelessWindowHint) | caption);
        else
            overrideWindowFlags((windowFlags() & ~caption) | Qt::FramelessWindowHint);
    }
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        applyOutline();
}

void BookWindow::applyOutline()
{
    // Minimised, the window is a small bar that the outline would cut away.
    if (isMinimized()) {
        clearMask();
        return;
    }
    const auto *book = qobject_cast<const FrmBook *>(widget());
    const QRegion outline = book ? book->outline() : m_outline;
    const QRegion before = mask();
    if (outline == before)
        return;
    setMask(outline);
    if (QWidget *area = parentWidget(); area && !before.isEmpty())
        exposeBehind(area, before.subtracted(outline).translated(pos()));
}

void BookWindow::exposeBehind(QWidget *area, const QRegion &uncovered) const
{
    // What the outline gave up shows the windows behind again. Marking it on the area is not
    // enough: opaque widgets repaint only what is marked on themselves, and a tab that moved
    // to the other edge would stay drawn over them.
    area->update(uncovered);
    for (QWidget *behind : area->findChildren<QWidget *>()) {
        if (behind == this || isAncestorOf(behind) || !behind->isVisible())
            continue;
        const QRegion part =
            uncovered.translated(-behind->mapTo(area, QPoint(0, 0))).intersected(behind->rect());
        if (!part.isEmpty())
            behind->update(part);
    }
}
