/*
 * Builds the multi-search window and runs its search inside the window's own event handling.
 * search() copies the controls' state into a BibleSearch on its stack, whose handlers fill the
 * result list, the status text and the progress before run() returns. Its keep-alive handler
 * processes pending events, so cancelSearch() and closeEvent() can run in the middle of search();
 * m_searching, m_cancelFlag, m_engine and m_closeWhenDone carry the state between them. Each
 * result line keeps its passage as packed item data, which openResult() unpacks and hands to the
 * Navigator with the translation remembered from the search.
 */
#include "frmfind.h"

#include "counterdisplay.h"
#include "searchscopes.h"

#include "biblesearch.h"
#include "bookcatalogue.h"
#include "fixedframe.h"
#include "fulltitles.h"
#include "translationselectors.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "persistedstate.h"
#include "searchfield.h"
#include "searchmatch.h"
#include "toolboxpictures.h"
#include "translationtable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given with its type unchanged, so that a control can be created,
// named and assigned in one expression.
template <typename W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A printable key, as the search field's completion and its length limit see it.
bool isPrintableKey(const QKeyEvent *key)
{
    // Arrow keys carry no text, and Backspace (8) and Ctrl combinations lie below 32, so the keys
    // that edit or move still count as not printable, as does Delete (0x7f).
    const QString typed = key->text();
    return typed.size() == 1 && typed.front().unicode() >= 32 && typed.front() != QChar(0x7f);
}

} // namespace

// The order matters: loadControls() fills what buildControls() created, and setResultsShown()
// needs both the check box and the lower frame. The check box starts unticked, so that last call
// hides the frame directly.
FrmFind::FrmFind(PersistedState &state, const TranslationTable &translations, Navigator &navigator,
                 QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_translations(translations)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("FrmFind"));
    setWindowTitle(QStringLiteral("Multisuche"));
    buildControls();
    loadControls();
    setResultsShown(false);
}

FrmFind::~FrmFind()
{
    if (m_engine)
        m_engine->cancel();
}

void FrmFind::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);

    // The upper part: what to search and where.
    m_frame1 = named(new QFrame(this), QStringLiteral("Frame1"));
    m_frame1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *upper = new QGridLayout(m_frame1);
    upper->setContentsMargins(6, 6, 6, 6);
    upper->setHorizontalSpacing(10);
    upper->setVerticalSpacing(4);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    m_label1 = named(new QLabel(QStringLiteral("Suchtext:"), m_frame1), QStringLiteral("Label1"));
    left->addWidget(m_label1);
    m_combo1 = named(new QComboBox(m_frame1), QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    // Enter must not add the typed text to the drop-down list by itself; its entries come from the
    // stored history through setHistory().
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->setMaxVisibleItems(10);
    // A long text from the history scrolls in the field instead of widening it.
    m_combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo1->setMinimumContentsLength(12);
    m_combo1->lineEdit()->setMaxLength(MaxSearchLength);
    m_combo1->lineEdit()->setPlaceholderText(QStringLiteral("Suchende Text"));
    left->addWidget(m_combo1);

    auto *options = new QHBoxLayout;
    m_check1[0] =
        named(new QCheckBox(QStringLiteral("Gross/klein"), m_frame1), QStringLiteral("Check1_0"));
    m_check1[0]->setToolTip(QStringLiteral("Gross/kleinschreibung unterscheidung"));
    m_check1[1] =
        named(new QCheckBox(QStringLiteral("als Wort"), m_frame1), QStringLiteral("Check1_1"));
    m_check1[1]->setToolTip(QStringLiteral("als Wort suchen"));
    options->addWidget(m_check1[0]);
    options->addWidget(m_check1[1]);
    options->addStretch();
    left->addLayout(options);

    auto *buttons = new QHBoxLayout;
    m_command1 = named(new MultiButton(MultiButton::Flat, QStringLiteral("Suchen     "), m_frame1),
                       QStringLiteral("Command1"));
    m_command1->setIcon(ToolboxPictures::themed(QStringLiteral("edit-find"), QStringLiteral("S"),
                                                QColor(0, 0, 160)));
    m_command1->setPicturePosition(1); // the picture right of the caption
    m_command2 = named(new MultiButton(MultiButton::Flat, QStringLiteral("Abbrechen"), m_frame1),
                       QStringLiteral("Command2"));
    // Cancelling makes sense only during a search, so setSearching() gives this button the
    // opposite state of the other controls.
    m_command2->setEnabled(false);
    buttons->addWidget(m_command1);
    buttons->addWidget(m_command2);
    buttons->addStretch();
    left->addLayout(buttons);

    m_check2 = named(new QCheckBox(QStringLiteral("Sucherfolge anzeigen"), m_frame1),
                     QStringLiteral("Check2"));
    left->addWidget(m_check2);
    left->addStretch();
    upper->addLayout(left, 0, 0);

    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    m_combo3 = named(new QComboBox(m_frame1), QStringLiteral("Combo3"));
    m_combo2 = named(new QComboBox(m_frame1), QStringLiteral("Combo2"));
    m_combo2->setToolTip(QStringLiteral("Auswahl grob"));
    m_combo2->setMaxVisibleItems(10);
    m_list1 = named(new QListWidget(m_frame1), QStringLiteral("List1"));
    m_list1->setToolTip(QStringLiteral("Auswahl: Suchen in"));
    m_list1->setUniformItemSizes(true);
    right->addWidget(m_combo3);
    right->addWidget(m_combo2);
    right->addWidget(m_list1, 1);
    upper->addLayout(right, 0, 1);
    upper->setColumnStretch(0, 1);
    upper->setColumnStretch(1, 1);
    layout->addWidget(m_frame1);

    // The lower part: the matches and the verse of the chosen one.
    m_frame2 = named(new QFrame(this), QStringLiteral("Frame2"));
    m_frame2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *lower = new QGridLayout(m_frame2);
    lower->setContentsMargins(6, 6, 6, 6);
    lower->setSpacing(4);
    m_list2 = named(new QListWidget(m_frame2), QStringLiteral("List2"));
    m_list2->setToolTip(QStringLiteral("Hier klicken um Text anzuzeigen"));
    m_list2->setUniformItemSizes(true);
    QFont link = m_list2->font();
    link.setUnderline(true);
    m_list2->setFont(link);
    QPalette blue = m_list2->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    m_list2->setPalette(blue);
    lower->addWidget(m_list2, 0, 0, 1, 2);
    m_text1 = named(new QPlainTextEdit(m_frame2), QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setToolTip(QStringLiteral("Vers in dem der Suchtext gefunden würde"));
    m_text1->setFixedHeight(72);
    lower->addWidget(m_text1, 1, 0);
    auto *open = new QVBoxLayout;
    const QString openNames[2] = {QStringLiteral("text-x-generic"),
                                  QStringLiteral("x-office-address-book")};
    const QString openGlyphs[2] = {QStringLiteral("T"), QStringLiteral("B")};
    for (int i = 0; i < 2; ++i) {
        m_command3[i] = named(new MultiButton(MultiButton::Flat, QString(), m_frame2),
                              QStringLiteral("Command3_%1").arg(i));
        m_command3[i]->setIcon(
            ToolboxPictures::themed(openNames[i], openGlyphs[i], QColor(0, 96, 160)));
        m_command3[i]->setIconSize(QSize(24, 24));
        m_command3[i]->setFixedSize(40, 34);
        open->addWidget(m_command3[i]);
    }
    open->addStretch();
    lower->addLayout(open, 1, 1);
    lower->setRowStretch(0, 1);
    // The only stretch in the outer layout: extra window height goes to the results, while the
    // upper part and the status bar keep theirs.
    layout->addWidget(m_frame2, 1);

    // The status bar.
    m_infoliste = named(new QFrame(this), QStringLiteral("Infoliste"));
    auto *status = new QHBoxLayout(m_infoliste);
    status->setContentsMargins(2, 0, 2, 0);
    m_infoLabel =
        named(new QLabel(QStringLiteral("Standby"), m_infoliste), QStringLiteral("InfoLabel"));
    QFont bold = m_infoLabel->font();
    bold.setBold(true);
    m_infoLabel->setFont(bold);
    m_infoLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->addWidget(m_infoLabel, 1);
    m_counter = new CounterDisplay(m_infoliste);
    status->addWidget(m_counter);
    layout->addWidget(m_infoliste);

    // The hand on the clickable controls; the matches are links.
    HandCursor::ApplyHandCursor(this);
    m_list2->setCursor(HandCursor::cursor());

    // Enter and completion in the search field; the length limit goes first.
    m_searchField = new SearchField(m_combo1, this);
    // Qt asks the filter installed last first. Installing these after the SearchField was created
    // puts this window ahead of any filter its constructor set on the same widgets.
    m_combo1->installEventFilter(this);
    m_combo1->lineEdit()->installEventFilter(this);
    // In an item view the viewport receives the mouse presses, not the list widget itself.
    m_list1->viewport()->installEventFilter(this);

    connect(m_searchField, &SearchField::searchRequested, this, &FrmFind::search);
    connect(m_command1, &MultiButton::clicked, this, &FrmFind::search);
    connect(m_command2, &MultiButton::clicked, this, &FrmFind::cancelSearch);
    // activated comes only from a choice by the user, so the setCurrentIndex() inside
    // choosePreset() does not lead back here.
    connect(m_combo2, &QComboBox::activated, this, [this](int entry) {
        choosePreset(entry);
        sound(Navigator::ClickSound);
    });
    connect(m_combo3, &QComboBox::activated, this, [this] { sound(Navigator::ClickSound); });
    // clicked, unlike toggled, stays silent when code sets the box, so the sound belongs to the
    // user's clicks alone.
    for (QCheckBox *option : m_check1)
        connect(option, &QCheckBox::clicked, this, [this] { sound(Navigator::ClickSound); });
    // toggled also fires for setChecked(), which is how search() brings up the lower part by
    // ticking the box.
    connect(m_check2, &QCheckBox::toggled, this, &FrmFind::setResultsShown);
    // Clearing the list can report row -1 here; showResult() ignores it.
    connect(m_list2, &QListWidget::currentRowChanged, this, &FrmFind::showResult);
    // A hit opens as a text view with a double click or Enter, as lists do elsewhere.
    connect(m_list2, &QListWidget::itemDoubleClicked, this, [this] { openResult(0); });
    m_list2->installEventFilter(this);
    connect(m_command3[0], &MultiButton::clicked, this, [this] { openResult(0); });
    connect(m_command3[1], &MultiButton::clicked, this, [this] { openResult(1); });
}

void FrmFind::loadControls()
{
    // The slot travels as item data; search() reads it back to find the translation's path, so the
    // order and wording of the entries do not matter to it.
    for (const auto &item : m_translations.selectorItems())
        m_combo3->addItem(item.title, item.slot);
    FullTitles::show(m_combo3, false);
    TranslationSelectors::track(m_combo3, false);
    if (m_combo3->count() > 0)
        m_combo3->setCurrentIndex(0);
    if (m_combo1->count() == 0)
        m_searchField->setHistory(m_state.searchHistory().texts());
    m_list1->clear();
    // Row k is book index k. choosePreset() and search() use the row number as the book index, so
    // the list must stay complete and in catalogue order; sorting it would tick and search the
    // wrong books.
    for (int k = 0; k < BookCatalogue::BookCount; ++k) {
        auto *item = new QListWidgetItem(BookCatalogue::longName(k), m_list1);
        item->setData(Qt::UserRole, BookCatalogue::fileBookNumber(k));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The longest book name shows whole; the left part takes what is left.
    m_list1->setMinimumWidth(m_list1->sizeHintForColumn(0) + 2 * m_list1->frameWidth() +
                             m_list1->verticalScrollBar()->sizeHint().width());
    for (const SearchScopes::Scope &preset : SearchScopes::findPresets())
        m_combo2->addItem(preset.label());
    // Only the selector is set here, as the boxes above already start unticked, which is what this
    // preset means.
    m_combo2->setCurrentIndex(SearchScopes::NoBooksPreset);
    updateOpeners();
}

// Brings selector and ticks into agreement, whether the user or other code chose the preset. An
// entry outside the presets changes nothing.
void FrmFind::choosePreset(int entry)
{
    const auto &presets = SearchScopes::findPresets();
    if (entry < 0 || entry >= int(presets.size()))
        return;
    if (m_combo2->currentIndex() != entry)
        m_combo2->setCurrentIndex(entry);
    for (int k = 0; k < m_list1->count(); ++k) {
        // Every row is written, so earlier ticks do not survive. Entry 5 covers books 17 to 21 and
        // leaves five ticks; \"Keins\" runs from -1 to -1, which no row matches, and so clears
        // them all.
        m_list1->item(k)->setCheckState(presets[entry].contains(k) ? Qt::Checked : Qt::Unchecked);
    }
}

// Blocks its caller until the engine has finished or was cancelled, while events still go through.
// The steps before setSearching(true) may return early without restoring anything; after it, the
// completion steps must run so that the controls are enabled again.
void FrmFind::search()
{
    // The events processed during run() could call this again while the first call is still on the
    // stack; that second call ends here without a signal.
    if (m_searching)
        return;
    // Read before the history is refilled, so the engine gets the text as it was when the search
    // began, whatever the refill does to the field.
    const QString typed = m_combo1->currentText();
    // 1. The search text enters the history; the progress bar is cleared.
    m_state.rememberSearch(typed);
    m_searchField->setHistory(m_state.searchHistory().texts());
    m_counter->clear();

    // 2. The ticked books.
    std::array<bool, BookCatalogue::BookCount> chosen{};
    int n = 0;
    for (int k = 0; k < m_list1->count() && k < BookCatalogue::BookCount; ++k) {
        chosen[k] = m_list1->item(k)->checkState() == Qt::Checked;
        // The count decides whether there is anything to search and later serves as the total for
        // the progress display.
        n += chosen[k] ? 1 : 0;
    }
    sound(Navigator::ClickSound);
    if (n == 0) {
        // Nothing to search in: the reader learns why instead of "Gefunden: 0".
        m_list2->clear();
        m_text1->clear();
        m_infoLabel->setText(NoBookChosen);
        // Announced here too, so that a listener waiting for the end of the search is not left
        // waiting when no book was ticked.
        Q_EMIT searchFinished();
        return;
    }

    // 3. Nothing that could start a second search or change this one.
    setSearching(true);

    // 4. The lower part shows the lines as they come.
    m_list2->clear();
    m_text1->clear();
    // Ticking the box shows the lower part through its toggled signal; if it is ticked already,
    // nothing happens.
    m_check2->setChecked(true);

    // 5. Book after book.
    m_searchTranslation = m_combo3->currentData().isValid() ? m_combo3->currentData().toInt() : -1;
    BibleSearch engine(m_translations.path(m_searchTranslation));
    engine.setOptions({typed, m_check1[0]->isChecked(), m_check1[1]->isChecked()});
    engine.setBookFlags(chosen);
    // The handlers capture this window and are held by an engine that is local to search(), so
    // they are not called after it returns.
    engine.setBookStartedHandler([this](const BibleSearch::Progress &p) {
        m_infoLabel->setText(QStringLiteral("Suche in ") + BookCatalogue::longName(p.bookIndex));
    });
    engine.setBookFinishedHandler([this, n](const BibleSearch::Progress &p) {
        // Painted with the next keep-alive call: a paint per book would cost more than the
        // search itself.
        m_counter->setFill(CounterDisplay::fillFor(p.booksDone, n));
    });
    engine.setReadFailureHandler(
        [](const QString &message) { Messages::show(UserMessage::dataError(message)); });
    // The visible line serves showResult(), the packed number serves openResult(); both are stored
    // now, since the match itself is not kept.
    engine.setMatchHandler([this](const SearchMatch &match) {
        auto *line = new QListWidgetItem(match.resultLine(), m_list2);
        line->setData(Qt::UserRole, match.itemData());
    });
    engine.setKeepAliveHandler(
        [this] {
            // This is what keeps the window alive: repaints, the cancel button and a request to
            // close are handled here, in the middle of run(). Listeners of keepAlive() are told
            // afterwards and so see the effects of those events.
            QCoreApplication::processEvents();
            Q_EMIT keepAlive();
        },
        m_keepAliveInterval);
    // Lets cancelSearch() reach the running engine. It points to a local object, so it must be
    // reset as soon as run() returns.
    m_engine = &engine;
    // A cancel that came in before the first find still counts.
    if (m_cancelFlag)
        engine.cancel();
    const BibleSearch::Outcome outcome = engine.run();
    m_engine = nullptr;

    // 6. Completion.
    m_lastSearchText = m_combo1->currentText().trimmed();
    m_infoLabel->setText(outcome.summary());
    m_check2->setChecked(true);
    // Must come before closeFrame() below, because closeEvent() refuses to close while m_searching
    // is set.
    setSearching(false);
    // Left set, the flag would cancel the next search before its first find.
    m_cancelFlag = false;
    sound(Navigator::SearchFinishedSound);
    if (m_list2->count() > 0) {
        // setCurrentRow() signals only a change of row, so a first row that is already current has
        // to be shown by a direct call.
        if (m_list2->currentRow() == 0)
            showResult(0);
        else
            m_list2->setCurrentRow(0);
    }
    Q_EMIT searchFinished();
    // A close requested during the search is carried out as the last step, so search() touches no
    // member after it.
    if (m_closeWhenDone)
        closeFrame();
}

// Only asks for the stop and returns at once. isSearching() stays true until run() has returned
// and search() has done its completion steps, so a caller must wait for searchFinished() before
// relying on the end.
void FrmFind::cancelSearch()
{
    if (!m_searching)
        return;
    m_cancelFlag = true;
    if (m_engine)
        m_engine->cancel();
}

void FrmFind::setSearching(bool searching)
{
    // Set first, because updateOpeners() reads it. Check2 is missing from the list below, so the
    // lower part can still be shown or hidden during a search.
    m_searching = searching;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_command1, m_combo1, m_check1[0], m_check1[1], m_list1,
                                          m_combo2, m_combo3, m_list2, m_command3[0]})
        w->setEnabled(!searching);
    m_command2->setEnabled(searching);
    updateOpeners();
}

// The buttons follow m_searching alone and stay enabled with no line chosen; openResult() does
// nothing in that case.
void FrmFind::updateOpeners()
{
    for (MultiButton *opener : m_command3)
        opener->setEnabled(!m_searching);
}

void FrmFind::showResult(int row)
{
    if (row < 0 || row >= m_list2->count())
        return;
    const QString text = m_list2->item(row)->text();
    m_text1->setPlainText(text);
    // An empty search text would be found at position 0, so it is ruled out first. Otherwise the
    // first occurrence counts, in either case of letters.
    const qsizetype at =
        m_lastSearchText.isEmpty() ? -1 : text.indexOf(m_lastSearchText, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        // The first position sets the anchor, the second moves the cursor and keeps it: a text of
        // 4 characters found at 10 selects positions 10 to 13.
        QTextCursor match(m_text1->document());
        match.setPosition(int(at));
        match.setPosition(int(at + m_lastSearchText.size()), QTextCursor::KeepAnchor);
        m_text1->setTextCursor(match);
        m_text1->setFocus();
    }
    sound(Navigator::ClickSound);
}

void FrmFind::openResult(int which)
{
    QListWidgetItem *entry = m_list2->currentItem();
    if (!entry || m_list2->currentRow() < 0)
        return;
    int book = 0;
    int chapter = 0;
    int verse = 0;
    SearchMatch::unpackItemData(entry->data(Qt::UserRole).toInt(), &book, &chapter, &verse);
    // A chapter or verse of 0 is not given: the views skip it.
    const Passage passage = Passage::at(m_searchTranslation, book, chapter, verse);
    if (which == 0) {
        m_navigator.openInTextView(passage);
    } else {
        // Pending events are delivered between the two calls, so the second runs after what the
        // first one queued. The passage is a local value and does not depend on the list during
        // that time.
        m_navigator.openInBookView(passage);
        QCoreApplication::processEvents();
        m_navigator.openInBookView(passage);
    }
    m_navigator.applyAfterShowMode(this);
}

void FrmFind::setResultsShown(bool shown)
{
    // The box is the one record of the state. If it differs, ticking it calls this method again
    // with both equal, and that inner call does the work; the outer one returns so that it is not
    // done twice.
    if (m_check2->isChecked() != shown) {
        m_check2->setChecked(shown); // comes back here through its signal
        return;
    }
    // A hidden frame takes no room in the layout, so the smaller minimum height set next is enough
    // for the upper part and the status bar.
    m_frame2->setVisible(shown);
    // The lists grow with a larger window; without results only wider.
    FixedFrame::setMinimumContentSize(
        this, ContentWidth, FixedFrame::contentHeight(shown ? ExpandedTwips : CollapsedTwips),
        shown);
}

void FrmFind::sound(Navigator::Sound clip) const
{
    m_navigator.playSound(clip);
}

bool FrmFind::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_list2) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and the keypad's Enter are separate key codes. With no current row the key goes
        // on to the list's normal handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list2->currentRow() >= 0) {
            openResult(0);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress &&
               (watched == m_combo1 || watched == m_combo1->lineEdit())) {
        // At 100 characters every further printable key is refused.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true drops the key before later filters or the field see it. With 100
        // characters present an \"a\" is dropped, while Backspace passes because it is not
        // printable.
        if (isPrintableKey(key) && m_combo1->lineEdit()->text().size() >= MaxSearchLength)
            return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == m_list1->viewport()) {
        // Only the sound is added; the event is not consumed, so the click still selects or ticks
        // the book.
        sound(Navigator::ClickSound);
    }
    return QWidget::eventFilter(watched, event);
}

void FrmFind::closeEvent(QCloseEvent *event)
{
    if (m_searching) {
        // The search runs in a handler of this window: it ends first, then the window closes.
        m_closeWhenDone = true;
        cancelSearch();
        // Refusing the event keeps the window for the search() call still on the stack, whose
        // handlers use it. That call closes the window itself through closeFrame() once it sees
        // m_closeWhenDone.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The box's own state is passed on below, so the check box does not change and only the visibility
// and the minimum size are set anew.
void FrmFind::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The child-window frame knows its caption's height by now.
    setResultsShown(m_check2->isChecked());
}

// As an MDI child the window sits in a frame that must close with it. The frame asks this widget
// to close in turn, and closeEvent() now agrees because the search has ended.
void FrmFind::closeFrame()
{
    m_closeWhenDone = false;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}
