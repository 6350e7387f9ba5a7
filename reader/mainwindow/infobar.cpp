#include "infobar.h"

#include "mainwindowrules.h"
#include "toolboxpictures.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int TimerImageLeft = 432;
}

InfoBar::InfoBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MdiInfo"));
    setFixedHeight(BarHeight);

    // A light copy one pixel below and right of the grey name: it looks engraved into the
    // bar. The labels start above the bar's top, where the font has only empty ascent, so
    // that the descender of the "p" fits into the low bar.
    makeNameLabel(QStringLiteral("InfoLabel_0"), QPalette::Light, QPalette::Active, QPoint(5, -3));
    makeNameLabel(QStringLiteral("InfoLabel_2"), QPalette::Dark, QPalette::Active, QPoint(4, -4));

    m_clock = new QLabel(this);
    m_clock->setObjectName(QStringLiteral("InfoLabel_1"));
    m_clock->move(188, 8);

    m_timerImage = new QLabel(this);
    m_timerImage->setObjectName(QStringLiteral("TimerImage"));
    m_timerImage->setGeometry(TimerImageLeft, 0, 32, 32);
    // The bar is lower than the picture's place; a smaller picture stays whole.
    m_timerImage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_timerImage->setPixmap(ToolboxPictures::alarmPicture().pixmap(24, 24));
    m_timerImage->setToolTip(QStringLiteral("Wecker aktiviert"));
    m_timerImage->hide();

    m_alarmTimer = new QTimer(this);
    m_alarmTimer->setObjectName(QStringLiteral("Timer1"));
    m_alarmTimer->setInterval(AlarmCheckInterval);
    connect(m_alarmTimer, &QTimer::timeout, this, &InfoBar::alarmCheckDue);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Clocktimer"));
    m_clockTimer->setInterval(ClockInterval);
    connect(m_clockTimer, &QTimer::timeout, this, &InfoBar::updateClock);
    m_clockTimer->start();
    updateClock();
}

QLabel *InfoBar::makeNameLabel(const QString &name, QPalette::ColorRole role,
                               QPalette::ColorGroup group, const QPoint &position)
{
    auto *label = new QLabel(QStringLiteral("Lesepult"), this);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, palette().color(group, role));
    label->setPalette(p);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    label->move(position);
    return label;
}

void InfoBar::setAlarmArmed(bool armed)
{
    if (armed)
        m_alarmTimer->start();
    else
        m_alarmTimer->stop();
    m_timerImage->setVisible(armed);
}

bool InfoBar::isAlarmArmed() const
{
    return m_alarmTimer->isActive();
}

void InfoBar::updateClock()
{
    m_clock->setText(MainWindowRules::clockLine(QDateTime::currentDateTime(), QLocale()));
    m_clock->adjustSize();
    // Long date formats would run under the alarm picture; it then moves aside.
    m_timerImage->move(std::max(TimerImageLeft, m_clock->geometry().right() + 8), 0);
}
