/*
 * Checks the tips that the library draws for the controls of a form: when they appear and vanish,
 * where they point, how they look, and how the collection that holds them answers to keys and
 * positions. Each test gets a fresh system object, its ToolTips child and a small form with two
 * labels. Most add a tip through add(), send enter, leave or move events to a label, and then read
 * the tip's Visible property or grab its window, found by object name among the top-level widgets.
 * collectionErrors() runs the same checks on the Trays collection as well.
 */
#include "fensterkitclient.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace FensterkitClient;

namespace {

// The values of these enums are passed to the library as plain ints, so the numbers matter and not
// the names.
enum Style { Simple = 1, Balloon = 64 };
enum Behavior { CenterPositioning = 2, NonTracking = 16, Tracking = 32 };
enum Icon { NoIcon = 0, Info = 1 };
enum DelayTime { Automatic = 0, Reshow = 1, AutoPopup = 2, Initial = 3 };
enum Direction { Left = 0, Right = 1, Center = 2, Custom = 3 };

// Sends the event straight to the control, so neither the position of the real pointer nor the
// window system decides the result.
void enter(QWidget *control, const QPoint &at)
{
    QEnterEvent event(at, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
}

void leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control, &event);
}

// The tips are top-level windows of their own, not children of the form, and are recognised by
// their object name. Hidden ones are left out.
QList<QWidget *> visibleTips()
{
    QList<QWidget *> tips;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("FensterkitTip") && top->isVisible())
            tips << top;
    }
    return tips;
}

} // namespace

// Tips drawn by the library on the controls of a form: when they show, where and how.
class TestFensterkitToolTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void collectionIsTheSystemsChild();
    void emptyTextShowsTheControlsName();
    void restingMouseShowsAndLeavingHides();
    void tipHidesAfterItsDisplayTime();
    void balloonStemPointsAtTheSpot();
    void rectangleTipIsSquare();
    void trackingTipShowsOnlyWhenActivated_data();
    void trackingTipShowsOnlyWhenActivated();
    void delaysAndColours();
    void marginsWidenTheTip();
    void toolRectLimitsWhereTheTipShows();
    void keyedMembers();
    void collectionErrors_data();
    void collectionErrors();
    void pointerRestingBeforeTheTipShowsItOnTheNextMove();
    void removedTipNoLongerShows();
    void withoutFormNothingHappens();

private:
    // Adds a tip to the collection for m_form and cuts its initial delay to 1 ms, so a wait of 30
    // ms is enough to tell that a tip does not come. A refused tip is returned as null. The
    // collection deletes a tip on removal, so callers do not delete it.
    QObject *add(QWidget *control, const QString &text, const QString &key, int style, int behavior,
                 const QString &title = QString(), int icon = NoIcon)
    {
        QObject *tip = nullptr;
        call(m_tips, "add", Q_RETURN_ARG(QObject *, tip), Q_ARG(QObject *, m_form),
             Q_ARG(QObject *, control), Q_ARG(QString, text), Q_ARG(QString, key),
             Q_ARG(QString, title), Q_ARG(int, style), Q_ARG(int, icon), Q_ARG(int, behavior));
        if (tip)
            call(tip, "Delay", Q_ARG(int, Initial), Q_ARG(int, 1));
        return tip;
    }
    // Finds the window by being the only visible one, whichever tip is passed. It returns null
    // with no tip or several on screen, so a test must show one tip at a time.
    QWidget *tipWindow(QObject *tip)
    {
        const QList<QWidget *> tips = visibleTips();
        Q_UNUSED(tip)
        return tips.size() == 1 ? tips.first() : nullptr;
    }

    QLibrary m_library;
    QObject *m_system = nullptr;
    QObject *m_tips = nullptr;
    QWidget *m_form = nullptr;
    QLabel *m_button = nullptr;
    QLabel *m_field = nullptr;
};

void TestFensterkitToolTips::initTestCase()
{
    m_library.setFileName(builtLibrary());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestFensterkitToolTips::init()
{
    m_system = createSystem(m_library);
    QVERIFY(m_system);
    m_tips = child(m_system, "ToolTips");
    QVERIFY(m_tips);
    m_form = new QWidget;
    m_form->setGeometry(200, 200, 300, 200);
    auto *layout = new QVBoxLayout(m_form);
    m_button = new QLabel(QStringLiteral("Notiz"), m_form);
    // The name is what a tip with empty text shows in emptyTextShowsTheControlsName().
    m_button->setObjectName(QStringLiteral("NoteText"));
    m_field = new QLabel(QStringLiteral("Feld"), m_form);
    layout->addWidget(m_button);
    layout->addWidget(m_field);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestFensterkitToolTips::cleanup()
{
    // The system goes while the controls still exist, and no tip window may be left on screen
    // afterwards.
    delete m_system;
    delete m_form;
    QVERIFY(visibleTips().isEmpty());
}

void TestFensterkitToolTips::collectionIsTheSystemsChild()
{
    // Asking again gives the same object rather than a new collection, and its System child leads
    // back to the parent.
    QCOMPARE(child(m_system, "ToolTips"), m_tips);
    QCOMPARE(child(m_tips, "System"), m_system);
}

void TestFensterkitToolTips::emptyTextShowsTheControlsName()
{
    QObject *tip = add(m_button, QString(), QString(), Balloon, NonTracking);
    QCOMPARE(tip->property("Text").toString(), QStringLiteral("NoteText"));
}

void TestFensterkitToolTips::restingMouseShowsAndLeavingHides()
{
    QObject *tip = add(m_button, QStringLiteral("Zwei Notizen"), QString(), Balloon, NonTracking,
                       QStringLiteral("Notiz"), Info);
    QVERIFY(!tip->property("Visible").toBool());
    enter(m_button, QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    QCOMPARE(visibleTips().size(), 1);
    leave(m_button);
    // Leaving hides the tip at once, so there is no waiting here, unlike for showing it.
    QVERIFY(!tip->property("Visible").toBool());
    // The other control has no tip.
    enter(m_field, QPoint(5, 5));
    QTest::qWait(30);
    QVERIFY(visibleTips().isEmpty());
}

void TestFensterkitToolTips::tipHidesAfterItsDisplayTime()
{
    QObject *tip = add(m_button, QStringLiteral("kurz"), QString(), Simple, NonTracking);
    call(tip, "Delay", Q_ARG(int, AutoPopup), Q_ARG(int, 60));
    enter(m_button, QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    // No leave event is sent: the tip must go by itself when its 60 ms are over.
    QTRY_VERIFY(!tip->property("Visible").toBool());
}

void TestFensterkitToolTips::balloonStemPointsAtTheSpot()
{
    QObject *tip = add(m_button, QStringLiteral("Der Text der Notiz, etwas länger."), QString(),
                       Balloon, NonTracking, QStringLiteral("Notiz"), Info);
    const QPoint spot = m_button->mapToGlobal(QPoint(10, 10));
    enter(m_button, QPoint(10, 10));
    QTRY_VERIFY(tip->property("Visible").toBool());
    QWidget *window = tipWindow(tip);
    QVERIFY(window);
    const QImage shot = window->grab().toImage();
    // The spot in the tip window's own coordinates. The stem ends at the window's upper or lower
    // edge, depending on which side of the spot the balloon lies.
    const QPoint local = spot - window->pos();
    QVERIFY(window->rect().contains(local));
    // The stem reaches the spot; beside the tip of the stem and in the rounded corners the
    // balloon is see-through; its middle is filled.
    const int stemRow = std::clamp(local.y() + (local.y() == 0 ? 2 : -2), 0, shot.height() - 1);
    QVERIFY(shot.pixelColor(local.x(), stemRow).alpha() > 0);
    // The same row 30 pixels to the right lies beside the stem and must be empty.
    QCOMPARE(shot.pixelColor(std::min(local.x() + 30, shot.width() - 1), stemRow).alpha(), 0);
    // With the stem on top the body begins below it, so the corners are checked in row 16 and the
    // filling in row 26; with the stem below these are rows 0 and 10.
    const int bodyTop = local.y() == 0 ? 16 : 0;
    QCOMPARE(shot.pixelColor(0, bodyTop).alpha(), 0);
    QCOMPARE(shot.pixelColor(shot.width() - 1, bodyTop).alpha(), 0);
    QCOMPARE(shot.pixelColor(shot.width() / 2, bodyTop + 10).alpha(), 255);
}

void TestFensterkitToolTips::rectangleTipIsSquare()
{
    QObject *tip = add(m_button, QStringLiteral("schlicht"), QString(), Simple, NonTracking);
    enter(m_button, QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    const QImage shot = tipWindow(tip)->grab().toImage();
    // Opposite corners are opaque, where the balloon's rounded ones are see-through.
    QCOMPARE(shot.pixelColor(0, 0).alpha(), 255);
    QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1).alpha(), 255);
}

void TestFensterkitToolTips::trackingTipShowsOnlyWhenActivated_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("spotInControl");
    // The x value is a code for the test and not a coordinate: 0 is the left edge, 1 the right
    // edge, 2 the centre and -1 the position given in the call.
    QTest::newRow("left") << int(Left) << QPoint(0, 0);
    QTest::newRow("right") << int(Right) << QPoint(1, 0);
    QTest::newRow("center") << int(Center) << QPoint(2, 0);
    QTest::newRow("custom") << int(Custom) << QPoint(-1, -1);
}

void TestFensterkitToolTips::trackingTipShowsOnlyWhenActivated()
{
    QFETCH(int, direction);
    QFETCH(QPoint, spotInControl);
    QObject *tip = add(m_button, QStringLiteral("folgt"), QString(), Balloon, Tracking);
    enter(m_button, QPoint(5, 5));
    QTest::qWait(30);
    // A tracking tip ignores the resting mouse, although its delay of 1 ms has long passed.
    QVERIFY(!tip->property("Visible").toBool());

    const QRect area(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
    const int middle = area.top() + area.height() / 2;
    // The custom position. The call below passes 150 before 240, so the vertical value comes
    // first.
    QPoint expected(240, 150);
    // All three fixed positions lie at half the control's height. The right one is left plus
    // width, one pixel past what QRect::right() gives.
    if (spotInControl.x() == 0)
        expected = QPoint(area.left(), middle);
    else if (spotInControl.x() == 1)
        expected = QPoint(area.left() + area.width(), middle);
    else if (spotInControl.x() == 2)
        expected = QPoint(area.left() + area.width() / 2, middle);
    call(tip, "Activate", Q_ARG(int, direction), Q_ARG(int, 150), Q_ARG(int, 240),
         Q_ARG(bool, true));
    QVERIFY(tip->property("Visible").toBool());
    QWidget *window = tipWindow(tip);
    QVERIFY(window);
    const QPoint local = expected - window->pos();
    QVERIFY(window->rect().contains(local));
    // The stem ends exactly on the upper or lower edge of the window, so the spot must be in its
    // first or last row.
    QVERIFY(local.y() == 0 || local.y() == window->height() - 1);
    call(tip, "Activate", Q_ARG(int, direction), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(bool, false));
    QVERIFY(!tip->property("Visible").toBool());
}

void TestFensterkitToolTips::delaysAndColours()
{
    QObject *tip = add(m_button, QStringLiteral("Farbe"), QString(), Balloon, NonTracking);
    // One automatic value sets all three delays: 400 gives an initial delay of 400, a display time
    // of ten times that, 4000, and a reshow delay of a fifth, 80.
    call(tip, "Delay", Q_ARG(int, Automatic), Q_ARG(int, 400));
    int initial = 0, popup = 0, reshow = 0;
    // With a return value and no time, Delay reads the setting instead of changing it.
    call(tip, "Delay", Q_RETURN_ARG(int, initial), Q_ARG(int, Initial));
    call(tip, "Delay", Q_RETURN_ARG(int, popup), Q_ARG(int, AutoPopup));
    call(tip, "Delay", Q_RETURN_ARG(int, reshow), Q_ARG(int, Reshow));
    QCOMPARE(initial, 400);
    QCOMPARE(popup, 4000);
    QCOMPARE(reshow, 80);
    call(tip, "Delay", Q_ARG(int, AutoPopup), Q_ARG(int, 30000));
    call(tip, "Delay", Q_RETURN_ARG(int, popup), Q_ARG(int, AutoPopup));
    // A single delay can afterwards be set on its own, beyond what the automatic value gave.
    QCOMPARE(popup, 30000);

    QVERIFY(tip->setProperty("BackColor", 0x00E1FFFF));
    // Colours are numbers with red in the lowest byte: 0x00E1FFFF has blue E1, green FF and red
    // FF, which is the QColor(0xFF, 0xFF, 0xE1) seen in the grab below.
    QCOMPARE(tip->property("BackColor").toInt(), 0x00E1FFFF);
    tip->setProperty("TextColor", 0x00800000);
    // The automatic value replaced the short delay from add(), so it is set again before the tip
    // is awaited.
    call(tip, "Delay", Q_ARG(int, Initial), Q_ARG(int, 1));
    enter(m_button, QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    const QImage shot = tipWindow(tip)->grab().toImage();
    QCOMPARE(shot.pixelColor(3, shot.height() / 2), QColor(0xFF, 0xFF, 0xE1));
    tip->setProperty("Text", QStringLiteral("neu"));
    QCOMPARE(tip->property("Text").toString(), QStringLiteral("neu"));
}

void TestFensterkitToolTips::marginsWidenTheTip()
{
    QObject *tip = add(m_button, QStringLiteral("Rand"), QString(), Simple, NonTracking);
    int left = 0;
    // Side 0 is the left and side 3 the bottom; without a value, Margin reads the side.
    call(tip, "Margin", Q_RETURN_ARG(int, left), Q_ARG(int, 0));
    QVERIFY(left > 0);
    enter(m_button, QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    const QSize before = tipWindow(tip)->size();
    int bottom = 0;
    call(tip, "Margin", Q_RETURN_ARG(int, bottom), Q_ARG(int, 3));
    call(tip, "Margin", Q_ARG(int, 0), Q_ARG(int, left + 20));
    call(tip, "Margin", Q_ARG(int, 3), Q_ARG(int, bottom + 10));
    // The visible tip is resized at once: 20 more on the left widen it, 10 more at the bottom make
    // it taller.
    QCOMPARE(tipWindow(tip)->size(), before + QSize(20, 10));
    int now = 0;
    call(tip, "Margin", Q_RETURN_ARG(int, now), Q_ARG(int, 0));
    QCOMPARE(now, left + 20);
    // A negative value gives the side its default back; a side outside 0-3 changes nothing.
    call(tip, "Margin", Q_ARG(int, 0), Q_ARG(int, -1));
    call(tip, "Margin", Q_ARG(int, 4), Q_ARG(int, 50));
    call(tip, "Margin", Q_RETURN_ARG(int, now), Q_ARG(int, 0));
    QCOMPARE(now, left);
    // Only the left side went back to its default, so the 10 at the bottom remain; the value for
    // side 4 has had no effect.
    QCOMPARE(tipWindow(tip)->size(), before + QSize(0, 10));
}

void TestFensterkitToolTips::toolRectLimitsWhereTheTipShows()
{
    QObject *tip = add(m_button, QStringLiteral("Teil"), QString(), Simple, NonTracking);
    call(tip, "ToolRect", Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 10), Q_ARG(int, 10));
    QVERIFY(m_button->hasMouseTracking()); // moves inside the control now decide
    // Inside the control but outside the tip's rectangle, so entering must not start it.
    enter(m_button, QPoint(40, 5));
    QTest::qWait(30);
    QVERIFY(!tip->property("Visible").toBool());
    // Moves without a button, which Qt would not send to a control that does not track the mouse.
    auto move = [this](const QPoint &at) {
        QMouseEvent event(QEvent::MouseMove, at, m_button->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_button, &event);
    };
    move(QPoint(5, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    move(QPoint(40, 5));
    // Leaving the rectangle hides the tip at once, although the pointer is still on the control.
    QVERIFY(!tip->property("Visible").toBool());
    // An empty rectangle stands for the whole control again; the control keeps tracking the
    // mouse, which the plain tip needs for a pointer resting on it before the tip came.
    call(tip, "ToolRect", Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(int, 0));
    QVERIFY(m_button->hasMouseTracking());
    // Leaves first so that the next event is a fresh entry, now at a point the former rectangle
    // excluded.
    leave(m_button);
    enter(m_button, QPoint(40, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
}

void TestFensterkitToolTips::keyedMembers()
{
    QObject *first =
        add(m_button, QStringLiteral("eins"), QStringLiteral("a"), Simple, NonTracking);
    QObject *second = add(m_field, QStringLiteral("zwei"), QString(), Simple, NonTracking);
    QObject *item = nullptr;
    call(m_tips, "Item", Q_RETURN_ARG(QObject *, item), Q_ARG(QVariant, QStringLiteral("a")));
    QCOMPARE(item, first);
    // A number is a position counted from 1 in the order of adding, so 2 finds the second tip,
    // which has no key.
    call(m_tips, "Item", Q_RETURN_ARG(QObject *, item), Q_ARG(QVariant, 2));
    QCOMPARE(item, second);
    call(m_tips, "Item", Q_RETURN_ARG(QObject *, item), Q_ARG(QVariant, QStringLiteral("b")));
    // The variable still held the second tip, so null here was written by the failed lookup.
    QCOMPARE(item, nullptr);
    // Starts as true, so the call has to write the false that is expected.
    bool exists = true;
    call(m_tips, "exists", Q_RETURN_ARG(bool, exists), Q_ARG(QVariant, QStringLiteral("b")));
    QVERIFY(!exists);
    QVariantList all;
    call(m_tips, "NewEnum", Q_RETURN_ARG(QVariantList, all));
    QCOMPARE(all.size(), 2);
    // The list keeps the order of adding.
    QCOMPARE(all[0].value<QObject *>(), first);
    QCOMPARE(all[1].value<QObject *>(), second);
}

void TestFensterkitToolTips::collectionErrors_data()
{
    QTest::addColumn<QString>("collection");
    QTest::newRow("tooltips") << QStringLiteral("ToolTips");
    QTest::newRow("trays") << QStringLiteral("Trays");
}

void TestFensterkitToolTips::collectionErrors()
{
    QFETCH(QString, collection);
    QObject *members = child(m_system, qPrintable(collection));
    // Hides the different parameter lists of the two collections, so the checks below read the
    // same for both. An empty key adds a member without one.
    auto addKeyed = [&](QWidget *control, const QString &key) {
        QObject *member = nullptr;
        if (collection == QLatin1String("ToolTips")) {
            call(members, "add", Q_RETURN_ARG(QObject *, member), Q_ARG(QObject *, m_form),
                 Q_ARG(QObject *, control), Q_ARG(QString, QStringLiteral("t")),
                 Q_ARG(QString, key), Q_ARG(QString, QString()), Q_ARG(int, Simple),
                 Q_ARG(int, NoIcon), Q_ARG(int, NonTracking));
        } else {
            call(members, "add", Q_RETURN_ARG(QObject *, member), Q_ARG(QObject *, control),
                 Q_ARG(QIcon, QIcon()), Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("t")),
                 Q_ARG(QString, QString()), Q_ARG(int, 0), Q_ARG(QString, key), Q_ARG(int, 512),
                 Q_ARG(int, 0));
        }
        return member;
    };
    auto item = [&](const QVariant &key) {
        QObject *found = nullptr;
        call(members, "Item", Q_RETURN_ARG(QObject *, found), Q_ARG(QVariant, key));
        return found;
    };
    // Reads the result of the latest call only: a member that succeeds sets the number back to 0,
    // so it must be read before the next call.
    auto error = [&] { return members->property("ErrorNumber").toInt(); };

    QObject *first = addKeyed(m_button, QStringLiteral("Notiz"));
    QVERIFY(first);
    QCOMPARE(error(), 0);
    // Keys compare without regard to case.
    QCOMPARE(item(QStringLiteral("NOTIZ")), first);
    bool exists = false;
    call(members, "exists", Q_RETURN_ARG(bool, exists), Q_ARG(QVariant, QStringLiteral("notiz")));
    QVERIFY(exists);
    // A key in use refuses the new member and changes nothing.
    QCOMPARE(addKeyed(m_field, QStringLiteral("notIZ")), nullptr);
    QCOMPARE(error(), FK_ERR_COLLECTION_KEY_IN_USE);
    QCOMPARE(members->property("Count").toInt(), 1);
    // An unknown key and a position past the end fail as the platform's collections do.
    QCOMPARE(item(QStringLiteral("Feld")), nullptr);
    QCOMPARE(error(), FK_ERR_COLLECTION_MISSING_ITEM);
    QVERIFY(!members->property("ErrorDescription").toString().isEmpty());
    // A valid position succeeds and clears the error left by the unknown key, so the next error is
    // surely a new one.
    QCOMPARE(item(1), first);
    QCOMPARE(error(), 0);
    // With one member, position 2 is past the end and has an error number of its own, different
    // from that of an unknown key.
    QCOMPARE(item(2), nullptr);
    QCOMPARE(error(), FK_ERR_COLLECTION_OUT_OF_RANGE);
    call(members, "remove", Q_ARG(QVariant, QStringLiteral("Feld")));
    QCOMPARE(error(), FK_ERR_COLLECTION_MISSING_ITEM);
    // A removal that finds nothing leaves the collection as it was.
    QCOMPARE(members->property("Count").toInt(), 1);
    // Unkeyed members may be many.
    QVERIFY(addKeyed(m_field, QString()));
    QVERIFY(addKeyed(m_field, QString()));
    QCOMPARE(error(), 0);
    call(members, "remove", Q_ARG(QVariant, QStringLiteral("nOTIZ")));
    QCOMPARE(error(), 0);
    // One keyed and two unkeyed members made three; the removal, again in another case, leaves
    // two.
    QCOMPARE(members->property("Count").toInt(), 2);
}

void TestFensterkitToolTips::pointerRestingBeforeTheTipShowsItOnTheNextMove()
{
    // The pointer is on the control before the tip exists: no entering follows, only moves.
    QTest::mouseMove(m_button, QPoint(5, 5));
    QObject *tip = add(m_button, QStringLiteral("ruht"), QString(), Simple, NonTracking);
    QTest::qWait(20);
    // Adding the tip does not start it, even with the pointer already on the control.
    QVERIFY(!tip->property("Visible").toBool());
    // One pixel further, so that there is a real movement to report.
    QTest::mouseMove(m_button, QPoint(6, 5));
    QTRY_VERIFY(tip->property("Visible").toBool());
    // Removing the tip gives the control its own mouse tracking back.
    call(m_tips, "remove", Q_ARG(QVariant, 1));
    QVERIFY(!m_button->hasMouseTracking());
}

void TestFensterkitToolTips::removedTipNoLongerShows()
{
    // The guarded pointer turns null when the tip is deleted, which shows that remove destroys it
    // before returning and does not merely take it off the list.
    QPointer<QObject> tip =
        add(m_button, QStringLiteral("weg"), QStringLiteral("k"), Simple, NonTracking);
    call(m_tips, "remove", Q_ARG(QVariant, QStringLiteral("k")));
    QVERIFY(!tip);
    QCOMPARE(m_tips->property("Count").toInt(), 0);
    enter(m_button, QPoint(5, 5));
    // Many times the 1 ms delay, so a tip still bound to the control would have appeared.
    QTest::qWait(30);
    QVERIFY(visibleTips().isEmpty());
}

// With a plain object in place of the form, add still returns a tip, but it stays blank: the text
// passed is not taken over and Activate does not show it.
void TestFensterkitToolTips::withoutFormNothingHappens()
{
    QObject *tip = nullptr;
    QObject notAForm;
    call(m_tips, "add", Q_RETURN_ARG(QObject *, tip), Q_ARG(QObject *, &notAForm),
         Q_ARG(QObject *, m_button), Q_ARG(QString, QStringLiteral("x")), Q_ARG(QString, QString()),
         Q_ARG(QString, QString()), Q_ARG(int, Simple), Q_ARG(int, 0), Q_ARG(int, NonTracking));
    QVERIFY(tip);
    QCOMPARE(tip->property("Text").toString(), QString());
    call(tip, "Activate", Q_ARG(int, Left), Q_ARG(int, 0), Q_ARG(int, 0), Q_ARG(bool, true));
    QVERIFY(!tip->property("Visible").toBool());
}

QTEST_MAIN(TestFensterkitToolTips)
#include "tst_fensterkittooltips.moc"
