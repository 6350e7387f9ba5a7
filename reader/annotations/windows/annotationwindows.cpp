#include "annotationwindows.h"

#include "childwindows.h"
#include "frmbookmark.h"
#include "frmbookmtxt.h"
#include "frmimpexp.h"
#include "frmnotetext.h"
#include "frmreadlist.h"

#include "mdifrm.h"
#include "textviews.h"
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
    if (which == Window::ImportExport) {
        for (Window list : {Window::Bookmarks, Window::MarkedTexts, Window::ReadingList})
            close(list);
    } else if (which != Window::Notes) {
        close(Window::ImportExport);
    }
    QWidget *window = create(which);
    QMdiSubWindow *frame = m_area->addSubWindow(
        window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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

AnnotationWindows *installAnnotationWindows(MDIFrm &frame, TextViews &textViews,
                                            PersistedState &state,
                                            const TranslationTable &translations)
{
    AnnotationWindowContext context{state, translations};
    context.openInTextView = [&textViews](int translation, int book, qint32 position, int length) {
        textViews.OpenPassageInTextView(translation, book, position, length);
    };
    context.openBookViewAt = textViews.hooks().openBookViewAt;
    context.afterShow = [&frame](QWidget *window) { frame.ApplyAfterShowMode(window); };
    auto *windows = new AnnotationWindows(frame.mdiArea(), std::move(context), &frame);

    using Window = AnnotationWindows::Window;
    const auto command = [windows](Window which, bool busy) {
        return [windows, which, busy] {
            if (busy)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            windows->open(which);
            if (busy)
                QGuiApplication::restoreOverrideCursor();
        };
    };
    frame.setCommand(QStringLiteral("MnuMarktxt"), command(Window::MarkedTexts, true));
    frame.setCommand(QStringLiteral("mnuLesezeichen"), command(Window::Bookmarks, true));
    frame.setCommand(QStringLiteral("mnuNotetextlist"), command(Window::Notes, true));
    frame.setCommand(QStringLiteral("mnuReadlist"), command(Window::ReadingList, false));
    frame.setCommand(QStringLiteral("MnuImpExp"), command(Window::ImportExport, false));
    textViews.hooks().openNotesWindow = command(Window::Notes, true);
    return windows;
}
