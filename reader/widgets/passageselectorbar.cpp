/*
 * Turns choices in linked combo boxes into passages, and sets the boxes to a passage handed in
 * from outside. A choice runs through one of the Activated methods, which emits passageChosen;
 * show then brings lists and entries into step under signal blockers. m_selection holds what is
 * shown as entries and slots, while m_listed tells whether the chapter and heading lists still
 * belong to the sources. Translations and books have to be filled and setSources called before
 * show can select a full place.
 */
#include "passageselectorbar.h"

#include "booktyping.h"
#include "fulltitles.h"
#include "referencefield.h"
#include "translationselectors.h"
#include "navigator.h"
#include "selectorentries.h"
#include "selectorsyncguard.h"

#include "bookcatalogue.h"
#include "multibutton.h"
#include "translationtable.h"
#include "verseindex.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>

namespace {

// "first bis last" of a selector's entries.
QString range(const QComboBox *selector)
{
    // An empty list would leave nothing on either side of the word, so callers make sure first
    // that there are entries. A chapter list from 1 to 50 gives "1 bis 50".
    return selector->itemText(0) + QStringLiteral(" bis ") +
           selector->itemText(selector->count() - 1);
}

// Sized by a number of characters, not by the longest entry, so that the row still fits when
// the views are tiled side by side; the stretch of the row gives them the room there is.
void sizeByCharacters(QComboBox *selector, int characters)
{
    selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    selector->setMinimumContentsLength(characters);
    selector->setMaxVisibleItems(20);
}

// Creates a child that its parent deletes. Windows find the controls by the object name, so
// renaming one here breaks their lookup.
template <typename T> T *make(QWidget *parent, const char *name, const QString &tip = {})
{
    T *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        w->setToolTip(tip);
    return w;
}

} // namespace

PassageSelectorBar::PassageSelectorBar(Navigator &navigator, SelectorSyncGuard &guard,
                                       Arrangement arrangement, QWidget *parent)
    : QWidget(parent)
    , m_navigator(navigator)
    , m_guard(guard)
{
    setObjectName(QStringLiteral("PassageSelectorBar"));
    // The controls are null until build has run, and the focus proxy, the connections and the flat
    // look below all use them.
    build(arrangement);
    // What gives the bar the keyboard gives it to the book, the first choice to make.
    setFocusProxy(m_bookSelector);
    connectControls();
    for (QComboBox *selector : {m_translationSelector, m_bookSelector, m_chapterSelector,
                                m_verseSelector, m_headingSelector})
        m_navigator.applyFlatLook(selector);
}

void PassageSelectorBar::build(Arrangement arrangement)
{
    m_translationSelector =
        make<QComboBox>(this, "Combo6", QStringLiteral("Auswahl Bibelübersetzung"));
    QFont bold = m_translationSelector->font();
    bold.setBold(true);
    m_translationSelector->setFont(bold);
    m_bookSelector = make<QComboBox>(this, "Combo1", QStringLiteral("Auswahl Buch"));
    m_bookQuickMenu =
        make<MultiButton>(this, "Quickmenu1", QStringLiteral("Quickmenu (Auswahl Buch)"));
    m_chapterSelector = make<QComboBox>(this, "Combo2");
    m_verseSelector = make<QComboBox>(this, "Combo3");
    m_headingSelector = make<QComboBox>(this, "Combo4");
    m_headingQuickMenu =
        make<MultiButton>(this, "Quickmenu2", QStringLiteral("Quickmenu (Überschrift)"));
    for (MultiButton *button : {m_bookQuickMenu, m_headingQuickMenu})
        button->setButtonType(MultiButton::Flat);

    if (arrangement == Arrangement::BookFrame) {
        // Places on the book's frame, which draws the artwork around them.
        setGeometry(10, 8, 652, 24);
        // Places are relative to the bar and use up its width of 652. Neighbours stand 4 apart, a
        // quick menu only 2 from its selector: the book ends at 154 + 110 = 264 and its button
        // starts at 266. The last button ends at 630 + 22 = 652, so widening one control means
        // moving those to its right.
        m_translationSelector->setGeometry(0, 0, 150, 24);
        m_bookSelector->setGeometry(154, 0, 110, 24);
        m_bookQuickMenu->setGeometry(266, 0, 22, 24);
        m_chapterSelector->setGeometry(292, 0, 58, 24);
        m_verseSelector->setGeometry(354, 0, 58, 24);
        m_headingSelector->setGeometry(416, 0, 212, 24);
        m_headingQuickMenu->setGeometry(630, 0, 22, 24);
        m_chapterSelector->setToolTip(QStringLiteral("Kapitel"));
        m_verseSelector->setToolTip(QStringLiteral("Verse"));
        m_headingSelector->setToolTip(QStringLiteral("Überschrift"));
        // Leaving here keeps m_referenceField null and installs no layout, which would take over
        // the fixed places.
        return;
    }
    sizeByCharacters(m_translationSelector, 18);
    sizeByCharacters(m_bookSelector, 10);
    sizeByCharacters(m_chapterSelector, 3);
    sizeByCharacters(m_verseSelector, 3);
    sizeByCharacters(m_headingSelector, 6);
    m_referenceField = new ReferenceField(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The stretch factors add up to 9: translation and heading take about three parts each of the
    // room, the reference field two and the book one. Controls without a factor keep their
    // preferred width.
    row->addWidget(m_translationSelector, 3);
    row->addWidget(m_bookSelector, 1);
    row->addWidget(m_bookQuickMenu);
    row->addWidget(m_chapterSelector);
    row->addWidget(m_verseSelector);
    row->addWidget(m_headingSelector, 3);
    row->addWidget(m_headingQuickMenu);
    row->addSpacing(6);
    row->addWidget(m_referenceField, 2);
}

void PassageSelectorBar::connectControls()
{
    // Only the reader's choices come as activated; the lists the bar fills itself are quiet.
    connect(m_translationSelector, &QComboBox::activated, this,
            &PassageSelectorBar::translationActivated);
    connect(m_bookSelector, &QComboBox::activated, this, &PassageSelectorBar::bookActivated);
    connect(m_chapterSelector, &QComboBox::activated, this, &PassageSelectorBar::chapterActivated);
    connect(m_verseSelector, &QComboBox::activated, this, &PassageSelectorBar::verseActivated);
    connect(m_headingSelector, &QComboBox::activated, this, &PassageSelectorBar::headingActivated);
    connect(m_bookQuickMenu, &MultiButton::clicked, this, &PassageSelectorBar::showBookQuickMenu);
    // The callback goes through chooseBook, so a book found by typing gets the same range check
    // and the same signal as one from the quick menu.
    new BookTyping(m_bookSelector, [this](int book) { chooseBook(book); });
    connect(m_headingQuickMenu, &MultiButton::clicked, this,
            &PassageSelectorBar::showHeadingQuickMenu);
    if (m_referenceField) {
        connect(m_referenceField, &ReferenceField::referenceChosen, this,
                &PassageSelectorBar::referenceChosen);
    }
}

void PassageSelectorBar::focusReferenceField()
{
    // The field is null in the book frame, where this call and those for the hint, its area and
    // clearing do nothing.
    if (m_referenceField)
        m_referenceField->takeFocus();
}

void PassageSelectorBar::showReferenceHint(const QString &hint)
{
    if (m_referenceField)
        m_referenceField->showHint(hint);
}

void PassageSelectorBar::setReferenceHintArea(QWidget *area)
{
    if (m_referenceField)
        m_referenceField->setHintArea(area);
}

QList<QWidget *> PassageSelectorBar::controls() const
{
    return {m_translationSelector, m_bookSelector,    m_bookQuickMenu,   m_chapterSelector,
            m_verseSelector,       m_headingSelector, m_headingQuickMenu};
}

void PassageSelectorBar::clearReference()
{
    if (m_referenceField)
        m_referenceField->clear();
}

QString PassageSelectorBar::translationTitle() const
{
    return m_translationSelector->currentText();
}

void PassageSelectorBar::setSources(const VerseIndex *records, const QTextDocument *text)
{
    // Nothing is listed yet. The cleared flag makes the next show run listContents even when the
    // book number stays the same.
    m_records = records;
    m_text = text;
    m_listed = false;
}

void PassageSelectorBar::sourcesChanged()
{
    m_listed = false;
}

// Appends to the list without clearing it, so it expects an empty selector. Each entry carries its
// slot as item data, and the rest of the bar reads the slot from there.
void PassageSelectorBar::fillTranslations(const TranslationTable &translations)
{
    for (const auto &item : translations.selectorItems())
        m_translationSelector->addItem(item.title, item.slot);
    FullTitles::show(m_translationSelector, true);
    TranslationSelectors::track(m_translationSelector, true);
    const QSignalBlocker quiet(m_translationSelector);
    m_translationSelector->setCurrentIndex(m_translationSelector->count() > 0 ? 0 : -1);
    const int entry = m_translationSelector->currentIndex();
    // Entry and slot may differ: when the first entry carries slot 3, entry 0 is selected and 3 is
    // stored. An empty table leaves no translation chosen.
    m_selection.setTranslation(entry < 0 ? PassageSelection::NoEntry
                                         : m_translationSelector->itemData(entry).toInt());
    showTranslationTip();
}

void PassageSelectorBar::showTranslationTip()
{
    // The closed list may cut a long title; the tooltip gives it whole.
    const QString title = m_translationSelector->currentText();
    m_translationSelector->setToolTip(title.isEmpty() ? QStringLiteral("Auswahl Bibelübersetzung")
                                                      : title);
}

void PassageSelectorBar::fillBooks(bool withFileNumbers)
{
    const QSignalBlocker quiet(m_bookSelector);
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        m_bookSelector->addItem(BookCatalogue::shortName(book),
                                withFileNumbers ? QVariant(BookCatalogue::fileBookNumber(book))
                                                : QVariant());
    }
    // Qt makes the first entry current as soon as it is added; this takes that back, so that no
    // book counts as chosen yet.
    m_bookSelector->setCurrentIndex(-1);
}

namespace {

// Finds the entry carrying the slot, else takes the slot as an entry number. With slots 2, 5 and 7
// in the list, slot 5 gives entry 1 by its data, slot 0 gives entry 0 by its number, and slot 9
// gives -1.
int entryOfSlot(const QComboBox *selector, int slot)
{
    const int entry = selector->findData(slot);
    if (entry >= 0)
        return entry;
    return slot >= 0 && slot < selector->count() ? slot : -1;
}

} // namespace

// Only looks the slot up and changes neither selector nor selection. With slots 2, 5 and 7, slot 0
// resolves to 2, and slot 9 to the translation chosen now.
int PassageSelectorBar::translationFor(int slot) const
{
    const int entry = entryOfSlot(m_translationSelector, slot);
    return entry < 0 ? translationSlot() : m_translationSelector->itemData(entry).toInt();
}

void PassageSelectorBar::showTranslation(int slot)
{
    const int entry = entryOfSlot(m_translationSelector, slot);
    // A slot that leads to no entry keeps the present translation, and show goes on with the rest
    // of the place.
    if (entry < 0)
        return;
    const QSignalBlocker quiet(m_translationSelector);
    m_translationSelector->setCurrentIndex(entry);
    // The entry's own slot is stored, not the argument, because the two differ when the slot was
    // taken as an entry number.
    m_selection.setTranslation(m_translationSelector->itemData(entry).toInt());
    showTranslationTip();
}

namespace {

// Replaces a list without a signal. Each entry keeps its text position as item data, which
// passageChosen hands out later. No entry is chosen afterwards; the caller selects one.
void fill(QComboBox *selector, const QList<SelectorEntry> &entries)
{
    const QSignalBlocker quiet(selector);
    selector->clear();
    for (const SelectorEntry &entry : entries)
        selector->addItem(entry.text, entry.position);
    selector->setCurrentIndex(-1);
}

// Chooses an entry without a signal; one outside the list chooses none.
int select(QComboBox *selector, int entry)
{
    // The corrected entry is returned so that m_selection stores what the list shows: entry 30 in
    // a list of 28 becomes -1 in both.
    if (entry < 0 || entry >= selector->count())
        entry = -1;
    const QSignalBlocker quiet(selector);
    selector->setCurrentIndex(entry);
    return entry;
}

} // namespace

// Works from the outer choice to the inner one, since the book brings the chapter list and the
// chapter brings the verse list. Selecting the verse before the chapter would look it up in the
// wrong list.
void PassageSelectorBar::show(const Passage &place)
{
    showTranslation(place.translation);
    // An unchanged book keeps its lists and only the entries move. Without records m_listed stays
    // false, so the next show tries again.
    if (place.book != m_selection.book() || !m_listed) {
        m_selection.setBook(select(m_bookSelector, place.book));
        listContents();
    }
    selectChapter(place.chapterEntry());
    m_selection.setVerseEntry(select(m_verseSelector, place.verseEntry()));
    m_selection.setHeadingEntry(select(m_headingSelector, place.headingEntry()));
}

void PassageSelectorBar::listContents()
{
    m_listed = m_records != nullptr;
    const QList<SelectorEntry> headings =
        m_records ? SelectorEntries::headings(m_records->headings()) : QList<SelectorEntry>{};
    const QList<SelectorEntry> chapters =
        m_records ? SelectorEntries::chapters(m_records->verses()) : QList<SelectorEntry>{};
    // The selection gets the chapter numbers read from the entry texts, because listVerses asks it
    // for a number, not for an entry. A text that is no number counts as 0, and listVerses lists
    // nothing for chapter 0.
    QList<int> numbers;
    numbers.reserve(chapters.size());
    for (const SelectorEntry &chapter : chapters)
        numbers.append(chapter.text.toInt());
    m_selection.setContents(numbers, int(headings.size()));
    fill(m_headingSelector, headings);
    fill(m_chapterSelector, chapters);
    // The verses wait for a chapter to be chosen, which is what the tooltip set below tells the
    // reader.
    m_verseSelector->clear();
    if (!chapters.isEmpty()) {
        m_headingSelector->setToolTip(QStringLiteral("Auswahl Temaüberschriften"));
        m_chapterSelector->setToolTip(QStringLiteral("Auswahl Kapitel ") +
                                      range(m_chapterSelector));
        m_verseSelector->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
    }
}

void PassageSelectorBar::selectChapter(int entry)
{
    entry = select(m_chapterSelector, entry);
    // The same chapter keeps its verse list. An entry of -1 goes on, so that listVerses runs for
    // no chapter as well.
    if (entry == m_selection.chapterEntry() && entry >= 0)
        return;
    m_selection.setChapterEntry(entry);
    listVerses();
}

void PassageSelectorBar::listVerses()
{
    // Without records or a chapter the list of verses is empty, and fill then removes the verses
    // of the chapter before.
    const int chapter = m_selection.chapterNumber();
    const QList<SelectorEntry> verses = m_records && chapter > 0
                                            ? SelectorEntries::verses(m_records->verses(), chapter)
                                            : QList<SelectorEntry>{};
    m_selection.setVerseCount(int(verses.size()));
    fill(m_verseSelector, verses);
    // The tooltip changes only with a filled list, because range needs a first and a last entry.
    if (!verses.isEmpty())
        m_verseSelector->setToolTip(QStringLiteral("Auswahl Verse ") + range(m_verseSelector));
}

// Qt sends activated for the user's own choice, not for an index set by code, so this method and
// the other choose methods set the entry and then call the handler themselves.
void PassageSelectorBar::chooseTranslation(int entry)
{
    if (entry < 0 || entry >= m_translationSelector->count())
        return;
    select(m_translationSelector, entry);
    translationActivated(entry);
}

void PassageSelectorBar::chooseBook(int entry)
{
    if (entry < 0 || entry >= m_bookSelector->count())
        return;
    select(m_bookSelector, entry);
    bookActivated(entry);
}

void PassageSelectorBar::chooseChapter(int entry)
{
    if (entry < 0 || entry >= m_chapterSelector->count())
        return;
    // This has to come before the handler: ignores tests the current index and would drop the
    // choice while none is selected. The same holds for verses and headings.
    select(m_chapterSelector, entry);
    chapterActivated(entry);
}

void PassageSelectorBar::chooseVerse(int entry)
{
    if (entry < 0 || entry >= m_verseSelector->count())
        return;
    select(m_verseSelector, entry);
    verseActivated(entry);
}

void PassageSelectorBar::chooseHeading(int entry)
{
    if (entry < 0 || entry >= m_headingSelector->count())
        return;
    select(m_headingSelector, entry);
    headingActivated(entry);
}

void PassageSelectorBar::translationActivated(int entry)
{
    if (entry < 0)
        return;
    m_selection.setTranslation(m_translationSelector->itemData(entry).toInt());
    showTranslationTip();
    // The chapter and verse chosen before are kept as far as the new lists reach.
    Q_EMIT passageChosen(Passage::fromEntries(m_selection.translation(), m_selection.book(),
                                              m_selection.chapterEntry(), m_selection.verseEntry()),
                         Passage::NoPosition);
}

void PassageSelectorBar::bookActivated(int entry)
{
    if (entry < 0 || m_bookSelector->count() == 0)
        return;
    // The lists of the book before are no longer the chosen book's.
    m_selection.setBook(entry);
    // m_selection already names the new book, so show could not tell from the number that the
    // lists are missing. The cleared flag is what makes it list them.
    m_listed = false;
    for (QComboBox *list : {m_headingSelector, m_chapterSelector, m_verseSelector}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    Q_EMIT passageChosen(Passage::at(m_selection.translation(), entry), Passage::NoPosition);
}

void PassageSelectorBar::chapterActivated(int entry)
{
    if (ignores(m_chapterSelector))
        return;
    // m_selection still holds the chapter before, and has to: selectChapter compares with it, and
    // storing the entry here would make show take the chapter as unchanged and keep the old
    // verses.
    Q_EMIT passageChosen(
        Passage::fromEntries(m_selection.translation(), m_selection.book(), entry, -1),
        m_chapterSelector->itemData(entry).toInt());
}

void PassageSelectorBar::verseActivated(int entry)
{
    if (ignores(m_verseSelector))
        return;
    // The chapter comes from the selection, which show last set, and only the verse is new.
    Q_EMIT passageChosen(Passage::fromEntries(m_selection.translation(), m_selection.book(),
                                              m_selection.chapterEntry(), entry),
                         m_verseSelector->itemData(entry).toInt());
}

void PassageSelectorBar::headingActivated(int entry)
{
    if (ignores(m_headingSelector))
        return;
    m_headingSelector->setToolTip(QStringLiteral("Ausgewähltes Tema : ") +
                                  m_headingSelector->itemText(entry));
    // Heading numbers count from 1 while entries count from 0, so entry 0 is heading 1. The
    // position in the text comes from the item data.
    Q_EMIT passageChosen(
        Passage::atHeading(m_selection.translation(), m_selection.book(), entry + 1),
        m_headingSelector->itemData(entry).toInt());
}

// Asked by the chapter, verse and heading handlers, whose positions mean nothing without a text.
// Translation and book choices do not ask, because they can come before a book is loaded.
bool PassageSelectorBar::ignores(const QComboBox *selector) const
{
    // The null test has to stand before isEmpty, as m_text is null until setSources has been
    // called.
    return m_guard.isSet() || !m_text || m_text->isEmpty() || selector->currentIndex() < 0 ||
           selector->count() == 0;
}

int PassageSelectorBar::bookStartingWith(const QString &typed)
{
    return BookTyping::bookStartingWith(typed);
}

void PassageSelectorBar::showBookQuickMenu()
{
    const int book = bookIndex();
    const int chosen = m_navigator.showBookQuickMenu(m_bookSelector, std::max(book, 0),
                                                     Navigator::AllBooksColoured);
    // With book 5 chosen, closing the menu returns 5 and so does picking 5 again; neither emits
    // anything, so the book is not loaded anew.
    if (chosen != book)
        chooseBook(chosen);
}

void PassageSelectorBar::showHeadingQuickMenu()
{
    // Without headings there is nothing to offer, and the menu does not open.
    if (m_headingSelector->count() == 0)
        return;
    const int chosen = m_navigator.showHeadingQuickMenu(m_headingSelector,
                                                        Passage::at(translationSlot(), bookIndex()),
                                                        m_headingSelector->currentIndex());
    // The current heading chosen again jumps back to it, as any choice does.
    if (chosen >= 0)
        chooseHeading(chosen);
}
