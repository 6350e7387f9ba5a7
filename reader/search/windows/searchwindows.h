#pragma once

#include <QObject>
#include <QPointer>

class CommandRegistry;
class FrmCapList;
class FrmFind;
class Navigator;
class PersistedState;
class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TranslationTable;

// The multi-search and the heading list as child windows of an area, one of each: opening one
// that is open brings it forward.
class SearchWindows : public QObject
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive this object.
    SearchWindows(QMdiArea *area, Navigator &navigator, PersistedState &state,
                  const TranslationTable &translations, QObject *parent = nullptr);

    // "Multisuche" (F5) and "Überschriftenliste" (F6, also the toolbox).
    void registerCommands(CommandRegistry &commands);

    FrmFind *showMultiSearch();
    FrmCapList *showHeadingList();
    FrmFind *multiSearch() const;
    FrmCapList *headingList() const;

private:
    QMdiSubWindow *bringForward(QMdiSubWindow *frame);
    QMdiSubWindow *addFrame(QWidget *window);

    QMdiArea *m_area;
    Navigator &m_navigator;
    PersistedState &m_state;
    const TranslationTable &m_translations;
    QPointer<QMdiSubWindow> m_findFrame;
    QPointer<QMdiSubWindow> m_capListFrame;
};
