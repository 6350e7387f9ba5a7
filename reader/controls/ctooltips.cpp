#include "ctooltips.h"

#include <QWidget>

cTooltips::cTooltips(QObject *toolTips, QObject *parent)
    : QObject(parent)
    , m_toolTips(toolTips)
{
}

cTooltips::~cTooltips()
{
    if (m_toolTips && m_tip)
        QMetaObject::invokeMethod(m_toolTips, "remove", Qt::DirectConnection,
                                  Q_ARG(QVariant, QString::number(quintptr(this))));
}

void cTooltips::Create(QWidget *window, int style)
{
    m_window = window;
    m_style = style;
}

void cTooltips::AddTool(QWidget *control, int flags, const QString &text)
{
    if (!m_toolTips || !m_window || m_tip)
        return;
    QObject *tip = nullptr;
    QMetaObject::invokeMethod(m_toolTips, "add", Qt::DirectConnection, Q_RETURN_ARG(QObject *, tip),
                              Q_ARG(QObject *, m_window.data()), Q_ARG(QObject *, control),
                              Q_ARG(QString, text), Q_ARG(QString, QString::number(quintptr(this))),
                              Q_ARG(QString, m_title), Q_ARG(int, m_style), Q_ARG(int, m_icon),
                              Q_ARG(int, flags | NonTracking));
    m_tip = tip;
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
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "TitleIcon", Qt::DirectConnection, Q_ARG(QString, m_title),
                                  Q_ARG(int, m_icon));
}

void cTooltips::SetTipText(const QString &text)
{
    if (m_tip)
        m_tip->setProperty("Text", text);
}

void cTooltips::SetDelayTime(int kind, int milliseconds)
{
    if (m_tip)
        QMetaObject::invokeMethod(m_tip, "Delay", Qt::DirectConnection, Q_ARG(int, kind),
                                  Q_ARG(int, milliseconds));
}

void cTooltips::setMaxTipWidth(int width)
{
    if (m_tip)
        m_tip->setProperty("MaxTipWidth", width);
}
