#include "toolbox.h"

#include "toolboxbuttons.h"
#include "toolboxpictures.h"

#include <QFrame>
#include <QToolButton>

namespace {

constexpr int ArrowWidth = 25;
constexpr int ArrowHeight = 21;
constexpr int FrameLeft = 1;
constexpr int FrameTop = ArrowHeight;
constexpr int FrameWidth = 49;
constexpr int ButtonLeft = 4;

// Light grey tiles that lift under the mouse; the frame around them stays flat.
const char *const ButtonStyle = R"(
QToolButton[toolboxButton="true"] {
    background: #d7d7d7;
    border: 1px solid #b4b4b4;
    border-radius: 4px;
    margin: 1px;
}
QToolButton[toolboxButton="true"]:hover {
    background: #ececec;
    border-color: #7f8c9c;
}
QToolButton[toolboxButton="true"]:pressed {
    background: #c3c3c3;
    border-color: #5d6b7c;
}
QToolButton[toolboxButton="true"]:disabled {
    background: #dcdcdc;
    border-color: #c8c8c8;
}
)";

} // namespace

Toolbox::Toolbox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBox"));
    setFixedWidth(PanelWidth);
    setMinimumHeight(FrameTop + ButtonSize);

    m_up = makeArrow(QStringLiteral("ToolboxUp"), Qt::UpArrow, 1);
    m_down = makeArrow(QStringLiteral("ToolboxDown"), Qt::DownArrow, 28);
    connect(m_up, &QToolButton::clicked, this, &Toolbox::scrollUp);
    connect(m_down, &QToolButton::clicked, this, &Toolbox::scrollDown);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("ToolboxFrame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setGeometry(FrameLeft, FrameTop, FrameWidth, ButtonSize);
    m_frame->setStyleSheet(QString::fromLatin1(ButtonStyle));

    for (int i = 0; i < m_scroller.count(); ++i) {
        auto *b = new QToolButton(m_frame);
        b->setObjectName(QStringLiteral("ToolButton_%1").arg(i));
        b->setProperty("toolboxButton", true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(ToolboxPictures::buttonPicture(i));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(ToolboxButtons::at(i).tooltip);
        b->resize(ButtonSize, ButtonSize);
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT buttonClicked(i); });
        m_buttons.append(b);
        m_available.append(false);
    }
    applyPositions();
}

QToolButton *Toolbox::makeArrow(const QString &name, Qt::ArrowType arrow, int left)
{
    auto *b = new QToolButton(this);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(left, 0, ArrowWidth, ArrowHeight);
    return b;
}

void Toolbox::setButtonAvailable(int index, bool available)
{
    if (index < 0 || index >= m_available.size())
        return;
    m_available[index] = available;
    m_buttons[index]->setEnabled(available && m_scroller.isButtonShown(index));
}

void Toolbox::scrollUp()
{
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
        QToolButton *b = m_buttons[i];
        const bool shown = m_scroller.isButtonShown(i);
        b->move(ButtonLeft, m_scroller.top(i));
        b->setVisible(shown);
        b->setEnabled(shown && m_available[i]);
    }
    m_up->setVisible(m_scroller.isUpArrowShown());
    m_down->setVisible(m_scroller.isDownArrowShown());
    refresh();
}

void Toolbox::showHandCursor()
{
    for (QToolButton *b : std::as_const(m_buttons))
        b->setCursor(Qt::PointingHandCursor);
    m_up->setCursor(Qt::PointingHandCursor);
    m_down->setCursor(Qt::PointingHandCursor);
}

void Toolbox::refresh()
{
    update();
    m_up->update();
    m_down->update();
    for (QToolButton *b : std::as_const(m_buttons))
        b->update();
}

void Toolbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int frameHeight = height() - (FrameTop + 2);
    if (frameHeight > 0)
        m_frame->resize(FrameWidth, frameHeight);
}
