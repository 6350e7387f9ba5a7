#include "cflatcontrol.h"
#include "flatpainter.h"
#include "fensterkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCursor>
#include <QLibrary>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

void moveMouseOver(QWidget *control, const QPoint &at)
{
    QCursor::setPos(control->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// The colour as drawn, whatever colour model it came in.
QRgb rgb(const QColor &colour)
{
    return colour.rgba();
}

} // namespace

// The flat look of a combo box through Fensterkit's subclassing: its states and how it
// changes between them.
class TestFlatControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void attachHooksTheComboAndItsList();
    void objectWithoutWindowIsRefused();
    void withoutLibraryTheComboStaysPlain();
    void statesLookDifferent_data();
    void statesLookDifferent();
    void leavingEndsTheHover();
    void focusedComboStartsNoTimer();
    void closingTheListKeepsTheFocusLook();
    void editableComboFollowsItsEditField();
    void detachLeavesNoTrace();
    void textBoxMakesRoomForTheFrame_data();
    void textBoxMakesRoomForTheFrame();
    void attachingTwiceShiftsOnce();
    void detachGivesTheRoomBack();

private:
    QByteArray key(QWidget *w) const { return QByteArray::number(quintptr(w)); }

    QLibrary m_library;
    QObject *m_subclass = nullptr;
    std::unique_ptr<QWidget> m_form;
    QComboBox *m_combo = nullptr;
    QComboBox *m_other = nullptr;
    cFlatControl *m_flat = nullptr;
};

void TestFlatControl::initTestCase()
{
    m_library.setFileName(QStringLiteral(FENSTERKIT_LIBRARY_FILE));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    auto get = reinterpret_cast<DllGetClassObjectFunction>(m_library.resolve("DllGetClassObject"));
    QVERIFY(get);
    QCOMPARE(get(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS, &m_subclass), FK_S_OK);
}

void TestFlatControl::init()
{
    m_form = std::make_unique<QWidget>();
    m_form->setGeometry(100, 100, 300, 120);
    auto *layout = new QVBoxLayout(m_form.get());
    m_combo = new QComboBox(m_form.get());
    m_combo->addItems({QStringLiteral("1. Mose"), QStringLiteral("2. Mose")});
    m_combo->setFixedSize(160, 24);
    m_other = new QComboBox(m_form.get());
    layout->addWidget(m_combo);
    layout->addWidget(m_other);
    m_flat = new cFlatControl(m_subclass, m_form.get());
    QCOMPARE(m_flat->Attach(m_combo), 0);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_other->setFocus();
    QCursor::setPos(m_form->mapToGlobal(QPoint(290, 110)));
}

void TestFlatControl::cleanupTestCase()
{
    delete m_subclass; // the library's object is ours once handed out
}

void TestFlatControl::cleanup()
{
    m_combo->hidePopup();
    m_form.reset();
}

void TestFlatControl::attachHooksTheComboAndItsList()
{
    QVERIFY(m_flat->isAttached());
    // Paint, set focus, kill focus, mouse move and timer on the combo.
    QCOMPARE(m_combo->property("C" + key(m_combo)).toInt(), 5);
    QCOMPARE(m_combo->property(key(m_combo) + "#15#1").value<QObject *>(), m_flat);
    QWidget *list = m_combo->view()->window();
    QCOMPARE(list->property(key(list) + "#24#1").value<QObject *>(), m_flat);
    QVERIFY(m_combo->hasMouseTracking());
}

void TestFlatControl::objectWithoutWindowIsRefused()
{
    QObject notAControl;
    QCOMPARE(m_flat->Attach(&notAControl), cFlatControl::IncorrectControlError);
    QVERIFY(!m_flat->isAttached());
    QVERIFY(m_combo->dynamicPropertyNames().isEmpty());
    QVERIFY(cFlatControl::errorDescription().startsWith(
        QStringLiteral("Incorrect control type passed to 'Attach' parameter")));
    QVERIFY(m_flat->errorSource().endsWith(QStringLiteral("FlatControl")));
}

void TestFlatControl::withoutLibraryTheComboStaysPlain()
{
    cFlatControl plain(nullptr);
    QCOMPARE(plain.Attach(m_other), 0);
    QVERIFY(!plain.isAttached());
    QVERIFY(m_other->dynamicPropertyNames().isEmpty());
    moveMouseOver(m_other, QPoint(5, 5));
    QVERIFY(!plain.isTracking());
}

void TestFlatControl::statesLookDifferent_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("state");
    QTest::newRow("resting") << "none" << int(cFlatControl::State::Normal);
    QTest::newRow("hovered") << "hover" << int(cFlatControl::State::Hot);
    QTest::newRow("focused") << "focus" << int(cFlatControl::State::Active);
    QTest::newRow("dropped") << "drop" << int(cFlatControl::State::DroppedDown);
}

void TestFlatControl::statesLookDifferent()
{
    QFETCH(QString, action);
    QFETCH(int, state);
    if (action == QLatin1String("hover"))
        moveMouseOver(m_combo, QPoint(20, 10));
    else if (action == QLatin1String("focus"))
        m_combo->setFocus();
    else if (action == QLatin1String("drop"))
        m_combo->showPopup();
    QTRY_COMPARE(int(m_flat->state()), state);

    const QImage shot = m_combo->grab().toImage();
    const QPalette palette = m_combo->palette();
    const QColor face = m_form->palette().color(QPalette::Window);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    const bool framed = state != int(cFlatControl::State::Normal);
    // The outer line: the face colour at rest, sunken otherwise.
    QCOMPARE(rgb(shot.pixelColor(5, 0)), rgb(framed ? shadow : face));
    QCOMPARE(rgb(shot.pixelColor(0, 5)), rgb(framed ? shadow : face));
    QCOMPARE(rgb(shot.pixelColor(5, shot.height() - 1)), rgb(framed ? light : face));
    // The drop-down button: flat at rest, raised while hot or focused, sunken while dropped.
    const QPoint buttonTopLeft(shot.width() - 2 - FlatPainter::buttonWidth(*m_combo), 2);
    const QColor expectedButton = state == int(cFlatControl::State::DroppedDown) ? shadow
                                  : framed                                       ? light
                                                                                 : face;
    QCOMPARE(rgb(shot.pixelColor(buttonTopLeft + QPoint(3, 0))), rgb(expectedButton));
    // The text field is highlighted only while the combo has the focus.
    const QColor field = shot.pixelColor(4, shot.height() / 2 + 6);
    QCOMPARE(rgb(field) == rgb(palette.color(QPalette::Highlight)),
             state == int(cFlatControl::State::Active));
}

void TestFlatControl::leavingEndsTheHover()
{
    moveMouseOver(m_combo, QPoint(20, 10));
    QVERIFY(m_flat->isTracking());
    QCOMPARE(m_flat->state(), cFlatControl::State::Hot);
    // Still inside: nothing changes.
    QTest::qWait(40);
    QVERIFY(m_flat->isTracking());
    QCursor::setPos(m_combo->mapToGlobal(QPoint(-30, 60)));
    QTRY_VERIFY(!m_flat->isTracking());
    QCOMPARE(m_flat->state(), cFlatControl::State::Normal);
}

void TestFlatControl::focusedComboStartsNoTimer()
{
    m_combo->setFocus();
    QTRY_VERIFY(m_combo->hasFocus());
    moveMouseOver(m_combo, QPoint(20, 10));
    QVERIFY(!m_flat->isTracking());
    QCOMPARE(m_flat->state(), cFlatControl::State::Active);
}

void TestFlatControl::closingTheListKeepsTheFocusLook()
{
    m_combo->setFocus();
    m_combo->showPopup();
    QTRY_COMPARE(m_flat->state(), cFlatControl::State::DroppedDown);
    QVERIFY(m_flat->DroppedDown());
    m_combo->hidePopup();
    QTRY_VERIFY(!m_flat->DroppedDown());
    QTRY_VERIFY(m_combo->hasFocus());
    QCOMPARE(m_flat->state(), cFlatControl::State::Active);
}

void TestFlatControl::editableComboFollowsItsEditField()
{
    m_other->setEditable(true);
    cFlatControl flat(m_subclass);
    QCOMPARE(flat.Attach(m_other), 0);
    QLineEdit *edit = m_other->lineEdit();
    QCOMPARE(edit->property("C" + key(edit)).toInt(), 3);
    m_combo->setFocus();
    QTRY_VERIFY(m_combo->hasFocus());
    moveMouseOver(edit, QPoint(5, 5));
    QVERIFY(flat.isTracking());
    edit->setFocus();
    QTRY_COMPARE(flat.state(), cFlatControl::State::Active);
}

void TestFlatControl::detachLeavesNoTrace()
{
    QWidget *list = m_combo->view()->window();
    moveMouseOver(m_combo, QPoint(20, 10));
    delete m_flat;
    QVERIFY(m_combo->dynamicPropertyNames().isEmpty());
    QVERIFY(list->dynamicPropertyNames().isEmpty());
    QVERIFY(!m_combo->hasMouseTracking());
}

void TestFlatControl::textBoxMakesRoomForTheFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("expected");
    const QRect placed(10, 10, 120, 24);
    QTest::newRow("drop-down-combo") << "combo" << placed;
    QTest::newRow("editable-combo") << "editable-combo" << placed;
    QTest::newRow("line-edit") << "line-edit" << QRect(12, 12, 116, 20);
    QTest::newRow("text-area") << "text-area" << QRect(12, 12, 116, 20);
}

void TestFlatControl::textBoxMakesRoomForTheFrame()
{
    QFETCH(QString, kind);
    QFETCH(QRect, expected);
    QWidget host;
    QWidget *control = nullptr;
    if (kind == QLatin1String("line-edit")) {
        control = new QLineEdit(&host);
    } else if (kind == QLatin1String("text-area")) {
        control = new QPlainTextEdit(&host);
    } else {
        auto *combo = new QComboBox(&host);
        combo->setEditable(kind == QLatin1String("editable-combo"));
        control = combo;
    }
    control->setMinimumSize(0, 0);
    control->setGeometry(10, 10, 120, 24);
    cFlatControl flat(m_subclass);
    QCOMPARE(flat.Attach(control), 0);
    QCOMPARE(control->geometry(), expected);
}

void TestFlatControl::attachingTwiceShiftsOnce()
{
    QWidget host;
    auto *edit = new QLineEdit(&host);
    edit->setGeometry(10, 10, 120, 24);
    cFlatControl flat(m_subclass);
    QCOMPARE(flat.Attach(edit), 0);
    QCOMPARE(flat.Attach(edit), 0);
    QCOMPARE(edit->geometry(), QRect(12, 12, 116, 20));
    flat.Detach();
    QCOMPARE(edit->geometry(), QRect(10, 10, 120, 24));
    flat.Detach();
    QCOMPARE(edit->geometry(), QRect(10, 10, 120, 24));
}

void TestFlatControl::detachGivesTheRoomBack()
{
    QWidget host;
    auto *edit = new QLineEdit(&host);
    auto *combo = new QComboBox(&host);
    edit->setGeometry(10, 10, 120, 24);
    combo->setGeometry(10, 50, 120, 24);
    {
        cFlatControl flat(m_subclass);
        QCOMPARE(flat.Attach(edit), 0);
        // Taking another control gives the first its place back; the combo stays put.
        QCOMPARE(flat.Attach(combo), 0);
        QCOMPARE(edit->geometry(), QRect(10, 10, 120, 24));
        QCOMPARE(combo->geometry(), QRect(10, 50, 120, 24));
        QCOMPARE(flat.Attach(edit), 0);
        QCOMPARE(edit->geometry(), QRect(12, 12, 116, 20));
    } // the helper ends: detached
    QCOMPARE(edit->geometry(), QRect(10, 10, 120, 24));

    // Placed anew while attached: only the shift is undone, the new place is kept.
    cFlatControl flat(m_subclass);
    QCOMPARE(flat.Attach(edit), 0);
    edit->setGeometry(40, 30, 200, 30);
    flat.Detach();
    QCOMPARE(edit->geometry(), QRect(38, 28, 204, 34));
    // A failed Attach detaches too.
    QCOMPARE(flat.Attach(edit), 0);
    QObject notAControl;
    QCOMPARE(flat.Attach(&notAControl), cFlatControl::IncorrectControlError);
    QCOMPARE(edit->geometry(), QRect(38, 28, 204, 34));
}

QTEST_MAIN(TestFlatControl)
#include "tst_cflatcontrol.moc"
