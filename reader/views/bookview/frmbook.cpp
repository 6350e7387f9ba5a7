/*
 * Shows one book of one translation as two facing pages and keeps the selectors, register, labels,
 * note symbol and stored reading place in step with them. A chosen passage goes through showPlace,
 * which loads the book into the hidden text if needed, resolves the place against its index and
 * shows the page. Page buttons, corners and auto-turn ask m_leafing for a spread instead. Both
 * ways end in showSpread, which copies the text and writes chapter and verse to m_position, so
 * syncSelectors can follow a turn only afterwards.
 */
#include "frmbook.h"

#include "autoturn.h"
#include "bookart.h"
#include "bookload.h"
#include "booksearch.h"
#include "bookskins.h"
#include "bookwindow.h"
#include "markedtextcolouring.h"
#include "notesymbol.h"
#include "passageplace.h"
#include "pagebox.h"
#include "passageselectorbar.h"
#include "registerpanel.h"
#include "searchfield.h"
#include "selectorentries.h"
#include "selectorsyncguard.h"
#include "windowdrag.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "handcursor.h"
#include "messagesink.h"
#include "persistedstate.h"
#include "translationtable.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// The controls are built first, because the selector bar, search field, auto-turn and register are
// handed widgets from m_ui. m_autoTurn and m_register must exist before anything reaches
// switchOffAutoTurn or SetRegisterClosed, as loadControls does.
FrmBook::FrmBook(PersistedState &state, const TranslationTable &translations,
                 SelectorSyncGuard &guard, BookViewPosition &position, Navigator &navigator,
                 QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_translations(translations)
    , m_guard(guard)
    , m_position(position)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("FrmBook"));
    setWindowTitle(QStringLiteral("Buch"));
    setFixedSize(BookArt::BookWidth, BookArt::BookHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui.build(this, navigator, guard);
    m_bar = m_ui.selectorBar;
    m_bar->setSources(&m_leafing.index(), m_ui.fulltext->document());
    m_searchField = new SearchField(m_ui.combo5, this);
    m_autoTurn = new AutoTurn(
        m_state, m_ui.check2, m_ui.text1, m_ui.timer1, m_ui.timer2,
        [this] { return autoTurnStep(); }, this);
    m_register = new RegisterPanel(*this, m_ui, m_translations);
    connect(m_register, &RegisterPanel::bookChosen, this, &FrmBook::chooseBook);
    connect(m_register, &RegisterPanel::contentsLineChosen, this, &FrmBook::OpenBookViewAt);
    connect(m_register, &RegisterPanel::readingResumed, this, [this] { setControlsEnabled(true); });
    connect(m_register, &RegisterPanel::contentsShown, this, [this](bool entered) {
        if (entered)
            setControlsEnabled(false);
        switchOffAutoTurn();
    });
    // Counts changes in the hidden book and in both pages, so that copySpread can tell whether the
    // text it copied last is still what the pages show.
    for (QTextEdit *text : {m_ui.fulltext, m_ui.leftText, m_ui.rightText})
        connect(text->document(), &QTextDocument::contentsChanged, this,
                [this] { ++m_pageTextChanges; });
    connectControls();
    loadControls();
    setBookPicture(m_navigator.bookSkinPicture());
    HandCursor::ApplyHandCursor(this);
}

FrmBook::~FrmBook() = default;

void FrmBook::connectControls()
{
    connect(m_bar, &PassageSelectorBar::passageChosen, this, &FrmBook::answerChoice);
    for (int i = 0; i < 6; ++i)
        connect(m_ui.command[i], &QToolButton::clicked, this, [this, i] { pressPageButton(i); });
    connect(m_ui.leftPageClick, &QToolButton::clicked, this, &FrmBook::clickLeftCorner);
    connect(m_ui.rightPageClick, &QToolButton::clicked, this, &FrmBook::clickRightCorner);
    connect(m_ui.command2, &QToolButton::clicked, this, &FrmBook::search);
    connect(m_searchField, &SearchField::searchRequested, this, &FrmBook::search);
    for (QCheckBox *option : m_ui.check1) {
        connect(option, &QCheckBox::clicked, this, [this] {
            play(Navigator::ClickSound);
            switchOffAutoTurn();
        });
    }
    connect(m_ui.cmdGoto, &QToolButton::clicked, this, &FrmBook::openTextView);
    connect(m_ui.lblFontSize, &QToolButton::clicked, this, &FrmBook::showFontSizeMenu);
    connect(m_ui.noteText, &QToolButton::clicked, this, [this] { m_navigator.showNotesList(); });
    connect(m_ui.minimizeForm, &QToolButton::clicked, this,
            [this] { WindowDrag::frameOf(this)->showMinimized(); });
    connect(m_ui.closeFrom, &QToolButton::clicked, this,
            [this] { WindowDrag::frameOf(this)->close(); });
    WindowDrag::install(this, {m_ui.frame1, m_ui.frontPage});
}

void FrmBook::loadControls()
{
    m_guard.clear();
    m_navigator.applyFlatLook(m_ui.combo5);
    m_bar->fillTranslations(m_translations);
    if (m_ui.combo5->count() == 0)
        m_searchField->setHistory(m_state.searchHistory().texts());
    m_bar->fillBooks(true);
    m_ui.leftPage->hide();
    // The book starts closed on its title page. The right corner stays disabled until openPages,
    // and autoTurnStep reads that state too.
    m_ui.showFrontPage(true);
    m_ui.rightLabel->hide();
    m_ui.rightPageClick->setEnabled(false);
    m_register->SetRegisterClosed();
}

int FrmBook::translationSlot() const
{
    return m_bar->translationSlot();
}

int FrmBook::bookIndex() const
{
    return m_bar->bookIndex();
}

void FrmBook::setControlsEnabled(bool enabled)
{
    // Disabling the focused widget makes Qt take its focus away, so it is noted before the loop
    // and gets the focus back on enabling. Focus outside the book view is not noted, and the
    // QPointer turns null if the widget is deleted meanwhile.
    if (!enabled) {
        QWidget *focus = QApplication::focusWidget();
        m_savedFocus = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    for (QWidget *w : m_ui.busyControls())
        w->setEnabled(enabled);
    if (enabled && m_savedFocus)
        m_savedFocus->setFocus();
}

void FrmBook::OpenBookViewAt(const Passage &passage)
{
    for (QWidget *control : m_bar->controls())
        control->setEnabled(true);
    Passage wanted = passage;
    wanted.translation = m_bar->translationFor(passage.translation);
    showPlace(wanted, passage.position, true);
    setControlsEnabled(true);
    openPages();
}

void FrmBook::chooseTranslation(int entry)
{
    m_bar->chooseTranslation(entry);
}

void FrmBook::chooseBook(int entry)
{
    m_bar->chooseBook(entry);
}

void FrmBook::chooseChapter(int entry)
{
    m_bar->chooseChapter(entry);
}

void FrmBook::chooseVerse(int entry)
{
    m_bar->chooseVerse(entry);
}

void FrmBook::chooseHeading(int entry)
{
    m_bar->chooseHeading(entry);
}

// A position below 0 means that the choice names no place in the text; the book is then read again
// even if it is the open one. With 0 or more, showPlace loads only another book or translation and
// otherwise just turns to the page.
void FrmBook::answerChoice(const Passage &passage, qint32 position)
{
    if (passage.translation != m_loadedTranslation && position < 0) {
        // Another translation: the book closes on its register and opens again in it, at the
        // chapter and verse of before as far as the new lists reach.
        m_register->SetRegisterClosed();
        switchOffAutoTurn();
        play(Navigator::ClickSound);
        m_state.rememberTranslation(passage.translation);
    }
    showPlace(passage, position, position < 0);
}

// Loads the book when asked or when it is another, shows the page of the place once, and the
// selectors follow that page.
void FrmBook::showPlace(const Passage &wanted, qint32 position, bool reload)
{
    // A book of -1, or one past the catalogue, leaves the pages, the selectors and the loaded text
    // as they are.
    if (wanted.book < 0 || wanted.book >= BookCatalogue::BookCount)
        return;
    // No translation in use (start-up named a damaged file): every read would only add an
    // anonymous "Keine Daten !", and the book stays closed.
    if (!m_translations.inUse(wanted.translation))
        return;
    switchOffAutoTurn();
    if (reload || wanted.translation != m_loadedTranslation || wanted.book != m_loadedBook)
        loadBook(wanted.translation, wanted.book);
    // Must follow loadBook, since the index describes the text loaded last.
    const Passage place = PassagePlace::resolve(m_leafing.index(), wanted, position);
    // The bar takes the passage before the page is shown, because ShowPageAt ends in
    // syncSelectors, which builds on the bar's chapter list and chosen heading.
    m_bar->show(place);
    ShowPageAt(place.position);
    hideContents();
}

// Replaces the hidden text and what is derived from it. The leafing is closed before the text is
// cleared and opened only when the new text is in place, so its page table is not used on the
// wrong text; the bar is told of the new index after that. Pages stay hidden and controls disabled
// meanwhile.
void FrmBook::loadBook(int translation, int book)
{
    switchOffAutoTurn();
    setPageTextsVisible(false);
    setControlsEnabled(false);
    m_leafing.close();
    LoadedBook loaded;
    {
        // The caret goes back to the start before the layout resumes (see LayoutPause).
        BookText::LayoutPause pause(m_ui.fulltext->document());
        m_ui.fulltext->clear();
        loaded = BookLoad::load(m_translations.path(translation), book, m_state.bookFontSize(),
                                m_ui.fulltext->document());
        m_ui.fulltext->setTextCursor(QTextCursor(m_ui.fulltext->document()));
    }
    // Reported after the pause has ended, so the document has its layout back before a message can
    // let events through.
    for (const QString &problem : loaded.problems)
        Messages::show(UserMessage::dataError(problem));
    m_loadedTranslation = translation;
    m_loadedBook = book;
    m_leafing.open(book, loaded);
    m_bar->sourcesChanged();
    setControlsEnabled(true);
    colourMarkedTexts();

    setWindowTitle(BookCatalogue::shortName(book));
    if (m_leafing.pages().pageCount() == 0)
        showNoSpread();
    m_register->SetRegisterForBook(book);
    setPageTextsVisible(true);
    for (QToolButton *b : m_ui.command)
        b->setEnabled(true);
    openPages();
    m_register->BuildContentsList(translation, book);
}

void FrmBook::openPages()
{
    // A chosen book opens the closed book: the title page gives way to the reading pages.
    m_ui.leftPage->show();
    m_ui.rightLabel->show();
    m_ui.lblFontSize->show();
    m_ui.showFrontPage(false);
    hideContents();
    m_ui.rightPageClick->setEnabled(true);
}

void FrmBook::colourMarkedTexts()
{
    QTextDocument *document = m_ui.fulltext->document();
    MarkedTextColouring::apply(document, m_state.markedTexts(), translationSlot(), bookIndex(),
                               BookCatalogue::colorFromInt(m_state.markedColor()));
    QTextCursor caret(document);
    // Position 1, or 0 in an empty document: Qt still counts one character there, so min(1, 1 - 1)
    // gives 0.
    caret.setPosition(std::min(1, document->characterCount() - 1));
    m_ui.fulltext->setTextCursor(caret);
}

void FrmBook::setPageTextsVisible(bool visible)
{
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui.leftText), static_cast<QWidget *>(m_ui.rightText),
          static_cast<QWidget *>(m_ui.leftLabel), static_cast<QWidget *>(m_ui.rightLabel)})
        w->setVisible(visible);
}

void FrmBook::turnBy(int delta)
{
    showSpread(m_leafing.turnBy(delta));
}

void FrmBook::showSpread(const std::optional<BookLeafing::Spread> &spread)
{
    if (!spread)
        return;
    const bool copied = copySpread(*spread);
    const bool relabelled = m_ui.leftLabel->text() != spread->leftLabel ||
                            m_ui.rightLabel->text() != spread->rightLabel;
    // A spread without a left place keeps the chapter and verse of the one before, and the
    // selectors stay there too after a turn.
    if (spread->leftPlace) {
        m_position.chapter = spread->leftPlace->chapter;
        m_position.verse = spread->leftPlace->verse;
    }
    m_ui.leftLabel->setText(spread->leftLabel);
    m_ui.rightLabel->setText(spread->rightLabel);
    writeIfDifferent(spread->leftTip, spread->rightTip, spread->labelColour);
    updateNoteIndicator(spread->left.position, spread->end);
    m_state.rememberBookViewPlace(translationSlot(), bookIndex(), spread->leftPage);
    // Lets the new pages be painted before the caller goes on. User input is held back, so no
    // click or key can start another turn inside this one. A spread that was already showing needs
    // no such pass.
    if (copied || relabelled)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Copies the spread's text onto the pages unless they show it already; true when copied.
bool FrmBook::copySpread(const BookLeafing::Spread &spread)
{
    // The ranges alone do not identify the text: two books may both have, say, position 0 and
    // length 900 on the left page. The change count tells them apart. Without a right page its
    // range stays -1 and 0.
    ShownSpread wanted{spread.left.position, spread.left.length, -1, 0, m_pageTextChanges};
    if (spread.right) {
        wanted.right = spread.right->position;
        wanted.rightLength = spread.right->length;
    }
    if (wanted == m_shown)
        return false;
    const QTextDocument *book = m_ui.fulltext->document();
    PageBox::copyRange(book, spread.left.position, spread.left.length, m_ui.leftText);
    if (spread.right)
        PageBox::copyRange(book, spread.right->position, spread.right->length, m_ui.rightText);
    else
        m_ui.rightText->clear();
    // The copying changed the page documents and so raised the count, which is read again here. If
    // it was 10 on entry and is 14 now, storing 10 would make the next comparison fail and the
    // same spread be copied again.
    wanted.changes = m_pageTextChanges;
    m_shown = wanted;
    return true;
}

// A book that could not be read keeps nothing of the book before on its pages.
void FrmBook::showNoSpread()
{
    m_ui.leftText->clear();
    m_ui.rightText->clear();
    m_ui.leftLabel->clear();
    m_ui.rightLabel->clear();
    m_ui.noteText->hide();
}

void FrmBook::writeIfDifferent(const QString &leftTip, const QString &rightTip,
                               const QColor &colour)
{
    if (m_ui.leftLabel->toolTip() != leftTip)
        m_ui.leftLabel->setToolTip(leftTip);
    if (m_ui.rightLabel->toolTip() != rightTip)
        m_ui.rightLabel->setToolTip(rightTip);
    // Setting a style sheet makes Qt polish the label again, so it is set only when the colour
    // really changes the sheet.
    for (QLabel *label : {m_ui.leftLabel, m_ui.rightLabel}) {
        const QString sheet = ownColourSheet(label, colour);
        if (label->styleSheet() != sheet)
            label->setStyleSheet(sheet);
    }
}

void FrmBook::ShowPageAt(qint32 position)
{
    showSpread(m_leafing.showAt(position));
    // The selectors follow the place found for position, not the start of the left page: a search
    // hit on the right page can select its own verse, while m_position keeps the left page's.
    const ChapterVerse place = m_leafing.pages().verseFrom(position);
    syncSelectors(place.chapter, place.verse);
}

void FrmBook::syncSelectors(int chapter, int verse)
{
    const PassageSelection &chosen = m_bar->selection();
    if (chosen.chapterCount() == 0)
        return;
    // Entries count from 0 and chapters from 1: chapter 3 is entry 2, and a chapter of 0 or less
    // takes entry 0. If the list has no such entry, the chosen chapter stays.
    const int chapterEntry = chapter <= 0 ? 0 : chapter - 1;
    Passage place = Passage::fromEntries(
        m_loadedTranslation, m_loadedBook,
        chapterEntry < chosen.chapterCount() ? chapterEntry : chosen.chapterEntry(), -1,
        chosen.headingEntry());
    // A verse beyond the chapter's list stands for its first two digits.
    const QList<SelectorEntry> chapters = SelectorEntries::chapters(m_leafing.index().verses());
    const int count = int(SelectorEntries::verses(m_leafing.index().verses(),
                                                  chapters.value(place.chapterEntry()).text.toInt())
                              .size());
    place.verse = Passage::numberOf(SelectorEntries::followedVerseEntry(verse, count));
    m_bar->show(place);
}

void FrmBook::pressPageButton(int button)
{
    switchOffAutoTurn();
    setControlsEnabled(false);
    turnBy(m_leafing.buttonTurn(button));
    // Reads m_position, which holds the new chapter and verse only once turnBy has shown the
    // spread.
    syncSelectors(m_position.chapter, m_position.verse);
    setControlsEnabled(true);
    play(Navigator::PageTurnSound);
}

void FrmBook::clickLeftCorner()
{
    turnBy(-2);
    syncSelectors(m_position.chapter, m_position.verse);
    play(Navigator::PageTurnSound);
}

void FrmBook::clickRightCorner()
{
    if (m_leafing.isAtLastSpread()) {
        switchOffAutoTurn();
        return;
    }
    // Auto-turn passes through here on each step, so it is not switched off as in pressPageButton;
    // that would end it after one spread.
    turnBy(2);
    syncSelectors(m_position.chapter, m_position.verse);
    play(Navigator::PageTurnSound);
}

bool FrmBook::autoTurnStep()
{
    // Checked before the click, so that clickRightCorner does not switch auto-turn off from within
    // its own step on the last spread. False reports that nothing was turned.
    if (m_leafing.isAtLastSpread() || !m_ui.rightPageClick->isEnabled())
        return false;
    clickRightCorner();
    return true;
}

void FrmBook::switchOffAutoTurn()
{
    m_autoTurn->switchOff();
}

QRegion FrmBook::outline() const
{
    return m_outline + m_register->outline();
}

void FrmBook::setBookPicture(const QPixmap &picture)
{
    m_ui.bookPic->setPixmap(picture.isNull() ? BookArt::bookPicture(devicePixelRatioF()) : picture);
    m_outline = BookSkins::outline(picture.toImage());
    // A picture that gives no outline falls back to that of the built-in book. It is taken at
    // pixel ratio 1, because a window mask is measured in logical pixels, whereas the picture
    // shown follows the screen's ratio.
    if (m_outline.isEmpty())
        m_outline = BookSkins::outline(BookArt::bookPicture(1).toImage());
    if (auto *window = qobject_cast<BookWindow *>(parentWidget()))
        window->applyOutline();
}

void FrmBook::search()
{
    switchOffAutoTurn();
    const QString text = m_ui.combo5->currentText();
    m_state.rememberSearch(text);
    m_searchField->setHistory(m_state.searchHistory().texts());
    if (text.isEmpty())
        return;
    // These stay disabled while the search runs and its question or message is open, so that they
    // cannot start a second search meanwhile.
    const QList<QWidget *> searchControls = {m_ui.combo5, m_ui.check1[0], m_ui.check1[1],
                                             m_ui.command2};
    for (QWidget *w : searchControls)
        w->setEnabled(false);
    play(Navigator::ClickSound);
    // The plain text has one character for each document position, with line ends in place of
    // paragraph separators, so the offset found can go straight to ShowPageAt as a position.
    const QString plain = m_ui.fulltext->document()->toPlainText();
    const qsizetype at =
        m_search.findNextIn(plain, text, m_ui.check1[0]->isChecked(), m_ui.check1[1]->isChecked());
    if (at > 0) {
        if (Messages::ask(BookSearch::showPageQuestion(plain, at)))
            ShowPageAt(qint32(at));
    } else {
        Messages::show(BookSearch::notFound());
    }
    for (QWidget *w : searchControls)
        w->setEnabled(true);
}

void FrmBook::openTextView()
{
    if (bookIndex() < 0) {
        Messages::show(QStringLiteral("Bitte Buch auswählen !"), QStringLiteral("Gehe zum Text"),
                       MessageSink::Icon::Information);
        return;
    }
    m_guard.clear();
    // Chapter and verse are raised to at least 1: a place at chapter 3, verse 0 opens at chapter
    // 3, verse 1.
    m_navigator.openInTextView(Passage::at(translationSlot(), bookIndex(),
                                           std::max(m_position.chapter, 1),
                                           std::max(m_position.verse, 1)));
}

void FrmBook::showFontSizeMenu()
{
    // showSpread keeps only chapter and verse current, so book and translation are filled in
    // before the menu opens. With no book chosen, -1 becomes 0.
    m_position.book = std::max(bookIndex(), 0);
    m_position.translation = translationSlot();
    m_navigator.popUpBookFontSizeMenu();
}

void FrmBook::updateNoteIndicator(qint32 first, qint32 last)
{
    NoteSymbol::update(m_ui.noteText, m_navigator, m_state.notes(), translationSlot(), bookIndex(),
                       first, last);
}

void FrmBook::hideContents()
{
    m_ui.leftDir->hide();
    m_ui.rightDir->hide();
    m_register->contentsHidden();
}

void FrmBook::play(Navigator::Sound clip)
{
    m_navigator.playSound(clip);
}
