/*
 * Lists the section headings of one Bible book or a group of books in sorted order and opens the
 * selected one in a text view or a book view. A choice in either combo box leads to listScope(),
 * which reads, sorts and shows the headings. A search fills the lower list with hits that hold row
 * numbers of the upper list, so selecting a hit moves the upper selection. Opening works from that
 * upper selection alone, and each upper item carries the heading's number from before sorting.
 */
#include "frmcaplist.h"

#include "searchscopes.h"

#include "bookcatalogue.h"
#include "fixedframe.h"
#include "fulltitles.h"
#include "translationselectors.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "sectionrecords.h"
#include "toolboxpictures.h"
#include "translationtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returns the widget with its own type, so that it can be created, named and stored in one
// expression.
template <typename W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

MultiButton *pictureButton(QWidget *parent, const QString &name, const QString &icon,
                           const QString &glyph, const QColor &colour)
{
    auto *button = named(new MultiButton(MultiButton::Flat, QString(), parent), name);
    button->setIcon(ToolboxPictures::themed(icon, glyph, colour));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(30, 30);
    return button;
}

// Gives a list the look of links. Font and palette are changed on copies and set back, which
// leaves their other properties as they were.
void makeLinkList(QListWidget *list)
{
    QFont link = list->font();
    link.setUnderline(true);
    list->setFont(link);
    QPalette blue = list->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    list->setPalette(blue);
    list->setCursor(HandCursor::cursor());
    list->setToolTip(QStringLiteral("Hier klicken um Text anzuzeigen"));
}

} // namespace

FrmCapList::FrmCapList(const TranslationTable &translations, Navigator &navigator, QWidget *parent)
    : QWidget(parent)
    , m_translations(translations)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("FrmCapList"));
    setWindowTitle(QStringLiteral("Überschriften-Liste"));
    buildControls();
    loadControls();
    setSearchShown(false);
    // Cleared last: filling the combo boxes sends index changes, and listScope() and
    // chooseTranslation() ignore them while this flag is set.
    m_loading = false;
}

void FrmCapList::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    m_frame1 = named(new QFrame(this), QStringLiteral("Frame1"));
    m_frame1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *upper = new QVBoxLayout(m_frame1);
    upper->setContentsMargins(6, 6, 6, 6);
    upper->setSpacing(4);
    auto *selectors = new QHBoxLayout;
    selectors->setSpacing(3);
    m_combo2 = named(new QComboBox(m_frame1), QStringLiteral("Combo2"));
    m_combo2->setMinimumWidth(120);
    m_combo1 = named(new QComboBox(m_frame1), QStringLiteral("Combo1"));
    m_combo1->setToolTip(QStringLiteral("Auswahl Buch"));
    m_combo1->setMaxVisibleItems(20);
    m_combo1->setMinimumWidth(120);
    m_quickmenu1 =
        pictureButton(m_frame1, QStringLiteral("Quickmenu1"), QStringLiteral("format-justify-fill"),
                      QStringLiteral("≡"), QColor(132, 0, 0));
    m_quickmenu1->setToolTip(QStringLiteral("Quickmenu (Auswahl Buch)"));
    selectors->addWidget(m_combo2, 1);
    selectors->addWidget(m_combo1, 1);
    selectors->addWidget(m_quickmenu1);
    const QString openIcons[2] = {QStringLiteral("text-x-generic"),
                                  QStringLiteral("x-office-address-book")};
    const QString openGlyphs[2] = {QStringLiteral("T"), QStringLiteral("B")};
    // Buttons 0 and 1 belong to the upper frame, 2 and 3 to the lower one. The parity of the index
    // picks the picture here and the kind of view in openHeading(), so the two must stay in step.
    const auto openButton = [&](QWidget *parent, int i) {
        m_command3[i] = pictureButton(parent, QStringLiteral("Command3_%1").arg(i),
                                      openIcons[i % 2], openGlyphs[i % 2], QColor(0, 96, 160));
    };
    openButton(m_frame1, 0);
    openButton(m_frame1, 1);
    selectors->addWidget(m_command3[0]);
    selectors->addWidget(m_command3[1]);
    upper->addLayout(selectors);

    m_list1 = named(new QListWidget(m_frame1), QStringLiteral("List1"));
    // Item sizes of their own: with uniform ones a single sampled line sets the width of
    // all, longer headings are cut and no horizontal scroll bar appears.
    m_list1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    upper->addWidget(m_list1, 1);

    auto *find = new QHBoxLayout;
    m_label1 = named(new QLabel(QStringLiteral("Finden"), m_frame1), QStringLiteral("Label1"));
    m_text1 = named(new QLineEdit(m_frame1), QStringLiteral("Text1"));
    m_text1->setToolTip(QStringLiteral("Finden"));
    m_check1 =
        named(new QCheckBox(QStringLiteral("Suche anzeigen"), m_frame1), QStringLiteral("Check1"));
    find->addWidget(m_label1);
    find->addWidget(m_text1, 1);
    find->addWidget(m_check1);
    upper->addLayout(find);
    layout->addWidget(m_frame1, 1);

    m_frame2 = named(new QFrame(this), QStringLiteral("Frame2"));
    m_frame2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *lower = new QGridLayout(m_frame2);
    lower->setContentsMargins(6, 6, 6, 6);
    lower->setSpacing(4);
    auto *searchRow = new QHBoxLayout;
    m_label2 = named(new QLabel(QStringLiteral("Suchen"), m_frame2), QStringLiteral("Label2"));
    m_text2 = named(new QLineEdit(m_frame2), QStringLiteral("Text2"));
    m_text2->setToolTip(QStringLiteral("Suchen in Liste"));
    m_command2 = pictureButton(m_frame2, QStringLiteral("Command2"), QStringLiteral("edit-find"),
                               QStringLiteral("S"), QColor(0, 0, 160));
    m_command2->setToolTip(QStringLiteral("suchen"));
    searchRow->addWidget(m_label2);
    searchRow->addWidget(m_text2, 1);
    searchRow->addWidget(m_command2);
    lower->addLayout(searchRow, 0, 0, 1, 2);
    m_list2 = named(new QListWidget(m_frame2), QStringLiteral("List2"));
    m_list2->setUniformItemSizes(true);
    makeLinkList(m_list2);
    lower->addWidget(m_list2, 1, 0);
    auto *open = new QVBoxLayout;
    openButton(m_frame2, 2);
    openButton(m_frame2, 3);
    open->addWidget(m_command3[2]);
    open->addWidget(m_command3[3]);
    open->addStretch();
    lower->addLayout(open, 1, 1);
    // The search part takes exactly what the window grows by, so the heading list above
    // keeps its rows.
    m_frame2->setFixedHeight((ExpandedTwips - CollapsedTwips) / FixedFrame::TwipsPerPixel -
                             layout->spacing());
    layout->addWidget(m_frame2);

    HandCursor::ApplyHandCursor(this);

    // The line edit's key releases pass through eventFilter(), which moves the list selection
    // while the reader types.
    m_text1->installEventFilter(this);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &FrmCapList::chooseScope);
    connect(m_combo2, &QComboBox::currentIndexChanged, this, &FrmCapList::chooseTranslation);
    connect(m_quickmenu1, &MultiButton::clicked, this, &FrmCapList::showBookQuickMenu);
    for (int i = 0; i < 4; ++i)
        connect(m_command3[i], &MultiButton::clicked, this, [this, i] { openHeading(i); });
    // Clearing the list reports row -1, for which there is no item to read.
    connect(m_list1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_list1->setToolTip(m_list1->item(row)->text().trimmed());
    });
    // A hit holds its row in the upper list, so selecting it selects the heading there. This is
    // why the lower open buttons need no selection logic of their own.
    connect(m_list2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_list1->setCurrentRow(m_list2->item(row)->data(Qt::UserRole).toInt());
    });
    connect(m_command2, &MultiButton::clicked, this, [this] { searchInList(m_text2->text()); });
    connect(m_text2, &QLineEdit::returnPressed, this, [this] { searchInList(m_text2->text()); });
    connect(m_check1, &QCheckBox::toggled, this, &FrmCapList::setSearchShown);
}

void FrmCapList::loadControls()
{
    // The order of the rows is relied on elsewhere: books come first, each at the row of its
    // BookIndex, and the groups follow from SearchScopes::FirstGroupEntry on. Only the book rows
    // carry a file book number.
    for (int k = 0; k < BookCatalogue::BookCount; ++k)
        m_combo1->addItem(BookCatalogue::shortName(k), BookCatalogue::fileBookNumber(k));
    for (const SearchScopes::Scope &scope : SearchScopes::headingGroupScopes())
        m_combo1->addItem(scope.label());
    // Adding the first item made it current. Taking the choice back leaves the heading list empty
    // until the reader picks a book or group.
    m_combo1->setCurrentIndex(-1);
    for (const auto &item : m_translations.selectorItems())
        m_combo2->addItem(item.title, item.slot);
    FullTitles::show(m_combo2, false);
    TranslationSelectors::track(m_combo2, false);
    if (m_combo2->count() > 0)
        m_combo2->setCurrentIndex(0);
    updateOpeners();
}

// Locks only the upper pair of open buttons while headings are being read; the lower pair is not
// touched.
void FrmCapList::updateOpeners()
{
    const bool enabled = !m_filling;
    m_command3[0]->setEnabled(enabled);
    m_command3[1]->setEnabled(enabled);
}

// Serves both the combo box signal and the quick menu. A new entry is set in the box first, and
// the signal that follows calls this again with matching numbers. Picking the current entry again
// sends no signal, so it goes straight on and reads the list anew.
void FrmCapList::chooseScope(int entry)
{
    if (m_combo1->currentIndex() != entry) {
        m_combo1->setCurrentIndex(entry); // comes back here through its signal
        return;
    }
    listScope();
}

// Takes the same detour through the signal as chooseScope(), then lists the current scope from the
// new translation.
void FrmCapList::chooseTranslation(int entry)
{
    if (m_combo2->currentIndex() != entry) {
        m_combo2->setCurrentIndex(entry);
        return;
    }
    if (m_loading)
        return;
    listScope();
    // listScope() returns early when no book or group is chosen, so the old hits are cleared here
    // as well.
    m_list2->clear();
    sound(Navigator::ClickSound);
}

// Rebuilds the upper list for the chosen entry: collects the headings in book order, sorts them,
// then adds the items. With nothing chosen, the index is -1 and the list stays as it is.
void FrmCapList::listScope()
{
    const int entry = m_combo1->currentIndex();
    if (m_loading || entry < 0)
        return;
    QList<Entry> entries;
    if (entry < SearchScopes::FirstGroupEntry) {
        // 1. One book.
        m_list1->setToolTip(QString());
        m_list1->clear();
        entries = readBook(m_combo1->itemData(entry).toInt(), false);
        sound(Navigator::BookListedSound);
    } else {
        // 2. A group, book after book.
        const auto &scopes = SearchScopes::headingGroupScopes();
        // Turns the combo box row into a group number: the row FirstGroupEntry + 2 gives 2, the
        // third group.
        const int g = entry - SearchScopes::FirstGroupEntry;
        if (g >= int(scopes.size()))
            return;
        // Set after the last early return, so that each override is matched by the restore below;
        // otherwise the wait cursor would stay.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_list1->clear();
        // The scope's first and last are BookIndex values, both included, while readBook() expects
        // the number used in the file.
        for (int k = scopes[g].first; k <= scopes[g].last; ++k)
            entries += readBook(BookCatalogue::fileBookNumber(k), true);
        QGuiApplication::restoreOverrideCursor();
    }
    // The list is kept sorted: the entries go in at their places.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return HeadingListRules::lessThan(a.text, b.text);
    });
    // With updates off, the list does not repaint for each added item.
    m_list1->setUpdatesEnabled(false);
    for (const Entry &e : std::as_const(entries)) {
        // Creating the item with the list as parent appends it and hands over its ownership.
        auto *item = new QListWidgetItem(e.text, m_list1);
        item->setData(Qt::UserRole, e.data);
    }
    m_list1->setUpdatesEnabled(true);
    // 3. The caption counts the entries; 4. old search results go.
    setWindowTitle(HeadingListRules::caption(m_list1->count()));
    // The hits point to rows of the list that was just replaced and would now select wrong
    // headings.
    m_list2->clear();
}

// Reads one book's headings and pairs each text with the number needed to open it: the plain index
// for a single book, or book and index packed together for a group. A failed read shows a message
// and gives an empty list, so a group goes on with its next book.
QList<FrmCapList::Entry> FrmCapList::readBook(int fileBookNumber, bool group)
{
    QList<Entry> entries;
    const int book = BookCatalogue::bookIndexOfFileBookNumber(fileBookNumber);
    // Leaves before the controls are locked, since nothing on this path would unlock them.
    if (book < 0)
        return entries;
    setFilling(true);
    const QString path = m_translations.path(m_combo2->currentData().toInt());
    // The reader counts from 0 where file book numbers count from 1, so number 1 becomes 0.
    const auto read = SectionRecords::readHeadings(path, fileBookNumber - 1);
    if (!read)
        Messages::show(UserMessage::dataError(read.error()));
    const QList<HeadingRecord> headings = read.valueOr({});
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QString name = headings[i].text.trimmed();
        if (group)
            entries.append({HeadingListRules::groupEntryText(name, book),
                            HeadingListRules::groupItemData(book, int(i))});
        else
            entries.append({name, int(i)});
    }
    setFilling(false);
    return entries;
}

// Locks or unlocks the heading list, both combo boxes and the upper open buttons together. Each
// call with true needs a later call with false.
void FrmCapList::setFilling(bool filling)
{
    m_filling = filling;
    for (QWidget *w : std::initializer_list<QWidget *>{m_list1, m_combo1, m_combo2})
        w->setEnabled(!filling);
    updateOpeners();
}

void FrmCapList::findByBeginning(const QString &text)
{
    QStringList entries;
    for (int i = 0; i < m_list1->count(); ++i)
        entries.append(m_list1->item(i)->text());
    const int found = HeadingListRules::findByBeginning(entries, text);
    // Without a match the present selection stays.
    if (found >= 0)
        m_list1->setCurrentRow(found);
}

// Searches the texts shown in the upper list, not the data file, and so covers just the listed
// book or group.
void FrmCapList::searchInList(const QString &text)
{
    m_list2->clear();
    QStringList entries;
    for (int i = 0; i < m_list1->count(); ++i)
        entries.append(m_list1->item(i)->text());
    for (int index : HeadingListRules::searchInList(entries, text)) {
        auto *item = new QListWidgetItem(entries[index], m_list2);
        item->setData(Qt::UserRole, index);
    }
    // Selecting the first hit also moves the upper list to that heading, through the row signal
    // connected in buildControls().
    if (m_list2->count() > 0)
        m_list2->setCurrentRow(0);
}

void FrmCapList::openHeading(int which)
{
    const int row = m_list1->currentRow();
    if (m_list1->count() == 0 || row < 0) {
        Messages::show(QStringLiteral("Bitte markieren Sie vorher einen Eintrag in der Liste !"),
                       QStringLiteral("Lesepult"), MessageSink::Icon::Information);
        return;
    }
    const int data = m_list1->item(row)->data(Qt::UserRole).toInt();
    const int scope = m_combo1->currentIndex();
    // For a single book the combo box row is the BookIndex and the item's data is the heading
    // number. For a group both are unpacked from the data instead.
    int book = scope;
    int heading = data;
    if (scope >= SearchScopes::FirstGroupEntry)
        HeadingListRules::splitGroupItemData(data, &book, &heading);
    const int translation = m_combo2->currentData().toInt();
    // Buttons 0 and 2 open the text view, 1 and 3 the book view; button 3, for example, gives 3 %
    // 2 = 1.
    if (which % 2 == 0)
        m_navigator.openInTextView(Passage::fromEntries(translation, book, 0, 0, heading));
    else
        m_navigator.openInBookView(Passage::fromEntries(translation, book, -1, -1, heading));
    m_navigator.applyAfterShowMode(this);
}

void FrmCapList::showBookQuickMenu()
{
    // With no entry chosen the index is -1, so the menu is given the first book instead.
    const int current = std::max(m_combo1->currentIndex(), 0);
    const int chosen = m_navigator.showBookQuickMenu(m_combo1, current, 66);
    // The result is checked against the rows of the combo box; a number outside them changes
    // nothing.
    if (chosen >= 0 && chosen < m_combo1->count())
        chooseScope(chosen);
}

void FrmCapList::setSearchShown(bool shown)
{
    // Brings the checkbox in line first. Its toggled signal then calls this again with the
    // matching state, and that second call changes the layout, so box and window size agree.
    if (m_check1->isChecked() != shown) {
        m_check1->setChecked(shown);
        return;
    }
    m_frame2->setVisible(shown);
    FixedFrame::setContentSize(this, ContentWidth,
                               FixedFrame::contentHeight(shown ? ExpandedTwips : CollapsedTwips));
}

void FrmCapList::sound(Navigator::Sound clip) const
{
    m_navigator.playSound(clip);
}

bool FrmCapList::eventFilter(QObject *watched, QEvent *event)
{
    // The key press has already changed the text by the time the key is released, so text()
    // includes the new character. The event is still passed on.
    if (watched == m_text1 && event->type() == QEvent::KeyRelease)
        findByBeginning(m_text1->text());
    return QWidget::eventFilter(watched, event);
}

void FrmCapList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The constructor runs before its caller can place the finished window in a frame, so the size
    // is applied again on showing, following the checkbox.
    setSearchShown(m_check1->isChecked());
}
