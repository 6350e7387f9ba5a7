#include "bookwindow.h"

#include "bookart.h"
#include "frmbook.h"

#include <QBitmap>
#include <QEvent>

BookWindow::BookWindow(QWidget *parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint)
    , m_outline(BookArt::bookPicture(1).mask())
{
    setObjectName(QStringLiteral("FrmBookWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setContentsMargins(0, 0, 0, 0);
}

void BookWindow::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    applyOutline();
}

void BookWindow::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        applyOutline();
}

void BookWindow::applyOutline()
{
    // Minimised, the window is a small bar that the outline would cut away.
    if (isMinimized())
        clearMask();
    else if (const auto *book = qobject_cast<const FrmBook *>(widget()))
        setMask(book->outline());
    else
        setMask(m_outline);
}
