/*
 * Follows the caption of a window while it flashes between a marked and a plain form. flash()
 * marks the caption at once and the rest happens on a timer, so the tests wait until the QPointer
 * to the flasher turns null, which tells that it is finished and deleted. Each test has its own
 * window from init().
 */
#include "windowflasher.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class TestWindowFlasher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void flashesThenRestoresCaption();
    void secondFlashDoesNotStackMarks();
    void captionSetByOwnerMeanwhileIsKept();
    void windowClosedWhileFlashing();

private:
    // Milliseconds between caption changes, kept short because the tests sit through whole flash
    // sequences.
    static constexpr int Interval = 40;
    QWidget *m_window = nullptr;
};

void TestWindowFlasher::init()
{
    m_window = new QWidget;
    m_window->setWindowTitle(QStringLiteral("Lesezeichen"));
    m_window->show();
}

// The last test deletes the window itself and sets the pointer to null, which makes this delete
// harmless.
void TestWindowFlasher::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestWindowFlasher::flashesThenRestoresCaption()
{
    // Must exist before flash() is called, or the first marked caption would be missed.
    QSignalSpy titles(m_window, &QWidget::windowTitleChanged);
    QPointer<WindowFlasher> flasher = WindowFlasher::flash(m_window, 3, Interval);
    QVERIFY(flasher);
    QCOMPARE(m_window->windowTitle(), WindowFlasher::flashedCaption(QStringLiteral("Lesezeichen")));
    QTRY_VERIFY(flasher.isNull());

    QStringList seen;
    for (const QList<QVariant> &change : std::as_const(titles))
        seen.append(change.first().toString());
    const QString marked = QStringLiteral("» Lesezeichen «");
    const QString plain = QStringLiteral("Lesezeichen");
    // Three flashes give six changes, and the last one restores the plain caption.
    QCOMPARE(seen, (QStringList{marked, plain, marked, plain, marked, plain}));
    QCOMPARE(m_window->windowTitle(), plain);
}

void TestWindowFlasher::secondFlashDoesNotStackMarks()
{
    QPointer<WindowFlasher> first = WindowFlasher::flash(m_window, 4, Interval);
    QPointer<WindowFlasher> second = WindowFlasher::flash(m_window, 4, Interval);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("» Lesezeichen «"));
    // The first flasher may be gone already or merely stopped; either will do.
    QVERIFY(!first || !first->isRunning());
    QTRY_VERIFY(second.isNull());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lesezeichen"));
}

void TestWindowFlasher::captionSetByOwnerMeanwhileIsKept()
{
    QPointer<WindowFlasher> flasher = WindowFlasher::flash(m_window, 4, Interval);
    // Matches neither form of the flashed caption, so the flasher must leave it alone to the end.
    m_window->setWindowTitle(QStringLiteral("Lesezeichen (3)"));
    QTRY_VERIFY(flasher.isNull());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lesezeichen (3)"));
}

void TestWindowFlasher::windowClosedWhileFlashing()
{
    QPointer<WindowFlasher> flasher = WindowFlasher::flash(m_window, 4, Interval);
    delete m_window;
    m_window = nullptr;
    // Checked with no event loop in between: the flasher has to go together with its window.
    QVERIFY(flasher.isNull());
    // Gives a timer left behind the time to fire.
    QTest::qWait(Interval);
}

QTEST_MAIN(TestWindowFlasher)
#include "tst_windowflasher.moc"
