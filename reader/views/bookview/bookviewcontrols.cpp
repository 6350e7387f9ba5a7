/*
 * Creates the widgets of the book view at fixed pixel positions over the book picture, and later
 * switches between title page and right page. build() fills all the pointers and has to run before
 * the other two methods, which use them unchecked. The order of creation counts: a later sibling
 * lies above an earlier one, so the picture comes first, and Tab follows the same order by
 * default. The widgets and timers belong to their Qt parents, so the struct deletes nothing.
 */
#include "bookviewcontrols.h"

#include "bookart.h"
#include "pagebox.h"
#include "passageselectorbar.h"

#include "buttonpalette.h"
#include "multibutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The geometry is relative to the parent, which also owns the new widget. The object name is set
// here because the style sheets below address widgets by it.
template <typename T>
T *make(QWidget *parent, const char *name, const QRect &geometry, const QString &tip = {})
{
    T *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    if (!tip.isEmpty())
        w->setToolTip(tip);
    return w;
}

QToolButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                    const QString &tip)
{
    auto *b = make<QToolButton>(parent, name, geometry, tip);
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

// A bare container that lets the book picture show through; its children move and hide together
// with it.
QWidget *transparentPanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *w = make<QWidget>(parent, name, geometry);
    w->setAttribute(Qt::WA_TranslucentBackground);
    return w;
}

QLabel *pageLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QColor &colour)
{
    auto *label = make<QLabel>(parent, name, geometry);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setText(text);
    // Needs the object name that make() has already set, since the sheet is bound to it.
    label->setStyleSheet(ownColourSheet(label, colour));
    return label;
}

} // namespace

// The widget must have its object name by now, and a later rename would detach the colour. For
// LeftLabel with (255, 128, 0) the result is "#LeftLabel { color: #ff8000; }"; an alpha value
// would be dropped.
QString ownColourSheet(const QWidget *widget, const QColor &colour)
{
    return QStringLiteral("#%1 { color: %2; }").arg(widget->objectName(), colour.name());
}

// Meant to run once per window: a second call would put a second set of widgets over the first and
// lose the pointers to it.
void BookViewControls::build(QWidget *window, Navigator &navigator, SelectorSyncGuard &guard)
{
    // Read once, so the pictures below are requested for the screen the window is on at this
    // moment.
    const qreal ratio = window->devicePixelRatioF();
    bookPic = make<QLabel>(window, "BookPic", QRect(0, 0, BookArt::BookWidth, BookArt::BookHeight));
    bookPic->setPixmap(BookArt::bookPicture(ratio));

    // Children count from the panel's corner: the left text at (11, 8) in a panel at (42, 8)
    // stands at (53, 16) on the book.
    leftPage = transparentPanel(window, "LeftPage", QRect(42, 8, 286, 437));
    leftText = make<QTextEdit>(leftPage, "LeftText", QRect(11, 8, 253, 405));
    leftLabel = pageLabel(leftPage, "LeftLabel", QRect(24, 416, 233, 19), QStringLiteral("<< "),
                          QColor(255, 128, 0));
    leftPageClick = make<QToolButton>(leftPage, "LeftPageClick", QRect(0, 420, 25, 17),
                                      QStringLiteral("Seiten zurück"));
    leftPageClick->setIcon(BookArt::pageCorner(true, ratio));
    lblFontSize = make<QToolButton>(leftPage, "lblFontSize", QRect(260, 413, 32, 32),
                                    QStringLiteral("Hier klicken um die Schriftgrösse zu ändern"));
    lblFontSize->setIcon(BookArt::fontSizeIcon(ratio));
    noteText = button(leftPage, "NoteText", QRect(236, 0, 22, 22), QStringLiteral("✎"), {});
    noteText->hide();
    // Has the same rectangle as the left text and lies above it, so it can take the text's place
    // without any layout change. The right side is built the same way.
    leftDir = transparentPanel(leftPage, "LeftDir", QRect(11, 8, 253, 405));
    leftDir->hide();

    rightPage = transparentPanel(window, "RightPage", QRect(344, 8, 286, 437));
    rightText = make<QTextEdit>(rightPage, "RightText", QRect(24, 12, 253, 405));
    rightLabel = pageLabel(rightPage, "RightLabel", QRect(40, 416, 229, 19), QStringLiteral(">>"),
                           QColor(139, 0, 0));
    rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightPageClick = make<QToolButton>(rightPage, "RightPageClick", QRect(260, 420, 25, 17),
                                       QStringLiteral("nächste Seite"));
    rightPageClick->setIcon(BookArt::pageCorner(false, ratio));
    check2 = make<QCheckBox>(rightPage, "Check2", QRect(2, 418, 16, 16),
                             QStringLiteral("Seiten automatisch weiterblättern"));
    text1 = make<QLineEdit>(rightPage, "Text1", QRect(18, 417, 24, 17),
                            QStringLiteral("geben sie hier den Zeitinterval ein"));
    // Agrees with the interval timer1 gets below: 60 here, 60000 milliseconds there. A change to
    // one default needs the other changed too.
    text1->setText(QStringLiteral("60"));
    // Three characters keep the largest whole number at 999.
    text1->setMaxLength(3);
    text1->setFrame(false);
    text1->setStyleSheet(QStringLiteral("#Text1 { color: blue; background: transparent; }"));
    rightDir = transparentPanel(rightPage, "RightDir", QRect(24, 12, 253, 405));
    rightDir->hide();
    for (QToolButton *corner : {leftPageClick, rightPageClick}) {
        // As large as the buttons themselves, so the corner picture fills the whole click area.
        corner->setIconSize(QSize(25, 17));
        corner->setAutoRaise(true);
        corner->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; }"));
    }
    // Pictures on the artwork for the mouse: the keyboard has the page buttons, the page keys
    // and the font size menu, and Tab passes them by.
    for (QToolButton *picture : {leftPageClick, rightPageClick, lblFontSize})
        picture->setFocusPolicy(Qt::NoFocus);
    lblFontSize->setIconSize(QSize(32, 32));
    lblFontSize->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    for (QTextEdit *page : {leftText, rightText}) {
        PageBox::prepare(page);
        // The text colour is fixed because the page behind it is a picture and does not follow a
        // dark palette.
        page->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: black; }"));
    }

    // Starts at the same corner as the right page but is 17 pixels wider, reaching x = 647 instead
    // of 630.
    frontPage = make<QLabel>(window, "FrontPage", QRect(344, 8, 303, 437));
    frontPage->setPixmap(BookArt::titlePage(ratio));
    firstLabel = make<QLabel>(frontPage, "FirstLabel", QRect(0, 40, 303, 80));
    firstLabel->setText(QStringLiteral("Die Bibel"));
    firstLabel->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Times New Roman"), 36);
    title.setBold(true);
    title.setItalic(true);
    firstLabel->setFont(title);
    firstLabel->setStyleSheet(QStringLiteral("color: rgb(224, 190, 110);"));
    frontRightPageClick =
        make<QToolButton>(frontPage, "FrontRightPageClick", QRect(276, 418, 25, 17),
                          QStringLiteral("nächste Seiten"));
    frontRightPageClick->setIcon(BookArt::pageCorner(false, ratio));
    frontRightPageClick->setIconSize(QSize(25, 17));
    // Copies the sheet of the left corner, so this has to stay below the loop that sets it.
    frontRightPageClick->setStyleSheet(leftPageClick->styleSheet());
    frontRightPageClick->setFocusPolicy(Qt::NoFocus);

    frame1 = transparentPanel(window, "Frame1", QRect(0, 457, 676, 73));
    // Has to exist before the loop below styles its quick menus, and before showFrontPage() makes
    // it the focus target.
    selectorBar = new PassageSelectorBar(navigator, guard,
                                         PassageSelectorBar::Arrangement::BookFrame, frame1);
    for (MultiButton *quickMenu : {selectorBar->bookQuickMenu(), selectorBar->headingQuickMenu()}) {
        // Drawn over the book's artwork: no face of their own, a frame while hot.
        quickMenu->setButtonType(15);
        quickMenu->setColorScheme(ButtonPalette::OwnColours);
        // The same cream that the frame's style sheet gives its check boxes and buttons.
        quickMenu->setForeColor(QColor(250, 236, 200));
        quickMenu->setText(QStringLiteral("▾"));
    }
    // The three arrays run in parallel. Their index is the page button number that
    // BookViewKeys::buttonFor() returns, so a new order here would make the keys turn the wrong
    // pages.
    const std::array<const char *, 6> names = {"Command_0", "Command_1", "Command_2",
                                               "Command_3", "Command_4", "Command_5"};
    const std::array<QString, 6> captions = {QStringLiteral("|◀"), QStringLiteral("◀◀"),
                                             QStringLiteral("◀"),  QStringLiteral("▶"),
                                             QStringLiteral("▶▶"), QStringLiteral("▶|")};
    const std::array<QString, 6> tips = {
        QStringLiteral("erste Seite"),   QStringLiteral("20 Seiten zurück"),
        QStringLiteral("Seiten zurück"), QStringLiteral("nächste Seiten"),
        QStringLiteral("20 Seiten vor"), QStringLiteral("letzte Buchseite zeigen ")};
    // A step of 30 with a width of 28 leaves gaps of 2 pixels: the first button starts at x = 10,
    // the last at 160 and ends at 188, just before the search field at 198.
    for (int i = 0; i < 6; ++i)
        command[i] = button(frame1, names[i], QRect(10 + i * 30, 40, 28, 24), captions[i], tips[i]);
    combo5 = make<QComboBox>(frame1, "Combo5", QRect(198, 40, 150, 24),
                             QStringLiteral("Suchtext eingabe"));
    combo5->setEditable(true);
    command2 = button(frame1, "Command2", QRect(350, 40, 52, 24), QStringLiteral("Suchen"),
                      QStringLiteral("suchen im aktuellen Buch"));
    check1[0] = make<QCheckBox>(frame1, "Check1_0", QRect(406, 40, 92, 24),
                                QStringLiteral("suche unterscheide Gross/klein"));
    check1[0]->setText(QStringLiteral("Gross/klein"));
    check1[1] = make<QCheckBox>(frame1, "Check1_1", QRect(498, 40, 74, 24),
                                QStringLiteral("suche als Wort"));
    check1[1]->setText(QStringLiteral("als Wort"));
    cmdGoto = button(frame1, "cmdGoto", QRect(574, 40, 38, 24), QStringLiteral("Text"),
                     QStringLiteral("Als Text anzeigen, ab der linken angezeigten Seite"));
    minimizeForm = button(frame1, "MinimizeForm", QRect(616, 40, 24, 24), QStringLiteral("_"),
                          QStringLiteral("minimieren"));
    closeFrom = button(frame1, "CloseFrom", QRect(642, 40, 24, 24), QStringLiteral("✕"),
                       QStringLiteral("schliessen"));
    // Set on the frame, it reaches all check boxes and tool buttons inside, those nested in other
    // widgets included. The type selectors spare the search field.
    frame1->setStyleSheet(QStringLiteral(
        "QCheckBox { color: rgb(250, 236, 200); } "
        "QToolButton { color: rgb(250, 236, 200); font-weight: bold; } "
        "QToolButton:hover { background: rgba(255, 255, 255, 40); border-radius: 3px; }"));

    fulltext = make<QTextEdit>(window, "Fulltext", QRect(0, 0, 10, 10));
    // Hidden explicitly, since a child widget would otherwise appear together with its window.
    fulltext->hide();
    // Both timers are only set up here and stay idle until something starts them. With these
    // values timer2 ticks 60 times during one step of timer1.
    timer1 = new QTimer(window);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(60000);
    timer2 = new QTimer(window);
    timer2->setObjectName(QStringLiteral("Timer2"));
    timer2->setInterval(1000);
}

// The two pages share one place and get opposite visibility in the same call. Only visibility and
// focus target change, so it may be called again with the same value.
void BookViewControls::showFrontPage(bool shown) const
{
    frontPage->setVisible(shown);
    rightPage->setVisible(!shown);
    // The view itself draws no focus: what takes it for the view shows it, and there the page
    // keys leaf.
    QWidget *window = frontPage->parentWidget();
    // Focus given to the window itself passes on to this widget. The cast is needed because the
    // two branches are unrelated pointer types without it.
    window->setFocusProxy(shown ? static_cast<QWidget *>(selectorBar) : rightText);
}

// The minimise and close buttons are left out on purpose of use: they stay available while the
// others are disabled.
QList<QWidget *> BookViewControls::busyControls() const
{
    // A list of its own, so the additions below do not alter the selector bar's list.
    QList<QWidget *> list = selectorBar->controls();
    list +=
        {combo5, command2, check1[0], check1[1], cmdGoto, leftPageClick, rightPageClick, check2};
    for (QToolButton *b : command)
        list.append(b);
    return list;
}
