/*
 * Models the index tabs at both edges of the book: an outer column for book groups and an inner
 * one for the books of the open group. hitAt turns a point into level, edge and row; click and
 * toolTipAt build on it, and click changes the two stored tab numbers that mode reads. Inner tab 1
 * is the contents page and books start at tab 2, some sharing a tab.
 */
#include "bookregister.h"

#include "bookcatalogue.h"

namespace {

constexpr int MainLeft = 8, MainRight = 645, MainWidth = 17;
constexpr int SubLeft = 26, SubRight = 628, SubWidth = 16;

// Ordered by main tab, tab 1 first. The text is UTF-8, so it is read with fromUtf8.
const char *const MainTips[] = {
    "AT Geschichtsbücher", "AT Poetischebücher (Lehrbücher und Psalmen)",
    "AT Prophetenbücher",  "NT Geschichtsbücher",
    "NT Briefe",           "NT Prophetisches Buch",
    "Inhalt und Anhang",
};

// Gives the 1-based row at y, or 0 above the first and below the last tab.
int rowAt(int y, int height, int rows)
{
    // Tested separately because integer division rounds towards zero, so a point just above Top
    // would otherwise count as row 1.
    if (y < BookRegister::Top)
        return 0;
    const int row = (y - BookRegister::Top) / height + 1;
    return row <= rows ? row : 0;
}

} // namespace

BookRegister::Mode BookRegister::mode() const
{
    if (m_main == 0)
        return Mode::TitlePage;
    if (m_main == AppendixTab)
        return Mode::Appendix;
    // Tab -1, left behind by a click on another main tab, counts as reading; click reports the
    // group's first book in that case.
    return m_sub == 0 || m_sub == 1 ? Mode::Contents : Mode::Reading;
}

void BookRegister::setClosed()
{
    m_main = 0;
    m_sub = -1;
}

void BookRegister::setForBook(int bookIndex)
{
    m_main = BookCatalogue::group(bookIndex);
    m_sub = tabOfBook(bookIndex);
}

BookRegister::Hit BookRegister::hitAt(QPoint p) const
{
    const auto within = [&p](int left, int width) { return p.x() >= left && p.x() < left + width; };
    Hit hit;
    if (within(MainLeft, MainWidth) || within(MainRight, MainWidth)) {
        hit.row = rowAt(p.y(), MainTabHeight, MainTabCount);
        hit.level = Level::Main;
        hit.edge = within(MainLeft, MainWidth) ? Edge::Left : Edge::Right;
    } else if (group() != 0 && (within(SubLeft, SubWidth + 1) || within(SubRight, SubWidth))) {
        hit.row = rowAt(p.y(), SubTabHeight, subTabCount(group()));
        hit.level = Level::Sub;
        hit.edge = within(SubLeft, SubWidth + 1) ? Edge::Left : Edge::Right;
    }
    return hit.row > 0 ? hit : Hit{};
}

QString BookRegister::toolTipAt(QPoint point) const
{
    const Hit hit = hitAt(point);
    const int state = hit.level == Level::Main ? m_main : m_sub;
    int tab = 0;
    // Uses the same conditions as click, so a tip names the tab a click would go to. Row 1 at the
    // left edge leads to 0, which has no tip.
    if (hit.edge == Edge::Right && hit.row >= state)
        tab = hit.row;
    else if (hit.edge == Edge::Left && hit.row - 1 <= state && hit.row >= 2)
        tab = hit.row - 1;
    if (tab == 0)
        return {};
    return hit.level == Level::Main ? mainToolTip(tab) : subToolTip(group(), tab);
}

BookRegister::Click BookRegister::click(QPoint point)
{
    const Hit hit = hitAt(point);
    Click result;
    int &state = hit.level == Level::Main ? m_main : m_sub;
    // -2 means no tab was hit, as -1 already stands for no inner tab.
    int next = -2;
    // A tab at the right edge opens itself, one at the left edge goes back to the tab before it.
    // With tab 3 open, right rows from 3 on are accepted, and left rows 1 to 4 lead to 0 to 3.
    if (hit.edge == Edge::Right && hit.row >= state)
        next = hit.row;
    else if (hit.edge == Edge::Left && hit.row - 1 <= state)
        next = hit.row - 1;
    if (next == -2)
        return result;
    result.accepted = true;
    if (hit.level == Level::Main) {
        result.mainChanged = next != m_main;
        // Another group drops the inner tab, whose number would mean a different book there.
        // Clicking the open group again keeps it.
        if (result.mainChanged) {
            m_main = next;
            m_sub = -1;
        }
        if (group() != 0)
            result.book = BookCatalogue::firstBookOfGroup(group());
        return result;
    }
    result.subChanged = next != m_sub;
    m_sub = next;
    // Contents and tab 0 give book -1. For a shared tab this is its first book, and pairMenu names
    // the menu that offers the others.
    result.book = bookOfTab(group(), m_sub);
    result.pairMenu = pairMenu(group(), m_sub);
    return result;
}

QRect BookRegister::mainTabRect(int tab, Edge edge)
{
    return {edge == Edge::Left ? MainLeft : MainRight, Top + MainTabHeight * (tab - 1), MainWidth,
            MainTabHeight};
}

QRect BookRegister::subTabRect(int tab, Edge edge)
{
    return {edge == Edge::Left ? SubLeft : SubRight, Top + SubTabHeight * (tab - 1),
            edge == Edge::Left ? SubWidth + 1 : SubWidth, SubTabHeight};
}

int BookRegister::subTabCount(int group)
{
    // Each count is the contents tab plus the group's book tabs, and must match tabOfBook: group 2
    // holds books 17 to 21 on tabs 2 to 6, so 6.
    static const int counts[] = {0, 18, 6, 18, 6, 18, 2};
    return group >= 1 && group <= 6 ? counts[group] : 0;
}

// Maps a 0-based book number to its tab within its group. The tab alone does not identify a book,
// since numbers start again at 2 in each group.
int BookRegister::tabOfBook(int book)
{
    if (book < 0 || book >= BookCatalogue::BookCount)
        return -1;
    if (book <= 16)
        return book + 2;
    if (book <= 21)
        return book - 15;
    if (book <= 38)
        return book - 20;
    if (book <= 43)
        return book - 37;
    if (book <= 50)
        return book - 42;
    // From here books share tabs: 51 and 52 on tab 9, 53 and 54 on tab 10, 61 to 63 on tab 17.
    // Later books move up accordingly, so book 55 is on tab 11.
    if (book <= 52)
        return 9;
    if (book <= 54)
        return 10;
    if (book <= 60)
        return book - 44;
    if (book <= 63)
        return 17;
    return book == 64 ? 18 : 2;
}

int BookRegister::bookOfTab(int group, int tab)
{
    if (group < 1 || group > 6 || tab < 2 || tab > subTabCount(group))
        return -1;
    // Searches upwards through tabOfBook instead of keeping a second table, so a shared tab gives
    // its lowest book: group 5, tab 17 gives 61.
    for (int book = BookCatalogue::firstBookOfGroup(group);
         book <= BookCatalogue::lastBookOfGroup(group); ++book) {
        if (tabOfBook(book) == tab)
            return book;
    }
    return -1;
}

QString BookRegister::mainToolTip(int tab)
{
    return tab >= 1 && tab <= MainTabCount ? QString::fromUtf8(MainTips[tab - 1]) : QString();
}

QString BookRegister::subToolTip(int group, int tab)
{
    if (tab == 1 && subTabCount(group) > 0)
        return QStringLiteral("Inhalt");
    // Shared tabs are handled before bookOfTab, which would name just the first of their books.
    const QString menu = pairMenu(group, tab);
    if (menu == QLatin1String("mnuThes"))
        return QStringLiteral("1.Thessalonicher und 2.Thessalonicher");
    if (menu == QLatin1String("mnuTim"))
        return QStringLiteral("1.Timotheus und 2.Timotheus");
    if (menu == QLatin1String("mnuJoh"))
        return QStringLiteral("1.Johannes, 2.Johannes und 3.Johannes");
    const int book = bookOfTab(group, tab);
    return book < 0 ? QString() : BookCatalogue::shortName(book);
}

// Names the menu for a tab shared by several books, empty for other tabs. The tab numbers must
// follow tabOfBook, and subToolTip compares these names.
QString BookRegister::pairMenu(int group, int tab)
{
    if (group != 5)
        return {};
    switch (tab) {
    case 9:
        return QStringLiteral("mnuThes");
    case 10:
        return QStringLiteral("mnuTim");
    case 17:
        return QStringLiteral("mnuJoh");
    default:
        return {};
    }
}
