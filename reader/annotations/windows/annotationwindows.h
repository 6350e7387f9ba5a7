#pragma once

#include "annotationwindowcontext.h"

#include <QObject>
#include <QPointer>

#include <array>

class CommandRegistry;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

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

    // The items of the lists, the reading list and import/export.
    void registerCommands(CommandRegistry &commands);

    // Opens the window or brings it forward; returns it.
    QWidget *open(Window which);
    // As the menu opens it: the lists that take a while to fill show the wait cursor.
    void openFromMenu(Window which);
    // The open window, else nullptr.
    QWidget *window(Window which) const;
    void close(Window which);

private:
    QWidget *create(Window which);

    QMdiArea *m_area;
    AnnotationWindowContext m_context;
    std::array<QPointer<QMdiSubWindow>, 5> m_frames;
};
