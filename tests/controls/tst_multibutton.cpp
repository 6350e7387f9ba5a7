/*
 * Checks a MultiButton from outside: paints it into images and compares single pixels, feeds it
 * pointer and key input, and sends its properties through stored sets and back. Painting and input
 * tests build a Fixture, a shown button in fixed colours whose hot state is forced through the
 * hover tracker's probe. Most property tests build a Form, a button that is not shown, in a window
 * with its own font, and compare values through compareValue. Table-driven tests take their rows
 * from the slot of the same name ending in _data, which Qt Test runs first. Tests share no state,
 * since each builds its own widgets.
 */
#include "buttonpalette.h"
#include "buttonproperties.h"
#include "handcursor.h"
#include "hovertracker.h"
#include "multibutton.h"

#include <QApplication>
#include <QMetaProperty>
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
    // Declared before button because members are initialised in this order: the button's
    // constructor is handed the window as its parent. The window then owns the button and deletes
    // it, so the plain pointer needs no delete.
    QWidget window;
    MultiButton *button;

    // The pixel tests rely on this size: the button's image runs from (0, 0) to (79, 29), so 79
    // and 29 in the checks mean the last column and the last row.
    explicit Fixture(int type, int scheme = ButtonPalette::Fixed, const QString &caption = {})
        : button(new MultiButton(type, caption, &window))
    {
        button->setColorScheme(scheme);
        button->setGeometry(10, 10, 80, 30);
        window.resize(100, 50);
        window.show();
    }
    // Grabbing renders the widget into a pixmap on demand, so the result reflects the button's
    // state at the call without waiting for a paint event. Coordinates in the image equal widget
    // coordinates at a device pixel ratio of 1.
    QImage image() const { return button->grab().toImage(); }
    // Forces the hot state wherever the real pointer is. The probe goes in first, so that a poll
    // that runs after entering gets the same answer and does not end the state again.
    void setHot(bool hot)
    {
        button->hoverTracker()->setProbe([hot] { return hot; });
        if (hot)
            button->hoverTracker()->pointerEntered();
        else
            button->hoverTracker()->pointerLeft();
    }
};

// Looks for an exact match of red, green and blue; alpha is ignored because QColor::rgb() reports
// full opacity. Blended edge pixels of text do not count, only those that carry the whole colour.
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
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds. The rectangle has to lie within the image, as nothing clips it here.
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return true;
    return false;
}

// The container of the property-set tests: a font of its own, so that a button following it
// shows.
QFont containerFont()
{
    // QFont keeps the requested family name even where the font is not installed, so comparing
    // descriptions works on a machine without it.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(21);
    return font;
}

// A button in a window that is not shown, for tests that read and write properties but need no
// input focus. As in Fixture, the window is declared first and owns the button.
struct Form
{
    QWidget window;
    MultiButton *button;

    Form()
        : button(new MultiButton(&window))
    {
        // Set after the button exists: the child takes the font over by inheritance as long as it
        // has none of its own, which is the state the font defaults are checked against.
        window.setFont(containerFont());
        // initProperties takes the caption from this name, see newButtonTakesItsName.
        button->setObjectName(QStringLiteral("Command1"));
    }
};

QImage sample(const QColor &colour)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(colour);
    // One half-transparent pixel, so that a picture which loses its alpha channel on the way
    // through the store no longer compares equal.
    image.setPixelColor(1, 1, QColor(0, 0, 0, 128));
    return image;
}

// A stored value for every key, none of them the default.
ButtonProperties everyKeySet()
{
    using namespace ButtonKey;
    ButtonProperties bag;
    bag.setInteger(ButtonType, 9);
    bag.setText(Caption, QStringLiteral("Ö&ffnen"));
    bag.setBoolean(Enabled, false);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(13);
    font.setItalic(true);
    bag.setFont(Font, font);
    bag.setInteger(ColorScheme, 2);
    bag.setBoolean(ShowFocusRect, false);
    bag.setColour(BackColor, QColor(10, 20, 30));
    bag.setColour(BackOver, QColor(40, 50, 60));
    bag.setColour(ForeColor, QColor(70, 80, 90));
    bag.setColour(ForeOver, QColor(100, 110, 120));
    bag.setColour(MaskColor, QColor(255, 0, 255));
    bag.setInteger(MousePointer, 2);
    bag.setPicture(MouseIcon, sample(Qt::green));
    bag.setPicture(PictureNormal, sample(Qt::red));
    bag.setPicture(PictureOver, sample(Qt::blue));
    bag.setBoolean(UseMaskColor, false);
    bag.setBoolean(SoftBevel, true);
    bag.setInteger(PicturePosition, 3);
    bag.setBoolean(UseGreyscale, true);
    bag.setInteger(SpecialEffect, 2);
    // False is the default as well. A hand pointer takes over MousePointer and MouseIcon, so
    // turning it on here would displace the two values stored above; absentKeysGiveDefaults turns
    // it on separately.
    bag.setBoolean(HandPointer, false);
    bag.setBoolean(CheckBoxBehaviour, true);
    // Holds only together with CheckBoxBehaviour being true; a plain button keeps no value.
    bag.setBoolean(Value, true);
    return bag;
}

// Compares a property's value by what it shows: pictures by their pixels, fonts by their
// description, colours by their red, green and blue.
void compareValue(const QVariant &actual, const QVariant &expected)
{
    switch (expected.typeId()) {
    case QMetaType::QImage:
        // Both sides are brought to one format first, because a stored picture may come back in
        // another pixel format with the same content. Two null images stay null and compare equal.
        QCOMPARE(actual.value<QImage>().convertToFormat(QImage::Format_ARGB32),
                 expected.value<QImage>().convertToFormat(QImage::Format_ARGB32));
        break;
    case QMetaType::QFont:
        QCOMPARE(actual.value<QFont>().toString(), expected.value<QFont>().toString());
        break;
    case QMetaType::QColor:
        QCOMPARE(actual.value<QColor>().rgb(), expected.value<QColor>().rgb());
        break;
    default:
        QCOMPARE(actual, expected);
    }
}

// The keys whose stored values differ between two sets.
QStringList differingKeys(const ButtonProperties &a, const ButtonProperties &b)
{
    QStringList keys;
    for (const QString &key : ButtonKey::all())
        if (a.contains(key) != b.contains(key) || a.value(key) != b.value(key))
            keys.append(key);
    return keys;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot ending in _data is not a test itself: it fills the table, and the slot
// without the ending then runs once for each row.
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

    void absentKeysGiveDefaults_data();
    void absentKeysGiveDefaults();
    void overColoursFollowTheStoredBase();
    void newButtonTakesItsName();
    void everyKeyRoundTrips_data();
    void everyKeyRoundTrips();
    void wholeSetRoundTrips();
    void storedValuesAreRead_data();
    void storedValuesAreRead();
    void coloursKeepRedInTheLowByte_data();
    void coloursKeepRedInTheLowByte();
    void settersAnnounceTheirKey_data();
    void settersAnnounceTheirKey();
    void pictureOverIsAnnouncedAsPico();
    void readingAnnouncesNothing();
    void mousePointerSetsTheCursor_data();
    void mousePointerSetsTheCursor();
    void disableRefreshHoldsThePalette();
    void versionIsReadOnly();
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
    // Colours are numbers with red in the low byte. Plain shading adds the amount to each channel:
    // 128 - 25 = 103, which is 0x67.
    QTest::newRow("plain-darker") << 0x808080 << -25 << false << false << 0x676767;
    // Halving drops the fraction towards zero: -25 / 2 gives -12, and 128 - 12 = 116, which is
    // 0x74.
    QTest::newRow("soft-halves-minus-25-to-12") << 0x808080 << -25 << false << true << 0x747474;
    QTest::newRow("clamps-at-white") << 0xf0f0f0 << 48 << false << false << 0xffffff;
    QTest::newRow("clamps-at-black") << 0x101010 << -64 << false << false << 0x000000;
    // blue = 192 moves by the whole amount, blue = 96 by half of it
    QTest::newRow("relative-blue") << 0x600000 << 48 << true << false << 0x783030;
    // Blue 192 goes down by the full 24 to 168 (0xa8). Red and green are already 0 and are held
    // there instead of wrapping round.
    QTest::newRow("relative-blue-full") << 0xc00000 << -24 << true << false << 0xa80000;
}

void TestMultiButton::shade()
{
    QFETCH(int, colour);
    QFETCH(int, amount);
    QFETCH(bool, relative);
    QFETCH(bool, soft);
    QFETCH(int, expected);
    // The namespace has to be spelled out: inside this class the bare name shade means the test
    // slot, which hides the function brought in by the using directive.
    QCOMPARE(toNumber(ButtonColours::shade(fromNumber(colour), amount, relative, soft)), expected);
}

void TestMultiButton::lightenChannels()
{
    // 176 + 79 * c / 255
    QCOMPARE(lighten(QColor(0, 255, 100), 176), QColor(176, 255, 206));
    // A channel at 0 lands on the base itself and one at 255 stays 255. In between the fraction is
    // dropped: above, 79 * 100 / 255 is 30, giving 206.
    QCOMPARE(lighten(QColor(0, 0, 0), 128), QColor(128, 128, 128));
}

// As long as no hot colour has been set, asking for it returns the matching base colour. Setting
// it explicitly ends that, and a later change of the base no longer reaches it.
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
    // With red in the low byte the three numbers are (192, 192, 192) for the face, (0, 0, 128) for
    // the hot frame and (173, 173, 209) for the hot fill.
    QCOMPARE(toNumber(p.face), 12632256);
    QCOMPARE(toNumber(p.hotFrame), 8388608);
    QCOMPARE(toNumber(p.hotFill), 13741485);
    // How xpFace is derived depends on the button type: type 9 lightens the face by a plain 48,
    // type 3 by a relative 48, where the step for blue depends on how much blue there is.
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
    // A doubled ampersand is consumed as a pair, so its second half does not mark the following
    // character. Only the single one before B counts.
    QTest::newRow("doubled-then-single") << QStringLiteral("A && &B") << QStringLiteral("b");
    QTest::newRow("too-short") << QStringLiteral("&") << QString();
    // An ampersand with nothing after it marks no character and gives a null QChar.
    QTest::newRow("trailing") << QStringLiteral("Ende&") << QString();
}

void TestMultiButton::accessKey()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const QChar found = MultiButton::accessKey(caption);
    // A null QChar is turned into an empty string by hand: QString(QChar()) would be a string of
    // length one holding the character 0, which does not equal the empty string in the table.
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
}

void TestMultiButton::flatLookShowsAnEdgeOnlyWhileHot()
{
    Fixture f(8);
    const ButtonPalette &p = f.button->buttonPalette();
    QImage normal = f.image();
    QCOMPARE(at(normal, 0, 0), p.face);
    // The far corner is checked as well, because the raised edge has two colours and a leftover
    // right or bottom line would not show at (0, 0).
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

// The edge colours are those of the hot state with the sides exchanged: shadow at the top and
// left, highlight at the bottom and right. The button is not made hot first, so being down is
// enough to bring up the edge.
void TestMultiButton::flatLookSinksWhilePressed()
{
    Fixture f(8);
    const ButtonPalette &p = f.button->buttonPalette();
    // setDown changes the pressed state without emitting pressed() or clicked(), so this checks
    // painting alone.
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
    // All four corners and a point on the top side share one colour: this frame is a plain
    // rectangle, unlike the two-coloured edge of type 8.
    for (const QPoint &edge :
         {QPoint(0, 0), QPoint(79, 0), QPoint(0, 29), QPoint(79, 29), QPoint(40, 0)})
        QCOMPARE(at(hot, edge.x(), edge.y()), p.hotFrame);
    QCOMPARE(at(hot, 2, 2), p.hotFill);
    f.button->setDown(true);
    // Pressed while still hot, the fill becomes the frame colour lightened from a base of 128. For
    // the fixed frame (0, 0, 128) that is (128, 128, 191), since 127 * 128 / 255 is 63.
    QCOMPARE(at(f.image(), 2, 2), lighten(p.hotFrame, 128));
}

void TestMultiButton::officeLookWashesItsPictureUntilHot()
{
    Fixture f(9);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    f.button->setPictureNormal(red);
    const QColor face = f.button->buttonPalette().face;
    // Two parts picture and one part face, in whole numbers. For red on the fixed face of 192 this
    // is (702 / 3, 192 / 3, 192 / 3), so (234, 64, 64).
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
    // The outline number is (0, 60, 115) with red in the low byte, and the corner pixel below is
    // the somewhat lighter (16, 77, 123).
    QCOMPARE(toNumber(at(image, 40, 0)), 7552000); // outline
    QCOMPARE(toNumber(at(image, 0, 15)), 7552000);
    QCOMPARE(toNumber(at(image, 1, 1)), 8080656);      // corner pixel
    // The mask drops three pixels at this corner, (0, 0) and its two neighbours along the sides.
    // The pixel at (1, 1) stays and carries the corner colour checked above.
    QVERIFY(!f.button->mask().contains(QPoint(0, 0))); // rounded corner cut away
    QVERIFY(!f.button->mask().contains(QPoint(1, 0)));
    QVERIFY(!f.button->mask().contains(QPoint(0, 1)));
    QVERIFY(f.button->mask().contains(QPoint(1, 1)));
    // darker towards the bottom
    const QColor top = at(image, 40, 5), bottom = at(image, 40, 24);
    // Rows 5 and 24 lie between the inner frame lines at rows 1 and 28, so the comparison sees the
    // gradient itself. Red and blue both have to fall.
    QVERIFY(bottom.red() < top.red());
    QVERIFY(bottom.blue() < top.blue());
}

void TestMultiButton::xpLookShowsOrangeWhileHotAndBlueForTheDefault()
{
    Fixture f(3);
    f.setHot(true);
    QImage hot = f.image();
    // The hot frame lies one pixel inside the outline and changes from (255, 243, 206) in row 1 to
    // (231, 150, 0) in row 28, with (255, 203, 107) on the left side in the middle.
    QCOMPARE(toNumber(at(hot, 40, 1)), 13562879);
    QCOMPARE(toNumber(at(hot, 40, 28)), 38631);
    QCOMPARE(toNumber(at(hot, 1, 15)), 7064575);
    // The hot state ends first, so that the orange frame is gone when the default frame is checked
    // on the same pixels. That one runs from (206, 231, 255) at the top to (107, 130, 239) at the
    // bottom.
    f.setHot(false);
    f.button->setDefault(true);
    const QImage focus = f.image();
    QCOMPARE(toNumber(at(focus, 40, 1)), 16771022);
    QCOMPARE(toNumber(at(focus, 40, 28)), 15696491);
    // The blue frame depends on the same switch as the focus rectangle: turning that off removes
    // it although the button is still the default.
    f.button->setShowFocusRect(false);
    QVERIFY(toNumber(at(f.image(), 40, 1)) != 16771022);
}

void TestMultiButton::xpLookDisabledIsFlat()
{
    Fixture f(3);
    f.button->setEnabled(false);
    const QImage image = f.image();
    const QColor xp = f.button->buttonPalette().xpFace;
    // The same two rows that differ for an enabled button have one colour here. Fill and outline
    // both come from xpFace, darkened by 24 and by 84, so they follow the palette and not fixed
    // numbers.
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
    // Types 8 and 9 have no edge when they are not hot, so shadow and highlight pixels found in
    // the image come from the caption. An engraved caption has both colours, the other only the
    // shadow, and the normal text colour must not be left over in either.
    QVERIFY(hasColour(image, p.shadow));
    QCOMPARE(hasColour(image, p.highlight), engraved);
    QVERIFY(!hasColour(image, p.text));
}

void TestMultiButton::maskColourLeavesPixelsOut()
{
    Fixture f(8);
    QImage picture(10, 10, QImage::Format_RGB32);
    // This grey equals the default mask colour 12632256, and masking is on by default, so the
    // background of the picture should vanish without further settings.
    picture.fill(QColor(192, 192, 192));
    picture.setPixelColor(5, 5, Qt::blue);
    f.button->setPictureNormal(picture);
    // The fixed scheme's face is the same grey as the mask colour and would be found in the image
    // either way. A white face of its own makes hasColour tell masked and painted pixels apart.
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
        // A new window for each type, destroyed at the end of the round, so no hot state or cached
        // look carries over from the type before.
        Fixture f(type, ButtonPalette::Fixed, QStringLiteral("Ok"));
        QCOMPARE(f.button->buttonType(), type);
        const QImage normal = f.image();
        f.setHot(true);
        const QImage hot = f.image();
        // The area covers columns 25 to 54 and rows 8 to 21, clear of the edges. It must stay so,
        // since an outline can count as dark too: (0, 60, 115) of type 3 has a grey value of 47,
        // below the limit of 80.
        QVERIFY2(hasDarkPixel(normal, QRect(25, 8, 30, 14)), qPrintable(QString::number(type)));
        if (type != 1 && type != 2 && type != 5)
            QVERIFY2(normal != hot, qPrintable(QString::number(type)));
    }
    MultiButton button;
    // Types run from 1 to 16. One number beyond each end is tried, and neither is taken over: the
    // button still reports type 2.
    button.setButtonType(17);
    button.setButtonType(0);
    QCOMPARE(button.buttonType(), 2);
}

void TestMultiButton::regionsShapeTheCorners_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QPoint>>("cut");
    QTest::addColumn<QList<QPoint>>("kept");
    // Each rounded corner loses three pixels. Top right, those are (79, 0), (78, 0) and (79, 1),
    // of which the last two are listed.
    QTest::newRow("rounded-3") << 3 << QList<QPoint>{{0, 0}, {79, 29}, {78, 0}, {79, 1}}
                               << QList<QPoint>{{1, 1}, {2, 0}};
    QTest::newRow("single-pixel-1")
        << 1 << QList<QPoint>{{0, 0}, {79, 0}, {0, 29}, {79, 29}} << QList<QPoint>{{1, 0}, {0, 1}};
    QTest::newRow("two-corners-5")
        << 5 << QList<QPoint>{{0, 29}, {79, 0}} << QList<QPoint>{{0, 0}, {79, 29}};
    // For an ellipse with half axes 40 and 15 the centre of pixel (2, 2) gives about 0.88 + 0.69 =
    // 1.57, above 1 and so outside. Type 3 would keep that pixel.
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
    // Captured by reference, so that changing the variable later changes what the next poll sees.
    // The probe is in place before the pointer moves, because entering starts the polling.
    f.button->hoverTracker()->setProbe([&inside] { return inside; });
    QTest::mouseMove(f.button, QPoint(20, 10));
    QVERIFY(f.button->isHot());
    QCOMPARE(over.count(), 1);
    QVERIFY(f.button->hoverTracker()->isPolling());
    // No leave event: only the poll can find out.
    inside = false;
    // wait() runs the event loop, which lets the tracker's timer fire, and returns as soon as the
    // signal arrives or after 200 ms.
    QVERIFY(out.wait(200));
    QCOMPARE(out.count(), 1);
    QVERIFY(!f.button->isHot());
    // Polling has to stop with the hot state, otherwise the timer would go on running for a button
    // the pointer has left.
    QVERIFY(!f.button->hoverTracker()->isPolling());
}

// Both ways of noticing the end meet here: the leave event comes first, then a poll whose probe
// also says outside. The second must find the state already ended and stay silent.
void TestMultiButton::leavingBetweenTwoPollsGivesOneMouseOut()
{
    Fixture f(8);
    HoverTracker *tracker = f.button->hoverTracker();
    bool inside = false;
    tracker->setProbe([&inside] { return inside; });
    QTest::qWait(20); // whatever the window system still had to say about the pointer
    // Created after the wait, so that a mouseOut from the real pointer during those 20 ms is not
    // counted.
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
    // The probe goes on claiming that the pointer is inside, so the end of the hot state can only
    // have come from the leave event.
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
    // The left click at the same spot shows that the position and the spy work, so the zero above
    // means the right button was ignored.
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
    // A button of type 8 that is hot has a highlight line in row 0. Ending that state leaves only
    // the question whether the pressed edge is gone.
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
    // hasFocus() is true only in the active window, so the keys are sent after activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    QVERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Left);
    QVERIFY(first->hasFocus());
}

void TestMultiButton::absentKeysGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // Read here and not in a static, because the palette needs the QApplication object that
    // QTEST_MAIN creates before the data slots run.
    const QPalette system = QApplication::palette();
    const auto row = [](const char *property, const QVariant &expected) {
        QTest::newRow(property) << QByteArray(property) << expected;
    };
    row("ButtonType", 2);
    row("Caption", QString());
    row("Enabled", true);
    // No font of its own means the one inherited from the window of Form.
    row("Font", containerFont());
    row("ColorScheme", 1);
    row("ShowFocusRect", true);
    row("BackColor", system.color(QPalette::Button));
    row("BackOver", system.color(QPalette::Button));
    row("ForeColor", system.color(QPalette::ButtonText));
    row("ForeOver", system.color(QPalette::ButtonText));
    row("MaskColor", ButtonColours::fromNumber(12632256));
    row("MousePointer", 0);
    row("MouseIcon", QImage());
    row("PictureNormal", QImage());
    row("PictureOver", QImage());
    row("UseMaskColor", true);
    row("SoftBevel", false);
    row("PicturePosition", 0);
    row("UseGreyscale", false);
    row("SpecialEffect", 0);
    row("HandPointer", false);
    row("CheckBoxBehaviour", false);
    row("value", false);
}

void TestMultiButton::absentKeysGiveDefaults()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // A button that holds other values first, so that a key left alone would show.
    Form form;
    form.button->readProperties(everyKeySet());
    // everyKeySet stores false for this key, which is also its default, so it is turned on here to
    // give the empty set something to reset.
    form.button->setHandPointer(true);
    form.button->readProperties(ButtonProperties());
    compareValue(form.button->property(property.constData()), expected);
}

void TestMultiButton::overColoursFollowTheStoredBase()
{
    ButtonProperties bag;
    bag.setColour(ButtonKey::BackColor, Qt::red);
    bag.setColour(ButtonKey::ForeColor, Qt::yellow);
    Form form;
    form.button->readProperties(bag);
    QCOMPARE(form.button->backOver(), QColor(Qt::red));
    QCOMPARE(form.button->foreOver(), QColor(Qt::yellow));
    // Still following, not copied: a later BackColor takes the hot face along.
    form.button->setBackColor(Qt::blue);
    QCOMPARE(form.button->backOver(), QColor(Qt::blue));
    ButtonProperties written;
    form.button->writeProperties(written);
    // A following hot colour is left out of the set on purpose of meaning: a stored key is read as
    // an explicit colour, and the button would stop following its base after the next reading.
    QVERIFY(!written.contains(ButtonKey::BackOver));
    QVERIFY(!written.contains(ButtonKey::ForeOver));
    // The mask colour has no such following state and is written even though it still has its
    // default.
    QCOMPARE(written.value(ButtonKey::MaskColor).toInt(), 12632256);
}

void TestMultiButton::newButtonTakesItsName()
{
    Form form;
    // The name of the control becomes the caption only on this path, for a button without a stored
    // set. Reading a set, even an empty one, does not look at the name.
    form.button->initProperties();
    QCOMPARE(form.button->caption(), QStringLiteral("Command1"));
    QCOMPARE(form.button->buttonType(), 2);
    QVERIFY(form.button->useMaskColor());
    // A stored set without a caption is an empty caption, not the name.
    form.button->readProperties(ButtonProperties());
    QCOMPARE(form.button->caption(), QString());
}

void TestMultiButton::everyKeyRoundTrips_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("keys");
    using namespace ButtonKey;
    const auto row = [](const char *name, const char *property, const QVariant &value,
                        const QStringList &keys) {
        QTest::newRow(name) << QByteArray(property) << value << keys;
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(15.5);
    font.setBold(true);
    row("type", "ButtonType", 9, {ButtonType});
    row("caption", "Caption", QStringLiteral("Ö&ffnen && mehr"), {Caption});
    row("disabled", "Enabled", false, {Enabled});
    row("font", "Font", font, {Font});
    // The single font attributes have no keys of their own. Changing one stores the whole font
    // under Font.
    row("font-bold", "FontBold", true, {Font});
    row("font-italic", "FontItalic", true, {Font});
    row("font-underline", "FontUnderline", true, {Font});
    row("font-size", "FontSize", 17.0, {Font});
    row("font-name", "FontName", QStringLiteral("DejaVu Sans Mono"), {Font});
    row("scheme", "ColorScheme", 4, {ColorScheme});
    row("no-focus-rect", "ShowFocusRect", false, {ShowFocusRect});
    row("back-colour", "BackColor", QColor(1, 2, 3), {BackColor});
    row("back-over", "BackOver", QColor(200, 100, 50), {BackOver});
    row("fore-colour", "ForeColor", QColor(9, 8, 7), {ForeColor});
    row("fore-over", "ForeOver", QColor(0, 0, 255), {ForeOver});
    row("mask", "MaskColor", QColor(255, 0, 255), {MaskColor});
    row("pointer", "MousePointer", 11, {MousePointer});
    row("mouse-icon", "MouseIcon", sample(Qt::green), {MouseIcon});
    row("picture", "PictureNormal", sample(Qt::red), {PictureNormal});
    row("picture-over", "PictureOver", sample(Qt::blue), {PictureOver});
    row("no-mask", "UseMaskColor", false, {UseMaskColor});
    row("soft", "SoftBevel", true, {SoftBevel});
    row("picture-below", "PicturePosition", 3, {PicturePosition});
    row("greyscale", "UseGreyscale", true, {UseGreyscale});
    row("relief", "SpecialEffect", 2, {SpecialEffect});
    // Turning the hand on changes three stored keys, because the hand takes the place of the mouse
    // pointer and its icon.
    row("hand", "HandPointer", true, {MousePointer, MouseIcon, HandPointer});
    row("check", "CheckBoxBehaviour", true, {CheckBoxBehaviour});
    // A value is held only by a check button.
    row("value", "value", true, {CheckBoxBehaviour, Value});
}

void TestMultiButton::everyKeyRoundTrips()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, keys);
    // An untouched button in the same surroundings gives the baseline. A row's value must
    // therefore differ from the default, or no key differs and the comparison of the key lists
    // fails.
    Form plain;
    ButtonProperties defaults;
    plain.button->writeProperties(defaults);

    Form source;
    if (property == "value")
        source.button->setCheckBoxBehaviour(true);
    // For a name that is not a declared property, setProperty would create a dynamic one and
    // return false. The check catches a misspelled name in the table, which would otherwise
    // round-trip nothing.
    QVERIFY(source.button->setProperty(property.constData(), value));
    ButtonProperties bag;
    source.button->writeProperties(bag);
    // Stored under its own key and nowhere else.
    QCOMPARE(differingKeys(bag, defaults), keys);

    Form target;
    target.button->readProperties(bag);
    compareValue(target.button->property(property.constData()), value);
}

void TestMultiButton::wholeSetRoundTrips()
{
    const ButtonProperties stored = everyKeySet();
    Form form;
    form.button->readProperties(stored);
    ButtonProperties written;
    form.button->writeProperties(written);
    QStringList keys = written.keys();
    QStringList all = ButtonKey::all();
    keys.sort();
    all.sort();
    QCOMPARE(keys, all);
    // Every value comes back as it was stored, pictures as the same pixels.
    for (const QString &key : ButtonKey::all()) {
        // Pictures are stored as encoded bytes, and equal pixels need not give equal bytes. They
        // are decoded and compared in one format; the other values must match exactly.
        if (stored.value(key).typeId() == QMetaType::QByteArray)
            QCOMPARE(written.picture(key).convertToFormat(QImage::Format_ARGB32),
                     stored.picture(key).convertToFormat(QImage::Format_ARGB32));
        else
            QVERIFY2(written.value(key) == stored.value(key), qPrintable(key));
    }
    // And every property of the button survives a second button.
    Form copy;
    copy.button->readProperties(written);
    const QMetaObject *meta = &MultiButton::staticMetaObject;
    // Starting at propertyOffset() skips what is inherited from the base classes and covers just
    // the properties that MultiButton declares, including new ones without a change here.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (qstrcmp(p.name(), "hwnd") == 0)
            continue;
        compareValue(p.read(copy.button), p.read(form.button));
        // The failed state stays set for the rest of the test, so later properties are named as
        // well. The first one printed is the one that failed first.
        if (QTest::currentTestFailed())
            qWarning() << "property" << p.name();
    }
}

void TestMultiButton::storedValuesAreRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    using namespace ButtonKey;
    const QPalette system = QApplication::palette();
    const QColor face = system.color(QPalette::Button);
    const auto row = [](const char *name, const QString &key, const QVariant &stored,
                        const char *property, const QVariant &expected) {
        QTest::newRow(name) << key << stored << QByteArray(property) << expected;
    };
    QByteArray png;
    {
        ButtonProperties bag;
        bag.setPicture(PictureNormal, sample(Qt::red));
        // A correctly encoded picture, needed below for the rows that cut it in half or hand it
        // over as the wrong type.
        png = bag.value(PictureNormal).toByteArray();
    }
    // what other writers of form files leave
    row("type-as-text", ButtonType, QStringLiteral(" 9"), "ButtonType", 9);
    row("bool-as-zero", Enabled, 0, "Enabled", false);
    row("bool-as-minus-one", UseGreyscale, -1, "UseGreyscale", true);
    row("bool-as-word", ShowFocusRect, QStringLiteral("False"), "ShowFocusRect", false);
    // 255 is 0x0000ff, and with red in the low byte that is pure red.
    row("colour-as-text", BackColor, QStringLiteral("255"), "BackColor", QColor(Qt::red));
    row("font-family-only", Font, QStringLiteral("DejaVu Sans"), "FontName",
        QStringLiteral("DejaVu Sans"));
    // damaged: the default instead
    row("type-0", ButtonType, 0, "ButtonType", 2);
    row("type-17", ButtonType, 17, "ButtonType", 2);
    row("type-word", ButtonType, QStringLiteral("neun"), "ButtonType", 2);
    // A fraction is refused, not rounded: 8.5 gives the default 2 and neither 8 nor 9.
    row("type-fraction", ButtonType, 8.5, "ButtonType", 2);
    row("scheme-5", ColorScheme, 5, "ColorScheme", 1);
    row("position-minus-1", PicturePosition, -1, "PicturePosition", 0);
    row("effect-4", SpecialEffect, 4, "SpecialEffect", 0);
    // The pointer numbers have a gap: 50 is refused although the larger 99, the custom pointer, is
    // accepted in mousePointerSetsTheCursor.
    row("pointer-50", MousePointer, 50, "MousePointer", 0);
    row("enabled-word", Enabled, QStringLiteral("vielleicht"), "Enabled", true);
    row("mask-as-bytes", UseMaskColor, QByteArray("\x01"), "UseMaskColor", true);
    row("caption-as-bytes", Caption, QByteArray("\xff\xfe"), "Caption", QString());
    row("colour-negative", BackColor, -1, "BackColor", face);
    // One more than 0xffffff, the largest number that fits three channels of eight bits.
    row("colour-over-24-bits", BackColor, 0x1000000, "BackColor", face);
    row("colour-word", BackColor, QStringLiteral("rot"), "BackColor", face);
    row("mask-colour-word", MaskColor, QStringLiteral("grau"), "MaskColor",
        ButtonColours::fromNumber(12632256));
    row("font-empty", Font, QString(), "Font", containerFont());
    row("font-number", Font, 12, "Font", containerFont());
    row("font-three-fields", Font, QStringLiteral("Arial,12,3"), "Font", containerFont());
    row("font-garbled-size", Font, QStringLiteral("Arial,zwölf,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"),
        "Font", containerFont());
    row("picture-not-an-image", PictureNormal, QByteArray("GIF? nein"), "PictureNormal", QImage());
    row("picture-cut-short", PictureNormal, png.left(png.size() / 2), "PictureNormal", QImage());
    // fromLatin1 keeps each byte as one character, so the content is complete and only the type is
    // wrong. Text is not accepted as a picture.
    row("picture-as-text", PictureOver, QString::fromLatin1(png), "PictureOver", QImage());
    row("icon-empty", MouseIcon, QByteArray(), "MouseIcon", QImage());
}

void TestMultiButton::storedValuesAreRead()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // One key of a full set is replaced. Where the default is expected, the value that everyKeySet
    // stores for that key is a different one in most rows, so a damaged entry that left an old
    // value standing would be noticed.
    ButtonProperties bag = everyKeySet();
    bag.setValue(key, stored);
    Form form;
    form.button->readProperties(bag);
    compareValue(form.button->property(property.constData()), expected);
}

void TestMultiButton::coloursKeepRedInTheLowByte_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("number");
    QTest::newRow("red") << QColor(255, 0, 0) << 0x0000ff;
    QTest::newRow("green") << QColor(0, 255, 0) << 0x00ff00;
    QTest::newRow("blue") << QColor(0, 0, 255) << 0xff0000;
    // Three different channels expose a swap that the pure colours and greys could hide in part: 3
    // * 65536 + 2 * 256 + 1 is 0x030201.
    QTest::newRow("mixed") << QColor(1, 2, 3) << 0x030201;
    QTest::newRow("light-grey") << QColor(192, 192, 192) << 12632256;
    QTest::newRow("dark-blue") << QColor(0, 0, 128) << 8388608;
}

void TestMultiButton::coloursKeepRedInTheLowByte()
{
    QFETCH(QColor, colour);
    QFETCH(int, number);
    Form form;
    // Writing is checked through one colour key and reading through another, so both directions
    // are held against the number and not merely against each other.
    form.button->setForeOver(colour);
    ButtonProperties bag;
    form.button->writeProperties(bag);
    QCOMPARE(bag.value(ButtonKey::ForeOver).toInt(), number);
    ButtonProperties stored;
    stored.setInteger(ButtonKey::BackColor, number);
    form.button->readProperties(stored);
    QCOMPARE(form.button->backColor(), colour);
}

void TestMultiButton::settersAnnounceTheirKey_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    using namespace ButtonKey;
    const auto row = [](const char *property, const QVariant &value, const QString &key) {
        QTest::newRow(property) << QByteArray(property) << value << key;
    };
    row("ButtonType", 8, ButtonType);
    row("Caption", QStringLiteral("Ok"), Caption);
    row("Enabled", false, Enabled);
    row("Font", containerFont(), Font);
    row("FontBold", true, Font);
    row("FontItalic", true, Font);
    row("FontUnderline", true, Font);
    row("FontSize", 11.0, Font);
    row("FontName", QStringLiteral("DejaVu Sans"), Font);
    row("ColorScheme", 3, ColorScheme);
    row("ShowFocusRect", false, ShowFocusRect);
    row("BackColor", QColor(Qt::red), BackColor);
    row("BackOver", QColor(Qt::red), BackOver);
    row("ForeColor", QColor(Qt::red), ForeColor);
    row("ForeOver", QColor(Qt::red), ForeOver);
    row("MaskColor", QColor(Qt::red), MaskColor);
    row("MousePointer", 3, MousePointer);
    row("MouseIcon", sample(Qt::red), MouseIcon);
    row("PictureNormal", sample(Qt::red), PictureNormal);
    // The announced name differs from the key the picture is stored under, so the literal stands
    // here in place of the constant.
    row("PictureOver", sample(Qt::red), QStringLiteral("PICO"));
    row("UseMaskColor", false, UseMaskColor);
    row("SoftBevel", true, SoftBevel);
    row("PicturePosition", 2, PicturePosition);
    row("UseGreyscale", true, UseGreyscale);
    row("SpecialEffect", 1, SpecialEffect);
    // One announcement only, although the stored set changes in three keys.
    row("HandPointer", true, HandPointer);
    row("CheckBoxBehaviour", true, CheckBoxBehaviour);
    row("value", true, Value);
}

void TestMultiButton::settersAnnounceTheirKey()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    Form form;
    // The row for CheckBoxBehaviour then sets true a second time and still expects one signal, so
    // that setter has to announce even an unchanged value. The spy is created afterwards and does
    // not count this call.
    form.button->setCheckBoxBehaviour(true); // so that value can change
    QSignalSpy changed(form.button, &MultiButton::propertyChanged);
    QVERIFY(form.button->setProperty(property.constData(), value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), key);
}

void TestMultiButton::pictureOverIsAnnouncedAsPico()
{
    Form form;
    QSignalSpy changed(form.button, &MultiButton::propertyChanged);
    form.button->setPictureOver(sample(Qt::blue));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("PICO"));
    ButtonProperties bag;
    form.button->writeProperties(bag);
    // PICO is only the announced name. In the stored set the picture stands under PICH, and forms
    // are read back by that key.
    QVERIFY(!bag.contains(QStringLiteral("PICO")));
    QCOMPARE(bag.picture(QStringLiteral("PICH")).convertToFormat(QImage::Format_ARGB32),
             sample(Qt::blue));
}

void TestMultiButton::readingAnnouncesNothing()
{
    Form form;
    QSignalSpy changed(form.button, &MultiButton::propertyChanged);
    form.button->readProperties(everyKeySet());
    form.button->readProperties(ButtonProperties());
    QCOMPARE(changed.count(), 0);
    // A click of a check button changes its value: announced like a set.
    Fixture f(8);
    f.button->setCheckBoxBehaviour(true);
    // Created after setCheckBoxBehaviour, which sends an announcement of its own, so the count of
    // one belongs to the click.
    QSignalSpy clicked(f.button, &MultiButton::propertyChanged);
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), ButtonKey::Value);
}

void TestMultiButton::mousePointerSetsTheCursor_data()
{
    QTest::addColumn<bool>("hand");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("ownCursor");
    QTest::addColumn<int>("shape");
    QTest::newRow("default") << false << 0 << false << false << int(Qt::ArrowCursor);
    QTest::newRow("cross") << false << 2 << false << true << int(Qt::CrossCursor);
    QTest::newRow("hourglass") << false << 11 << false << true << int(Qt::WaitCursor);
    QTest::newRow("custom-icon") << false << 99 << true << true << int(Qt::BitmapCursor);
    // The custom pointer without a picture sets no cursor on the button, and the arrow comes from
    // what it inherits. The number 99 is nevertheless kept and reported.
    QTest::newRow("custom-without-icon") << false << 99 << false << false << int(Qt::ArrowCursor);
    QTest::newRow("hand") << true << 0 << false << true << int(Qt::BitmapCursor);
}

void TestMultiButton::mousePointerSetsTheCursor()
{
    QFETCH(bool, hand);
    QFETCH(int, pointer);
    QFETCH(bool, icon);
    QFETCH(bool, ownCursor);
    QFETCH(int, shape);
    ButtonProperties bag;
    bag.setInteger(ButtonKey::MousePointer, pointer);
    if (icon)
        bag.setPicture(ButtonKey::MouseIcon, sample(Qt::red));
    bag.setBoolean(ButtonKey::HandPointer, hand);
    Form form;
    form.button->setMousePointer(3); // something to be replaced
    form.button->readProperties(bag);
    // WA_SetCursor tells an own cursor from an inherited one. The shape alone would not do, since
    // a button without a cursor also reports the arrow.
    QCOMPARE(form.button->testAttribute(Qt::WA_SetCursor), ownCursor);
    QCOMPARE(int(form.button->cursor().shape()), shape);
    QCOMPARE(HandCursor::isShownBy(form.button), hand);
    // With the hand shown, the button reports the custom pointer and not the 0 that was stored
    // beside it.
    QCOMPARE(form.button->mousePointer(), hand ? int(MultiButton::CustomPointer) : pointer);
}

void TestMultiButton::disableRefreshHoldsThePalette()
{
    Form form;
    form.button->setColorScheme(ButtonPalette::OwnColours);
    form.button->setBackColor(Qt::white);
    form.button->DisableRefresh();
    form.button->setBackColor(Qt::red);
    // The setter has accepted red, but the palette used for painting is not derived again while
    // the refresh is held.
    QCOMPARE(form.button->buttonPalette().face, QColor(Qt::white));
    // Reading a set within a held refresh keeps it held.
    form.button->readProperties(everyKeySet());
    QCOMPARE(form.button->buttonPalette().face, QColor(Qt::white));
    // Derives the palette from the latest values, here the BackColor of everyKeySet, and also ends
    // the hold: the next setter takes effect at once.
    form.button->Refresh();
    QCOMPARE(form.button->buttonPalette().face, QColor(10, 20, 30));
    form.button->setBackColor(Qt::red);
    QCOMPARE(form.button->buttonPalette().face, QColor(Qt::red));
}

void TestMultiButton::versionIsReadOnly()
{
    MultiButton button;
    const QMetaObject *meta = button.metaObject();
    const QMetaProperty version = meta->property(meta->indexOfProperty("Version"));
    QCOMPARE(version.read(&button).toString(), QStringLiteral("2.0.7"));
    QVERIFY(!version.isWritable());
    // For a declared property that cannot be written, setProperty returns false and creates no
    // dynamic property in its place.
    QVERIFY(!button.setProperty("Version", QStringLiteral("3.0")));
    QCOMPARE(button.property("Version").toString(), QStringLiteral("2.0.7"));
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
    // Needed because the window is already visible: a child added to a shown window stays hidden
    // until it is shown itself, and a hidden widget cannot take the focus.
    other->show();
    f.button->setCheckBoxBehaviour(checked);
    // After the check behaviour, because a plain button would not hold the value.
    f.button->setValue(checked);
    f.setHot(hot);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The focus is parked on the second button of the same active window. Both images are then
    // taken with the window active, and the focus is all that changes between them.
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
    // The button still has the focus here, so apart from the rectangle the focus must leave no
    // trace in the picture.
    QCOMPARE(f.image(), unfocused);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file included after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMultiButton)
#include "tst_multibutton.moc"
