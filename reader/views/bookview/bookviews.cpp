/*
 * Keeps at most one book view in the child-window area and sends each request to open something
 * through showBookView(), which creates the view or brings the existing one forward. Requests by
 * text position are first turned into chapter and verse. The pointers to view and window clear
 * themselves when these are destroyed, so the next request simply builds a new pair.
 */
#include "bookviews.h"

#include "bookart.h"
#include "bookviewkeys.h"
#include "bookwindow.h"
#include "frmbook.h"

#include "commandids.h"
#include "commandregistry.h"
#include "messagesink.h"
#include "passageselectorbar.h"
#include "persistedstate.h"
#include "translationtable.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QToolButton>

BookViews::BookViews(QMdiArea *area, Navigator &navigator, PersistedState &state,
                     const TranslationTable &translations, SelectorSyncGuard &guard,
                     QObject *parent)
    : QObject(parent)
    , m_area(area)
    , m_navigator(navigator)
    , m_state(state)
    , m_translations(translations)
    , m_guard(guard)
{
}

BookViews::~BookViews() = default;

void BookViews::registerCommands(CommandRegistry &commands)
{
    commands.set(CommandId::OpenBookView, [this] { showBookViewWhereLeft(); });
}

FrmBook *BookViews::showBookViewWhereLeft()
{
    // Has to be read before showBookView(), which sets m_view. A view that already existed keeps
    // the place it shows.
    const bool made = !m_view;
    FrmBook *view = showBookView();
    const ReadingResume resume = m_state.resume();
    if (!made)
        return view;
    // Without a stored place, or when its translation is no longer in use, no book is opened; the
    // selector only gets the last translation, if that one is in use.
    if (!resume.hasBookViewPlace() || !m_translations.inUse(resume.bookViewTranslation)) {
        if (m_translations.inUse(resume.translation)) {
            view->controls().selectorBar->showTranslation(resume.translation);
        }
        return view;
    }
    view->OpenBookViewAt(Passage::at(resume.bookViewTranslation, resume.bookViewBook));
    const int page = resume.bookViewPage;
    // Pages count from 1. If page 120 was stored and the book now has only 100, the view stays
    // where opening the book put it.
    if (page >= 1 && page <= view->pages().pageCount())
        view->ShowPageAt(view->pages().page(page).position);
    return view;
}

FrmBook *BookViews::showBookView()
{
    if (!m_view) {
        auto *view = new FrmBook(m_state, m_translations, m_guard, m_position, m_navigator);
        auto *window = new BookWindow;
        // Hands the view to the window, and the next line hands the window to the area, so neither
        // is deleted here.
        window->setWidget(view);
        m_area->addSubWindow(window);
        window->resize(BookArt::BookWidth, BookArt::BookHeight);
        window->move(0, 0);
        m_view = view;
        m_window = window;
        // The filter is a child of the view and dies with it, so the captured pointer stays valid
        // as long as keys can arrive.
        auto *keys = new BookViewKeys(view, [view](int button) {
            // A key does what its button does, and nothing while the button is off.
            if (view->controls().command[button]->isEnabled())
                view->pressPageButton(button);
        });
        // Tab reaches the pages too; they would scroll themselves instead of leafing.
        for (QWidget *page : {view->controls().leftText, view->controls().rightText})
            page->installEventFilter(keys);
        keys->watchSelectors(view->controls().selectorBar->controls());
    }
    // Also restores a minimised window, and runs for new and existing views alike.
    m_window->showNormal();
    m_window->raise();
    m_area->setActiveSubWindow(m_window);
    return m_view;
}

void BookViews::OpenBookViewAt(const Passage &passage)
{
    // OpenPassageInBookView() calls back here with chapter and verse. That passage must carry no
    // position, or the two would call each other without end.
    if (passage.hasPosition()) {
        OpenPassageInBookView(passage);
        return;
    }
    showBookView()->OpenBookViewAt(passage);
}

void BookViews::OpenPassageInBookView(const Passage &passage)
{
    // A negative position is looked up as 0, the start of the book's text.
    const auto found = m_translations.chapterAtPosition(passage.translation, passage.book,
                                                        std::max(passage.position, 0));
    if (!found)
        Messages::show(UserMessage::dataError(found.error()));
    // After a failed lookup the message has been shown and the book still opens, with a default
    // chapter and verse.
    const ChapterVerse place = found.valueOr({});
    OpenBookViewAt(Passage::at(passage.translation, passage.book, place.chapter, place.verse));
}

void BookViews::reopenBookView()
{
    // The view reads the book again in the new size where it stands: the same window, its
    // place on the screen and its register kept, only text and pages laid out anew.
    OpenBookViewAt(
        Passage::at(m_position.translation, m_position.book, m_position.chapter, m_position.verse));
}

void BookViews::selectBook(int bookIndex)
{
    // A view made here does not return to the stored place first, since the book is chosen right
    // away.
    showBookView()->chooseBook(bookIndex);
}
