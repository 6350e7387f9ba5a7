/*
 * Drives cTooltips against the real Fensterkit library and judges it by its getters and by the tip
 * window that appears. The library is loaded once; init() then builds a fresh system object, form,
 * label and wrapper before each test, and cleanup() releases them. A test usually calls addTool(),
 * sends the label a made-up enter event and looks for the tip among the top-level widgets. The
 * initial delay of 1 keeps the waits short, and a fixed wait of 30 ms stands for "no tip came".
 */
#include "ctooltips.h"
#include "fensterkit.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLibrary>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Sends the event directly, so the result does not depend on where the real mouse is. The point is
// in the control's own coordinates; only the global position is translated.
void enter(QWidget *control, const QPoint &at)
{
    QEnterEvent event(at, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
}

// Finds the tip by object name, so the tests need no type from the library. Hidden tips are passed
// over, and nullptr means that none is on show.
QWidget *shownTip()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("FensterkitTip") && top->isVisible())
            return top;
    }
    return nullptr;
}

} // namespace

// The reader's tip wrapper over Fensterkit's ToolTips: every member reaches the library's tip,
// and what is set before the tool exists or before it is made again is kept.
class TestCTooltips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void settingsMadeBeforeTheToolReachTheTip();
    void marginsWidenTheTip();
    void trackingTipShowsOnlyAtItsPosition();
    void hitTest_data();
    void hitTest();
    void disabledTipDoesNotShowAndComesBack();
    void deletedToolIsGone();
    void withoutLibraryNothingHappens();

private:
    // Stands outside the slots section, so QTest does not run it as a test. Tests call it
    // themselves because some must check the state before a tool exists.
    void addTool() { m_tip->AddTool(m_control, 0, QStringLiteral("Zwei Notizen")); }

    QLibrary m_library;
    QObject *m_system = nullptr;
    std::unique_ptr<QWidget> m_form;
    QLabel *m_control = nullptr;
    cTooltips *m_tip = nullptr;
};

void TestCTooltips::initTestCase()
{
    m_library.setFileName(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestCTooltips::init()
{
    auto get = reinterpret_cast<DllGetClassObjectFunction>(m_library.resolve("DllGetClassObject"));
    QVERIFY(get);
    QCOMPARE(get(FK_CLSID_SYSTEM, FK_IID_SYSTEM, &m_system), FK_S_OK);
    QObject *toolTips = m_system->property("ToolTips").value<QObject *>();
    QVERIFY(toolTips);
    m_form = std::make_unique<QWidget>();
    m_form->setGeometry(200, 200, 300, 120);
    m_control = new QLabel(QStringLiteral("Notiz"), m_form.get());
    (new QVBoxLayout(m_form.get()))->addWidget(m_control);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_tip = new cTooltips(toolTips, m_form.get());
    m_tip->Create(m_form.get(), 1); // shows also while the form is not active
    // Set before any tool exists, so each test that adds one also relies on the wrapper keeping
    // this value.
    m_tip->SetDelayTime(cTooltips::Initial, 1);
}

void TestCTooltips::cleanup()
{
    // The form goes before the system object, so the widgets are gone when the object that
    // supplied ToolTips is deleted. m_control is a child of the form and must not be deleted
    // separately.
    m_form.reset();
    delete m_system;
    m_system = nullptr;
}

void TestCTooltips::settingsMadeBeforeTheToolReachTheTip()
{
    m_tip->setBackColor(QColor(0xFF, 0xFF, 0xE1));
    m_tip->setForeColor(QColor(0x00, 0x00, 0x80));
    m_tip->setMaxTipWidth(250);
    m_tip->SetDelayTime(cTooltips::AutoPopup, 30000);
    m_tip->setMargin(cTooltips::LeftMargin, 21);
    QCOMPARE(m_tip->ToolCount(), 0);
    addTool();
    QVERIFY(m_tip->isAvailable());
    QCOMPARE(m_tip->ToolCount(), 1);
    QCOMPARE(m_tip->backColor(), QColor(0xFF, 0xFF, 0xE1));
    QCOMPARE(m_tip->foreColor(), QColor(0x00, 0x00, 0x80));
    QCOMPARE(m_tip->maxTipWidth(), 250);
    QCOMPARE(m_tip->GetDelayTime(cTooltips::AutoPopup), 30000);
    QCOMPARE(m_tip->GetDelayTime(cTooltips::Initial), 1);
    QCOMPARE(m_tip->margin(cTooltips::LeftMargin), 21);

    enter(m_control, QPoint(5, 5));
    QTRY_VERIFY(shownTip());
    const QImage shot = shownTip()->grab().toImage();
    // With a left margin of 21, the pixel at x = 3 lies left of the text, so it shows the plain
    // background colour.
    QCOMPARE(shot.pixelColor(3, shot.height() / 2), QColor(0xFF, 0xFF, 0xE1));
    m_tip->HideTips();
    QVERIFY(!shownTip());
}

void TestCTooltips::marginsWidenTheTip()
{
    addTool();
    enter(m_control, QPoint(5, 5));
    QTRY_VERIFY(shownTip());
    const QSize before = shownTip()->size();
    const int top = m_tip->margin(cTooltips::TopMargin);
    const int right = m_tip->margin(cTooltips::RightMargin);
    m_tip->setMargin(cTooltips::TopMargin, top + 7);
    m_tip->setMargin(cTooltips::RightMargin, right + 5);
    // QSize takes width first: the right margin adds 5 to the width and the top margin adds 7 to
    // the height. The tip is already on show, so the change must reach it at once.
    QCOMPARE(shownTip()->size(), before + QSize(5, 7));
    // -1 gives the margin back its default, which is the value read before the change.
    m_tip->setMargin(cTooltips::TopMargin, -1);
    QCOMPARE(m_tip->margin(cTooltips::TopMargin), top);
}

void TestCTooltips::trackingTipShowsOnlyAtItsPosition()
{
    addTool();
    m_tip->SetTracking(true);
    QVERIFY(m_tip->isTracking());
    QCOMPARE(m_tip->ToolCount(), 1);
    enter(m_control, QPoint(5, 5));
    QTest::qWait(30);
    QVERIFY(!shownTip());
    m_tip->SetTrackPosition(QPoint(240, 150));
    QWidget *shown = shownTip();
    QVERIFY(shown);
    // The rectangle is grown by one pixel on each side, so a tip that merely touches the track
    // position passes too.
    QVERIFY(shown->geometry().adjusted(-1, -1, 1, 1).contains(QPoint(240, 150)));
    m_tip->HideTips();
    QVERIFY(!shownTip());

    // Back to following the mouse: the resting mouse shows it again.
    m_tip->SetTracking(false);
    enter(m_control, QPoint(5, 5));
    QTRY_VERIFY(shownTip());
}

void TestCTooltips::hitTest_data()
{
    QTest::addColumn<QRect>("toolRect");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");
    // An empty tool rectangle stands for the whole control.
    QTest::newRow("whole-control-inside") << QRect() << QPoint(5, 5) << true;
    QTest::newRow("whole-control-outside") << QRect() << QPoint(-1, 5) << false;
    // QRect(0, 0, 10, 10) covers 0 to 9 in both directions, so (9, 9) is the last point inside and
    // x = 10 is already outside.
    QTest::newRow("tool-rect-inside") << QRect(0, 0, 10, 10) << QPoint(9, 9) << true;
    QTest::newRow("tool-rect-outside") << QRect(0, 0, 10, 10) << QPoint(10, 5) << false;
}

void TestCTooltips::hitTest()
{
    QFETCH(QRect, toolRect);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    QVERIFY(!m_tip->HitTest(point)); // no tool yet
    addTool();
    m_tip->SetToolRect(toolRect);
    QCOMPARE(m_tip->HitTest(point), hit);
    // The rows for the whole control end here; one of them uses x = -1, a point off the label
    // where no mouse could rest.
    if (toolRect.isEmpty())
        return;
    // Where the test hits the tool's part of the control, the resting mouse shows the tip;
    // elsewhere on the control it does not.
    enter(m_control, point);
    if (hit) {
        QTRY_VERIFY(shownTip());
    } else {
        QTest::qWait(30);
        QVERIFY(!shownTip());
    }
}

void TestCTooltips::disabledTipDoesNotShowAndComesBack()
{
    addTool();
    m_tip->setTitle(QStringLiteral("Notiz(en)"));
    m_tip->SetTipText(QStringLiteral("Geänderter Text"));
    m_tip->setEnabled(false);
    QVERIFY(!m_tip->isEnabled());
    // A disabled tip counts no tool, yet the wrapper remembers it: enabling brings the count back
    // to 1 without another AddTool().
    QCOMPARE(m_tip->ToolCount(), 0);
    enter(m_control, QPoint(5, 5));
    QTest::qWait(30);
    QVERIFY(!shownTip());
    m_tip->setEnabled(true);
    QCOMPARE(m_tip->ToolCount(), 1);
    QCOMPARE(m_tip->GetDelayTime(cTooltips::Initial), 1);
    enter(m_control, QPoint(5, 5));
    QTRY_VERIFY(shownTip());
}

void TestCTooltips::deletedToolIsGone()
{
    addTool();
    m_tip->DeleteTool();
    QCOMPARE(m_tip->ToolCount(), 0);
    QVERIFY(!m_tip->isAvailable());
    enter(m_control, QPoint(5, 5));
    QTest::qWait(30);
    QVERIFY(!shownTip());
}

void TestCTooltips::withoutLibraryNothingHappens()
{
    // A null ToolTips object stands for a library that could not be loaded. Calls must then do
    // nothing and getters give 0 or false. The local tip is destroyed before cleanup() releases
    // the form.
    cTooltips tip(nullptr, m_form.get());
    tip.Create(m_form.get(), cTooltips::BalloonStyle);
    tip.AddTool(m_control, 0, QStringLiteral("Text"));
    QVERIFY(!tip.isAvailable());
    QCOMPARE(tip.ToolCount(), 0);
    QCOMPARE(tip.GetDelayTime(cTooltips::Initial), 0);
    QVERIFY(!tip.HitTest(QPoint(5, 5)));
    tip.SetTrackPosition(QPoint(10, 10));
    tip.HideTips();
    QVERIFY(!shownTip());
}

QTEST_MAIN(TestCTooltips)
#include "tst_ctooltips.moc"
