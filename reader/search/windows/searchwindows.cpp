#include "searchwindows.h"

#include "childwindows.h"
#include "frmcaplist.h"
#include "frmfind.h"

#include "mdifrm.h"
#include "quickmenus.h"
#include "textviews.h"
#include "toolboxpictures.h"
#include "translationtable.h"

#include <QMdiArea>
#include <QMdiSubWindow>

SearchWindows::SearchWindows(QMdiArea *area, PersistedState &state,
                             const TranslationTable &translations, QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_state(state)
    , m_translations(translations)
{
}

QMdiSubWindow *SearchWindows::bringForward(QMdiSubWindow *frame)
{
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    frame->raise();
    m_area->setActiveSubWindow(frame);
    return frame;
}

QMdiSubWindow *SearchWindows::addFrame(QWidget *window)
{
    // A fixed single border: no maximise button.
    QMdiSubWindow *frame = m_area->addSubWindow(
        window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(ToolboxPictures::programPicture());
    frame->setOption(QMdiSubWindow::RubberBandResize, false);
    frame->show();
    ChildWindows::keepInside(m_area, frame);
    m_area->setActiveSubWindow(frame);
    return frame;
}

FrmFind *SearchWindows::showMultiSearch()
{
    if (m_findFrame) {
        bringForward(m_findFrame);
        multiSearch()->updateOpeners();
        return multiSearch();
    }
    auto *window = new FrmFind(m_state, m_translations, m_hooks);
    m_findFrame = addFrame(window);
    return window;
}

FrmCapList *SearchWindows::showHeadingList()
{
    if (m_capListFrame) {
        bringForward(m_capListFrame);
        headingList()->updateOpeners();
        return headingList();
    }
    auto *window = new FrmCapList(m_translations, m_hooks);
    m_capListFrame = addFrame(window);
    return window;
}

FrmFind *SearchWindows::multiSearch() const
{
    return m_findFrame ? qobject_cast<FrmFind *>(m_findFrame->widget()) : nullptr;
}

FrmCapList *SearchWindows::headingList() const
{
    return m_capListFrame ? qobject_cast<FrmCapList *>(m_capListFrame->widget()) : nullptr;
}

void SearchWindows::updateOpeners()
{
    if (FrmFind *find = multiSearch())
        find->updateOpeners();
    if (FrmCapList *list = headingList())
        list->updateOpeners();
}

SearchWindows *installSearchWindows(MDIFrm &frame, TextViews &textViews, PersistedState &state,
                                    const TranslationTable &translations)
{
    auto *windows = new SearchWindows(frame.mdiArea(), state, translations, &frame);
    SearchWindowHooks &hooks = windows->hooks();
    hooks.openTextView = [&textViews](int translation, int book, int chapterEntry,
                                      int verseEntry, int headingEntry) {
        textViews.OpenTextView(translation, book, chapterEntry, verseEntry, headingEntry);
    };
    hooks.applyAfterShowMode = [&frame](QWidget *window) { frame.ApplyAfterShowMode(window); };
    hooks.showBookQuickMenu = &QuickMenus::ShowBookQuickMenu;

    frame.setCommand(QStringLiteral("MnuMultisuche"), [windows] { windows->showMultiSearch(); });
    frame.setCommand(QStringLiteral("MnuÜberschrift"), [windows] { windows->showHeadingList(); });

    textViews.hooks().showBookQuickMenu = [](QWidget *view, int currentBook) {
        return QuickMenus::ShowBookQuickMenu(view, currentBook, 10000);
    };
    textViews.hooks().showHeadingQuickMenu = [&translations](QWidget *view, int translationSlot,
                                                             int bookIndex, int currentHeading) {
        return QuickMenus::ShowHeadingQuickMenu(view, translations.path(translationSlot),
                                                bookIndex, currentHeading);
    };
    return windows;
}
