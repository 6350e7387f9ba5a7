/*
 * Drives a text view through its child widgets and checks how its automatic scroll starts, counts
 * down, moves the page and stops. The translations are written once for the whole run, while the
 * state, harness and view are rebuilt around each test, always from a stored interval of 45. The
 * tests fire the timers' timeouts by hand, so none has to wait for real seconds.
 */
#include "viewfixture.h"
#include "multibutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace ViewFixture;

// The automatic scroll of a text view: its interval box, the two timers and everything that
// switches it off.
class TestAutoScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by the _data suffix, so the two must be renamed together.
    void switchOn_data();
    void switchOn();
    void switchOffShowsStoredInterval();
    void countdownAndPageStep();
    void intervalBoxTakesDigitsOnly();
    void navigationSwitchesOff_data();
    void navigationSwitchesOff();

private:
    QCheckBox *onOff() const { return m_view->findChild<QCheckBox *>(QStringLiteral("Check2")); }
    QLineEdit *seconds() const { return m_view->findChild<QLineEdit *>(QStringLiteral("Text1")); }
    QTimer *timer(const char *name) const
    {
        return m_view->findChild<QTimer *>(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    // Declared after the state and table it is built from, so it is also destroyed before them.
    std::unique_ptr<Harness> m_harness;
    FrmTxt *m_view = nullptr;
};

void TestAutoScroll::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

void TestAutoScroll::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    // Must be stored before the view opens, because the interval box is expected to start with 45.
    m_state->setTimerCount(1, 45);
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_view = m_harness->open(0, 0, 0, 0);
    QVERIFY(m_view);
}

void TestAutoScroll::cleanup()
{
    // The harness goes first because it was built on the state.
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
}

void TestAutoScroll::switchOn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("interval");

    QTest::newRow("stored-interval") << "45" << 45;
    // The box must then show 60, Timer1 run at 60000 ms and the state keep 60, not the typed
    // zeros.
    QTest::newRow("triple-zero-means-60") << "000" << 60;
    QTest::newRow("single-zero-means-60") << "0" << 60;
    QTest::newRow("empty-means-60") << "" << 60;
    QTest::newRow("five-seconds") << "5" << 5;
    QTest::newRow("three-digits") << "120" << 120;
}

void TestAutoScroll::switchOn()
{
    QFETCH(QString, typed);
    QFETCH(int, interval);
    QCOMPARE(seconds()->text(), QStringLiteral("45"));
    seconds()->setText(typed);
    onOff()->setChecked(true);
    QCOMPARE(seconds()->text().toInt(), interval);
    QVERIFY(!seconds()->isEnabled());
    QCOMPARE(timer("Timer1")->interval(), interval * 1000);
    QVERIFY(timer("Timer1")->isActive());
    QVERIFY(timer("Timer2")->isActive());
    QCOMPARE(m_state->timerCount(1), interval);
}

void TestAutoScroll::switchOffShowsStoredInterval()
{
    seconds()->setText(QStringLiteral("7"));
    onOff()->setChecked(true);
    // The signal is private to QTimer, so it is invoked by name; one tick takes the box from 7 to
    // 6.
    QMetaObject::invokeMethod(timer("Timer2"), "timeout");
    QCOMPARE(seconds()->text(), QStringLiteral("6"));
    onOff()->setChecked(false);
    QVERIFY(seconds()->isEnabled());
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());
    // Back to the 7 stored at switch-on, not the 6 the countdown had reached.
    QCOMPARE(seconds()->text(), QStringLiteral("7"));
}

void TestAutoScroll::countdownAndPageStep()
{
    onOff()->setChecked(true);
    QScrollBar *bar = m_view->textControl()->verticalScrollBar();
    const int before = bar->value();
    QMetaObject::invokeMethod(timer("Timer2"), "timeout");
    QMetaObject::invokeMethod(timer("Timer2"), "timeout");
    QCOMPARE(seconds()->text(), QStringLiteral("43"));
    // Timer1 turns the page and restarts the countdown, here from 43 back to 45, while the scroll
    // stays on.
    QMetaObject::invokeMethod(timer("Timer1"), "timeout");
    QCOMPARE(seconds()->text(), QStringLiteral("45"));
    QVERIFY(bar->value() > before);
    QVERIFY(onOff()->isChecked());

    // A tick at zero must leave zero, not go on to -1.
    seconds()->setText(QStringLiteral("0"));
    QMetaObject::invokeMethod(timer("Timer2"), "timeout");
    QCOMPARE(seconds()->text(), QStringLiteral("0"));
}

void TestAutoScroll::intervalBoxTakesDigitsOnly()
{
    seconds()->clear();
    // Letters, the blank and the hyphen are dropped; the 4 is refused because three digits already
    // fill the box.
    QTest::keyClicks(seconds(), QStringLiteral("a1 b2-c3d4"));
    QCOMPARE(seconds()->text(), QStringLiteral("123"));
    QTest::keyClick(seconds(), Qt::Key_Backspace);
    QCOMPARE(seconds()->text(), QStringLiteral("12"));
    // The caret now stands between 1 and 2, so the 9 lands in the middle.
    QTest::keyClick(seconds(), Qt::Key_Left);
    QTest::keyClick(seconds(), Qt::Key_9);
    QCOMPARE(seconds()->text(), QStringLiteral("192"));
}

void TestAutoScroll::navigationSwitchesOff_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("chapter") << "chapter";
    QTest::newRow("verse") << "verse";
    QTest::newRow("heading") << "heading";
    QTest::newRow("book") << "book";
    QTest::newRow("search") << "search";
    QTest::newRow("context-menu") << "menu";
}

void TestAutoScroll::navigationSwitchesOff()
{
    QFETCH(QString, action);
    onOff()->setChecked(true);
    // A new row needs its own branch here, as any unmatched action falls through to the menu
    // button.
    if (action == u"chapter")
        m_view->chooseChapter(2);
    else if (action == u"verse")
        m_view->chooseVerse(3);
    else if (action == u"heading")
        m_view->chooseHeading(1);
    else if (action == u"book")
        m_view->chooseBook(1);
    else if (action == u"search")
        m_view->findChild<MultiButton *>(QStringLiteral("Command1"))->click();
    else
        m_view->findChild<MultiButton *>(QStringLiteral("QuickmenuText"))->click();
    QVERIFY(!onOff()->isChecked());
    QVERIFY(!timer("Timer1")->isActive());
    QVERIFY(!timer("Timer2")->isActive());
    QVERIFY(seconds()->isEnabled());
    // Keeps a menu opened by the last row from staying up after the test.
    m_harness->menu->hide();
}

QTEST_MAIN(TestAutoScroll)
#include "tst_autoscroll.moc"
