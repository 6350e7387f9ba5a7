#include "frmtxt.h"

#include "autoscroll.h"
#include "markedtextcolouring.h"
#include "navigator.h"
#include "passageselectorbar.h"
#include "noteindicator.h"
#include "readingfont.h"
#include "searchfield.h"
#include "textcommands.h"
#include "textlines.h"
#include "textplacement.h"
#include "textviewcontext.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "passage.h"
#include "persistedstate.h"
#include "referenceparser.h"
#include "translationtable.h"
#include "verseindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTimer>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr int NoteRange = 500;

// Keeps the window painted during long steps; user input waits, so that no second command
// can start in between.
void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString FrmTxt::caretNotice(int line, int column, int position)
{
    return QStringLiteral("Z %1,S %2 %3").arg(line).arg(column).arg(position);
}

FrmTxt::FrmTxt(TextViewContext &context, int slot, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_slot(slot)
{
    setObjectName(QStringLiteral("FrmTxt"));
    setProperty("tag", QString::number(slot));
    setWindowTitle(placeholderCaption(slot));
    m_ui.build(this, context.navigator, context.guard);
    m_bar = m_ui.selectorBar;
    m_bar->setSources(&m_index, m_ui.fulltext->document());
    m_bar->setKeepsPainting(true);
    m_autoScroll = new AutoScroll(context.state, m_ui.check2, m_ui.text1, m_ui.timer1, m_ui.timer2,
                                  m_ui.fulltext, this);
    m_searchField = new SearchField(m_ui.combo5, this);
    m_bar->fillBooks(false);
    connectControls();
    loadControls();
    HandCursor::ApplyHandCursor(this);
}

FrmTxt::~FrmTxt() = default;

void FrmTxt::connectControls()
{
    m_ui.fulltext->installEventFilter(this);
    m_ui.fulltext->viewport()->installEventFilter(this);
    connect(m_bar, &PassageSelectorBar::translationChosen, this, &FrmTxt::openChosenBook);
    connect(m_bar, &PassageSelectorBar::bookChosen, this, &FrmTxt::openChosenBook);
    connect(m_bar, &PassageSelectorBar::chapterChosen, this, &FrmTxt::chapterChosen);
    connect(m_bar, &PassageSelectorBar::verseChosen, this, &FrmTxt::verseChosen);
    connect(m_bar, &PassageSelectorBar::headingChosen, this, &FrmTxt::headingChosen);
    connect(m_bar, &PassageSelectorBar::referenceChosen, this, &FrmTxt::goToReference);
    connect(m_ui.command1, &MultiButton::clicked, this, &FrmTxt::search);
    connect(m_searchField, &SearchField::searchRequested, this, &FrmTxt::search);
    connect(m_ui.cmdGoto, &MultiButton::clicked, this, &FrmTxt::showInBookView);
    connect(m_ui.quickmenuText, &MultiButton::clicked, this, [this] {
        // The menu names the caret's chapter: tracking brings it up to date first.
        trackCaret();
        popUpContextMenu(mapToGlobal(QPoint(0, 0)));
    });
    connect(m_ui.noteText, &MultiButton::clicked, this,
            [this] { m_context.navigator.showNotesList(); });
}

void FrmTxt::loadControls()
{
    m_context.guard.clear();
    m_context.navigator.applyFlatLook(m_ui.combo5);
    m_bar->fillTranslations(m_context.translations);
    if (m_ui.combo5->count() == 0)
        m_searchField->setHistory(m_context.state.searchHistory().texts());
    setLoading(false);
}

int FrmTxt::translationSlot() const
{
    return m_bar->translationSlot();
}

int FrmTxt::bookIndex() const
{
    return m_bar->bookIndex();
}

std::optional<ChapterVerse> FrmTxt::verseAt(int position) const
{
    if (m_index.isEmpty())
        return std::nullopt;
    return m_index.containingVerse(position);
}

QString FrmTxt::translationTitle() const
{
    return m_context.translations.entry(translationSlot()).title.trimmed();
}

void FrmTxt::showPassage(const Passage &passage)
{
    chooseTranslation(m_bar->translationEntryOf(passage.translation));
    chooseBook(passage.book);
    keepPainting();
    if (passage.hasHeading()) {
        chooseHeading(passage.headingEntry());
        keepPainting();
    } else {
        chooseChapter(passage.chapterEntry());
        keepPainting();
        chooseVerse(passage.verseEntry());
    }
}

void FrmTxt::chooseTranslation(int entry)
{
    m_bar->chooseTranslation(entry);
}

void FrmTxt::chooseBook(int entry)
{
    m_bar->chooseBook(entry);
}

void FrmTxt::chooseChapter(int entry)
{
    m_bar->chooseChapter(entry);
}

void FrmTxt::chooseVerse(int entry)
{
    m_bar->chooseVerse(entry);
}

void FrmTxt::chooseHeading(int entry)
{
    m_bar->chooseHeading(entry);
}

void FrmTxt::openChosenBook()
{
    if (bookIndex() < 0)
        return;
    switchOffAutoScroll();
    m_context.state.rememberTranslation(translationSlot());
    loadBook();
    keepPainting();

    const QString face = m_context.state.readingFontName();
    const int size = m_context.state.readingFontSize();
    if (!ReadingFont::isStandard(face, size)) {
        ReadingFont::apply(m_ui.fulltext->document(), face, size);
        putCaret(1);
    }
    colourMarkedTexts();

    m_bar->headingSelector()->setToolTip(QStringLiteral("Auswahl Temaüberschriften"));
    m_bar->chapterSelector()->setToolTip(QStringLiteral("Auswahl Kapitel ") +
                                         PassageSelectorBar::range(m_bar->chapterSelector()));
    m_bar->verseSelector()->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
    setWindowTitle(
        QStringLiteral("%1 %2 %3")
            .arg(m_bar->translationSelector()->currentText(), BookCatalogue::shortName(bookIndex()))
            .arg(m_slot));

    chooseChapter(0);
    chooseVerse(0);
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::loadBook()
{
    const int fileBook = BookCatalogue::fileBookNumber(bookIndex());
    if (fileBook < 1 || fileBook > BookCatalogue::BookCount)
        return;
    const QString path = m_context.translations.path(translationSlot());
    // No translation in use (start-up named a damaged file): every read would only add an
    // anonymous "Keine Daten !".
    if (path.isEmpty())
        return;
    setLoading(true);
    m_topBeforeResize = -1;
    m_index = VerseIndex();
    m_bar->clearContents();
    {
        BookText::LayoutPause pause(m_ui.fulltext->document());
        m_ui.fulltext->clear();
        // The book keeps its own sizes; the reading font is applied afterwards when it differs.
        const auto text = BookText::load(path, fileBook - 1, m_ui.fulltext->document(), 0, true);
        if (!text)
            Messages::show(UserMessage::dataError(text.error()));
        m_ui.fulltext->document()->setDocumentMargin(TextViewControls::TextMargin);
        putCaret(0);
    }
    const auto headings = SectionRecords::readHeadings(path, fileBook - 1);
    if (!headings)
        Messages::show(UserMessage::dataError(headings.error()));
    const auto verses = SectionRecords::readVerseIndex(path, fileBook - 1);
    if (!verses)
        Messages::show(UserMessage::dataError(verses.error()));
    m_index = VerseIndex(verses.valueOr({}), headings.valueOr({}), m_ui.fulltext->toPlainText());
    m_bar->showContents();
    setLoading(false);
}

void FrmTxt::setLoading(bool loading)
{
    // Disabling the control in use would throw the keyboard out of the selector the reader
    // is working with; it comes back when the load is done.
    if (loading) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && isAncestorOf(focus))
            m_savedFocus = focus;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_bar->bookSelector(), m_bar->chapterSelector(), m_bar->verseSelector(),
             m_bar->headingSelector(), m_ui.combo5, m_bar->translationSelector(), m_ui.command1,
             m_ui.check1[0], m_ui.check1[1]})
        w->setEnabled(!loading);
    m_ui.cmdGoto->setEnabled(!loading);
    if (!loading && m_savedFocus) {
        m_savedFocus->setFocus();
        m_savedFocus = nullptr;
    }
}

void FrmTxt::colourMarkedTexts()
{
    MarkedTextColouring::apply(m_ui.fulltext->document(), m_context.state.markedTexts(),
                               translationSlot(), bookIndex(),
                               BookCatalogue::colorFromInt(m_context.state.markedColor()));
    putCaret(1);
}

void FrmTxt::chapterChosen()
{
    switchOffAutoScroll();
    m_bar->fillVerses();
    chooseVerse(0);
    QComboBox *verses = m_bar->verseSelector();
    verses->setToolTip(QStringLiteral("Auswahl Verse ") + PassageSelectorBar::range(verses));
    showPositionAtTop(m_bar->chapterSelector()->currentData().toInt());
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::verseChosen()
{
    switchOffAutoScroll();
    const qint32 position = m_bar->verseSelector()->currentData().toInt();
    showPositionAtTop(position);
    m_bar->followVerseWithHeading(position);
    updateNoteIndicatorAroundCaret();
    rememberPlace(position);
}

void FrmTxt::headingChosen()
{
    switchOffAutoScroll();
    QComboBox *headings = m_bar->headingSelector();
    const qint32 position = headings->currentData().toInt();
    showPositionAtTop(position);
    headings->setToolTip(QStringLiteral("Ausgewähltes Tema : ") + headings->currentText());
    const ChapterVerse place = m_index.containingVerse(position);
    m_context.position.chapter = place.chapter;
    m_context.position.verse = place.verse;
    {
        SelectorSyncGuard::Scope sync(m_context.guard);
        followChapterAndVerse(place, true);
    }
    updateNoteIndicatorAroundCaret();
    rememberPlace(position);
}

void FrmTxt::followChapterAndVerse(const ChapterVerse &place, bool setVerseTooltip)
{
    QComboBox *chapters = m_bar->chapterSelector();
    QComboBox *verses = m_bar->verseSelector();
    if (place.chapter != chapters->currentIndex() + 1) {
        if (chapters->count() >= place.chapter)
            chapters->setCurrentIndex(place.chapter - 1);
        m_bar->fillVerses();
    }
    if (verses->count() < place.verse) {
        if (setVerseTooltip)
            verses->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
        return;
    }
    verses->setCurrentIndex(place.verse - 1);
    if (setVerseTooltip)
        verses->setToolTip(QStringLiteral("Auswahl Verse ") + PassageSelectorBar::range(verses));
}

void FrmTxt::showPositionAtTop(qint32 position)
{
    m_topBeforeResize = -1; // the place asked for now wins over the one before a resize
    TextPlacement::showAtTop(m_ui.fulltext, position);
}

void FrmTxt::putCaret(int position)
{
    TextPlacement::putCaret(m_ui.fulltext, position);
}

int FrmTxt::caret() const
{
    // Positions are selection starts: a selection counts from its first character.
    return m_ui.fulltext->textCursor().selectionStart();
}

void FrmTxt::trackCaret()
{
    const int position = caret();
    const TextLines::LineColumn lc = TextLines::at(m_ui.fulltext->document(), position);
    m_ui.infoLabel->setText(caretNotice(lc.line + 1, lc.column, position));
    if (m_ui.fulltext->document()->isEmpty())
        return;

    const ChapterVerse place = m_index.containingVerse(position);
    CurrentTextPosition &current = m_context.position;
    current.chapter = place.chapter;
    current.verse = place.verse;
    current.heading = m_index.headingNumberAt(position);
    {
        SelectorSyncGuard::Scope sync(m_context.guard);
        followChapterAndVerse(place, false);
        m_bar->headingSelector()->setCurrentIndex(current.heading - 1);
    }
    current.book = bookIndex();
    updateNoteIndicator(position - NoteRange, position + NoteRange);
    rememberPlace(position);
}

void FrmTxt::rememberPlace(qint32 position)
{
    if (m_index.isEmpty() || bookIndex() < 0)
        return;
    const ChapterVerse place = m_index.containingVerse(position);
    m_context.state.rememberTextPassage(
        Passage::at(translationSlot(), bookIndex(), place.chapter, place.verse));
}

void FrmTxt::popUpContextMenu(const QPoint &globalPosition)
{
    QMenu *menu = m_context.contextMenu;
    if (!menu)
        return;
    for (QAction *item : menu->actions()) {
        if (item->objectName() == u"mnuCapsIsRead") {
            item->setText(TextCommands::capsIsReadCaption(m_context.position.chapter));
        }
    }
    switchOffAutoScroll();
    // The commands act on the active view: the one whose menu this is.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    menu->popup(globalPosition);
}

bool FrmTxt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.fulltext && event->type() == QEvent::KeyPress) {
        // The keyboard's own ways to the context menu: the menu key and Shift+F10.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (menuKey && !m_ui.fulltext->document()->isEmpty()) {
            trackCaret();
            const QRect caretBox = m_ui.fulltext->cursorRect();
            popUpContextMenu(m_ui.fulltext->viewport()->mapToGlobal(caretBox.bottomLeft()));
            return true;
        }
    } else if (watched == m_ui.fulltext && event->type() == QEvent::KeyRelease) {
        trackCaret();
    } else if (watched == m_ui.fulltext && event->type() == QEvent::Resize) {
        // Another width rewraps the lines: the text the reader was at stays at the top. The
        // place is taken before the control lays the text out anew, and once for a series of
        // resizes (a window edge dragged). The control's own size counts, not its viewport's,
        // which also narrows when the scroll bar appears as a book is laid out. A maximised
        // window reports no old size, so the width is remembered here.
        const int width = static_cast<QResizeEvent *>(event)->size().width();
        if (m_textWidth > 0 && width != m_textWidth && m_topBeforeResize < 0 &&
            !m_ui.fulltext->document()->isEmpty()) {
            m_topBeforeResize = TextPlacement::topPosition(m_ui.fulltext);
            QTimer::singleShot(0, this, [this] {
                if (m_topBeforeResize >= 0)
                    TextPlacement::scrollToTop(m_ui.fulltext, m_topBeforeResize);
                m_topBeforeResize = -1;
            });
        }
        m_textWidth = width;
    } else if (watched == m_ui.fulltext->viewport() &&
               event->type() == QEvent::MouseButtonRelease) {
        trackCaret();
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton && !m_ui.fulltext->document()->isEmpty())
            popUpContextMenu(mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void FrmTxt::notesChanged()
{
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::updateNoteIndicatorAroundCaret()
{
    const int position = caret();
    updateNoteIndicator(position - NoteRange, position + NoteRange);
}

void FrmTxt::updateNoteIndicator(qint32 first, qint32 last)
{
    const NoteIndicator indicator =
        NoteIndicator::build(m_context.state.notes(), translationSlot(), bookIndex(), first, last);
    m_ui.noteText->setVisible(indicator.isShown());
    const bool balloon =
        m_context.navigator.setNoteTip(m_ui.noteText, indicator.title, indicator.text);
    m_ui.noteText->setToolTip(indicator.isShown() && !balloon ? indicator.toolTip() : QString());
}

void FrmTxt::switchOffAutoScroll()
{
    m_autoScroll->switchOff();
}

void FrmTxt::search()
{
    switchOffAutoScroll();
    const QString typed = m_ui.combo5->currentText();
    m_context.state.rememberSearch(typed);
    m_searchField->setHistory(m_context.state.searchHistory().texts());
    FindInText(typed, m_ui.check1[0]->isChecked(), m_ui.check1[1]->isChecked());
    m_ui.fulltext->setFocus();
}

bool FrmTxt::FindInText(const QString &text, bool matchCase, bool wholeWord)
{
    return m_search.findNext(m_ui.fulltext, text, matchCase, wholeWord);
}

void FrmTxt::focusReferenceField()
{
    m_bar->focusReferenceField();
}

void FrmTxt::goToReference(const BibleReference &reference)
{
    if (reference.book != bookIndex())
        chooseBook(reference.book);
    QComboBox *chapters = m_bar->chapterSelector();
    QComboBox *verses = m_bar->verseSelector();
    const QString name = ReferenceParser::citationName(reference.book);
    if (chapters->count() == 0) {
        m_bar->showReferenceHint(name + QStringLiteral(" fehlt in dieser Übersetzung"));
        return;
    }
    if (reference.chapter > chapters->count()) {
        m_bar->showReferenceHint(
            QStringLiteral("%1 hat hier nur %2 Kapitel").arg(name).arg(chapters->count()));
        return;
    }
    chooseChapter(reference.chapter - 1);
    const int last = std::max(reference.verse, reference.lastVerse);
    if (last > verses->count()) {
        m_bar->showReferenceHint(QStringLiteral("%1 %2 hat nur %3 Verse")
                                     .arg(name)
                                     .arg(reference.chapter)
                                     .arg(verses->count()));
        return;
    }
    if (reference.verse > 0) {
        chooseVerse(reference.verse - 1);
        // The verses are selected up to the start of the verse after the last.
        // Each verse is a paragraph: the selection ends with the last verse's.
        const int start = verses->itemData(reference.verse - 1).toInt();
        const QTextBlock lastVerse =
            m_ui.fulltext->document()->findBlock(verses->itemData(last - 1).toInt());
        const int end = lastVerse.position() + lastVerse.length() - 1;
        TextPlacement::select(m_ui.fulltext, start, std::max(end - start, 0));
    }
    m_bar->referenceField()->clear();
    m_ui.fulltext->setFocus();
    trackCaret();
}

void FrmTxt::showInBookView()
{
    m_context.guard.clear();
    const PassageSelection &chosen = m_bar->selection();
    m_context.navigator.openInBookView(Passage::fromEntries(
        translationSlot(), bookIndex(), chosen.chapterEntry(), chosen.verseEntry()));
}
