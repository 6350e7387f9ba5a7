#pragma once

#include "searchwindowhooks.h"

#include <QObject>
#include <QPointer>

class FrmCapList;
class FrmFind;
class MDIFrm;
class PersistedState;
class QMdiArea;
class QMdiSubWindow;
class TextViews;
class TranslationTable;

// The multi-search and the heading list as child windows of an area, one of each: opening one
// that is open brings it forward.
class SearchWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    SearchWindows(QMdiArea *area, PersistedState &state, const TranslationTable &translations,
                  QObject *parent = nullptr);

    FrmFind *showMultiSearch();
    FrmCapList *showHeadingList();
    FrmFind *multiSearch() const;
    FrmCapList *headingList() const;

    // Openers and sounds; changes reach open windows too (call updateOpeners() after
    // setting an opener while they are open, or let the next opening do it).
    SearchWindowHooks &hooks() { return m_hooks; }
    void updateOpeners();

private:
    QMdiSubWindow *bringForward(QMdiSubWindow *frame);
    QMdiSubWindow *addFrame(QWidget *window);

    QMdiArea *m_area;
    PersistedState &m_state;
    const TranslationTable &m_translations;
    SearchWindowHooks m_hooks;
    QPointer<QMdiSubWindow> m_findFrame;
    QPointer<QMdiSubWindow> m_capListFrame;
};

// Gives the main window's items "Multisuche" (F5) and "Überschriftenliste" (F6, also the
// toolbox) their commands, and the text views their quick menus. Results open in new text
// views; the book view buttons stay disabled until hooks().openBookViewAt is set on the
// returned object, which frame owns.
SearchWindows *installSearchWindows(MDIFrm &frame, TextViews &textViews, PersistedState &state,
                                    const TranslationTable &translations);
