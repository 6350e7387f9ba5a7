/*
 * Checks the main window's rules as plain functions: values go in, the result is compared, and no
 * window is opened. Many data rows sit on the limits of a rule, such as a screen one pixel under
 * the minimum or the last millisecond of an alarm minute. The tests share no state, so their order
 * does not matter.
 */
#include "mainwindowrules.h"

#include "alarmstate.h"
#include "persistedstate.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

class TestMainWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenTooSmall_data();
    void screenTooSmall();
    void bookFontItem_data();
    void bookFontItem();
    void bookFontCodeRoundTrip();
    void alarmDue_data();
    void alarmDue();
    void clockLineStartsDateInFixedColumn_data();
    void clockLineStartsDateInFixedColumn();
};

void TestMainWindowRules::screenTooSmall_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("tooSmall");
    QTest::newRow("640x480") << 640 << 480 << true;
    QTest::newRow("799x599") << 799 << 599 << true;
    // A screen counts as too small when both sides fall short, as 799 x 599 does. Reaching 800 in
    // width or 600 in height is enough, so 800 x 480 and 640 x 600 pass.
    QTest::newRow("800x480-wide-enough") << 800 << 480 << false;
    QTest::newRow("640x600-high-enough") << 640 << 600 << false;
    QTest::newRow("800x600") << 800 << 600 << false;
    QTest::newRow("1280x800") << 1280 << 800 << false;
}

void TestMainWindowRules::screenTooSmall()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, tooSmall);
    QCOMPARE(MainWindowRules::isScreenTooSmall(width, height), tooSmall);
}

void TestMainWindowRules::bookFontItem_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<int>("item");
    // 16384 maps to item 0 and 65536 to item 2; the other codes in these rows, known or not, land
    // on item 1. An unknown stored value therefore still selects an entry of the menu.
    QTest::newRow("small") << qint32(16384) << 0;
    QTest::newRow("medium") << qint32(-32768) << 1;
    QTest::newRow("large") << qint32(65536) << 2;
    QTest::newRow("positive-32768-is-no-code") << qint32(32768) << 1;
    QTest::newRow("zero") << qint32(0) << 1;
    QTest::newRow("small-page-kind-neighbour") << qint32(8192) << 1;
}

void TestMainWindowRules::bookFontItem()
{
    QFETCH(qint32, code);
    QFETCH(int, item);
    QCOMPARE(MainWindowRules::bookFontItem(code), item);
}

void TestMainWindowRules::bookFontCodeRoundTrip()
{
    QCOMPARE(MainWindowRules::bookFontCode(0), PersistedState::SmallBookFont);
    QCOMPARE(MainWindowRules::bookFontCode(1), qint32(-32768));
    QCOMPARE(MainWindowRules::bookFontCode(2), PersistedState::LargeBookFont);
    // The round trip holds from item to code and back, not the other way: code 0 gives item 1, and
    // item 1 gives -32768.
    for (int item = 0; item < 3; ++item)
        QCOMPARE(MainWindowRules::bookFontItem(MainWindowRules::bookFontCode(item)), item);
}

void TestMainWindowRules::alarmDue_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("due");
    QTest::newRow("start-of-minute") << 7 << 30 << QTime(7, 30, 0) << true;
    // Seconds and milliseconds do not count, so an alarm for 7:30 is due from 7:30:00.000 to
    // 7:30:59.999. A caller that checks repeatedly has to stop after the first hit by itself.
    QTest::newRow("end-of-minute") << 7 << 30 << QTime(7, 30, 59, 999) << true;
    QTest::newRow("minute-before") << 7 << 30 << QTime(7, 29, 59) << false;
    QTest::newRow("minute-after") << 7 << 30 << QTime(7, 31, 0) << false;
    QTest::newRow("other-hour") << 7 << 30 << QTime(19, 30, 0) << false;
    QTest::newRow("midnight") << 0 << 0 << QTime(0, 0, 4) << true;
    // Stored bytes may hold 0..255; no clock ever reaches hour 24.
    QTest::newRow("impossible-hour") << 24 << 0 << QTime(0, 0, 0) << false;
}

void TestMainWindowRules::alarmDue()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QTime, now);
    QFETCH(bool, due);
    AlarmState alarm;
    alarm.hour = quint8(hour);
    alarm.minute = quint8(minute);
    alarm.armed = true;
    QCOMPARE(MainWindowRules::isAlarmDue(alarm, now), due);
}

void TestMainWindowRules::clockLineStartsDateInFixedColumn_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "17.05.24"
                            << "14:03";
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << "5/17/24"
                             << "2:03";
}

void TestMainWindowRules::clockLineStartsDateInFixedColumn()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(MainWindowRules::clockNotice().size(), MainWindowRules::ClockNoticeLength);
    // The length is pinned as a number too, since the check above would still hold if the notice
    // and the constant changed together.
    QCOMPARE(MainWindowRules::ClockNoticeLength, 22);

    const QString line =
        MainWindowRules::clockLine(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 9)), locale);
    QVERIFY(line.startsWith(MainWindowRules::clockNotice()));
    const QString tail = line.mid(MainWindowRules::ClockNoticeLength);
    // The date comes first and the time somewhere after it, because what stands between them and
    // any AM/PM mark depend on the locale. In the English row 14:03 has to appear as 2:03.
    QVERIFY2(tail.startsWith(date), qPrintable(line));
    QVERIFY2(tail.contains(time), qPrintable(line));
}

QTEST_APPLESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
