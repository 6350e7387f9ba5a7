/*
 * Sets up the bookmark window on the shared list base, gives the list a tooltip for the selected
 * entry and hands closing to the shared list actions.
 */
#include "frmbookmark.h"

#include "annotationwindowcontext.h"

#include "annotationlisting.h"
#include "handcursor.h"
#include "persistedstate.h"

#include <QCloseEvent>
#include <QListWidget>

FrmBookmark::FrmBookmark(AnnotationWindowContext &context, QWidget *parent)
    : AnnotationListWindow(AnnotationKind::Bookmarks, context, parent)
{
    setObjectName(QStringLiteral("FrmBookmark"));
    setWindowTitle(QStringLiteral("Lesezeichen-Liste"));
    setFixedSize(600, 364);
    fill();
    HandCursor::ApplyHandCursor(this);
}

void FrmBookmark::entrySelected(int slot)
{
    // With -1 there is no entry to look up, and the previous tooltip stays.
    if (slot >= 0)
        list()->setToolTip(
            AnnotationListing::bookmarkToolTip(context().state.bookmarks().at(slot)));
}

void FrmBookmark::closeEvent(QCloseEvent *event)
{
    m_actions.closeWindow(context().state);
    event->accept();
}
