/*
 * Keeps one multi-search window and one heading list inside an MDI area. Commands registered here
 * call the show methods, which either raise the existing frame or build a window and wrap it in a
 * FixedFrame. The frame pointers are QPointers and turn null once a frame is deleted, so the next
 * request simply builds a new window.
 */
#include "searchwindows.h"

#include "frmcaplist.h"
#include "frmfind.h"

#include "commandids.h"
#include "commandregistry.h"
#include "fixedframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

SearchWindows::SearchWindows(QMdiArea *area, Navigator &navigator, PersistedState &state,
                             const TranslationTable &translations, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_navigator(navigator)
    , m_state(state)
    , m_translations(translations)
{
}

QMdiSubWindow *SearchWindows::bringForward(QMdiSubWindow *frame)
{
    // A minimized frame has to be restored first, because raising and activating it would leave it
    // as an icon.
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    frame->raise();
    m_area->setActiveSubWindow(frame);
    return frame;
}

QMdiSubWindow *SearchWindows::addFrame(QWidget *window)
{
    return FixedFrame::open(m_area, window);
}

FrmFind *SearchWindows::showMultiSearch()
{
    if (m_findFrame) {
        bringForward(m_findFrame);
        return multiSearch();
    }
    auto *window = new FrmFind(m_state, m_translations, m_navigator);
    m_findFrame = addFrame(window);
    return window;
}

FrmCapList *SearchWindows::showHeadingList()
{
    if (m_capListFrame) {
        bringForward(m_capListFrame);
        return headingList();
    }
    auto *window = new FrmCapList(m_translations, m_navigator);
    m_capListFrame = addFrame(window);
    return window;
}

FrmFind *SearchWindows::multiSearch() const
{
    // The window is looked up through its frame, so a deleted frame or one holding another widget
    // type gives null.
    return m_findFrame ? qobject_cast<FrmFind *>(m_findFrame->widget()) : nullptr;
}

FrmCapList *SearchWindows::headingList() const
{
    return m_capListFrame ? qobject_cast<FrmCapList *>(m_capListFrame->widget()) : nullptr;
}

void SearchWindows::registerCommands(CommandRegistry &commands)
{
    commands.set(CommandId::MultiSearch, [this] { showMultiSearch(); });
    commands.set(CommandId::HeadingList, [this] { showHeadingList(); });
}
