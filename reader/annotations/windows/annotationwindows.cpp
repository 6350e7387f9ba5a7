/*
 * An array of guarded frame pointers, indexed by window kind, decides whether a request reuses a
 * frame or builds a new one. Menu commands run openFromMenu, which calls open; that closes the
 * conflicting windows, has create build the content and puts it into a fixed frame. The contents
 * are built on the context stored here by reference, so this object must outlive them.
 */
#include "annotationwindows.h"

#include "childwindows.h"
#include "frmbookmark.h"
#include "frmbookmtxt.h"
#include "frmimpexp.h"
#include "frmnotetext.h"
#include "frmreadlist.h"

#include "commandids.h"
#include "fixedframe.h"
#include "commandregistry.h"
#include "toolboxpictures.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

AnnotationWindows::AnnotationWindows(QMdiArea *area, AnnotationWindowContext context,
                                     QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_context(std::move(context))
{
}

QWidget *AnnotationWindows::open(Window which)
{
    if (QMdiSubWindow *frame = m_frames[int(which)]) {
        if (frame->isMinimized())
            frame->showNormal();
        m_area->setActiveSubWindow(frame);
        return frame->widget();
    }
    // Closing comes before creating: a list that packs its table on close has then moved its slots
    // before the new window reads them. Notes takes neither branch.
    if (which == Window::ImportExport) {
        for (Window list : {Window::Bookmarks, Window::MarkedTexts, Window::ReadingList})
            close(list);
    } else if (which != Window::Notes) {
        close(Window::ImportExport);
    }
    QWidget *window = create(which);
    QMdiSubWindow *frame =
        FixedFrame::add(m_area, window,
                        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Deleting the frame on close also deletes its content and resets the QPointer in m_frames.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(ToolboxPictures::programPicture());
    m_frames[int(which)] = frame;
    // The windows have fixed sizes; a frame sized by their layouts' hints would be wider.
    frame->resize(frame->minimumSizeHint());
    frame->show();
    ChildWindows::keepInside(m_area, frame);
    m_area->setActiveSubWindow(frame);
    return window;
}

QWidget *AnnotationWindows::window(Window which) const
{
    const QMdiSubWindow *frame = m_frames[int(which)];
    return frame ? frame->widget() : nullptr;
}

// A frame that refuses to close keeps its entry, so open still finds it.
void AnnotationWindows::close(Window which)
{
    // The frame is deleted later; the window counts as closed at once.
    if (QMdiSubWindow *frame = m_frames[int(which)]; frame && frame->close())
        m_frames[int(which)] = nullptr;
}

QWidget *AnnotationWindows::create(Window which)
{
    switch (which) {
    case Window::Bookmarks:
        return new FrmBookmark(m_context);
    case Window::MarkedTexts:
        return new FrmBookmTxt(m_context);
    case Window::Notes:
        return new FrmNotetext(m_context);
    case Window::ReadingList:
        return new FrmReadList(m_context);
    case Window::ImportExport:
        return new FrmImpExp(m_context);
    }
    return nullptr;
}

void AnnotationWindows::openFromMenu(Window which)
{
    const bool slow =
        which == Window::Bookmarks || which == Window::MarkedTexts || which == Window::Notes;
    // The list windows fill themselves in their constructors, so the cursor has to be set before
    // open. Override cursors stack, so the set and the restore hang on the same flag.
    if (slow)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    open(which);
    if (slow)
        QGuiApplication::restoreOverrideCursor();
}

void AnnotationWindows::registerCommands(CommandRegistry &commands)
{
    // Both this and the kind are captured for later, the kind by value because the argument is
    // gone when the command runs.
    const auto command = [this](Window which) { return [this, which] { openFromMenu(which); }; };
    commands.set(CommandId::MarkedTextList, command(Window::MarkedTexts));
    commands.set(CommandId::BookmarkList, command(Window::Bookmarks));
    commands.set(CommandId::NoteList, command(Window::Notes));
    commands.set(CommandId::ReadingList, command(Window::ReadingList));
    commands.set(CommandId::ImportExport, command(Window::ImportExport));
}
