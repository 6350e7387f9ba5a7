/*
 * Shows one kind of annotation as a list, with buttons that clear, delete, change or open entries.
 * The constructor only builds the widgets; the list stays empty until fill() has run. fill()
 * stores each line's slot in its item, and the commands get it back through selectedSlot(), so a
 * row is not taken for a slot. Edits go through m_actions to the shared state. Selection changes
 * are passed on through entrySelected(), deletions through entryGone().
 */
#include "annotationlistwindow.h"

#include "annotationwindowcontext.h"
#include "navigator.h"
#include "userprompts.h"

#include "accessibility.h"
#include "annotationlisting.h"
#include "multibutton.h"
#include "messagesink.h"
#include "passage.h"
#include "persistedstate.h"
#include "toolboxpictures.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The button has no caption, so its tool tip also serves as the name a screen reader speaks. The
// parent owns it.
MultiButton *pictureButton(QWidget *parent, const char *name, const QString &icon,
                           const QString &glyph, const QString &toolTip)
{
    auto *button = new MultiButton(MultiButton::Flat, QString(), parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(ToolboxPictures::themed(icon, glyph, QColor(40, 90, 160)));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFixedSize(32, 32);
    return button;
}

QString spokenListName(AnnotationKind kind)
{
    // No default label, so a compiler that checks enum switches can report a kind added without a
    // name.
    switch (kind) {
    case AnnotationKind::Bookmarks:
        return QStringLiteral("Lesezeichen");
    case AnnotationKind::MarkedTexts:
        return QStringLiteral("Markierte Texte");
    case AnnotationKind::Notes:
        return QStringLiteral("Notizen");
    }
    return QString();
}

} // namespace

AnnotationListWindow::AnnotationListWindow(AnnotationKind kind, AnnotationWindowContext &context,
                                           QWidget *parent)
    : QWidget(parent)
    , m_actions(kind)
    , m_context(context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    m_headings = new QLabel(columnHeadings(), this);
    m_headings->setObjectName(QStringLiteral("Label1"));
    m_headings->setFont(listFont());
    // Lines up with the text of the list's lines, inside its frame.
    m_headings->setIndent(4);
    m_headings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_headings);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(listFont());
    m_list->setToolTip(QStringLiteral("hier klicken"));
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setAccessibleName(spokenListName(kind));
    m_list->setAccessibleDescription(QStringLiteral("Übersetzung, Buch und Beschreibung; "
                                                    "Eingabe zeigt den Eintrag im Textfenster"));
    layout->addWidget(m_list, 1);

    // Empty here and added without a stretch, so the list above takes the spare height.
    m_lowerArea = new QVBoxLayout;
    layout->addLayout(m_lowerArea);

    m_buttonRow = new QHBoxLayout;
    // The order sets the button indexes that the connections below rely on: 0 clears, 1 deletes, 2
    // changes.
    const QStringList captions = {QStringLiteral("Liste löschen"),
                                  QStringLiteral("Eintrag löschen"),
                                  QStringLiteral("Eintrag ändern")};
    for (int i = 0; i < 3; ++i) {
        m_command1[i] = new MultiButton(MultiButton::Flat, captions[i], this);
        m_command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        m_buttonRow->addWidget(m_command1[i]);
    }
    m_buttonRow->addStretch(1);
    m_command3[0] = pictureButton(this, "Command3_0", QStringLiteral("accessories-text-editor"),
                                  QStringLiteral("T"), QStringLiteral("Im Textfenster anzeigen"));
    m_command3[1] = pictureButton(this, "Command3_1", QStringLiteral("accessories-dictionary"),
                                  QStringLiteral("B"), QStringLiteral("Im Buchfenster anzeigen"));
    for (MultiButton *button : m_command3)
        m_buttonRow->addWidget(button);
    layout->addLayout(m_buttonRow);

    connect(m_command1[0], &MultiButton::clicked, this, &AnnotationListWindow::clearAll);
    connect(m_command1[1], &MultiButton::clicked, this, &AnnotationListWindow::removeSelected);
    connect(m_command1[2], &MultiButton::clicked, this, &AnnotationListWindow::changeSelected);
    connect(m_command3[0], &MultiButton::clicked, this, &AnnotationListWindow::showInTextView);
    connect(m_command3[1], &MultiButton::clicked, this, &AnnotationListWindow::showInBookView);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &AnnotationListWindow::selectionChanged);
    // A double-click opens the entry in a text view, as in the search list.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // showInTextView() asks selectedSlot(), which wants the line both current and selected.
        m_list->setCurrentItem(item);
        item->setSelected(true);
        showInTextView();
    });
    Accessibility::openOnEnter(m_list, [this] { showInTextView(); });
}

QFont AnnotationListWindow::listFont()
{
    // The headings are aligned with blanks alone, so they share this font with the lines and it
    // must stay fixed-pitch; the style hint asks for a typewriter face where Courier is missing.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    return font;
}

QString AnnotationListWindow::columnHeadings()
{
    const int bookEnd = AnnotationListing::TitleWidth + 1 + AnnotationListing::AbbreviationWidth;
    QString headings = QStringLiteral("Übers.");
    // Pads so that the four letters of the second heading end at bookEnd, the right edge of the
    // abbreviations. leftJustified() does not cut here, so a first heading that is too long would
    // push the rest to the right.
    headings = headings.leftJustified(bookEnd - 4) + QStringLiteral("Buch");
    return headings.leftJustified(AnnotationListing::TextColumn) + QStringLiteral("Beschreibung");
}

// A line can be current without being selected, so both are checked; -1 tells the commands that
// there is nothing to work on.
int AnnotationListWindow::selectedSlot() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

void AnnotationListWindow::fill(int row)
{
    // Override cursors stack, so this one must meet its restore below; a return in between would
    // leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const AnnotationListing listing =
        AnnotationListing::forTable(m_context.translations, [](const QString &message) {
            Messages::show(UserMessage::dataError(message));
        });
    QList<AnnotationLine> lines;
    switch (kind()) {
    case AnnotationKind::Bookmarks:
        lines = listing.lines(m_context.state.bookmarks());
        break;
    case AnnotationKind::MarkedTexts:
        lines = listing.lines(m_context.state.markedTexts());
        break;
    case AnnotationKind::Notes:
        lines = listing.lines(m_context.state.notes());
        break;
    }
    {
        // Keeps selectionChanged() from running on a half-built list. The inner braces end the
        // blocking before the row is set, because that signal is wanted.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const AnnotationLine &line : std::as_const(lines)) {
            auto *item = new QListWidgetItem(line.text);
            item->setData(Qt::UserRole, line.slot);
            m_list->addItem(item);
        }
    }
    QGuiApplication::restoreOverrideCursor();
    // Setting a row runs selectionChanged() through the signal; without a valid row, as with -1 or
    // an empty list, it is called directly, so entrySelected() hears of the refill in both cases.
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
    else
        selectionChanged();
}

void AnnotationListWindow::clearAll()
{
    if (!UserPrompts::ask(AnnotationListActions::clearQuestion()))
        return;
    m_actions.clearAll(m_context.state);
    m_list->clear();
    entryGone();
}

void AnnotationListWindow::removeSelected()
{
    const int slot = selectedSlot();
    if (slot < 0) {
        UserPrompts::show(m_actions.noSelectionMessage(AnnotationListActions::Operation::Delete));
        return;
    }
    // No question is asked before this. Only the one line is taken out; the others keep the slot
    // numbers stored in them, which holds as long as removing moves no other entry.
    m_actions.remove(m_context.state, slot);
    {
        const QSignalBlocker blocker(m_list);
        delete m_list->takeItem(m_list->currentRow());
        // Taking the line out can make a neighbour current; without this, a second click on the
        // delete button could remove that entry too.
        m_list->setCurrentRow(-1);
    }
    entryGone();
}

void AnnotationListWindow::changeSelected()
{
    const int slot = selectedSlot();
    if (slot < 0) {
        UserPrompts::show(m_actions.noSelectionMessage(AnnotationListActions::Operation::Change));
        return;
    }
    const AnnotationListActions::InputRequest request =
        m_actions.changeRequest(m_context.state, slot);
    // Notes go to the note editor, which hands back the buffer as it was left; the other kinds use
    // the input box, whose answer is empty after a cancel.
    const QString answer = kind() == AnnotationKind::Notes
                               ? m_context.dialogs.editNote(this, request.proposal)
                               : m_context.dialogs.input(this, request);
    // On success the current row and the count are read before fill() empties the list.
    if (!m_actions.change(m_context.state, slot, answer))
        return;
    // The entry keeps its line, so the count stays; sorting may move it elsewhere.
    fill(AnnotationListActions::rowAfterRefill(m_list->currentRow(), m_list->count()));
}

void AnnotationListWindow::showInTextView()
{
    const int slot = selectedSlot();
    if (slot < 0) {
        UserPrompts::show(m_actions.noSelectionMessage(AnnotationListActions::Operation::Show));
        return;
    }
    // placeOf() returns values, not a reference into the table, so the place stays as it is
    // whatever the navigator does. Only the text view is given the length; the book view gets the
    // position alone.
    const Place place = placeOf(slot);
    m_context.navigator.openInTextView(
        Passage::atPosition(place.translation, place.book, place.position), place.length);
    m_context.navigator.applyAfterShowMode(this);
}

void AnnotationListWindow::showInBookView()
{
    const int slot = selectedSlot();
    if (slot < 0) {
        UserPrompts::show(m_actions.noSelectionMessage(AnnotationListActions::Operation::Show));
        return;
    }
    const Place place = placeOf(slot);
    // Asked twice, the same as the register window asks the book view.
    for (int i = 0; i < 2; ++i) {
        m_context.navigator.openInBookView(
            Passage::atPosition(place.translation, place.book, place.position));
    }
    m_context.navigator.applyAfterShowMode(this);
}

// Brings the three entry types to one form. Bookmarks and notes are given length 1; a marked text
// that starts at 500 with length 20 gives position 500, length 20.
AnnotationListWindow::Place AnnotationListWindow::placeOf(int slot) const
{
    const PersistedState &state = m_context.state;
    switch (kind()) {
    case AnnotationKind::Bookmarks: {
        const BookmarkEntry &entry = state.bookmarks().at(slot);
        return {entry.translation, entry.book, entry.position, 1};
    }
    case AnnotationKind::MarkedTexts: {
        const MarkedTextEntry &entry = state.markedTexts().at(slot);
        return {entry.translation, entry.book, entry.start, entry.length};
    }
    case AnnotationKind::Notes: {
        const NoteEntry &entry = state.notes().at(slot);
        return {entry.translation, entry.book, entry.position, 1};
    }
    }
    return {};
}

void AnnotationListWindow::selectionChanged()
{
    // Passes -1 on when no line is selected, so entrySelected() has to accept it.
    entrySelected(selectedSlot());
}
