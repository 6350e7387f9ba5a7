/*
 * Tests how menu item text is split, how items are measured, and how items and a menu's shadow are
 * painted. Expected text widths are not fixed numbers but are measured here in the font that
 * MenuMetrics supplies, so the tests check the spacing rules whatever the exact font metrics are.
 * Painting goes into an image of which single pixels are compared with expected colours. In the
 * rows, theme 0 is called classic and theme 1 light.
 */
#include "menucolours.h"
#include "menumetrics.h"
#include "menupainter.h"
#include "menushadow.h"
#include "ownerdrawnmenu.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Fensterkit::Internal;

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

MenuColours classicColours()
{
    MenuColours c;
    c.menu = QColor(212, 208, 200);
    c.menuText = Qt::black;
    c.highlight = QColor(10, 36, 106);
    c.highlightText = Qt::white;
    c.window = Qt::white;
    c.buttonShadow = QColor(128, 128, 128);
    return c;
}

QIcon redSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

OwnerDrawnMenu item(const QString &caption, const QString &shortcut = {})
{
    OwnerDrawnMenu record;
    record.caption = caption;
    record.shortcut = shortcut;
    return record;
}

// What the font of the pop-ups measures text in.
QFont formFont()
{
    // 10 pixels is less than the 11 that eight point comes to at 96 dpi, so measuring goes by the
    // eight-point rule and not by this size.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    return font;
}

int width(const QString &text, bool bold = false)
{
    return QFontMetrics(MenuMetrics::measuringFont(formFont(), 96, bold)).horizontalAdvance(text);
}

int textHeight()
{
    return QFontMetrics(MenuMetrics::measuringFont(formFont(), 96, false)).height();
}

} // namespace

// Menu items measured by their theme's rules and drawn pixel for pixel where it matters.
class TestMenuItemDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsItemText_data();
    void splitsItemText();
    void measuresItems_data();
    void measuresItems();
    void measuresWindowMenu_data();
    void measuresWindowMenu();
    void measuringFontIsEightPoint();
    void selectionBlend();
    void keyPixels_data();
    void keyPixels();
    void shadowDarkensTowardsTheBody();
};

void TestMenuItemDrawing::splitsItemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("plain") << " Öffnen "
                           << "Öffnen"
                           << "";
    QTest::newRow("tab") << "Öffnen \tStrg+O"
                         << "Öffnen"
                         << "Strg+O";
    QTest::newRow("second-tab-stays") << "A\tB\tC"
                                      << "A"
                                      << "B\tC";
    // The text stops at the NUL character, so Rest is dropped; the next row shows the same for the
    // shortcut.
    QTest::newRow("nul-ends-text")
        << QStringLiteral("Ende") + QChar(0) + QStringLiteral("Rest") << "Ende"
        << "";
    QTest::newRow("nul-ends-shortcut")
        << QStringLiteral("A\tF2") + QChar(0) + QStringLiteral("x") << "A"
        << "F2";
}

void TestMenuItemDrawing::splitsItemText()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QString c;
    QString s;
    splitItemText(text, &c, &s);
    QCOMPARE(c, caption);
    QCOMPARE(s, shortcut);
}

void TestMenuItemDrawing::measuresItems_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<OwnerDrawnMenu>("record");
    QTest::addColumn<QSize>("size");
    OwnerDrawnMenu bold = item(QStringLiteral("Beenden"));
    bold.isDefault = true;
    OwnerDrawnMenu separator;
    separator.isSeparator = true;
    OwnerDrawnMenu captioned = item(QStringLiteral("Ansicht"));
    captioned.isSeparator = true;
    OwnerDrawnMenu sideBar = item(QStringLiteral("Lesepult"));
    sideBar.isSideBar = true;
    for (int theme : {0, 1}) {
        const bool light = theme == 1;
        const char *name = light ? "light" : "classic";
        // Shared by the rows that are not separators. Separators have their own heights: 3 or 9
        // without a caption, and 13 with one in both themes.
        const int height = light ? 22 : 20;
        QTest::addRow("%s-caption", name)
            << theme << item(QStringLiteral("Text öffnen"))
            << QSize(width(QStringLiteral("    Text öffnen    ")), height);
        const QString gap = light ? QStringLiteral("         ") : QStringLiteral("      ");
        QTest::addRow("%s-shortcut", name)
            << theme << item(QStringLiteral("Text öffnen"), QStringLiteral("F3"))
            << QSize(width(QStringLiteral("    Text öffnen") + gap + QStringLiteral("F3    ")),
                     height);
        QTest::addRow("%s-default-is-bold", name)
            << theme << bold << QSize(width(QStringLiteral("    Beenden    "), true), height);
        QTest::addRow("%s-separator", name)
            << theme << separator << QSize(width(QStringLiteral("        ")), light ? 3 : 9);
        QTest::addRow("%s-separator-caption", name)
            << theme << captioned << QSize(width(QStringLiteral("    Ansicht    ")), 13);
        // The caption Lesepult adds nothing: a side bar is 8 pixels wide.
        QTest::addRow("%s-side-bar", name) << theme << sideBar << QSize(8, height);
    }
}

void TestMenuItemDrawing::measuresItems()
{
    QFETCH(int, theme);
    QFETCH(OwnerDrawnMenu, record);
    QFETCH(QSize, size);
    QCOMPARE(MenuMetrics::itemSize(record, theme, formFont(), 96), size);
}

void TestMenuItemDrawing::measuresWindowMenu_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QSize>("size");
    // The widest text sets the width for the whole menu, here the one with the shortcut, plus 32
    // pixels; the height is the text height plus 4.
    QTest::newRow("classic-widest-wins")
        << 0 << QStringList{QStringLiteral("Verschieben"), QStringLiteral("Schließen|Strg+F4")}
        << QSize(width(QStringLiteral("    Schließen      Strg+F4    ")) + 32, textHeight() + 4);
    QTest::newRow("light-widest-wins")
        << 1 << QStringList{QStringLiteral("Verschieben"), QStringLiteral("Schließen|Strg+F4")}
        << QSize(width(QStringLiteral("    Schließen         Strg+F4    ")) + 32, textHeight() + 4);
    // An item without a text counts as Close with Alt+F4, which is wider than Zu and so sets the
    // width.
    QTest::newRow("empty-text-is-close")
        << 0 << QStringList{QStringLiteral("Zu"), QString()}
        << QSize(width(QStringLiteral("    Close  Alt+F4    ")) + 32, textHeight() + 4);
}

void TestMenuItemDrawing::measuresWindowMenu()
{
    QFETCH(int, theme);
    QFETCH(QStringList, captions);
    QFETCH(QSize, size);
    // Filled completely before addresses are taken below, because push_back may move the records
    // and leave pointers dangling.
    std::vector<OwnerDrawnMenu> records;
    for (const QString &text : captions)
        records.push_back(
            item(text.section(QLatin1Char('|'), 0, 0), text.section(QLatin1Char('|'), 1, 1)));
    OwnerDrawnMenu separator;
    separator.isSeparator = true;
    records.push_back(separator);
    QList<const OwnerDrawnMenu *> all;
    for (const OwnerDrawnMenu &record : records)
        all.append(&record);
    QCOMPARE(MenuMetrics::windowMenuItemSize(all, theme, formFont(), 96), size);
}

void TestMenuItemDrawing::measuringFontIsEightPoint()
{
    // -MulDiv(8, dpi, 72): 11 pixels at 96 dpi, 16 at 144.
    QCOMPARE(MenuMetrics::measuringFont(formFont(), 96, false).pixelSize(), 11);
    QCOMPARE(MenuMetrics::measuringFont(formFont(), 144, false).pixelSize(), 16);
    QCOMPARE(MenuMetrics::measuringFont(formFont(), 96, true).weight(), QFont::Bold);
    QCOMPARE(MenuMetrics::measuringFont(formFont(), 96, false).family(), formFont().family());
    // A desktop menu font above eight point is measured at its own size.
    QFont large = formFont();
    // 14 is above the 11 of eight point at 96 dpi and is kept, while the 10 of formFont() was
    // raised to 11.
    large.setPixelSize(14);
    QCOMPARE(MenuMetrics::measuringFont(large, 96, false).pixelSize(), 14);
}

// Each share is rounded before the two are added. Green shows it: 178.5 gives 179 and 10.8 gives
// 11, together 190, whereas rounding the sum 189.3 would give 189.
void TestMenuItemDrawing::selectionBlend()
{
    // 7/10 of the window colour and 3/10 of the highlight, each rounded.
    QCOMPARE(classicColours().selectionBlend(), QColor(182, 190, 211));
}

void TestMenuItemDrawing::keyPixels_data()
{
    QTest::addColumn<MenuItemPaint>("paint");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");
    const MenuColours c = classicColours();
    const QColor S = c.selectionBlend();
    const QColor column = MenuColours::lightColumn();
    const QColor ground = MenuColours::lightBackground();
    auto base = [&](int theme, int height) {
        MenuItemPaint p;
        p.rect = QRect(0, 0, 200, height);
        p.theme = theme;
        p.colours = c;
        p.font = formFont();
        return p;
    };

    // The points bracket the edge of the column: x = 23 still has its colour, x = 24 does not, so
    // it is 24 pixels wide.
    MenuItemPaint p = base(1, 22);
    QTest::newRow("light-plain-column")
        << p << QList<QPoint>{{5, 10}, {100, 10}, {23, 21}, {24, 10}}
        << QList<QColor>{column, ground, column, ground};
    // Rows add flags to the same p, which is copied into the row; a new call of base() starts from
    // a plain item again. The frame runs from x = 1 to 198, and the blend fills the pixels outside
    // it as well as inside.
    p.selected = true;
    QTest::newRow("light-selection-frame")
        << p << QList<QPoint>{{1, 0}, {1, 21}, {198, 10}, {0, 10}, {150, 5}, {199, 10}}
        << QList<QColor>{c.highlight, c.highlight, c.highlight, S, S, S};
    p = base(1, 22);
    // The box has its outline corners at (2,1) and (23,20). Its fill shows once more at x = 24, to
    // the right of the outline, and the ground begins at 25.
    p.checked = true;
    QTest::newRow("light-checked-box")
        << p << QList<QPoint>{{0, 10}, {2, 1}, {23, 20}, {3, 19}, {24, 10}, {25, 10}}
        << QList<QColor>{column,
                         c.highlight,
                         c.highlight,
                         MenuColours::lightChecked(),
                         MenuColours::lightChecked(),
                         ground};
    p.selected = true;
    QTest::newRow("light-checked-selected-box")
        << p << QList<QPoint>{{3, 19}, {1, 0}, {100, 10}}
        << QList<QColor>{MenuColours::lightCheckedSelected(), c.highlight, S};
    p = base(1, 22);
    // The 16-pixel square rests at (4,3) to (19,18); the two column points lie just outside its
    // corners.
    p.picture = redSquare();
    QTest::newRow("light-picture-column") << p << QList<QPoint>{{4, 3}, {19, 18}, {3, 2}, {20, 19}}
                                          << QList<QColor>{Qt::red, Qt::red, column, column};
    // Selection lifts the picture by one pixel to (3,2), and the shadow lies one pixel the other
    // way, from (5,4) to (20,19). So (4,18) is just left of the shadow and shows the blend.
    p.selected = true;
    QTest::newRow("light-picture-lifted-with-shadow")
        << p << QList<QPoint>{{3, 2}, {18, 17}, {20, 19}, {19, 4}, {5, 18}, {4, 18}}
        << QList<QColor>{Qt::red,
                         Qt::red,
                         MenuColours::lightPictureShadow(),
                         MenuColours::lightPictureShadow(),
                         MenuColours::lightPictureShadow(),
                         S};
    p = base(1, 22);
    p.picture = redSquare();
    // Leaves a silhouette in the button shadow colour, at the lifted place (3,2) but with no
    // picture shadow beside it, as (19,18) shows.
    p.enabled = false;
    QTest::newRow("light-disabled-picture-silhouette")
        << p << QList<QPoint>{{3, 2}, {18, 17}, {19, 18}}
        << QList<QColor>{c.buttonShadow, c.buttonShadow, column};
    p = base(1, 3);
    // The line lies on row 1 and starts to the right of x = 32, so it does not cross the column.
    p.isSeparator = true;
    QTest::newRow("light-separator-line") << p << QList<QPoint>{{100, 1}, {100, 0}, {5, 1}, {32, 1}}
                                          << QList<QColor>{c.buttonShadow, ground, column, ground};

    p = base(0, 20);
    QTest::newRow("classic-plain")
        << p << QList<QPoint>{{5, 10}, {150, 10}} << QList<QColor>{c.menu, c.menu};
    p.selected = true;
    QTest::newRow("classic-selected")
        << p << QList<QPoint>{{0, 0}, {150, 19}} << QList<QColor>{c.highlight, c.highlight};
    p = base(0, 20);
    // The box is sunken: shadow colour at the top left, white at the bottom right. Inside, white
    // and menu colour alternate, as x = 2 and 3 on row 18 show.
    p.checked = true;
    QTest::newRow("classic-checked-dither")
        << p << QList<QPoint>{{0, 0}, {19, 19}, {2, 18}, {3, 18}, {2, 1}, {1, 1}, {22, 10}}
        << QList<QColor>{c.buttonShadow, Qt::white, Qt::white, c.menu, Qt::white, c.menu, c.menu};
    p = base(0, 20);
    p.picture = redSquare();
    // The edges are the reverse of the checked box, white at the top left and shadow colour on the
    // right, which makes it look raised. The highlight shows beyond it from x = 21.
    p.selected = true;
    QTest::newRow("classic-picture-raised")
        << p << QList<QPoint>{{0, 0}, {19, 10}, {2, 2}, {21, 10}, {25, 10}}
        << QList<QColor>{Qt::white, c.buttonShadow, Qt::red, c.highlight, c.highlight};
    p = base(0, 9);
    // A dark line on row 3 over a white one on row 4, inset by 10 pixels at both ends: x = 10 to
    // 189 of 200.
    p.isSeparator = true;
    QTest::newRow("classic-separator-etched")
        << p << QList<QPoint>{{10, 3}, {10, 4}, {9, 3}, {189, 3}, {190, 3}, {100, 6}}
        << QList<QColor>{c.buttonShadow, Qt::white, c.menu, c.buttonShadow, c.menu, c.menu};
}

void TestMenuItemDrawing::keyPixels()
{
    QFETCH(MenuItemPaint, paint);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);
    QImage image(paint.rect.size(), QImage::Format_RGB32);
    // A pixel that paintMenuItem() leaves out shows up as magenta in the failure message.
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        paintMenuItem(painter, paint);
    }
    // Points and colours are paired by index, so every row needs as many colours as points.
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QColor actual = image.pixelColor(points[i]);
        QVERIFY2(actual == colours[i], qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                                      .arg(points[i].x())
                                                      .arg(points[i].y())
                                                      .arg(actual.name(), colours[i].name())));
    }
}

void TestMenuItemDrawing::shadowDarkensTowardsTheBody()
{
    QImage below(40, 30, QImage::Format_RGB32);
    below.fill(QColor(200, 100, 255));
    const QImage shadow = menuShadow(below);
    auto channel = [&](int x, int y) { return qRed(shadow.pixel(x, y)); };
    // Right edge: unchanged at the top, darkest next to the body (i = 5 is column W-5).
    QCOMPARE(channel(39, 0), 200);
    // The strengths follow 3 * i * j, with i counted from the outer edge and j growing along it up
    // to 5: x = 39 gives 3 * 1 * 5 = 15 and x = 35 gives 75. Row 5 is still in the ramp, where j
    // is 2.
    QCOMPARE(channel(39, 10), darkened(200, 15));
    QCOMPARE(channel(35, 10), darkened(200, 75));
    QCOMPARE(channel(35, 5), darkened(200, 3 * 5 * 2));
    // Near the bottom right corner the distance from the bottom counts instead: row 28 of 30 gives
    // 2, and column 36 of 40 gives 4.
    QCOMPARE(channel(36, 28), darkened(200, 3 * 4 * 2));
    QCOMPARE(qBlue(shadow.pixel(35, 10)), darkened(255, 75));
    // Bottom edge: unchanged at the left, then growing over columns 4 to 7.
    QCOMPARE(channel(2, 29), 200);
    // Column 5 is the second of the ramp and row 29 the outermost, hence 2 and 1; at column 20 and
    // row 25 both factors have reached 5.
    QCOMPARE(channel(5, 29), darkened(200, 3 * 2 * 1));
    QCOMPARE(channel(20, 25), darkened(200, 75));
    // The body stays transparent.
    QCOMPARE(qAlpha(shadow.pixel(20, 10)), 0);
}

QTEST_MAIN(TestMenuItemDrawing)
#include "tst_menuitemdrawing.moc"
