/*
 * Builds and runs the book menu and supplies the layout and wheel helpers that frmAXMenu2 uses
 * too. The constructor places the widgets; prepare then sets the scroll range and start position
 * from the shared values and fills the buttons, so it belongs before showing. After that a scroll
 * change refills the same fixed set of buttons, and a click turns the button number and scroll
 * value back into an entry, stores it in the values and accepts. While the menu is visible, a
 * WheelRouter on the application sends wheel turns over it to the scroll bar.
 */
#include "frmaxmenu.h"

#include "clogo.h"
#include "quickmenubutton.h"
#include "quickmenurules.h"
#include "quickmenuvalues.h"

#include "handcursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int Margin = 4;
constexpr int ScrollWidth = 17;
} // namespace

namespace QuickMenuLayout {

int buildBanner(QWidget *window, LogoSurface *logo, int height)
{
    constexpr int LogoWidth = 24;
    logo->setParent(window);
    logo->setGeometry(0, 0, LogoWidth, height);
    // Two separator lines beside the banner.
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(window);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(LogoWidth + 1 + 3 * i, 0, 2, height);
    }
    // 24 for the banner, 1 of gap, 3 for each separator and 4 of margin put the content at x = 35.
    return LogoWidth + 1 + 3 * 2 + Margin;
}

void placeOnPointer(QWidget *window)
{
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = window->screen();
    // With no screen to measure against, the window stays where it is.
    if (!screen)
        return;
    // The frame counts: the whole window must stay on the screen.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    const QPoint corner = QuickMenuRules::placeOnPointer(frame, pointer, screen->geometry());
    window->move(corner);
}

void scrollByWheel(QScrollBar *scroll, QWheelEvent *event)
{
    // A notch is 120 units, so a delta of 240 gives 2. Turning away from the user is positive and
    // has to lower the scroll value, hence the subtraction below.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        scroll->setValue(scroll->value() - notches * scroll->singleStep());
    event->accept();
}

// The caller's pointer is the state: repeated calls with the same on value change nothing, so a
// menu never has two routers that would each scroll for one notch.
void routeWheel(QWidget *menu, QScrollBar *scroll, WheelRouter **router, bool on)
{
    if (on && !*router)
        *router = new WheelRouter(menu, scroll);
    if (!on && *router) {
        // The destructor takes the filter off the application; the pointer must then be cleared,
        // or the next show would find it set and create no router.
        delete *router;
        *router = nullptr;
    }
}

Qt::WindowFlags windowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace QuickMenuLayout

WheelRouter::WheelRouter(QWidget *menu, QScrollBar *scroll)
    : QObject(menu)
    , m_menu(menu)
    , m_scroll(scroll)
{
    // A filter on the application sees an event before the widget it is meant for, so turns over
    // the buttons are caught without a filter on each of them.
    QCoreApplication::instance()->installEventFilter(this);
}

WheelRouter::~WheelRouter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WheelRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Objects that aren't widgets, such as native window objects, pass through here as well; the
    // cast below is valid only after this check.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget != m_menu && !m_menu->isAncestorOf(widget))
        return false;
    QuickMenuLayout::scrollByWheel(m_scroll, static_cast<QWheelEvent *>(event));
    // Stops delivery, so the scroll bar doesn't handle a turn over itself a second time.
    return true;
}

frmAXMenu::frmAXMenu(QuickMenuValues &values, QWidget *parent)
    : QDialog(parent, QuickMenuLayout::windowFlags())
    , m_values(values)
{
    setObjectName(QStringLiteral("frmAXMenu"));
    setWindowTitle(QStringLiteral("Quickmenu Bibelbücher"));
    setModal(true);

    // With 30 buttons in threes, ten rows of 25 pixels make a grid of 250 and a window height of
    // 258.
    constexpr int Rows = QuickMenuRules::BookButtons / QuickMenuRules::BookColumns;
    const int gridHeight = Rows * ButtonHeight;
    const int height = gridHeight + 2 * Margin;
    m_logo = new LogoSurface(this);
    const int left = QuickMenuLayout::buildBanner(this, m_logo, height);

    for (int i = 0; i < QuickMenuRules::BookButtons; ++i) {
        auto *b = new QuickMenuButton(this);
        b->setObjectName(QStringLiteral("AXBMenu_%1").arg(i));
        // Buttons run left to right, then down: number 7 sits in column 1 of row 2, at left + 121
        // and y = 54.
        b->setGeometry(left + (i % QuickMenuRules::BookColumns) * ButtonWidth,
                       Margin + (i / QuickMenuRules::BookColumns) * ButtonHeight, ButtonWidth,
                       ButtonHeight);
        // A release over the button chooses it.
        connect(b, &MultiButton::clicked, this, [this, i] { choose(i); });
        m_buttons[i] = b;
    }
    const int right = left + QuickMenuRules::BookColumns * ButtonWidth + Margin;

    m_close = new MultiButton(MultiButton::Flat, QStringLiteral("x"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(right, Margin, ScrollWidth, ScrollWidth);
    m_close->setHandPointer(true);
    // Rejecting leaves currentIndex as it was.
    connect(m_close, &MultiButton::clicked, this, &QDialog::reject);

    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("VScroll1"));
    m_scroll->setGeometry(right, Margin + ScrollWidth + 2, ScrollWidth,
                          gridHeight - ScrollWidth - 2);
    m_scroll->setCursor(HandCursor::cursor());
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(3);
    connect(m_scroll, &QScrollBar::valueChanged, this, &frmAXMenu::fillButtons);

    setFixedSize(right + ScrollWidth + Margin, height);
}

void frmAXMenu::prepare()
{
    m_logo->logo().attach(m_logo);
    m_logo->logo().setCaption(QStringLiteral("Quickmenu Bibelbücher"));
    const int maximum = QuickMenuRules::bookScrollMaximum(int(m_values.texts.size()));
    // While signals are blocked, setRange and setValue don't reach fillButtons, so the buttons are
    // filled by the direct calls below. These also cover a start position equal to the old value,
    // for which valueChanged would not be sent.
    const QSignalBlocker quiet(m_scroll);
    m_scroll->setRange(0, maximum);
    m_scroll->setValue(0);
    fillButtons(0);
    m_scroll->setValue(QuickMenuRules::bookStartPosition(m_values.currentIndex, maximum));
    fillButtons(m_scroll->value());
}

void frmAXMenu::fillButtons(int position)
{
    for (int i = 0; i < QuickMenuRules::BookButtons; ++i) {
        QuickMenuButton *b = m_buttons[i];
        const int e = QuickMenuRules::bookEntryOfButton(position, i);
        const QString text = e < m_values.texts.size() ? m_values.texts[e] : QString();
        // Positions past the end and empty entries look alike: blank and disabled, and Qt gives a
        // disabled widget no mouse input, so they can't be clicked.
        if (text.isEmpty()) {
            b->setToolTip(QString());
            b->setText(QString());
            b->setEnabled(false);
        } else {
            b->setToolTip(text);
            // The colour list may be shorter than the texts; entries without a colour get a black
            // face.
            const QColor face = e < m_values.colours.size() ? m_values.colours[e] : QColor(0, 0, 0);
            const auto colours = QuickMenuRules::bookButtonColours(e, face);
            b->setColours(colours.face, colours.text, colours.hotFace, colours.hotText);
            b->setText(QuickMenuRules::bookButtonCaption(text));
            b->setEnabled(true);
        }
        b->update();
    }
}

void frmAXMenu::choose(int button)
{
    // The scroll value must still be the one the buttons were filled for. The index is stored
    // before accept, so it is in place when the dialog reports its result.
    m_values.currentIndex = QuickMenuRules::bookEntryOfButton(m_scroll->value(), button);
    accept();
}

void frmAXMenu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show moves the window to the pointer; shown again, it keeps its place.
    if (!m_placed) {
        m_placed = true;
        QuickMenuLayout::placeOnPointer(this);
    }
    QuickMenuLayout::routeWheel(this, m_scroll, &m_wheel, true);
}

void frmAXMenu::hideEvent(QHideEvent *event)
{
    // Without this the application-wide filter would stay installed while the menu is hidden.
    QuickMenuLayout::routeWheel(this, m_scroll, &m_wheel, false);
    QDialog::hideEvent(event);
}

void frmAXMenu::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The banner runs down the whole inner height.
    m_logo->resize(m_logo->width(), height());
    m_logo->update();
}
