/*
 * Lays out two arrows above a clipping frame that holds the picture buttons. The scroller decides
 * where each button stands and which ones show; applyPositions() carries its answer over to the
 * widgets after construction and after each successful scroll. Whether a button has a command is
 * remembered separately, so it survives being scrolled out of view. A click leaves the panel as a
 * signal carrying the button's index.
 */
#include "toolbox.h"

#include "toolboxbuttons.h"
#include "toolboxpictures.h"

#include "multibutton.h"

#include <QFrame>
#include <QPainter>

namespace {

constexpr int ArrowWidth = 25;
constexpr int ArrowHeight = 21;
constexpr int FrameLeft = 1;
// The frame starts right below the arrows. Inside it a button spans 4 to 46 of the 49 pixels.
constexpr int FrameTop = ArrowHeight;
constexpr int FrameWidth = 49;
constexpr int ButtonLeft = 4;

// The light grey of the buttons and their picture's transparent grey.
constexpr int ButtonBack = 14145495;
constexpr int PictureMask = 12632256;

MultiButton *toolboxButton(QWidget *parent)
{
    auto *b = new MultiButton(MultiButton::Flat, QString(), parent);
    b->setColorScheme(ButtonPalette::OwnColours);
    b->setBackColor(ButtonColours::fromNumber(ButtonBack));
    b->setForeColor(Qt::black);
    b->setMaskColor(ButtonColours::fromNumber(PictureMask));
    b->setShowFocusRect(false);
    // Without focus, a click on the toolbox leaves the keyboard where it was, for instance in a
    // child window.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A small arrow of the toolbox's scroll buttons.
QImage arrowPicture(Qt::ArrowType arrow)
{
    QImage image(11, 7, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before the triangle is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const QPolygonF up{QPointF(0, 7), QPointF(5.5, 0.5), QPointF(11, 7)};
    const QPolygonF down{QPointF(0, 0), QPointF(5.5, 6.5), QPointF(11, 0)};
    p.drawPolygon(arrow == Qt::UpArrow ? up : down);
    return image;
}

} // namespace

Toolbox::Toolbox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBox"));
    setFixedWidth(PanelWidth);
    // 21 + 42 = 63 pixels, the arrows and one button.
    setMinimumHeight(FrameTop + ButtonSize);

    m_up = makeArrow(QStringLiteral("ToolboxUp"), Qt::UpArrow, 1);
    m_up->setAccessibleName(QStringLiteral("Toolbox nach oben blättern"));
    m_down = makeArrow(QStringLiteral("ToolboxDown"), Qt::DownArrow, 28);
    m_down->setAccessibleName(QStringLiteral("Toolbox nach unten blättern"));
    connect(m_up, &MultiButton::clicked, this, &Toolbox::scrollUp);
    connect(m_down, &MultiButton::clicked, this, &Toolbox::scrollDown);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("ToolboxFrame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setGeometry(FrameLeft, FrameTop, FrameWidth, ButtonSize);
    m_frame->setAutoFillBackground(true);
    QPalette back = m_frame->palette();
    back.setColor(QPalette::Window, ButtonColours::fromNumber(ButtonBack));
    m_frame->setPalette(back);

    // The index ties picture, tooltip and signal together, so the tables must share one order.
    // Each button gets its entry in m_available at the same position, and starts without a
    // command.
    for (int i = 0; i < m_scroller.count(); ++i) {
        MultiButton *b = toolboxButton(m_frame);
        b->setObjectName(QStringLiteral("ToolButton_%1").arg(i));
        b->setPictureNormal(ToolboxPictures::buttonPicture(i).pixmap(QSize(32, 32)).toImage());
        b->setToolTip(ToolboxButtons::at(i).tooltip);
        b->setAccessibleName(ToolboxButtons::at(i).tooltip);
        b->resize(ButtonSize, ButtonSize);
        connect(b, &MultiButton::clicked, this, [this, i] { Q_EMIT buttonClicked(i); });
        m_buttons.append(b);
        m_available.append(false);
    }
    applyPositions();
}

MultiButton *Toolbox::makeArrow(const QString &name, Qt::ArrowType arrow, int left)
{
    MultiButton *b = toolboxButton(this);
    b->setObjectName(name);
    b->setPictureNormal(arrowPicture(arrow));
    b->setGeometry(left, 0, ArrowWidth, ArrowHeight);
    return b;
}

void Toolbox::setButtonAvailable(int index, bool available)
{
    if (index < 0 || index >= m_available.size())
        return;
    // Remembered even for a button that is scrolled away, which stays disabled for now;
    // applyPositions() enables it once it comes into view.
    m_available[index] = available;
    m_buttons[index]->setEnabled(available && m_scroller.isButtonShown(index));
}

void Toolbox::scrollUp()
{
    // The scroller returns false when it did not move, and then nothing needs to be placed anew.
    if (m_scroller.scrollUp())
        applyPositions();
}

void Toolbox::scrollDown()
{
    if (m_scroller.scrollDown())
        applyPositions();
}

void Toolbox::applyPositions()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        MultiButton *b = m_buttons[i];
        const bool shown = m_scroller.isButtonShown(i);
        b->move(ButtonLeft, m_scroller.top(i));
        b->setVisible(shown);
        // Both conditions are needed: scrolling a button into view must not enable one that has no
        // command.
        b->setEnabled(shown && m_available[i]);
    }
    m_up->setVisible(m_scroller.isUpArrowShown());
    m_down->setVisible(m_scroller.isDownArrowShown());
    refresh();
}

void Toolbox::showHandCursor()
{
    for (MultiButton *b : std::as_const(m_buttons))
        b->setHandPointer(true);
    m_up->setHandPointer(true);
    m_down->setHandPointer(true);
}

void Toolbox::refresh()
{
    update();
    m_up->update();
    m_down->update();
    for (MultiButton *b : std::as_const(m_buttons))
        b->update();
}

void Toolbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The frame takes what is left below the arrows, less 2 pixels: a panel 500 high gives 500 -
    // 23 = 477. At zero or less the frame keeps its former size.
    const int frameHeight = height() - (FrameTop + 2);
    if (frameHeight > 0)
        m_frame->resize(FrameWidth, frameHeight);
}
