/*
 * Keeps the whole description of one tooltip on one control and mirrors it into a tip object made
 * by the tooltip library. Setters store their value first and pass it on when a tip exists, so
 * they work before, during and after the tip's life. Create has to come before AddTool, because a
 * tip is made only when library, window and control are all known and the object is enabled.
 * Disabling or switching the tracking mode removes the tip, and addTip builds it again from the
 * stored values. Calls to the library go by method or property name at run time, so a changed name
 * or argument type fails without a compile error.
 */
#include "ctooltips.h"

#include <QWidget>

namespace {

// Colours cross as 32-bit RGB values, red in the low byte.
int rgbValue(const QColor &colour)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped.
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QColor fromRgbValue(int value)
{
    // Undoes rgbValue: 33023 splits into 255, 128 and 0. The result is fully opaque.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int side(const QMargins &margins, int which)
{
    switch (which) {
    case cTooltips::LeftMargin:
        return margins.left();
    case cTooltips::TopMargin:
        return margins.top();
    case cTooltips::RightMargin:
        return margins.right();
    // Any number other than the first three sides reads the bottom margin.
    default:
        return margins.bottom();
    }
}

} // namespace

cTooltips::cTooltips(QObject *toolTips, QObject *parent)
    : QObject(parent)
    , m_toolTips(toolTips)
{
}

cTooltips::~cTooltips()
{
    // The tip is registered under this object's address, so it has to go before that address is
    // given to something else.
    removeTip();
}

void cTooltips::Create(QWidget *window, int style)
{
    m_window = window;
    m_style = style;
}

void cTooltips::AddTool(QWidget *control, int flags, const QString &text)
{
    // The first control stays until DeleteTool; a second AddTool is ignored, its text and flags
    // included.
    if (m_control)
        return;
    m_control = control;
    m_text = text;
    // One of the two mode bits is always set: flags 0 becomes 16, while flags 32 stays 32.
    m_flags = flags & Tracking ? flags : flags | NonTracking;
    addTip();
}

void cTooltips::DeleteTool()
{
    // The tip goes first, then the control. Clearing the control lets a later AddTool take effect
    // and keeps setEnabled from bringing the tip back.
    removeTip();
    m_control = nullptr;
}

void cTooltips::addTip()
{
    // Callers need not check anything themselves: an existing tip is never doubled, and a disabled
    // object or one without window or control waits for a later call.
    if (!m_toolTips || !m_window || !m_control || m_tip || !m_enabled)
        return;
    QObject *tip = nullptr;
    // The address of this object, written as a decimal string, is the key of the tip; removeTip
    // has to build the very same string. If the call fails, tip stays null and the object goes on
    // without one.
    QMetaObject::invokeMethod(
        m_toolTips, "add", Qt::DirectConnection, Q_RETURN_ARG(QObject *, tip),
        Q_ARG(QObject *, m_window.data()), Q_ARG(QObject *, m_control.data()),
        Q_ARG(QString, m_text), Q_ARG(QString, QString::number(quintptr(this))),
        Q_ARG(QString, m_title), Q_ARG(int, m_style), Q_ARG(int, m_icon), Q_ARG(int, m_flags));
    m_tip = tip;
    applySettings();
}

void cTooltips::removeTip()
{
    if (m_toolTips && m_tip)
        QMetaObject::invokeMethod(m_toolTips, "remove", Qt::DirectConnection,
                                  Q_ARG(QVariant, QString::number(quintptr(this))));
    // Cleared even when the library is already gone, so that addTip can make a new tip later. The
    // stored text, colours and delays are left alone.
    m_tip = nullptr;
}

void cTooltips::applySettings()
{
    if (!m_tip)
        return;
    // Title, icon, text and flags already went in with the add call; what follows are the settings
    // that call does not take.
    for (auto delay = m_delays.cbegin(); delay != m_delays.cend(); ++delay)
        QMetaObject::invokeMethod(m_tip, "Delay", Qt::DirectConnection, Q_ARG(int, delay.key()),
                                  Q_ARG(int, delay.value()));
    m_tip->setProperty("MaxTipWidth", m_maxTipWidth);
    for (int which = LeftMargin; which <= BottomMargin; ++which)
        QMetaObject::invokeMethod(m_tip, "Margin", Qt::DirectConnection, Q_ARG(int, which),
                                  Q_ARG(int, side(m_margins, which)));
    // A colour that was never set is invalid and is not sent, so the tip keeps its own; sending it
    // would give black.
    if (m_backColor.isValid())
        m_tip->setProperty("BackColor", rgbValue(m_backColor));
    if (m_foreColor.isValid())
        m_tip->setProperty("TextColor", rgbValue(m_foreColor));
    QMetaObject::invokeMethod(m_tip, "ToolRect", Qt::DirectConnection, Q_ARG(int, m_toolRect.x()),
                              Q_ARG(int, m_toolRect.y()), Q_ARG(int, m_toolRect.width()),
                              Q_ARG(int, m_toolRect.height()));
}

void cTooltips::setTitle(const QString &title)
{
    m_title = title;
    setTitleIcon();
}

void cTooltips::setIcon(int icon)
{
    m_icon = icon;
    setTitleIcon();
}

void cTooltips::setTitleIcon()
{
    // The library takes both values in one call, so a change to either sends the other one again
    // from the stored field.
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "TitleIcon", Qt::DirectConnection, Q_ARG(QString, m_title),
                                  Q_ARG(int, m_icon));
}

void cTooltips::SetTipText(const QString &text)
{
    m_text = text;
    if (m_tip)
        m_tip->setProperty("Text", text);
}

void cTooltips::SetDelayTime(int kind, int milliseconds)
{
    // An automatic time replaces the single ones: after Initial 200, setting Automatic 500 leaves
    // only the 500 to be replayed on a new tip.
    if (kind == Automatic)
        m_delays.clear();
    m_delays.insert(kind, milliseconds);
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Delay", Qt::DirectConnection, Q_ARG(int, kind),
                                  Q_ARG(int, milliseconds));
}

int cTooltips::GetDelayTime(int kind) const
{
    // Asks the live tip and not m_delays, so the result is 0 while there is no tip, even when a
    // time has been stored.
    int milliseconds = 0;
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Delay", Qt::DirectConnection,
                                  Q_RETURN_ARG(int, milliseconds), Q_ARG(int, kind));
    return milliseconds;
}

void cTooltips::setMaxTipWidth(int width)
{
    m_maxTipWidth = width;
    if (m_tip)
        m_tip->setProperty("MaxTipWidth", width);
}

int cTooltips::maxTipWidth() const
{
    // The live tip has the last word; the stored width answers only while there is none.
    return m_tip ? m_tip->property("MaxTipWidth").toInt() : m_maxTipWidth;
}

void cTooltips::setMargin(int which, int pixels)
{
    switch (which) {
    case LeftMargin:
        m_margins.setLeft(pixels);
        break;
    case TopMargin:
        m_margins.setTop(pixels);
        break;
    case RightMargin:
        m_margins.setRight(pixels);
        break;
    case BottomMargin:
        m_margins.setBottom(pixels);
        break;
    default:
        // An unknown side is dropped before it reaches the tip, unlike in side(), where it reads
        // as bottom.
        return;
    }
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Margin", Qt::DirectConnection, Q_ARG(int, which),
                                  Q_ARG(int, pixels));
}

int cTooltips::margin(int which) const
{
    // Starts from the stored margin, which remains the result when there is no tip or the call
    // does not go through.
    int pixels = side(m_margins, which);
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Margin", Qt::DirectConnection, Q_RETURN_ARG(int, pixels),
                                  Q_ARG(int, which));
    return pixels;
}

void cTooltips::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    if (m_tip)
        m_tip->setProperty("BackColor", rgbValue(colour));
}

QColor cTooltips::backColor() const
{
    return m_tip ? fromRgbValue(m_tip->property("BackColor").toInt()) : m_backColor;
}

void cTooltips::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
    if (m_tip)
        m_tip->setProperty("TextColor", rgbValue(colour));
}

QColor cTooltips::foreColor() const
{
    return m_tip ? fromRgbValue(m_tip->property("TextColor").toInt()) : m_foreColor;
}

void cTooltips::SetTracking(bool tracking)
{
    // Swaps one mode bit for the other and keeps the rest: 16 becomes 32 and back. Both bits are
    // never set together by this step.
    const int flags =
        tracking ? (m_flags & ~NonTracking) | Tracking : (m_flags & ~Tracking) | NonTracking;
    if (flags == m_flags)
        return;
    m_flags = flags;
    // How the tip follows the mouse is fixed when it is made: it is made again.
    if (m_tip) {
        // Removal has to come first, because addTip does nothing while a tip exists. applySettings
        // then restores delays, margins and colours.
        removeTip();
        addTip();
    }
}

void cTooltips::SetTrackPosition(const QPoint &position)
{
    // The library's custom place: ordinate first, then abscissa.
    constexpr int Custom = 3;
    // Ignored for a tip that is not tracking, since that one is placed by the mouse.
    if (m_tip && isTracking())
        QMetaObject::invokeMethod(m_tip, "Activate", Qt::DirectConnection, Q_ARG(int, Custom),
                                  Q_ARG(int, position.y()), Q_ARG(int, position.x()),
                                  Q_ARG(bool, true));
}

void cTooltips::SetToolRect(const QRect &rect)
{
    m_toolRect = rect;
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "ToolRect", Qt::DirectConnection, Q_ARG(int, rect.x()),
                                  Q_ARG(int, rect.y()), Q_ARG(int, rect.width()),
                                  Q_ARG(int, rect.height()));
}

bool cTooltips::HitTest(const QPoint &point) const
{
    if (!m_control || !m_tip)
        return false;
    // With a tool rectangle at 10, 10 sized 20 by 20, x and y from 10 to 29 hit; 30 is outside.
    const QRect tool = m_toolRect.isEmpty() ? m_control->rect() : m_toolRect;
    return tool.contains(point);
}

void cTooltips::HideTips()
{
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Activate", Qt::DirectConnection, Q_ARG(int, 0),
                                  Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(bool, false));
}

void cTooltips::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Set before addTip, which refuses to work while the object is disabled. The control is kept,
    // so the same tool returns.
    m_enabled = enabled;
    if (enabled)
        addTip();
    else
        removeTip();
}
