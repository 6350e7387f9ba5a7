#pragma once

#include "annotationwindowcontext.h"

#include <QObject>
#include <QPointer>

#include <array>

class MDIFrm;
class QMdiArea;
class QMdiSubWindow;
class TextViews;

// The list, reading-list and import/export windows as child windows of an area, one of each:
// opening one that is open brings it forward. The import/export window and the bookmark,
// marked-text and reading-list windows close one another, so that no list shows slots an
// import or a packing on close has moved.
class AnnotationWindows : public QObject
{
    Q_OBJECT

public:
    enum class Window { Bookmarks, MarkedTexts, Notes, ReadingList, ImportExport };

    AnnotationWindows(QMdiArea *area, AnnotationWindowContext context, QObject *parent = nullptr);

    // Opens the window or brings it forward; returns it.
    QWidget *open(Window which);
    // The open window, else nullptr.
    QWidget *window(Window which) const;
    void close(Window which);

    // Openers set here reach the windows opened afterwards.
    AnnotationWindowContext &context() { return m_context; }

private:
    QWidget *create(Window which);

    QMdiArea *m_area;
    AnnotationWindowContext m_context;
    std::array<QPointer<QMdiSubWindow>, 5> m_frames;
};

// Gives the main window's items of the lists, the reading list and import/export their
// commands, and the text views' note symbol the note list. The book view openers stay empty
// until set on the returned object (its buttons disabled), except that the reading list's
// random choice takes the text views' book view hook when it is set by now. Owned by frame.
AnnotationWindows *installAnnotationWindows(MDIFrm &frame, TextViews &textViews,
                                            PersistedState &state,
                                            const TranslationTable &translations);
