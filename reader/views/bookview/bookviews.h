#pragma once

#include "bookviewhooks.h"

#include <QObject>
#include <QPointer>

class FrmBook;
class MDIFrm;
class PersistedState;
class QMdiSubWindow;
class TextViews;
class TranslationTable;

// Holds the one book view of the main window: opens it where others ask, and reopens it at
// its place when the book font size changes.
class BookViews : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    BookViews(MDIFrm &frame, TextViews &textViews, PersistedState &state,
              const TranslationTable &translations, QObject *parent = nullptr);
    ~BookViews() override;

    // The view, created and shown when needed, at the top left of the child-window area.
    FrmBook *showBookView();
    FrmBook *view() const { return m_view; }
    // Entries are selector indices; a negative one is skipped.
    void OpenBookViewAt(int translationSlot, int bookIndex, int chapterEntry, int verseEntry,
                        int headingEntry);
    // Opens the view at the chapter and verse holding position.
    void OpenPassageInBookView(int translationSlot, int bookIndex, qint32 position);
    // Closes the view and opens it again at its position.
    void reopenBookView();
    void selectBook(int bookIndex);

    BookViewPosition &position() { return m_position; }
    // Sounds and the notes window; set before the view opens. The quick menus come from the
    // text views' hooks.
    BookViewHooks &hooks() { return m_hooks; }

private:
    BookViewHooks viewHooks() const;

    MDIFrm &m_frame;
    TextViews &m_textViews;
    PersistedState &m_state;
    const TranslationTable &m_translations;
    BookViewPosition m_position;
    BookViewHooks m_hooks;
    QPointer<FrmBook> m_view;
    QPointer<QMdiSubWindow> m_window;
};

// Registers the book view's menu command and hooks with the main window and the text views.
// The returned object is owned by frame.
BookViews *installBookView(MDIFrm &frame, TextViews &textViews, PersistedState &state,
                           const TranslationTable &translations);
