#include "bookviews.h"

#include "bookart.h"
#include "bookwindow.h"
#include "frmbook.h"

#include "mdifrm.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "textviews.h"
#include "translationtable.h"

#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

BookViews::BookViews(MDIFrm &frame, TextViews &textViews, PersistedState &state,
                     const TranslationTable &translations, QObject *parent)
    : QObject(parent)
    , m_frame(frame)
    , m_textViews(textViews)
    , m_state(state)
    , m_translations(translations)
{
}

BookViews::~BookViews() = default;

BookViewHooks BookViews::viewHooks() const
{
    BookViewHooks hooks = m_hooks;
    const TextViewHooks &text = m_textViews.hooks();
    hooks.showBookQuickMenu = text.showBookQuickMenu;
    hooks.showHeadingQuickMenu = text.showHeadingQuickMenu;
    if (!hooks.openNotesWindow)
        hooks.openNotesWindow = text.openNotesWindow;
    TextViews *views = &m_textViews;
    hooks.openTextView = [views](int slot, int book, int chapter, int verse) {
        views->OpenTextView(slot, book, chapter, verse, -1);
    };
    MDIFrm *frame = &m_frame;
    hooks.popUpFontSizeMenu = [frame] {
        if (QMenu *menu = frame->menu(QStringLiteral("mnuBookFontSize")))
            menu->popup(QCursor::pos());
    };
    return hooks;
}

FrmBook *BookViews::showBookView()
{
    if (!m_view) {
        auto *view = new FrmBook(m_state, m_translations, m_textViews.context().guard, m_position,
                                 viewHooks());
        auto *window = new BookWindow;
        window->setWidget(view);
        m_frame.mdiArea()->addSubWindow(window);
        window->resize(BookArt::BookWidth, BookArt::BookHeight);
        window->move(0, 0);
        m_view = view;
        m_window = window;
    }
    m_window->showNormal();
    m_window->raise();
    m_frame.mdiArea()->setActiveSubWindow(m_window);
    return m_view;
}

void BookViews::OpenBookViewAt(int translationSlot, int bookIndex, int chapterEntry, int verseEntry,
                               int headingEntry)
{
    showBookView()->OpenBookViewAt(translationSlot, bookIndex, chapterEntry, verseEntry,
                                   headingEntry);
}

void BookViews::OpenPassageInBookView(int translationSlot, int bookIndex, qint32 position)
{
    const auto found = m_translations.chapterAtPosition(translationSlot, bookIndex, position);
    if (!found)
        Messages::show(UserMessage::dataError(found.error()));
    const ChapterVerse place = found.valueOr({});
    OpenBookViewAt(translationSlot, bookIndex, place.chapter - 1, place.verse - 1, -1);
}

void BookViews::reopenBookView()
{
    if (m_window) {
        m_window->close();
        delete m_window; // closing only schedules the deletion; the new view must not meet it
    }
    OpenBookViewAt(m_position.translation, m_position.book, m_position.chapter - 1,
                   m_position.verse - 1, -1);
}

void BookViews::selectBook(int bookIndex)
{
    showBookView()->chooseBook(bookIndex);
}

BookViews *installBookView(MDIFrm &frame, TextViews &textViews, PersistedState &state,
                           const TranslationTable &translations)
{
    auto *views = new BookViews(frame, textViews, state, translations, &frame);
    frame.setCommand(QStringLiteral("MnuBuchöffnen"), [views] { views->showBookView(); });
    frame.hooks().showBookView = [views] { views->showBookView(); };
    frame.hooks().reopenBookView = [views] { views->reopenBookView(); };
    frame.hooks().selectBookInBookView = [views](int book) { views->selectBook(book); };
    textViews.hooks().openBookViewAt = [views](int slot, int book, int chapter, int verse) {
        views->OpenBookViewAt(slot, book, chapter, verse, -1);
    };
    return views;
}
