#include "frmbook.h"

#include "autoturn.h"
#include "bookart.h"
#include "bookload.h"
#include "booksearch.h"
#include "bookskins.h"
#include "bookwindow.h"
#include "markedtextcolouring.h"
#include "noteindicator.h"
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

namespace {

QString rangeOf(const QComboBox *selector)
{
    return PassageSelectorBar::range(selector);
}

} // namespace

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
    connect(m_bar, &PassageSelectorBar::translationChosen, this, &FrmBook::translationChosen);
    connect(m_bar, &PassageSelectorBar::bookChosen, this, &FrmBook::loadBook);
    connect(m_bar, &PassageSelectorBar::chapterChosen, this, &FrmBook::chapterChosen);
    connect(m_bar, &PassageSelectorBar::verseChosen, this, &FrmBook::verseChosen);
    connect(m_bar, &PassageSelectorBar::headingChosen, this, &FrmBook::headingChosen);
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
    if (m_bar->bookSelector()->count() == 0)
        m_bar->fillBooks(true);
    m_ui.leftPage->hide();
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
    for (QComboBox *c :
         {m_bar->translationSelector(), m_bar->bookSelector(), m_bar->chapterSelector(),
          m_bar->verseSelector(), m_bar->headingSelector()})
        c->setEnabled(true);
    m_bar->setTranslationEntry(m_bar->translationEntryOf(passage.translation));
    chooseBook(passage.book);
    if (passage.hasChapter())
        chooseChapter(passage.chapterEntry());
    if (passage.hasVerse())
        chooseVerse(passage.verseEntry());
    if (passage.hasHeading())
        chooseHeading(passage.headingEntry());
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

void FrmBook::loadBook()
{
    const int book = bookIndex();
    if (book < 0)
        return;
    // No translation in use (start-up named a damaged file): every read would only add an
    // anonymous "Keine Daten !", and the book stays closed.
    if (!m_translations.inUse(translationSlot()))
        return;
    switchOffAutoTurn();
    setPageTextsVisible(false);
    setControlsEnabled(false);
    m_leafing.close();
    m_bar->clearContents();
    LoadedBook loaded;
    {
        // The caret goes back to the start before the layout resumes (see LayoutPause).
        BookText::LayoutPause pause(m_ui.fulltext->document());
        m_ui.fulltext->clear();
        loaded = BookLoad::load(m_translations.path(translationSlot()), book,
                                m_state.bookFontSize(), m_ui.fulltext->document());
        m_ui.fulltext->setTextCursor(QTextCursor(m_ui.fulltext->document()));
    }
    for (const QString &problem : loaded.problems)
        Messages::show(UserMessage::dataError(problem));
    m_leafing.open(book, loaded);
    m_bar->showContents();
    setControlsEnabled(true);
    colourMarkedTexts();

    QComboBox *chapters = m_bar->chapterSelector();
    m_bar->headingSelector()->setToolTip(QStringLiteral("Auswahl Temaüberschriften"));
    if (chapters->count() > 0)
        chapters->setToolTip(QStringLiteral("Auswahl Kapitel ") + rangeOf(chapters));
    m_bar->verseSelector()->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
    setWindowTitle(BookCatalogue::shortName(book));
    if (const auto first = m_leafing.showFirst())
        showSpread(first);
    else
        showNoSpread();
    m_register->SetRegisterForBook(book);
    setPageTextsVisible(true);
    for (QToolButton *b : m_ui.command)
        b->setEnabled(true);
    chooseHeading(0);
    chooseChapter(0);
    chooseVerse(0);
    openPages();
    m_register->BuildContentsList(translationSlot(), book);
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
    if (spread->leftPlace) {
        m_position.chapter = spread->leftPlace->chapter;
        m_position.verse = spread->leftPlace->verse;
    }
    m_ui.leftLabel->setText(spread->leftLabel);
    m_ui.rightLabel->setText(spread->rightLabel);
    writeIfDifferent(spread->leftTip, spread->rightTip, spread->labelColour);
    updateNoteIndicator(spread->left.position, spread->end);
    m_state.rememberBookViewPlace(translationSlot(), bookIndex(), spread->leftPage);
    if (copied || relabelled)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Copies the spread's text onto the pages unless they show it already; true when copied.
bool FrmBook::copySpread(const BookLeafing::Spread &spread)
{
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
    for (QLabel *label : {m_ui.leftLabel, m_ui.rightLabel}) {
        const QString sheet = ownColourSheet(label, colour);
        if (label->styleSheet() != sheet)
            label->setStyleSheet(sheet);
    }
}

void FrmBook::ShowPageAt(qint32 position)
{
    showSpread(m_leafing.showAt(position));
    const ChapterVerse place = m_leafing.pages().verseFrom(position);
    syncSelectors(place.chapter, place.verse);
}

void FrmBook::syncSelectors(int chapter, int verse)
{
    QComboBox *chapters = m_bar->chapterSelector();
    QComboBox *verses = m_bar->verseSelector();
    if (chapters->count() == 0)
        return;
    SelectorSyncGuard::Scope sync(m_guard);
    const int chapterEntry = chapter <= 0 ? 0 : chapter - 1;
    if (chapterEntry < chapters->count())
        chapters->setCurrentIndex(chapterEntry);
    m_bar->fillVerses();
    if (verses->count() == 0)
        return;
    const int entry = SelectorEntries::followedVerseEntry(verse, verses->count());
    if (entry >= 0) {
        verses->setCurrentIndex(entry);
        verses->setToolTip(QStringLiteral("Auswahl Verse ") + rangeOf(verses));
    }
}

void FrmBook::chapterChosen()
{
    switchOffAutoTurn();
    const qint32 position = m_bar->chapterSelector()->currentData().toInt();
    m_bar->fillVerses();
    QComboBox *verses = m_bar->verseSelector();
    if (verses->count() > 0) {
        verses->setCurrentIndex(0);
        verses->setToolTip(QStringLiteral("Auswahl Verse ") + rangeOf(verses));
    }
    ShowPageAt(position);
    hideContents();
}

void FrmBook::verseChosen()
{
    switchOffAutoTurn();
    const qint32 position = m_bar->verseSelector()->currentData().toInt();
    m_bar->followVerseWithHeading(position);
    ShowPageAt(position);
    hideContents();
}

void FrmBook::headingChosen()
{
    switchOffAutoTurn();
    QComboBox *headings = m_bar->headingSelector();
    headings->setToolTip(QStringLiteral("Ausgewähltes Tema : ") + headings->currentText());
    ShowPageAt(headings->currentData().toInt());
    hideContents();
}

void FrmBook::translationChosen()
{
    // The bar chooses the chapter and verse of before again once the book is open.
    m_register->SetRegisterClosed();
    switchOffAutoTurn();
    play(Navigator::ClickSound);
    m_state.rememberTranslation(translationSlot());
    if (bookIndex() < 0)
        return;
    loadBook();
}

void FrmBook::pressPageButton(int button)
{
    switchOffAutoTurn();
    setControlsEnabled(false);
    turnBy(m_leafing.buttonTurn(button));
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
    turnBy(2);
    syncSelectors(m_position.chapter, m_position.verse);
    play(Navigator::PageTurnSound);
}

bool FrmBook::autoTurnStep()
{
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
    const QList<QWidget *> searchControls = {m_ui.combo5, m_ui.check1[0], m_ui.check1[1],
                                             m_ui.command2};
    for (QWidget *w : searchControls)
        w->setEnabled(false);
    play(Navigator::ClickSound);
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
    m_navigator.openInTextView(Passage::at(translationSlot(), bookIndex(),
                                           std::max(m_position.chapter, 1),
                                           std::max(m_position.verse, 1)));
}

void FrmBook::showFontSizeMenu()
{
    m_position.book = std::max(bookIndex(), 0);
    m_position.translation = translationSlot();
    m_navigator.popUpBookFontSizeMenu();
}

void FrmBook::updateNoteIndicator(qint32 first, qint32 last)
{
    const NoteIndicator note =
        NoteIndicator::build(m_state.notes(), translationSlot(), bookIndex(), first, last);
    m_ui.noteText->setVisible(note.isShown());
    const bool balloon = m_navigator.setNoteTip(m_ui.noteText, note.title, note.text);
    m_ui.noteText->setToolTip(
        note.isShown() && !balloon ? note.title + QLatin1Char('\n') + note.text : QString());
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
