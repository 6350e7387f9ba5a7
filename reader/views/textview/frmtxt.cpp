#include "frmtxt.h"

#include "autoscroll.h"
#include "bookload.h"
#include "markedtextcolouring.h"
#include "navigator.h"
#include "passageselectorbar.h"
#include "notesymbol.h"
#include "passageplace.h"
#include "selectorentries.h"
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
    m_bar->setReferenceHintArea(m_ui.fulltext->viewport());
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
    for (QWidget *control : m_bar->controls())
        control->installEventFilter(this);
    // A translation or a book chosen loads the book; a chapter, verse or heading scrolls.
    connect(m_bar, &PassageSelectorBar::passageChosen, this,
            [this](const Passage &passage, qint32 position) {
                showPlace(passage, position, position < 0);
            });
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
    Passage wanted = passage;
    wanted.translation = m_bar->translationFor(passage.translation);
    showPlace(wanted, passage.position, true);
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

// Loads the book when asked or when it is another, scrolls once, and the selectors, the note
// symbol and the remembered place follow.
void FrmTxt::showPlace(const Passage &wanted, qint32 position, bool reload)
{
    if (wanted.book < 0 || wanted.book >= BookCatalogue::BookCount)
        return;
    switchOffAutoScroll();
    if (reload || wanted.translation != m_loadedTranslation || wanted.book != m_loadedBook) {
        m_context.state.rememberTranslation(wanted.translation);
        loadBook(wanted.translation, wanted.book);
    }
    const Passage place = PassagePlace::resolve(m_index, wanted, position);
    showPositionAtTop(place.position);
    m_bar->show(place);
    setWindowTitle(QStringLiteral("%1 %2 %3")
                       .arg(m_bar->translationTitle(), BookCatalogue::shortName(place.book))
                       .arg(m_slot));
    if (wanted.hasHeading()) {
        // A heading names the caret's chapter and verse for the menu; other places wait for
        // the caret to be moved.
        m_context.position.chapter = place.chapter;
        m_context.position.verse = place.verse;
    }
    updateNoteIndicatorAroundCaret();
    rememberPlace({std::max(place.chapter, 1), std::max(place.verse, 1)});
    Q_EMIT passageShown(place);
}

bool FrmTxt::loadBook(int translation, int book)
{
    const QString path = m_context.translations.path(translation);
    m_topBeforeResize = -1;
    m_index = VerseIndex();
    m_loadedTranslation = translation;
    m_loadedBook = book;
    // No translation in use (start-up named a damaged file): every read would only add an
    // anonymous "Keine Daten !".
    if (path.isEmpty()) {
        m_ui.fulltext->clear();
        m_bar->sourcesChanged();
        return false;
    }
    setLoading(true);
    LoadedBook loaded;
    {
        BookText::LayoutPause pause(m_ui.fulltext->document());
        m_ui.fulltext->clear();
        // The book keeps its own sizes; the reading font is applied afterwards when it differs.
        loaded = BookLoad::load(path, book, BookLoad::OwnSizes, m_ui.fulltext->document());
        m_ui.fulltext->document()->setDocumentMargin(TextViewControls::TextMargin);
        putCaret(0);
    }
    for (const QString &problem : loaded.problems)
        Messages::show(UserMessage::dataError(problem));
    m_index = std::move(loaded.index);
    m_bar->sourcesChanged();
    setLoading(false);

    const QString face = m_context.state.readingFontName();
    const int size = m_context.state.readingFontSize();
    if (!ReadingFont::isStandard(face, size)) {
        ReadingFont::apply(m_ui.fulltext->document(), face, size);
        putCaret(1);
    }
    colourMarkedTexts();
    return loaded.problems.isEmpty();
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
    QList<QWidget *> controls = m_bar->controls();
    controls += {m_ui.combo5, m_ui.command1, m_ui.check1[0], m_ui.check1[1], m_ui.cmdGoto};
    for (QWidget *w : controls)
        w->setEnabled(!loading);
    if (!loading && m_savedFocus) {
        m_savedFocus->setFocus();
        m_savedFocus = nullptr;
    }
}

void FrmTxt::colourMarkedTexts()
{
    MarkedTextColouring::apply(m_ui.fulltext->document(), m_context.state.markedTexts(),
                               m_loadedTranslation, m_loadedBook,
                               BookCatalogue::colorFromInt(m_context.state.markedColor()));
    putCaret(1);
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
    current.book = bookIndex();
    Passage shown = Passage::at(translationSlot(), bookIndex(), place.chapter, place.verse);
    shown.heading = current.heading;
    m_bar->show(shown);
    updateNoteIndicator(position - NoteRange, position + NoteRange);
    rememberPlace(place);
}

void FrmTxt::rememberPlace(const ChapterVerse &place)
{
    if (m_index.isEmpty() || bookIndex() < 0)
        return;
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
    if (event->type() == QEvent::KeyPress &&
        (watched == m_ui.fulltext ||
         m_bar->controls().contains(qobject_cast<QWidget *>(watched)))) {
        // The keyboard's own ways to the context menu, from the text and from the selectors:
        // the menu key and Shift+F10 open it for the caret's place.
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
    NoteSymbol::update(m_ui.noteText, m_context.navigator, m_context.state.notes(),
                       translationSlot(), bookIndex(), first, last);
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
    if (reference.book != m_loadedBook)
        showPlace(Passage::at(translationSlot(), reference.book), Passage::NoPosition, false);
    const QString name = ReferenceParser::citationName(reference.book);
    const QList<SelectorEntry> chapters = SelectorEntries::chapters(m_index.verses());
    if (chapters.isEmpty()) {
        m_bar->showReferenceHint(name + QStringLiteral(" fehlt in dieser Übersetzung"));
        return;
    }
    if (reference.chapter > chapters.size()) {
        m_bar->showReferenceHint(
            QStringLiteral("%1 hat hier nur %2 Kapitel").arg(name).arg(chapters.size()));
        return;
    }
    const QList<SelectorEntry> verses =
        SelectorEntries::verses(m_index.verses(), chapters.at(reference.chapter - 1).text.toInt());
    const int last = std::max(reference.verse, reference.lastVerse);
    if (last > verses.size()) {
        showPlace(Passage::at(translationSlot(), reference.book, reference.chapter),
                  Passage::NoPosition, false);
        m_bar->showReferenceHint(QStringLiteral("%1 %2 hat nur %3 Verse")
                                     .arg(name)
                                     .arg(reference.chapter)
                                     .arg(verses.size()));
        return;
    }
    showPlace(Passage::at(translationSlot(), reference.book, reference.chapter,
                          std::max(reference.verse, 1)),
              Passage::NoPosition, false);
    if (reference.verse > 0) {
        // The verses are selected up to the start of the verse after the last.
        // Each verse is a paragraph: the selection ends with the last verse's.
        const int start = verses.at(reference.verse - 1).position;
        const QTextBlock lastVerse =
            m_ui.fulltext->document()->findBlock(verses.at(last - 1).position);
        const int end = lastVerse.position() + lastVerse.length() - 1;
        TextPlacement::select(m_ui.fulltext, start, std::max(end - start, 0));
    }
    m_bar->clearReference();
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
