#include "alarmclock.h"

#include "settingsstore.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTime>

// The alarm rings once, at the first check inside its minute, and is off while it rings.
class TestAlarmClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void ringsOnceAndIsOffWhileItsMessageShows();
    void storeKeepsHourMinuteAndText();
};

void TestAlarmClock::check_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QTime>("alarm");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("rings");
    QTest::newRow("first-second-of-the-minute") << true << QTime(7, 30) << QTime(7, 30, 0) << true;
    QTest::newRow("last-second-of-the-minute") << true << QTime(7, 30) << QTime(7, 30, 59) << true;
    QTest::newRow("a-second-early") << true << QTime(7, 30) << QTime(7, 29, 59) << false;
    QTest::newRow("a-minute-late") << true << QTime(7, 30) << QTime(7, 31, 0) << false;
    QTest::newRow("same-minute-other-hour") << true << QTime(7, 30) << QTime(19, 30, 5) << false;
    QTest::newRow("midnight") << true << QTime(0, 0) << QTime(0, 0, 4) << true;
    QTest::newRow("disarmed") << false << QTime(7, 30) << QTime(7, 30, 10) << false;
}

void TestAlarmClock::check()
{
    QFETCH(bool, armed);
    QFETCH(QTime, alarm);
    QFETCH(QTime, now);
    QFETCH(bool, rings);
    AlarmState state{quint8(alarm.hour()), quint8(alarm.minute()), QStringLiteral("Tee"), armed};
    int rang = 0;
    QCOMPARE(AlarmClock::check(state, now, [&](const AlarmState &) { ++rang; }), rings);
    QCOMPARE(rang, rings ? 1 : 0);
    QCOMPARE(state.armed, armed && !rings);
}

void TestAlarmClock::ringsOnceAndIsOffWhileItsMessageShows()
{
    AlarmState state{6, 45, QStringLiteral("Aufstehen"), true};
    int rang = 0;
    std::function<void(const AlarmState &)> ring;
    ring = [&](const AlarmState &shown) {
        ++rang;
        QVERIFY(!state.armed);
        QCOMPARE(shown.text, QStringLiteral("Aufstehen"));
        // The message box lets the timer tick on: later checks of the minute find it off.
        for (int second = 5; second < 60; second += 5)
            QVERIFY(!AlarmClock::check(state, QTime(6, 45, second), ring));
    };
    // Checks every five seconds from a minute before until a minute after.
    for (int t = 0; t < 180; t += 5)
        AlarmClock::check(state, QTime(6, 44).addSecs(t), ring);
    QCOMPARE(rang, 1);
    QVERIFY(!state.armed);
}

void TestAlarmClock::storeKeepsHourMinuteAndText()
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("store.ini"));
    AlarmState state{1, 2, QStringLiteral("alt"), true};
    const QString longText(AlarmClock::MaxTextLength + 10, QLatin1Char('x'));
    AlarmClock::store(state, QTime(23, 59, 30), longText, store);
    QCOMPARE(int(state.hour), 23);
    QCOMPARE(int(state.minute), 59);
    QCOMPARE(state.text.size(), AlarmClock::MaxTextLength);
    QVERIFY(state.armed); // storing leaves the switch alone
    QCOMPARE(store.get(QStringLiteral("UserTimer"), QStringLiteral("Hour")), QStringLiteral("23"));
    QCOMPARE(store.get(QStringLiteral("UserTimer"), QStringLiteral("Minute")),
             QStringLiteral("59"));
    QCOMPARE(store.get(QStringLiteral("UserTimer"), QStringLiteral("InfoText")), state.text);
}

QTEST_GUILESS_MAIN(TestAlarmClock)
#include "tst_alarmclock.moc"
