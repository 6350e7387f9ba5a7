#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// The two-level register of the book view: seven main tabs (six groups of books and the
// contents and appendix) and per group a column of sub-tabs (its contents and its books).
// Turned tabs lie on the left edge of the book, the others on the right. Knows the geometry,
// the hit areas and the state; draws and shows nothing.
class BookRegister
{
public:
    static constexpr int MainTabCount = 7;
    static constexpr int AppendixTab = 7;
    static constexpr int MaxSubTabs = 18;
    static constexpr int Top = 8;
    static constexpr int MainTabHeight = 61;
    static constexpr int SubTabHeight = 24;

    enum class Edge { None, Left, Right };
    enum class Level { None, Main, Sub };
    enum class Mode { TitlePage, Reading, Contents, Appendix };

    struct Hit
    {
        Level level = Level::None;
        Edge edge = Edge::None;
        int row = 0; // 1-based
    };

    struct Click
    {
        bool accepted = false; // the click met a tab that the left/right rule lets turn
        bool mainChanged = false;
        bool subChanged = false;
        int book = -1;    // the book to choose, -1 for none
        QString pairMenu; // the menu offering the books of a shared tab, or empty
    };

    int mainState() const { return m_main; }
    int subState() const { return m_sub; }
    int group() const { return m_main >= 1 && m_main <= 6 ? m_main : 0; }
    Mode mode() const;

    void setClosed();
    void setForBook(int bookIndex);
    Hit hitAt(QPoint point) const;
    QString toolTipAt(QPoint point) const;
    Click click(QPoint point);

    // 1..7 on either edge; the area that takes the clicks.
    static QRect mainTabRect(int tab, Edge edge);
    static QRect subTabRect(int tab, Edge edge);
    static int subTabCount(int group);
    // The sub-tab 2..18 that holds a book.
    static int tabOfBook(int bookIndex);
    // The (first) book of a sub-tab, -1 for the contents tab or a tab the group lacks.
    static int bookOfTab(int group, int tab);
    static QString mainToolTip(int tab);
    static QString subToolTip(int group, int tab);
    // "mnuThes", "mnuTim", "mnuJoh" for the shared tabs, else empty.
    static QString pairMenu(int group, int tab);

private:
    int m_main = 0;
    int m_sub = -1;
};
