#include "frmtxt.h"

#include "autoscroll.h"
#include "fulltitles.h"
#include "markedtextcolouring.h"
#include "navigator.h"
#include "noteindicator.h"
#include "readingfont.h"
#include "searchfield.h"
#include "selectorentries.h"
#include "textcommands.h"
#include "textlines.h"
#include "textplacement.h"
#include "textviewcontext.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "messagesink.h"
#include "passage.h"
#include "persistedstate.h"
#include "translationtable.h"
#include "verseindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int NoteRange = 500;
constexpr int EventsEvery = 100;

// Keeps the window painted during long steps; user input waits, so that no second command
// can start in between.
void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void fillSelector(QComboBox *selector, const QList<SelectorEntry> &entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        selector->addItem(entries[i].text, entries[i].position);
        if ((i + 1) % EventsEvery == 0)
            keepPainting();
    }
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
    m_ui.build(this);
    m_autoScroll = new AutoScroll(context.state, m_ui.check2, m_ui.text1, m_ui.timer1, m_ui.timer2,
                                  m_ui.fulltext, this);
    m_searchField = new SearchField(m_ui.combo5, this);
    for (int book = 0; book < BookCatalogue::BookCount; ++book)
        m_ui.combo1->addItem(BookCatalogue::shortName(book));
    m_ui.combo1->setCurrentIndex(-1);
    connectControls();
    loadControls();
}

FrmTxt::~FrmTxt() = default;

void FrmTxt::connectControls()
{
    m_ui.fulltext->installEventFilter(this);
    m_ui.fulltext->viewport()->installEventFilter(this);
    connect(m_ui.combo6, &QComboBox::activated, this, [this] { translationChosen(); });
    connect(m_ui.combo1, &QComboBox::activated, this, [this] { openChosenBook(); });
    connect(m_ui.combo2, &QComboBox::activated, this, [this] { chapterChosen(); });
    connect(m_ui.combo3, &QComboBox::activated, this, [this] { verseChosen(); });
    connect(m_ui.combo4, &QComboBox::activated, this, [this] { headingChosen(); });
    connect(m_ui.command1, &QToolButton::clicked, this, &FrmTxt::search);
    connect(m_searchField, &SearchField::searchRequested, this, &FrmTxt::search);
    connect(m_ui.quickmenu1, &QToolButton::clicked, this, &FrmTxt::showBookQuickMenu);
    connect(m_ui.quickmenu2, &QToolButton::clicked, this, &FrmTxt::showHeadingQuickMenu);
    connect(m_ui.cmdGoto, &QToolButton::clicked, this, &FrmTxt::showInBookView);
    connect(m_ui.quickmenuText, &QToolButton::clicked, this, [this] {
        // The menu names the caret's chapter: tracking brings it up to date first.
        trackCaret();
        popUpContextMenu(mapToGlobal(QPoint(0, 0)));
    });
    connect(m_ui.noteText, &QToolButton::clicked, this,
            [this] { m_context.navigator.showNotesList(); });
}

void FrmTxt::loadControls()
{
    m_context.guard.clear();
    for (const auto &item : m_context.translations.selectorItems())
        m_ui.combo6->addItem(item.title, item.slot);
    FullTitles::show(m_ui.combo6, true);
    m_ui.combo6->setCurrentIndex(m_ui.combo6->count() > 0 ? 0 : -1);
    if (m_ui.combo5->count() == 0)
        m_searchField->setHistory(m_context.state.searchHistory().texts());
    setLoading(false);
}

int FrmTxt::translationSlot() const
{
    return m_ui.combo6->currentIndex() < 0 ? -1 : m_ui.combo6->currentData().toInt();
}

int FrmTxt::bookIndex() const
{
    return m_ui.combo1->currentIndex();
}

void FrmTxt::showPassage(const Passage &passage)
{
    int translationEntry = m_ui.combo6->findData(passage.translation);
    if (translationEntry < 0)
        translationEntry = passage.translation;
    chooseTranslation(translationEntry);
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
    if (entry < 0 || entry >= m_ui.combo6->count())
        return;
    m_ui.combo6->setCurrentIndex(entry);
    translationChosen();
}

void FrmTxt::chooseBook(int entry)
{
    if (entry < 0 || entry >= m_ui.combo1->count())
        return;
    m_ui.combo1->setCurrentIndex(entry);
    openChosenBook();
}

void FrmTxt::chooseChapter(int entry)
{
    if (entry < 0 || entry >= m_ui.combo2->count())
        return;
    m_ui.combo2->setCurrentIndex(entry);
    chapterChosen();
}

void FrmTxt::chooseVerse(int entry)
{
    if (entry < 0 || entry >= m_ui.combo3->count())
        return;
    m_ui.combo3->setCurrentIndex(entry);
    verseChosen();
}

void FrmTxt::chooseHeading(int entry)
{
    if (entry < 0 || entry >= m_ui.combo4->count())
        return;
    m_ui.combo4->setCurrentIndex(entry);
    headingChosen();
}

void FrmTxt::translationChosen()
{
    const int chapter = m_ui.combo2->currentIndex();
    const int verse = m_ui.combo3->currentIndex();
    openChosenBook();
    if (chapter >= 0 && m_ui.combo2->count() > 0)
        chooseChapter(std::min(chapter, m_ui.combo2->count() - 1));
    if (verse >= 0 && m_ui.combo3->count() > 0)
        chooseVerse(std::min(verse, m_ui.combo3->count() - 1));
}

void FrmTxt::openChosenBook()
{
    if (m_ui.combo1->currentIndex() < 0 || m_ui.combo1->count() == 0)
        return;
    switchOffAutoScroll();
    loadBook();
    keepPainting();

    const QString face = m_context.state.readingFontName();
    const int size = m_context.state.readingFontSize();
    if (!ReadingFont::isStandard(face, size)) {
        ReadingFont::apply(m_ui.fulltext->document(), face, size);
        putCaret(1);
    }
    colourMarkedTexts();

    m_ui.combo4->setToolTip(QStringLiteral("Auswahl Temaüberschriften"));
    m_ui.combo2->setToolTip(QStringLiteral("Auswahl Kapitel ") + rangeTooltip(m_ui.combo2));
    m_ui.combo3->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
    setWindowTitle(QStringLiteral("%1 %2 %3")
                       .arg(m_ui.combo6->currentText(), BookCatalogue::shortName(bookIndex()))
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
    m_index = VerseIndex();
    m_ui.combo4->clear();
    m_ui.combo2->clear();
    m_ui.combo3->clear();
    m_ui.fulltext->clear();
    // The book keeps its own sizes; the reading font is applied afterwards when it differs.
    const auto text = BookText::load(path, fileBook - 1, m_ui.fulltext->document(), 0, true);
    if (!text)
        Messages::show(UserMessage::dataError(text.error()));
    m_ui.fulltext->document()->setDocumentMargin(TextViewControls::TextMargin);
    const auto headings = SectionRecords::readHeadings(path, fileBook - 1);
    if (!headings)
        Messages::show(UserMessage::dataError(headings.error()));
    const auto verses = SectionRecords::readVerseIndex(path, fileBook - 1);
    if (!verses)
        Messages::show(UserMessage::dataError(verses.error()));
    m_index = VerseIndex(verses.valueOr({}), headings.valueOr({}), m_ui.fulltext->toPlainText());
    fillSelector(m_ui.combo4, SelectorEntries::headings(m_index.headings()));
    fillSelector(m_ui.combo2, SelectorEntries::chapters(m_index.verses()));
    m_ui.combo4->setCurrentIndex(-1);
    m_ui.combo2->setCurrentIndex(-1);
    setLoading(false);
}

void FrmTxt::setLoading(bool loading)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui.combo1, m_ui.combo2, m_ui.combo3, m_ui.combo4, m_ui.combo5, m_ui.combo6,
             m_ui.command1, m_ui.check1[0], m_ui.check1[1]})
        w->setEnabled(!loading);
    m_ui.cmdGoto->setEnabled(!loading);
}

void FrmTxt::colourMarkedTexts()
{
    MarkedTextColouring::apply(m_ui.fulltext->document(), m_context.state.markedTexts(),
                               translationSlot(), bookIndex(),
                               BookCatalogue::colorFromInt(m_context.state.markedColor()));
    putCaret(1);
}

bool FrmTxt::ignoresSelector(const QComboBox *selector) const
{
    return m_context.guard.isSet() || m_ui.fulltext->document()->isEmpty() ||
           selector->currentIndex() < 0 || selector->count() == 0;
}

void FrmTxt::chapterChosen()
{
    if (ignoresSelector(m_ui.combo2))
        return;
    switchOffAutoScroll();
    fillVerseSelector();
    chooseVerse(0);
    m_ui.combo3->setToolTip(QStringLiteral("Auswahl Verse ") + rangeTooltip(m_ui.combo3));
    showPositionAtTop(m_ui.combo2->currentData().toInt());
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::fillVerseSelector()
{
    m_ui.combo2->setEnabled(false);
    m_ui.combo3->setEnabled(false);
    m_ui.combo3->clear();
    const int chapter = m_ui.combo2->currentText().toInt();
    fillSelector(m_ui.combo3, SelectorEntries::verses(m_index.verses(), chapter));
    m_ui.combo3->setCurrentIndex(-1);
    m_ui.combo2->setEnabled(true);
    m_ui.combo3->setEnabled(true);
}

void FrmTxt::verseChosen()
{
    if (ignoresSelector(m_ui.combo3))
        return;
    switchOffAutoScroll();
    const qint32 position = m_ui.combo3->currentData().toInt();
    showPositionAtTop(position);
    {
        SelectorSyncGuard::Scope sync(m_context.guard);
        const int heading = m_index.headingNumberAt(position);
        if (heading > 0)
            m_ui.combo4->setCurrentIndex(heading - 1);
        else
            m_ui.combo4->setCurrentIndex(m_ui.combo4->count() > 0 ? 0 : -1);
    }
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::headingChosen()
{
    if (ignoresSelector(m_ui.combo4))
        return;
    switchOffAutoScroll();
    const qint32 position = m_ui.combo4->currentData().toInt();
    showPositionAtTop(position);
    m_ui.combo4->setToolTip(QStringLiteral("Ausgewähltes Tema : ") + m_ui.combo4->currentText());
    const ChapterVerse place = m_index.containingVerse(position);
    m_context.position.chapter = place.chapter;
    m_context.position.verse = place.verse;
    {
        SelectorSyncGuard::Scope sync(m_context.guard);
        followChapterAndVerse(place, true);
    }
    updateNoteIndicatorAroundCaret();
}

void FrmTxt::followChapterAndVerse(const ChapterVerse &place, bool setVerseTooltip)
{
    if (place.chapter != m_ui.combo2->currentIndex() + 1) {
        if (m_ui.combo2->count() >= place.chapter)
            m_ui.combo2->setCurrentIndex(place.chapter - 1);
        fillVerseSelector();
    }
    if (m_ui.combo3->count() < place.verse) {
        if (setVerseTooltip)
            m_ui.combo3->setToolTip(QStringLiteral("Auswahl Vers [Bitte erst Kapitel wählen]"));
        return;
    }
    m_ui.combo3->setCurrentIndex(place.verse - 1);
    if (setVerseTooltip)
        m_ui.combo3->setToolTip(QStringLiteral("Auswahl Verse ") + rangeTooltip(m_ui.combo3));
}

QString FrmTxt::rangeTooltip(const QComboBox *selector) const
{
    const int last = selector->count() - 1;
    return selector->itemText(0) + QStringLiteral(" bis ") + selector->itemText(last);
}

void FrmTxt::showPositionAtTop(qint32 position)
{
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
        m_ui.combo4->setCurrentIndex(current.heading - 1);
    }
    current.book = bookIndex();
    updateNoteIndicator(position - NoteRange, position + NoteRange);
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
    if (watched == m_ui.fulltext && event->type() == QEvent::KeyRelease) {
        trackCaret();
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
    m_ui.noteText->setToolTip(indicator.isShown() ? indicator.toolTip() : QString());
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

void FrmTxt::showBookQuickMenu()
{
    const int chosen = m_context.navigator.showBookQuickMenu(
        m_ui.combo1, std::max(bookIndex(), 0), Navigator::AllBooksColoured);
    if (chosen != bookIndex())
        chooseBook(chosen);
}

void FrmTxt::showHeadingQuickMenu()
{
    if (m_ui.combo4->count() == 0)
        return;
    const int chosen = m_context.navigator.showHeadingQuickMenu(
        m_ui.combo4, Passage::at(translationSlot(), bookIndex()), m_ui.combo4->currentIndex());
    // The current heading chosen again jumps back to it, as any choice does.
    if (chosen >= 0)
        chooseHeading(chosen);
}

void FrmTxt::showInBookView()
{
    m_context.guard.clear();
    m_context.navigator.openInBookView(Passage::fromEntries(
        translationSlot(), bookIndex(), m_ui.combo2->currentIndex(), m_ui.combo3->currentIndex()));
}
