/*
 * Drives a calendar window opened at 15 April 2004 through simulated input and checks what it then
 * shows. init() builds a fresh window and clears the message sink before each test, so no chosen
 * date carries over. The tests find the widgets by object name, send them keys, clicks or text,
 * and read the result from month(), the window title, the accessible name or grabbed pixels. Both
 * the mouse tests and pixelsOf() take their grid positions from cellCentre().
 */
#include "frmcalendar.h"

#include "recordingsink.h"

#include <QClipboard>
#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Cells count from 0 row by row, seven to a row, so index 12 is column 5 of row 1. In April 2004
// cell 0 is Sunday 28 March, which puts day d of April in cell d + 3.
QPoint cellCentre(int index)
{
    return QPoint(CalendarMonth::GridLeft + CalendarMonth::Pitch * (index % 7) + 10,
                  CalendarMonth::GridTop + CalendarMonth::Pitch * (index / 7) + 10);
}

// Pixels of the cell whose colour is close to the wanted one (text is antialiased).
int pixelsOf(const QImage &image, int index, const QColor &wanted)
{
    const QPoint centre = cellCentre(index);
    int count = 0;
    for (int y = centre.y() - 10; y < centre.y() + 10; ++y) {
        for (int x = centre.x() - 10; x < centre.x() + 10; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by less than 50. That takes in slightly blended text pixels
            // but keeps magenta and red apart, whose blue values differ by 255.
            if (qAbs(c.red() - wanted.red()) < 50 && qAbs(c.green() - wanted.green()) < 50 &&
                qAbs(c.blue() - wanted.blue()) < 50)
                ++count;
        }
    }
    return count;
}

} // namespace

// The calendar window driven by keys, mouse, month list and year box.
class TestFrmCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Runs after each test, so the window is gone before the fixture itself is destroyed. Members
    // die in reverse order, which would otherwise take m_sink away before the window.
    void cleanup() { m_window.reset(); }
    void opensAtTheDate();
    void drawsHolidaysInMagentaAndSundaysInRed();
    void arrowKeysWrapInsideTheMonth();
    void sheetSpeaksTheChosenDay();
    void clickOnADayOfTheNextMonthDoesNothing();
    void clickChoosesADay();
    void monthListClampsTheDay();
    void yearBoxWaitsForThreeDigits();
    void scrollBarUpperArrowRaisesTheYear();
    void rightClickCopiesTheDateWhenAskedYes();

private:
    QWidget *pic1() const { return m_window->findChild<QWidget *>(QStringLiteral("Pic1")); }
    std::unique_ptr<frmCalendar> m_window;
    RecordingSink m_sink;
};

void TestFrmCalendar::init()
{
    m_sink.clear();
    m_window = std::make_unique<frmCalendar>(QDate(2004, 4, 15));
    m_window->show();
}

void TestFrmCalendar::opensAtTheDate()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 15.4.2004"));
    QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(),
             QStringLiteral("April"));
    QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("Combo1"))->itemText(1),
             QStringLiteral("Feburar"));
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
             QStringLiteral("2004"));
    QCOMPARE(m_window->findChild<QScrollBar *>(QStringLiteral("VScroll1"))->value(), 2004);
}

void TestFrmCalendar::drawsHolidaysInMagentaAndSundaysInRed()
{
    const QImage image = pic1()->grab().toImage();
    const QColor magenta(255, 0, 255), red(255, 0, 0);
    // April 2004 begins in cell 4: Good Friday the 9th is cell 12, Easter the 11th cell 14.
    QVERIFY(pixelsOf(image, 12, magenta) > 0);
    QVERIFY(pixelsOf(image, 14, magenta) > 0);
    QVERIFY(pixelsOf(image, 15, magenta) > 0);
    // The zero counts matter as much as the hits: a sheet drawn wholly in magenta would pass the
    // checks above.
    QCOMPARE(pixelsOf(image, 11, magenta), 0);
    QVERIFY(pixelsOf(image, 7, red) > 0);      // Sunday the 4th
    QCOMPARE(pixelsOf(image, 13, magenta), 0); // Holy Saturday
    QCOMPARE(pixelsOf(image, 13, red), 0);
}

void TestFrmCalendar::arrowKeysWrapInsideTheMonth()
{
    // Only the release is sent, so the sheet has to act on that event. Down goes 15, 22, 29 and
    // then to 1, not to 6: leaving the month by a week lands on its first day, and Up from the 1st
    // lands on the last.
    QTest::keyRelease(pic1(), Qt::Key_Down);
    QCOMPARE(m_window->month().day(), 22);
    QTest::keyRelease(pic1(), Qt::Key_Down);
    QTest::keyRelease(pic1(), Qt::Key_Down);
    QCOMPARE(m_window->month().day(), 1);
    QTest::keyRelease(pic1(), Qt::Key_Left);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 30.4.2004"));
    QTest::keyRelease(pic1(), Qt::Key_Right);
    QCOMPARE(m_window->month().day(), 1);
    QTest::keyRelease(pic1(), Qt::Key_Up);
    QCOMPARE(m_window->month().day(), 30);
    QCOMPARE(m_window->month().month(), 4);
}

void TestFrmCalendar::sheetSpeaksTheChosenDay()
{
    const auto spoken = [this] {
        // The interface is queried again on each call, so the text reflects the day chosen by the
        // key just sent.
        return QAccessible::queryAccessibleInterface(pic1())->text(QAccessible::Name);
    };
    QCOMPARE(spoken(), QStringLiteral("Kalenderblatt, Donnerstag, 15. April 2004"));
    QTest::keyRelease(pic1(), Qt::Key_Up);
    QCOMPARE(spoken(), QStringLiteral("Kalenderblatt, Donnerstag, 8. April 2004"));
    QTest::keyRelease(pic1(), Qt::Key_Right);
    QCOMPARE(spoken(), QStringLiteral("Kalenderblatt, Freitag, 9. April 2004, Feiertag"));
}

void TestFrmCalendar::clickOnADayOfTheNextMonthDoesNothing()
{
    QTest::mouseClick(pic1(), Qt::LeftButton, {}, cellCentre(36)); // 3 May, in white
    QCOMPARE(m_window->month().day(), 15);
    QTest::mouseClick(pic1(), Qt::LeftButton, {}, cellCentre(1)); // 29 March
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 15.4.2004"));
}

void TestFrmCalendar::clickChoosesADay()
{
    QTest::mouseClick(pic1(), Qt::LeftButton, {}, cellCentre(14));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 11.4.2004"));
}

void TestFrmCalendar::monthListClampsTheDay()
{
    QTest::mouseClick(pic1(), Qt::LeftButton, {}, cellCentre(33)); // the 30th
    auto *months = m_window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    months->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it. The 30th does not exist in February and becomes the 29th, as 2004 is a leap
    // year.
    Q_EMIT months->activated(1);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 29.2.2004"));
}

void TestFrmCalendar::yearBoxWaitsForThreeDigits()
{
    auto *year = m_window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    // With the old year selected, the first key replaces it. "12" leaves the calendar at 2004, the
    // letter is refused, and the third digit makes 123 and moves the window and the scroll bar.
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("12"));
    QCOMPARE(m_window->month().year(), 2004);
    QTest::keyClicks(year, QStringLiteral("x"));
    QCOMPARE(year->text(), QStringLiteral("12"));
    QTest::keyClicks(year, QStringLiteral("3"));
    QCOMPARE(m_window->month().year(), 123);
    QCOMPARE(m_window->findChild<QScrollBar *>(QStringLiteral("VScroll1"))->value(), 123);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kalender 15.4.123"));
}

void TestFrmCalendar::scrollBarUpperArrowRaisesTheYear()
{
    auto *bar = m_window->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    // Three pixels from the top edge hits the upper arrow, which on a plain QScrollBar lowers the
    // value; here the year has to rise. The two clicks near the bottom edge then go from 2005 to
    // 2003.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    QCOMPARE(m_window->month().year(), 2005);
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
             QStringLiteral("2005"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    QCOMPARE(m_window->month().year(), 2003);
}

void TestFrmCalendar::rightClickCopiesTheDateWhenAskedYes()
{
    // A known text in the clipboard shows that answering no leaves it alone. The click falls on
    // the cell of the 11th, yet the date copied after a yes is the chosen 15th.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    m_sink.answers = {false};
    QTest::mouseClick(pic1(), Qt::RightButton, {}, cellCentre(14));
    QCOMPARE(m_sink.texts(), QStringList{QStringLiteral("Datum in die Zwischenablage kopieren ?")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    QCOMPARE(m_window->month().day(), 15); // the right button chooses no day
    m_sink.answers = {true};
    QTest::mouseClick(pic1(), Qt::RightButton, {}, cellCentre(14));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15.4.2004"));
}

QTEST_MAIN(TestFrmCalendar)
#include "tst_frmcalendar.moc"
