#include "buttonpalette.h"
#include "hovertracker.h"
#include "multibutton.h"

#include <QSignalSpy>
#include <QTest>

using namespace ButtonColours;

namespace {

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// A button of the given look, 80 x 30, shown so that it paints; scheme 3 gives fixed colours
// independent of the platform's palette.
struct Fixture
{
    QWidget window;
    MultiButton *button;

    explicit Fixture(int type, int scheme = ButtonPalette::Fixed, const QString &caption = {})
        : button(new MultiButton(type, caption, &window))
    {
        button->setColorScheme(scheme);
        button->setGeometry(10, 10, 80, 30);
        window.resize(100, 50);
        window.show();
    }
    QImage image() const { return button->grab().toImage(); }
    void setHot(bool hot)
    {
        button->hoverTracker()->setProbe([hot] { return hot; });
        if (hot)
            button->hoverTracker()->pointerEntered();
        else
            button->hoverTracker()->pointerLeft();
    }
};

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// The caption, drawn in black (scheme 3), leaves dark pixels in its place.
bool hasDarkPixel(const QImage &image, const QRect &where)
{
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return true;
    return false;
}

} // namespace

class TestMultiButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shade_data();
    void shade();
    void lightenChannels();
    void overColoursFollowTheirBase();
    void fixedSchemePalette();
    void accessKey_data();
    void accessKey();

    void flatLookShowsAnEdgeOnlyWhileHot();
    void flatLookSinksWhilePressed();
    void officeLookFramesAndTintsWhileHot();
    void officeLookWashesItsPictureUntilHot();
    void xpLookIsARoundedGradient();
    void xpLookShowsOrangeWhileHotAndBlueForTheDefault();
    void xpLookDisabledIsFlat();
    void disabledCaptionColours_data();
    void disabledCaptionColours();
    void maskColourLeavesPixelsOut();
    void everyTypeDraws();
    void regionsShapeTheCorners_data();
    void regionsShapeTheCorners();

    void leavingIsNoticedByThePoll();
    void leavingBetweenTwoPollsGivesOneMouseOut();
    void leaveEventEndsHotAtOnce();
    void rightButtonNeverPressesOrClicks();
    void checkBehaviourTogglesAndStaysPressed();
    void arrowKeysMoveTheFocus();
    void focusRectangleInEveryLook_data();
    void focusRectangleInEveryLook();
};

void TestMultiButton::shade_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("soft");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain-darker") << 0x808080 << -25 << false << false << 0x676767;
    QTest::newRow("soft-halves-minus-25-to-12") << 0x808080 << -25 << false << true << 0x747474;
    QTest::newRow("clamps-at-white") << 0xf0f0f0 << 48 << false << false << 0xffffff;
    QTest::newRow("clamps-at-black") << 0x101010 << -64 << false << false << 0x000000;
    // blue = 192 moves by the whole amount, blue = 96 by half of it
    QTest::newRow("relative-blue") << 0x600000 << 48 << true << false << 0x783030;
    QTest::newRow("relative-blue-full") << 0xc00000 << -24 << true << false << 0xa80000;
}

void TestMultiButton::shade()
{
    QFETCH(int, colour);
    QFETCH(int, amount);
    QFETCH(bool, relative);
    QFETCH(bool, soft);
    QFETCH(int, expected);
    QCOMPARE(toNumber(ButtonColours::shade(fromNumber(colour), amount, relative, soft)), expected);
}

void TestMultiButton::lightenChannels()
{
    // 176 + 79 * c / 255
    QCOMPARE(lighten(QColor(0, 255, 100), 176), QColor(176, 255, 206));
    QCOMPARE(lighten(QColor(0, 0, 0), 128), QColor(128, 128, 128));
}

void TestMultiButton::overColoursFollowTheirBase()
{
    MultiButton button;
    button.setBackColor(QColor(10, 20, 30));
    button.setForeColor(QColor(200, 0, 0));
    QCOMPARE(button.backOver(), QColor(10, 20, 30));
    QCOMPARE(button.foreOver(), QColor(200, 0, 0));
    button.setBackOver(Qt::yellow);
    button.setBackColor(Qt::blue);
    QCOMPARE(button.backOver(), QColor(Qt::yellow));
}

void TestMultiButton::fixedSchemePalette()
{
    ButtonPalette::Source source;
    source.scheme = ButtonPalette::Fixed;
    source.buttonType = 9;
    const ButtonPalette p = ButtonPalette::derive(source);
    QCOMPARE(toNumber(p.face), 12632256);
    QCOMPARE(toNumber(p.hotFrame), 8388608);
    QCOMPARE(toNumber(p.hotFill), 13741485);
    QCOMPARE(p.xpFace, ButtonColours::shade(p.face, 48));
    source.buttonType = 3;
    QCOMPARE(ButtonPalette::derive(source).xpFace, ButtonColours::shade(p.face, 48, true));
}

void TestMultiButton::accessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("umlaut-word") << QStringLiteral("Ö&ffnen") << QStringLiteral("f");
    QTest::newRow("upper-case-lowered") << QStringLiteral("&Ok") << QStringLiteral("o");
    QTest::newRow("only-doubled") << QStringLiteral("A && B") << QString();
    QTest::newRow("doubled-then-single") << QStringLiteral("A && &B") << QStringLiteral("b");
    QTest::newRow("too-short") << QStringLiteral("&") << QString();
    QTest::newRow("trailing") << QStringLiteral("Ende&") << QString();
}

void TestMultiButton::accessKey()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const QChar found = MultiButton::accessKey(caption);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
}

void TestMultiButton::flatLookShowsAnEdgeOnlyWhileHot()
{
    Fixture f(8);
    const ButtonPalette &p = f.button->buttonPalette();
    QImage normal = f.image();
    QCOMPARE(at(normal, 0, 0), p.face);
    QCOMPARE(at(normal, 79, 29), p.face);
    f.setHot(true);
    QVERIFY(f.button->isHot());
    const QImage hot = f.image();
    QCOMPARE(at(hot, 0, 5), p.highlight);  // left
    QCOMPARE(at(hot, 40, 0), p.highlight); // top
    QCOMPARE(at(hot, 79, 5), p.shadow);    // right
    QCOMPARE(at(hot, 40, 29), p.shadow);   // bottom
    QCOMPARE(at(hot, 1, 1), p.face);       // one pixel only
}

void TestMultiButton::flatLookSinksWhilePressed()
{
    Fixture f(8);
    const ButtonPalette &p = f.button->buttonPalette();
    f.button->setDown(true);
    const QImage pressed = f.image();
    QCOMPARE(at(pressed, 40, 0), p.shadow);
    QCOMPARE(at(pressed, 0, 5), p.shadow);
    QCOMPARE(at(pressed, 40, 29), p.highlight);
    QCOMPARE(at(pressed, 79, 5), p.highlight);
}

void TestMultiButton::officeLookFramesAndTintsWhileHot()
{
    Fixture f(9);
    const ButtonPalette &p = f.button->buttonPalette();
    QCOMPARE(at(f.image(), 0, 0), p.face); // never an edge when not hot
    f.setHot(true);
    const QImage hot = f.image();
    for (const QPoint &edge :
         {QPoint(0, 0), QPoint(79, 0), QPoint(0, 29), QPoint(79, 29), QPoint(40, 0)})
        QCOMPARE(at(hot, edge.x(), edge.y()), p.hotFrame);
    QCOMPARE(at(hot, 2, 2), p.hotFill);
    f.button->setDown(true);
    QCOMPARE(at(f.image(), 2, 2), lighten(p.hotFrame, 128));
}

void TestMultiButton::officeLookWashesItsPictureUntilHot()
{
    Fixture f(9);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    f.button->setPictureNormal(red);
    const QColor face = f.button->buttonPalette().face;
    const QColor washed((2 * 255 + face.red()) / 3, face.green() / 3, face.blue() / 3);
    QVERIFY(hasColour(f.image(), washed));
    QVERIFY(!hasColour(f.image(), Qt::red));
    f.setHot(true);
    const QImage hot = f.image();
    QVERIFY(hasColour(hot, Qt::red));
    QVERIFY(hasColour(hot, f.button->buttonPalette().shadow)); // the offset shadow
}

void TestMultiButton::xpLookIsARoundedGradient()
{
    Fixture f(3);
    const QImage image = f.image();
    QCOMPARE(toNumber(at(image, 40, 0)), 7552000); // outline
    QCOMPARE(toNumber(at(image, 0, 15)), 7552000);
    QCOMPARE(toNumber(at(image, 1, 1)), 8080656);      // corner pixel
    QVERIFY(!f.button->mask().contains(QPoint(0, 0))); // rounded corner cut away
    QVERIFY(!f.button->mask().contains(QPoint(1, 0)));
    QVERIFY(!f.button->mask().contains(QPoint(0, 1)));
    QVERIFY(f.button->mask().contains(QPoint(1, 1)));
    // darker towards the bottom
    const QColor top = at(image, 40, 5), bottom = at(image, 40, 24);
    QVERIFY(bottom.red() < top.red());
    QVERIFY(bottom.blue() < top.blue());
}

void TestMultiButton::xpLookShowsOrangeWhileHotAndBlueForTheDefault()
{
    Fixture f(3);
    f.setHot(true);
    QImage hot = f.image();
    QCOMPARE(toNumber(at(hot, 40, 1)), 13562879);
    QCOMPARE(toNumber(at(hot, 40, 28)), 38631);
    QCOMPARE(toNumber(at(hot, 1, 15)), 7064575);
    f.setHot(false);
    f.button->setDefault(true);
    const QImage focus = f.image();
    QCOMPARE(toNumber(at(focus, 40, 1)), 16771022);
    QCOMPARE(toNumber(at(focus, 40, 28)), 15696491);
    f.button->setShowFocusRect(false);
    QVERIFY(toNumber(at(f.image(), 40, 1)) != 16771022);
}

void TestMultiButton::xpLookDisabledIsFlat()
{
    Fixture f(3);
    f.button->setEnabled(false);
    const QImage image = f.image();
    const QColor xp = f.button->buttonPalette().xpFace;
    QCOMPARE(at(image, 40, 5), ButtonColours::shade(xp, -24, true));
    QCOMPARE(at(image, 40, 24), ButtonColours::shade(xp, -24, true));
    QCOMPARE(at(image, 40, 0), ButtonColours::shade(xp, -84, true));
}

void TestMultiButton::disabledCaptionColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("engraved");
    QTest::newRow("flat-engraved") << 8 << true;
    QTest::newRow("office-shadow-only") << 9 << false;
}

void TestMultiButton::disabledCaptionColours()
{
    QFETCH(int, type);
    QFETCH(bool, engraved);
    Fixture f(type, ButtonPalette::Fixed, QStringLiteral("WWW"));
    f.button->setEnabled(false);
    const QImage image = f.image();
    const ButtonPalette &p = f.button->buttonPalette();
    QVERIFY(hasColour(image, p.shadow));
    QCOMPARE(hasColour(image, p.highlight), engraved);
    QVERIFY(!hasColour(image, p.text));
}

void TestMultiButton::maskColourLeavesPixelsOut()
{
    Fixture f(8);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    picture.setPixelColor(5, 5, Qt::blue);
    f.button->setPictureNormal(picture);
    f.button->setColorScheme(ButtonPalette::OwnColours);
    f.button->setBackColor(Qt::white);
    QImage image = f.image();
    QVERIFY(!hasColour(image, QColor(192, 192, 192)));
    QVERIFY(hasColour(image, Qt::blue));
    f.button->setUseMaskColor(false);
    QVERIFY(hasColour(f.image(), QColor(192, 192, 192)));
}

void TestMultiButton::everyTypeDraws()
{
    for (int type = 1; type <= 16; ++type) {
        Fixture f(type, ButtonPalette::Fixed, QStringLiteral("Ok"));
        QCOMPARE(f.button->buttonType(), type);
        const QImage normal = f.image();
        f.setHot(true);
        const QImage hot = f.image();
        QVERIFY2(hasDarkPixel(normal, QRect(25, 8, 30, 14)), qPrintable(QString::number(type)));
        if (type != 1 && type != 2 && type != 5)
            QVERIFY2(normal != hot, qPrintable(QString::number(type)));
    }
    MultiButton button;
    button.setButtonType(17);
    button.setButtonType(0);
    QCOMPARE(button.buttonType(), 2);
}

void TestMultiButton::regionsShapeTheCorners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QPoint>>("cut");
    QTest::addColumn<QList<QPoint>>("kept");
    QTest::newRow("rounded-3") << 3 << QList<QPoint>{{0, 0}, {79, 29}, {78, 0}, {79, 1}}
                               << QList<QPoint>{{1, 1}, {2, 0}};
    QTest::newRow("single-pixel-1")
        << 1 << QList<QPoint>{{0, 0}, {79, 0}, {0, 29}, {79, 29}} << QList<QPoint>{{1, 0}, {0, 1}};
    QTest::newRow("two-corners-5")
        << 5 << QList<QPoint>{{0, 29}, {79, 0}} << QList<QPoint>{{0, 0}, {79, 29}};
    QTest::newRow("ellipse-13") << 13 << QList<QPoint>{{0, 0}, {2, 2}} << QList<QPoint>{{40, 15}};
}

void TestMultiButton::regionsShapeTheCorners()
{
    QFETCH(int, type);
    QFETCH(QList<QPoint>, cut);
    QFETCH(QList<QPoint>, kept);
    Fixture f(type);
    for (const QPoint &p : cut)
        QVERIFY2(!f.button->mask().contains(p),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : kept)
        QVERIFY(f.button->mask().contains(p));
}

void TestMultiButton::leavingIsNoticedByThePoll()
{
    Fixture f(8);
    QSignalSpy over(f.button, &MultiButton::mouseOver);
    QSignalSpy out(f.button, &MultiButton::mouseOut);
    bool inside = true;
    f.button->hoverTracker()->setProbe([&inside] { return inside; });
    QTest::mouseMove(f.button, QPoint(20, 10));
    QVERIFY(f.button->isHot());
    QCOMPARE(over.count(), 1);
    QVERIFY(f.button->hoverTracker()->isPolling());
    // No leave event: only the poll can find out.
    inside = false;
    QVERIFY(out.wait(200));
    QCOMPARE(out.count(), 1);
    QVERIFY(!f.button->isHot());
    QVERIFY(!f.button->hoverTracker()->isPolling());
}

void TestMultiButton::leavingBetweenTwoPollsGivesOneMouseOut()
{
    Fixture f(8);
    HoverTracker *tracker = f.button->hoverTracker();
    bool inside = false;
    tracker->setProbe([&inside] { return inside; });
    QTest::qWait(20); // whatever the window system still had to say about the pointer
    QSignalSpy out(f.button, &MultiButton::mouseOut);
    inside = true;
    tracker->pointerEntered();
    inside = false;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.button, &leave);
    tracker->poll();
    QTest::qWait(20);
    QCOMPARE(out.count(), 1);
}

void TestMultiButton::leaveEventEndsHotAtOnce()
{
    Fixture f(9);
    f.setHot(true);
    f.button->hoverTracker()->setProbe([] { return true; });
    QSignalSpy out(f.button, &MultiButton::mouseOut);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.button, &leave);
    QCOMPARE(out.count(), 1);
    QVERIFY(!f.button->isHot());
    QCOMPARE(at(f.image(), 0, 0), f.button->buttonPalette().face);
}

void TestMultiButton::rightButtonNeverPressesOrClicks()
{
    Fixture f(8);
    QSignalSpy clicked(f.button, &QAbstractButton::clicked);
    QTest::mousePress(f.button, Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(!f.button->isDown());
    QTest::mouseRelease(f.button, Qt::RightButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
}

void TestMultiButton::checkBehaviourTogglesAndStaysPressed()
{
    Fixture f(8);
    const QImage up = f.image();
    f.button->setCheckBoxBehaviour(true);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(f.button->value());
    QCOMPARE(at(f.image(), 40, 0), f.button->buttonPalette().shadow); // drawn pressed
    f.button->setFocus();
    QTest::keyClick(f.button, Qt::Key_Space);
    QVERIFY(!f.button->value());
    f.setHot(false);
    QCOMPARE(at(f.image(), 40, 0), at(up, 40, 0));
}

void TestMultiButton::arrowKeysMoveTheFocus()
{
    QWidget window;
    auto *first = new MultiButton(8, QStringLiteral("A"), &window);
    auto *second = new MultiButton(8, QStringLiteral("B"), &window);
    second->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    QVERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Left);
    QVERIFY(first->hasFocus());
}

void TestMultiButton::focusRectangleInEveryLook_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("checked");

    for (int type = 1; type <= 16; ++type)
        QTest::addRow("type-%d", type) << type << false << false;
    // The windows' three looks, also while hot and while pressed as a check button.
    for (int type : {3, 8, 9}) {
        QTest::addRow("type-%d-hot", type) << type << true << false;
        QTest::addRow("type-%d-checked", type) << type << false << true;
    }
}

void TestMultiButton::focusRectangleInEveryLook()
{
    QFETCH(int, type);
    QFETCH(bool, hot);
    QFETCH(bool, checked);
    Fixture f(type, ButtonPalette::Fixed, QStringLiteral("OK"));
    auto *other = new MultiButton(8, QStringLiteral("X"), &f.window);
    other->setGeometry(10, 45, 20, 5);
    other->show();
    f.button->setCheckBoxBehaviour(checked);
    f.button->setValue(checked);
    f.setHot(hot);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(other->hasFocus());
    const QImage unfocused = f.image();
    f.button->setFocus(Qt::TabFocusReason);
    QVERIFY(f.button->hasFocus());
    const QImage focused = f.image();
    QVERIFY(focused != unfocused);
    // Dotted in the text colour (black in the fixed scheme), inside the drawing rectangle.
    const QRect inside = f.button->rect().adjusted(2, 2, -3, -3);
    int dots = 0;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) &&
                focused.pixelColor(x, y) == QColor(Qt::black))
                ++dots;
    QVERIFY2(dots > 20, qPrintable(QString::number(dots)));

    f.button->setShowFocusRect(false);
    QCOMPARE(f.image(), unfocused);
}

QTEST_MAIN(TestMultiButton)
#include "tst_multibutton.moc"
