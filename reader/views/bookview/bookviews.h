#pragma once

#include "frmbook.h"

#include <QObject>
#include <QPointer>

class CommandRegistry;
class Navigator;
class PersistedState;
class QMdiArea;
class QMdiSubWindow;
class SelectorSyncGuard;
class TranslationTable;

// Holds the one book view of the child-window area: opens it where others ask, and reopens it
// at its place when the book font size changes.
class BookViews : public QObject
{
    Q_OBJECT

public:
    // guard is the selector guard the text views share. Nothing passed is owned; all must
    // outlive this object.
    BookViews(QMdiArea *area, Navigator &navigator, PersistedState &state,
              const TranslationTable &translations, SelectorSyncGuard &guard,
              QObject *parent = nullptr);
    ~BookViews() override;

    // "Buch öffnen".
    void registerCommands(CommandRegistry &commands);

    // The view, created and shown when needed, at the top left of the child-window area.
    FrmBook *showBookView();
    // The same; a view made new opens where the reader left it, in this run or the one
    // before: the last book at its last page, else the translation chosen last.
    FrmBook *showBookViewWhereLeft();
    FrmBook *view() const { return m_view; }
    // Opens the view at the passage; one with a text position goes to OpenPassageInBookView.
    void OpenBookViewAt(const Passage &passage);
    // Opens the view at the chapter and verse holding the passage's position.
    void OpenPassageInBookView(const Passage &passage);
    // The font size changed: the view reads its book again in that size, at its position.
    void reopenBookView();
    void selectBook(int bookIndex);

    BookViewPosition &position() { return m_position; }

private:
    QMdiArea *m_area;
    Navigator &m_navigator;
    PersistedState &m_state;
    const TranslationTable &m_translations;
    SelectorSyncGuard &m_guard;
    BookViewPosition m_position;
    QPointer<FrmBook> m_view;
    QPointer<QMdiSubWindow> m_window;
};
