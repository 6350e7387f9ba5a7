/*
 * Builds the widget tree of a text view in three stacked parts: a control bar with the selector
 * bar above the search row, the text, and a status row. Small helpers give the controls their
 * object names and common look; build() puts them into layouts and leaves the pointers in the
 * struct. Qt parentage owns the widgets, layouts and timers, so the pointers must not be deleted,
 * nor used once the window is gone. build() itself connects no signals and starts neither timer.
 */
#include "textviewcontrols.h"

#include "passageselectorbar.h"
#include "toolboxpictures.h"

#include "multibutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Sized by a number of characters, not by the longest entry, so that the bar still fits when
// the views are tiled side by side; the stretch of the row gives them the room there is.
QComboBox *makeSelector(QWidget *parent, const char *name, int characters)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
    combo->setMaxVisibleItems(20);
    return combo;
}

// Separate from creation because the selector bar's quick menu buttons already exist when they get
// this look. The 20 px icon in a fixed 28 px square leaves 4 px on each side.
void dressPictureButton(MultiButton *button, const QString &icon, const QString &glyph,
                        const QColor &colour)
{
    button->setButtonType(MultiButton::Flat);
    button->setIcon(ToolboxPictures::themed(icon, glyph, colour));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
}

MultiButton *makePictureButton(QWidget *parent, const char *name, const QString &icon,
                               const QString &glyph, const QColor &colour)
{
    auto *button = new MultiButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    dressPictureButton(button, icon, glyph, colour);
    return button;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption)
{
    auto *check = new QCheckBox(caption, parent);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

} // namespace

// Call once, on a window that has no layout yet: the column below becomes its layout, and a second
// call would create another set of controls and overwrite the pointers to the first.
void TextViewControls::build(QWidget *window, Navigator &navigator, SelectorSyncGuard &guard)
{
    ctlBox = new QWidget(window);
    ctlBox->setObjectName(QStringLiteral("CtlBox"));
    ctlBox->setMinimumHeight(ControlBarHeight);

    selectorBar =
        new PassageSelectorBar(navigator, guard, PassageSelectorBar::Arrangement::Row, ctlBox);
    // The bar's constructor must already have made both quick menu buttons, since they are dressed
    // straight away.
    dressPictureButton(selectorBar->bookQuickMenu(), QStringLiteral("format-justify-fill"),
                       QStringLiteral("B"), QColor(0x34, 0x65, 0xa4));
    dressPictureButton(selectorBar->headingQuickMenu(), QStringLiteral("format-justify-left"),
                       QStringLiteral("Ü"), QColor(0x75, 0x50, 0x7b));

    label1 = new QLabel(QStringLiteral("Suche:"), ctlBox);
    label1->setObjectName(QStringLiteral("Label1"));
    combo5 = makeSelector(ctlBox, "Combo5", 18);
    // Making the box editable creates its line edit and a default completer, so this has to come
    // before setCompleter(), which needs the line edit.
    combo5->setEditable(true);
    // The view completes and remembers search texts itself.
    combo5->setCompleter(nullptr);
    // With the default policy, Enter would append the typed text to the list.
    combo5->setInsertPolicy(QComboBox::NoInsert);
    combo5->setToolTip(QStringLiteral("Suchtext"));
    command1 = makePictureButton(ctlBox, "Command1", QStringLiteral("edit-find"),
                                 QStringLiteral("S"), QColor(0x20, 0x4a, 0x87));
    check1[0] = makeCheck(ctlBox, "Check1_0", QStringLiteral("Gross/klein"));
    check1[1] = makeCheck(ctlBox, "Check1_1", QStringLiteral("als Wort"));
    cmdGoto = makePictureButton(ctlBox, "cmdGoto", QStringLiteral("x-office-address-book"),
                                QStringLiteral("B"), QColor(0x34, 0x65, 0xa4));
    quickmenuText =
        makePictureButton(ctlBox, "QuickmenuText", QStringLiteral("document-properties"),
                          QStringLiteral("≡"), QColor(0x55, 0x57, 0x53));
    quickmenuText->setToolTip(QStringLiteral("Kontextmenu aufrufen (Textoptionen)"));

    // The search field and the empty stretch share the width the other controls leave, which keeps
    // the last two buttons at the right edge.
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    searchRow->addWidget(label1);
    searchRow->addWidget(combo5, 1);
    searchRow->addWidget(command1);
    searchRow->addSpacing(6);
    searchRow->addWidget(check1[0]);
    searchRow->addWidget(check1[1]);
    searchRow->addStretch(1);
    searchRow->addWidget(cmdGoto);
    searchRow->addWidget(quickmenuText);
    auto *bar = new QVBoxLayout(ctlBox);
    bar->setContentsMargins(4, 3, 4, 3);
    bar->setSpacing(2);
    bar->addWidget(selectorBar);
    bar->addLayout(searchRow);

    fulltext = new QTextEdit(window);
    fulltext->setObjectName(QStringLiteral("Fulltext"));
    fulltext->setToolTip(QStringLiteral("Menü: Rechte Maustaste klicken"));
    // Has to come before the interaction flags are set, because setReadOnly() replaces them with a
    // set of its own.
    fulltext->setReadOnly(true);
    // Read-only, yet with a caret the keyboard moves and selects with.
    fulltext->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The text passes a context menu request on to its parent instead of opening QTextEdit's
    // standard menu.
    fulltext->setContextMenuPolicy(Qt::NoContextMenu);
    // Changes the program makes to the document would otherwise be recorded for undo, which a
    // read-only text has no use for.
    fulltext->setUndoRedoEnabled(false);
    fulltext->document()->setDocumentMargin(TextMargin);

    infoPic = new QWidget(window);
    infoPic->setObjectName(QStringLiteral("InfoPic"));
    infoLabel = new QLabel(QStringLiteral("Lesepult"), infoPic);
    infoLabel->setObjectName(QStringLiteral("InfoLabel"));
    infoLabel->setToolTip(QStringLiteral("Zeile,Spalte Position"));
    infoLabel->setMinimumWidth(160);
    noteText = makePictureButton(infoPic, "NoteText", QStringLiteral("edit-paste"),
                                 QStringLiteral("N"), QColor(0xc4, 0xa0, 0x00));
    // Replaces the 20 px set by the helper; the button stays 28 px square, with 6 px around the
    // icon.
    noteText->setIconSize(QSize(16, 16));
    noteText->setToolTipDuration(30000);
    // While hidden it takes no room in the status row.
    noteText->hide();
    check2 = makeCheck(infoPic, "Check2", QStringLiteral("Automatisch weiter scrollen nach"));
    text1 = new QLineEdit(QStringLiteral("60"), infoPic);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setToolTip(QStringLiteral("geben sie hier den Zeitinterval ein"));
    text1->setMaxLength(3);
    text1->setAlignment(Qt::AlignRight);
    // Accepts zero to three digits, so an empty field and 0 pass as well; code reading the
    // interval has to expect anything from no number to 999.
    text1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), text1));
    // The width of four digits for at most three, plus 12 px for the frame and inner margins.
    text1->setFixedWidth(text1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    label2 = new QLabel(QStringLiteral("sekunden"), infoPic);
    label2->setObjectName(QStringLiteral("Label2"));

    auto *status = new QHBoxLayout(infoPic);
    status->setContentsMargins(6, 1, 6, 1);
    status->setSpacing(6);
    status->addWidget(infoLabel, 1);
    status->addWidget(noteText);
    status->addWidget(check2);
    status->addWidget(text1);
    status->addWidget(label2);

    // Only the text gets a stretch factor, so it takes up the extra height while the bars above
    // and below keep theirs.
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ctlBox);
    column->addWidget(fulltext, 1);
    column->addWidget(infoPic);

    timer1 = new QTimer(window);
    timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds: 60 seconds, the same as the initial entry in text1.
    timer1->setInterval(60000);
    timer2 = new QTimer(window);
    timer2->setObjectName(QStringLiteral("Timer2"));
    timer2->setInterval(1000);
}
