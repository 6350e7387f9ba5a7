/*
 * Adds two things to the shared list: the marking colour with its swatch and sample picture, and
 * an optional quick view of the text an entry marks. A colour change is stored in the persisted
 * state first, and showMarkingColor then redraws both previews from there. Selecting a line leads
 * to entrySelected, which, while the quick view is on, has markedText load the entry's book and
 * cut out the marked range.
 */
#include "frmbookmtxt.h"

#include "annotationwindowcontext.h"
#include "markingsample.h"

#include "annotationlisting.h"
#include "bookcatalogue.h"
#include "booktext.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"
#include "persistedstate.h"
#include "textspan.h"
#include "translationtable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

FrmBookmTxt::FrmBookmTxt(AnnotationWindowContext &context, QWidget *parent)
    : AnnotationListWindow(AnnotationKind::MarkedTexts, context, parent)
{
    setObjectName(QStringLiteral("FrmBookmTxt"));
    setWindowTitle(QStringLiteral("Makierte Texte Liste"));

    auto *colorRow = new QHBoxLayout;
    m_colorButton = new MultiButton(MultiButton::Flat, QStringLiteral("Markierungsfarbe"), this);
    m_colorButton->setObjectName(QStringLiteral("Command2"));
    colorRow->addWidget(m_colorButton);
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("MarkColor"));
    m_swatch->setToolTip(
        QStringLiteral("Markierungsfarbe (klicken um Standartfarbe wieder herzustellen)"));
    m_swatch->setFixedSize(48, 22);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    // A button to the keyboard: Tab reaches it, Space or Enter resets the colour.
    m_swatch->setFocusPolicy(Qt::StrongFocus);
    m_swatch->setAccessibleName(QStringLiteral("Standardfarbe wiederherstellen"));
    // A QLabel has no clicked signal, so eventFilter picks the swatch's mouse, key and focus
    // events out here.
    m_swatch->installEventFilter(this);
    colorRow->addWidget(m_swatch);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("PicWork"));
    m_sample->setFixedSize(32, 32);
    colorRow->addWidget(m_sample);
    colorRow->addStretch(1);
    m_quickViewSwitch = new QCheckBox(QStringLiteral("Schnellansicht"), this);
    m_quickViewSwitch->setObjectName(QStringLiteral("Check1"));
    m_quickViewSwitch->setToolTip(QStringLiteral("Schnellansicht aktivieren"));
    colorRow->addWidget(m_quickViewSwitch);
    lowerArea()->addLayout(colorRow);

    m_quickViewFrame = new QGroupBox(QStringLiteral("Schnellansicht"), this);
    m_quickViewFrame->setObjectName(QStringLiteral("Frame1"));
    auto *frameLayout = new QVBoxLayout(m_quickViewFrame);
    m_quickView = new QPlainTextEdit(m_quickViewFrame);
    m_quickView->setObjectName(QStringLiteral("Text1"));
    m_quickView->setReadOnly(true);
    m_quickView->setAccessibleName(QStringLiteral("Schnellansicht"));
    m_quickView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_quickView->setToolTip(QStringLiteral("Schnellansicht markierter Text"));
    QFont quickFont = m_quickView->font();
    quickFont.setPointSizeF(9.75);
    m_quickView->setFont(quickFont);
    frameLayout->addWidget(m_quickView);
    // The list keeps its height: the window grows by the frame.
    m_quickViewFrame->setFixedHeight(QuickViewHeight - PlainHeight - 4);
    // Below the buttons, so that switching it on only lengthens the window.
    layout()->addWidget(m_quickViewFrame);

    connect(m_colorButton, &MultiButton::clicked, this, &FrmBookmTxt::chooseMarkingColor);
    // Running the selection again after the switch fills the quick view for the current line at
    // once, or empties it when switched off.
    connect(m_quickViewSwitch, &QCheckBox::toggled, this, [this](bool shown) {
        setQuickViewShown(shown);
        entrySelected(selectedSlot());
    });

    // Matches the check box, which starts unchecked.
    setQuickViewShown(false);
    HandCursor::ApplyHandCursor(this);
    // The list is filled only now because entrySelected and entryGone use the widgets created
    // above. From a base class constructor, a virtual call would not reach the versions of this
    // class.
    fill();
    showMarkingColor();
}

void FrmBookmTxt::chooseMarkingColor()
{
    // The stored colour is the dialog's starting value. The previews are redrawn only when
    // takeMarkingColor reports that it took the choice.
    const int chosen = context().dialogs.chooseColor(this, context().state.markedColor());
    if (AnnotationListActions::takeMarkingColor(context().state, chosen))
        showMarkingColor();
}

void FrmBookmTxt::resetMarkingColor()
{
    context().state.setMarkedColor(PersistedState::DefaultMarkedColor);
    showMarkingColor();
}

void FrmBookmTxt::setQuickViewShown(bool shown)
{
    m_quickViewFrame->setVisible(shown);
    // Switching on takes the height from 317 to 460, 143 more, of which the frame fills 139 (460 -
    // 317 - 4). Changing either constant therefore changes the frame's height too.
    setFixedSize(599, shown ? QuickViewHeight : PlainHeight);
    // Inside the area the parent is the MDI frame, which has to follow the new fixed size. During
    // the constructor's call there may be no parent yet.
    if (parentWidget())
        parentWidget()->resize(parentWidget()->minimumSizeHint());
}

void FrmBookmTxt::entrySelected(int slot)
{
    // Without a selection the tooltip and the quick view stay as they are; emptying the view is
    // left to entryGone.
    if (slot < 0)
        return;
    const MarkedTextEntry &entry = context().state.markedTexts().at(slot);
    list()->setToolTip(AnnotationListing::markedTextToolTip(entry));
    // Each selection loads a book, so this is done only while the quick view is on. Otherwise the
    // view is emptied, so that it can't show another entry's text when it is next opened.
    if (m_quickViewSwitch->isChecked())
        m_quickView->setPlainText(AnnotationListActions::quickViewText(markedText(slot)));
    else
        m_quickView->clear();
}

void FrmBookmTxt::entryGone()
{
    m_quickView->clear();
}

void FrmBookmTxt::closeEvent(QCloseEvent *event)
{
    m_actions.closeWindow(context().state);
    event->accept();
}

bool FrmBookmTxt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_swatch) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // The release is not consumed: after the reset it still goes on to the base class
            // filter and the label.
            resetMarkingColor();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                resetMarkingColor();
                // Returning true ends the key's handling here, so neither the label nor its
                // parents see it.
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The focus shows as a thicker frame.
            m_swatch->setLineWidth(event->type() == QEvent::FocusIn ? 3 : 1);
            break;
        default:
            break;
        }
    }
    return AnnotationListWindow::eventFilter(watched, event);
}

void FrmBookmTxt::showMarkingColor()
{
    const QColor colour = BookCatalogue::colorFromInt(context().state.markedColor());
    // The Window role is what the label paints as its background, because auto-fill is switched on
    // for it. The sample is tinted afresh from the backup picture, not from the one on display, so
    // successive colours don't mix.
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, colour);
    m_swatch->setPalette(palette);
    m_sample->setPixmap(QPixmap::fromImage(MarkingSample::tinted(MarkingSample::backup(), colour)));
}

// Loads the entry's book into a temporary document and returns the marked part. The result is
// empty when the translation has no path or the book can't be loaded; only the failed load shows a
// message.
QString FrmBookmTxt::markedText(int slot) const
{
    const MarkedTextEntry &entry = context().state.markedTexts().at(slot);
    const QString path = context().translations.path(entry.translation);
    QTextDocument book;
    if (path.isEmpty())
        return QString();
    const auto loaded = BookText::load(path, BookCatalogue::fileBookNumber(entry.book) - 1, &book,
                                       context().state.bookFontSize(), false);
    if (!loaded) {
        Messages::show(UserMessage::dataError(loaded.error()));
        return QString();
    }
    // The cursor goes to the end first because its position there is the document's length, which
    // TextSpan::of needs along with the stored start and length.
    QTextCursor range(&book);
    range.movePosition(QTextCursor::End);
    const TextSpan span = TextSpan::of(entry.start, entry.length, range.position());
    // The first call moves anchor and cursor together, the second only the cursor, which leaves
    // the span selected: from 10 to 25 selects 15 characters.
    range.setPosition(span.from);
    range.setPosition(span.to, QTextCursor::KeepAnchor);
    // Going through the fragment yields ordinary newlines, where the cursor's selectedText would
    // return Unicode paragraph separators.
    return range.selection().toPlainText();
}
