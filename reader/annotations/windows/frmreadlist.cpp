/*
 * Draws chapters as columns of check boxes and writes each tick back to the persisted reading
 * list. showPage fills the columns from the state's read matrix; the scroll bar's value is the
 * current page, so wheel, keys and bar all reach showPage through its valueChanged. A tick runs
 * the other way, through columnItemChanged into ReadingListPages::tick. The flags m_drawing and
 * m_ticking keep the two directions from setting each other off. Both proposals, random and next
 * unread, end in offer, which opens the book view after a Yes.
 */
#include "frmreadlist.h"

#include "annotationwindowcontext.h"
#include "navigator.h"
#include "nextunreadchapter.h"
#include "userprompts.h"

#include "bookcatalogue.h"
#include "handcursor.h"
#include "multibutton.h"
#include "passage.h"
#include "persistedstate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Belongs to the process and not to a window, so a list that is closed and built anew does not
// show the tip again.
bool g_tipShown = false;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Changes two roles in a copy of the label's palette, so its other colours stay. A background that
// differs from the parent's shows only on a label with autoFillBackground set.
void paintLabel(QLabel *label, const QColor &text, const QColor &background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}

} // namespace

void FrmReadList::resetFirstOpening()
{
    g_tipShown = false;
}

FrmReadList::FrmReadList(AnnotationWindowContext &context, QWidget *parent,
                         RandomChapterChooser chooser)
    : QWidget(parent)
    , m_context(context)
    , m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("FrmReadList"));
    setWindowTitle(QStringLiteral("Leseliste"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *columns = new QGridLayout;
    columns->setHorizontalSpacing(4);
    columns->setVerticalSpacing(0);
    for (int i = 0; i < ReadingListPages::ColumnCount; ++i) {
        m_headers[i] = new QLabel(this);
        m_headers[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_footers[i] = new QLabel(this);
        m_footers[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        for (QLabel *label : {m_headers[i], m_footers[i]}) {
            label->setAlignment(Qt::AlignCenter);
            label->setAutoFillBackground(true);
            label->setMinimumHeight(20);
        }
        m_headers[i]->setFont(boldFont(m_headers[i]->font()));
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QStringLiteral("List1_%1").arg(i));
        m_lists[i]->setFont(boldFont(m_lists[i]->font()));
        columns->addWidget(m_headers[i], 0, i);
        columns->addWidget(m_lists[i], 1, i);
        columns->addWidget(m_footers[i], 2, i);
        // The wheel turns pages everywhere in the window, also over a long column.
        m_lists[i]->viewport()->installEventFilter(this);
        connect(m_lists[i], &QListWidget::itemChanged, this,
                [this, i](QListWidgetItem *item) { columnItemChanged(i, item); });
    }
    layout->addLayout(columns, 1);

    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setObjectName(QStringLiteral("HScroll1"));
    m_scroll->setRange(0, ReadingListPages::LastPage);
    // Qt's default page step of 10 would jump over pages on a click beside the handle.
    m_scroll->setPageStep(1);
    // The pages turn by the arrow keys too.
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_scroll->setAccessibleName(QStringLiteral("Seite der Leseliste"));
    m_scroll->installEventFilter(this);
    layout->addWidget(m_scroll);

    auto *bottom = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("Zufallsauswahl"), QStringLiteral("Liste löschen"),
                                  QStringLiteral("Schliessen"),
                                  QStringLiteral("Nächstes ungelesenes Kapitel")};
    // The index stands for the button in its object name and in the connections below; its place
    // on the screen comes from a separate order, in which button 3 stands second.
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new MultiButton(MultiButton::Flat, captions[i], this);
        m_buttons[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Each caption on one line, whole: a squeezed button wraps it and cuts the umlauts.
        m_buttons[i]->setMinimumSize(m_buttons[i]->sizeHint());
    }
    // The reading plan's two proposals side by side.
    for (int i : {0, 3, 1, 2})
        bottom->addWidget(m_buttons[i]);
    bottom->addStretch(1);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("InfoLabel"));
    m_info->setToolTip(QStringLiteral("Info"));
    m_info->setFont(boldFont(m_info->font()));
    paintLabel(m_info, QColor(96, 96, 96), palette().color(QPalette::Window));
    // Room for the longest count, so that the line never runs out of the window.
    m_info->setMinimumWidth(
        m_info->fontMetrics().horizontalAdvance(QStringLiteral("Gelesen 1208 von 1208 Kapiteln")) +
        2 * m_info->margin() + 8);
    bottom->addWidget(m_info);
    layout->addLayout(bottom);

    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_scroll->setEnabled(false);
        showPage(value);
        m_scroll->setEnabled(true);
    });
    connect(m_buttons[0], &MultiButton::clicked, this, &FrmReadList::chooseAtRandom);
    connect(m_buttons[1], &MultiButton::clicked, this, &FrmReadList::clearList);
    connect(m_buttons[3], &MultiButton::clicked, this, &FrmReadList::chooseNextUnread);
    // A chapter marked in a text view shows here at once.
    connect(&m_context.state, &PersistedState::readingListChanged, this, [this] {
        if (m_ticking)
            return;
        showPage(page());
        showReadCount();
    });
    // The child-window frame closes with the list; closing the list alone left an empty frame.
    connect(m_buttons[2], &MultiButton::clicked, this, [this] {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->close();
        else
            close();
    });

    // The window's size of old, or what the texts need at a larger font.
    setFixedSize(QSize(680, 398).expandedTo(minimumSizeHint()));
    // The scroll bar already stands at 0 and sends no valueChanged, so the first page is drawn by
    // a direct call.
    showPage(0);
    showReadCount();
    HandCursor::ApplyHandCursor(this);
}

int FrmReadList::page() const
{
    return m_scroll->value();
}

// Rebuilds the columns, also for the page already shown when the reading list was changed
// elsewhere. Called from the scroll bar, the bar's value is already right; called directly, the
// bar is moved at the end.
void FrmReadList::showPage(int page)
{
    const QList<ReadingListPages::Column> columns =
        ReadingListPages::page(m_context.state.readMatrix(), page);
    // Setting flags and check states on an item inside a list emits itemChanged. The flag makes
    // columnItemChanged ignore these signals; otherwise filling a page would be written back as
    // ticks of the user.
    m_drawing = true;
    for (int i = 0; i < columns.size() && i < ReadingListPages::ColumnCount; ++i) {
        const ReadingListPages::Column &column = columns[i];
        m_headers[i]->setText(column.header);
        paintLabel(m_headers[i], column.textColor, column.background);
        paintLabel(m_footers[i], column.textColor, column.background);
        QListWidget *list = m_lists[i];
        list->setAccessibleName(QStringLiteral("Kapitel von ") +
                                BookCatalogue::longName(column.book));
        list->clear();
        for (int line = 0; line < column.ticks.size(); ++line) {
            // Row 0 reads 1: the row is the chapter number less one, and columnItemChanged passes
            // that row on. Naming the list in the constructor appends the item and gives the list
            // ownership.
            auto *item = new QListWidgetItem(QString::number(line + 1), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(column.ticks[line] ? Qt::Checked : Qt::Unchecked);
        }
        m_footers[i]->setText(column.footer);
    }
    m_drawing = false;
    if (m_scroll->value() != page) {
        // With its signal on, setValue would run showPage a second time for the same page.
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setValue(page);
    }
}

void FrmReadList::chooseAtRandom()
{
    const RandomChapterChooser::Choice choice = m_chooser.choose(m_context.state.readMatrix());
    if (!choice.isValid()) {
        UserPrompts::show(RandomChapterChooser::allReadMessage());
        return;
    }
    offer(choice, RandomChapterChooser::question(choice));
}

void FrmReadList::chooseNextUnread()
{
    const RandomChapterChooser::Choice choice =
        NextUnreadChapter::find(m_context.state.readMatrix());
    if (!choice.isValid()) {
        UserMessage allRead = RandomChapterChooser::allReadMessage();
        // The choice is invalid here, so only the title of this question is used: the shared
        // all-read text appears under the heading of this proposal.
        allRead.title = NextUnreadChapter::question(choice).title;
        UserPrompts::show(allRead);
        return;
    }
    offer(choice, NextUnreadChapter::question(choice));
}

void FrmReadList::offer(const RandomChapterChooser::Choice &choice, const UserMessage &question)
{
    if (!UserPrompts::ask(question))
        return;
    m_context.navigator.openInBookView(Passage::fromEntries(m_context.navigator.activeTranslation(),
                                                            choice.book, choice.chapterIndex, 0));
}

void FrmReadList::clearList()
{
    // Anything but Yes leaves the ticks untouched. After clearing, the list starts again at the
    // first page, whichever page was open.
    if (!UserPrompts::ask(ReadingListPages::clearQuestion()))
        return;
    ReadingListPages::clear(m_context.state);
    showPage(0);
    showReadCount();
}

void FrmReadList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!g_tipShown) {
        // Set before the prompt opens: a show event that arrives while the prompt is still up adds
        // no second one.
        g_tipShown = true;
        UserPrompts::show(ReadingListPages::firstOpeningTip());
    }
}

void FrmReadList::wheelEvent(QWheelEvent *event)
{
    turnWheel(event);
}

bool FrmReadList::eventFilter(QObject *watched, QEvent *event)
{
    // Other events keep their usual course. A wheel event ends here with true, so the list or
    // scroll bar under the pointer does not scroll by itself as well.
    if (event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    turnWheel(static_cast<QWheelEvent *>(event));
    return true;
}

// Collects wheel angles until they make a whole step of 120, so wheels that report smaller angles
// turn pages too. Three events of -50 add up to 150: one page forward, and 30 stays for the next
// event. Division and remainder both round toward zero, so turning back works alike with negative
// values.
void FrmReadList::turnWheel(QWheelEvent *event)
{
    // Toward the user turns forward: a negative angle.
    m_wheelAngle -= event->angleDelta().y();
    const int steps = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        m_scroll->setValue(ReadingListPages::pageAfterWheel(page(), steps));
    event->accept();
}

void FrmReadList::columnItemChanged(int column, QListWidgetItem *item)
{
    if (m_drawing)
        return;
    const int line = m_lists[column]->row(item);
    // tick changes the state, whose readingListChanged comes back while the list is still inside
    // its itemChanged. A full showPage there would clear the list and delete the item in use; the
    // flag holds it off, and only this column's footer and the count are refreshed below.
    m_ticking = true;
    ReadingListPages::tick(m_context.state, page(), column, line,
                           item->checkState() == Qt::Checked);
    m_ticking = false;
    m_footers[column]->setText(ReadingListPages::footer(m_context.state.readMatrix(),
                                                        ReadingListPages::bookAt(page(), column)));
    showReadCount();
}

void FrmReadList::showReadCount()
{
    m_info->setText(ReadingListPages::readCountText(m_context.state.readingList()));
}
