/*
 * Checks how the library themes ordinary Qt menus, judged by item geometry, drawn pixels and the
 * dynamic properties left on menus and actions. For each test init() builds a form with two menus,
 * creates a System and binds it to the form through Init of its Window object. A test then usually
 * sets the theme, converts an item through a setter and opens the pop-up to look at the result.
 * The library is reached only by member names, so a wrong name shows at run time and not when
 * compiling.
 */
#include "fensterkitclient.h"

#include <QAction>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace FensterkitClient;

namespace {

// Plain red, so that single pixels tell whether and where the picture was drawn.
QIcon redSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// The measuring font of a pop-up: its family at 8 point, or at its own size when larger.
QFont measuringFont(const QMenu *popup)
{
    QFont font(popup->font().family());
    // 8 point is 8 * dpi / 72 pixels: at 96 dpi that is 10.67, rounded to 11, and a menu font of
    // 13 pixels would win over it.
    font.setPixelSize(
        qMax(qRound(8 * popup->logicalDpiY() / 72.0), QFontInfo(popup->font()).pixelSize()));
    return font;
}

int measured(const QMenu *popup, const QString &text)
{
    return QFontMetrics(measuringFont(popup)).horizontalAdvance(text);
}

} // namespace

// The themed menus of a form, bound by name as the reader binds them.
class TestFensterkitMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void themeResolves_data();
    void themeResolves();
    void setterConvertsFirstMatchOnly();
    void formsOwnPopupsAreThemed();
    void itemsMeasuredByTheme_data();
    void itemsMeasuredByTheme();
    void pictureDrawnInColumn();
    void pictureAfterOpeningHasNoEffect();
    void captionSeparatorCannotBeChosen();
    void sideBarTakesTheLeftStrip();
    void sideBarOnLaterItemStaysOrdinary();
    void windowMenuItemsShareOneSize();
    void closeItemStaysAwayOnceRemoved();
    void popupsMadeLaterAreThemed_data();
    void popupsMadeLaterAreThemed();
    void lightPopupCarriesItsShownProperties_data();
    void lightPopupCarriesItsShownProperties();
    void disabledCloseKeepsTheFrameOpen();

private:
    // The close the window manager asks for, as its button or keys do.
    static void closeByWindowManager(QWidget *window)
    {
        // Synchronous delivery handles the event before the call returns, so visibility can be
        // checked right after it. The window must have been shown before, as windowHandle() is
        // null until the native window exists.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle());
    }
    QMenu *open(QMenu *popup);
    // child() passes null on, so the result is null when either step is missing.
    QObject *menu() { return child(child(m_system, "Window"), "Menu"); }

    // Has to stay loaded as long as m_system lives, because the code of that object is in it.
    QLibrary m_library;
    QObject *m_system = nullptr;
    QMainWindow *m_form = nullptr;
    QMenu *m_file = nullptr;
    // Items by short key. The form owns the menus and actions, so these pointers and m_file hold
    // only until cleanup().
    QHash<QString, QAction *> m_items;
};

void TestFensterkitMenus::initTestCase()
{
    m_library.setFileName(builtLibrary());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestFensterkitMenus::init()
{
    m_form = new QMainWindow;
    m_file = m_form->menuBar()->addMenu(QStringLiteral("&Datei"));
    m_items.insert("book", m_file->addAction(QStringLiteral("Buch öffnen")));
    // The shortcut texts F2 and F3 are part of the widths computed in itemsMeasuredByTheme().
    m_items["book"]->setShortcut(Qt::Key_F2);
    m_items.insert("text", m_file->addAction(QStringLiteral("Text öffnen")));
    m_items["text"]->setShortcut(Qt::Key_F3);
    m_file->addSeparator();
    m_items.insert("end", m_file->addAction(QStringLiteral("Beenden")));
    QMenu *extras = m_form->menuBar()->addMenu(QStringLiteral("E&xtras"));
    m_items.insert("alarm1", extras->addAction(QStringLiteral("Wecker")));
    // Equal to the caption before it once trimmed and compared without case, which
    // setterConvertsFirstMatchOnly() relies on.
    m_items.insert("alarm2", extras->addAction(QStringLiteral("wecker ")));
    m_form->resize(400, 300);
    m_form->show();

    m_system = createSystem(m_library);
    QVERIFY(m_system);
    // True means that Init exists and takes this argument; it says nothing about what Init
    // achieved.
    QVERIFY(call(child(m_system, "Window"), "Init", Q_ARG(QObject *, m_form)));
}

void TestFensterkitMenus::cleanup()
{
    // The library's object goes first, while the form it was bound to still exists. Deleting the
    // form takes the menus and actions with it, so the stale pointers are dropped as well.
    delete m_system;
    delete m_form;
    m_items.clear();
}

// popup() returns at once, unlike exec(), so the test can go on and measure the open menu. Gives
// null when the menu is not exposed in time, which QVERIFY around the call reports.
QMenu *TestFensterkitMenus::open(QMenu *popup)
{
    popup->popup(QPoint(20, 20));
    if (!QTest::qWaitForWindowExposed(popup))
        return nullptr;
    return popup;
}

void TestFensterkitMenus::themeResolves_data()
{
    // Reading gives the theme in effect and not the number written: -1 comes back as 0 and 7 as 1.
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::newRow("auto-without-flat-menus") << -1 << 0;
    QTest::newRow("win2k") << 0 << 0;
    QTest::newRow("winxp") << 1 << 1;
    QTest::newRow("other-value-on-a-newer-system") << 7 << 1;
}

void TestFensterkitMenus::themeResolves()
{
    QFETCH(int, written);
    QFETCH(int, read);
    QCOMPARE(menu()->property("Theme").toInt(), 0); // initially AUTO
    // setProperty() returns true only for a declared property; a misspelt name would create a
    // dynamic one and return false.
    QVERIFY(menu()->setProperty("Theme", written));
    QCOMPARE(menu()->property("Theme").toInt(), read);
}

void TestFensterkitMenus::setterConvertsFirstMatchOnly()
{
    // Captions match trimmed and regardless of case; the walk stops at the first conversion.
    QVERIFY(call(menu(), "BitmapImage", Q_ARG(QObject *, m_items["alarm2"]),
                 Q_ARG(QIcon, redSquare())));
    // The call named alarm2, yet alarm1 was converted, because its matching caption comes first in
    // the menu.
    QVERIFY(m_items["alarm1"]->property("FensterkitItem").isValid());
    QVERIFY(!m_items["alarm2"]->property("FensterkitItem").isValid());
    // alarm1 is converted by now, so the same call gets as far as alarm2.
    QVERIFY(call(menu(), "BitmapImage", Q_ARG(QObject *, m_items["alarm2"]),
                 Q_ARG(QIcon, redSquare())));
    QVERIFY(m_items["alarm2"]->property("FensterkitItem").isValid());
    // A non-menu object is not a target.
    QObject stranger;
    // Starts as true, so that the false below can only come from Include.
    bool converted = true;
    QVERIFY(QMetaObject::invokeMethod(menu(), "Include", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, converted), Q_ARG(QObject *, &stranger),
                                      Q_ARG(bool, true)));
    QVERIFY(!converted);
}

void TestFensterkitMenus::formsOwnPopupsAreThemed()
{
    // A pop-up the form shows itself (a context menu) is themed as its menu bar's are.
    auto *context = new QMenu(m_form);
    QAction *copy = context->addAction(QStringLiteral("Kopieren"));
    // The setter names an item of another menu; the context menu is taken in along with it.
    QVERIFY(call(menu(), "Include", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    QVERIFY(context->property("MenuSubClassProcedure").isValid());
    menu()->setProperty("Theme", 1);
    QVERIFY(open(context));
    QCOMPARE(context->actionGeometry(copy).height(), 22);
    context->hide();
}

void TestFensterkitMenus::itemsMeasuredByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("classic") << 0;
    QTest::newRow("light") << 1;
}

void TestFensterkitMenus::itemsMeasuredByTheme()
{
    QFETCH(int, theme);
    menu()->setProperty("Theme", theme);
    // One converted item is enough: the other items and the separator of the pop-up are measured
    // by the theme too.
    QVERIFY(call(menu(), "Include", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    QVERIFY(open(m_file));
    const bool light = theme == 1;
    QCOMPARE(m_file->actionGeometry(m_items["book"]).height(), light ? 22 : 20);
    // Index 2 is the separator, after the book and text items.
    QCOMPARE(m_file->actionGeometry(m_file->actions().at(2)).height(), light ? 3 : 9);
    // Every item is as wide as the widest measured one, with the system's check-mark room.
    const QString gap(light ? 9 : 6, QLatin1Char(' '));
    // Four spaces stand before the caption and four after the shortcut, with the gap between the
    // two. Which of the two texts is wider depends on the font, hence the maximum.
    const int widest =
        16 +
        qMax(measured(m_file, QStringLiteral("    Buch öffnen") + gap + QStringLiteral("F2    ")),
             measured(m_file, QStringLiteral("    Text öffnen") + gap + QStringLiteral("F3    ")));
    QCOMPARE(m_file->actionGeometry(m_items["end"]).width(), widest);
    // The frame: three pixels in the classic look, one and the shadow in the light look.
    QCOMPARE(m_file->actionGeometry(m_items["book"]).topLeft(),
             light ? QPoint(1, 1) : QPoint(3, 3));
    // The light look adds a border pixel on either side and 5 for the shadow, the classic look 3
    // on either side: items 150 wide give 157 and 156.
    QCOMPARE(m_file->width(), widest + (light ? 2 + 5 : 6));
    m_file->hide();
}

void TestFensterkitMenus::pictureDrawnInColumn()
{
    menu()->setProperty("Theme", 1);
    QVERIFY(
        call(menu(), "BitmapImage", Q_ARG(QObject *, m_items["text"]), Q_ARG(QIcon, redSquare())));
    QVERIFY(open(m_file));
    const QImage image = m_file->grab().toImage();
    const QRect text = m_file->actionGeometry(m_items["text"]);
    const QRect book = m_file->actionGeometry(m_items["book"]);
    // A picture of 16 by 16 with its corner at (4, 3) ends at (19, 18), so these two points are
    // its first and last pixel.
    QCOMPARE(image.pixelColor(text.topLeft() + QPoint(4, 3)), QColor(Qt::red));
    QCOMPARE(image.pixelColor(text.topLeft() + QPoint(19, 18)), QColor(Qt::red));
    // The book item has no picture: the first point shows the bare picture column, the second the
    // item's background to the right of it.
    QCOMPARE(image.pixelColor(book.topLeft() + QPoint(10, 10)), QColor(219, 216, 209));
    QCOMPARE(image.pixelColor(book.topLeft() + QPoint(100, 2)), QColor(249, 248, 247));
    // The one-pixel border in the button shadow colour.
    const QColor border = m_file->palette().color(QPalette::Dark);
    QCOMPARE(image.pixel(0, 0), border.rgb());
    // The shadow takes the last 5 columns, so the right border is at width - 1 - 5.
    QCOMPARE(image.pixel(m_file->width() - 6, 10), border.rgb());
    m_file->hide();
}

void TestFensterkitMenus::pictureAfterOpeningHasNoEffect()
{
    menu()->setProperty("Theme", 1);
    QVERIFY(call(menu(), "Include", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    // This first opening is the point of the test: a picture set after it is no longer taken up,
    // even when the menu opens again.
    QVERIFY(open(m_file));
    m_file->hide();
    QVERIFY(
        call(menu(), "BitmapImage", Q_ARG(QObject *, m_items["text"]), Q_ARG(QIcon, redSquare())));
    QVERIFY(open(m_file));
    const QImage image = m_file->grab().toImage();
    const QRect text = m_file->actionGeometry(m_items["text"]);
    // The point lies inside the area the picture would cover, yet shows the colour of the empty
    // column.
    QCOMPARE(image.pixelColor(text.topLeft() + QPoint(10, 10)), QColor(219, 216, 209));
    m_file->hide();
}

void TestFensterkitMenus::captionSeparatorCannotBeChosen()
{
    menu()->setProperty("Theme", 0);
    // The member is bound by exactly this spelling; with another one call() returns false.
    QVERIFY(call(menu(), "MenuSeperator", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    // QMenu does not trigger separators, so this flag is what keeps the item from being chosen.
    QVERIFY(m_items["end"]->isSeparator());
    QVERIFY(open(m_file));
    // A separator with a caption is 13 pixels high, against 9 for a bare one in the same theme.
    QCOMPARE(m_file->actionGeometry(m_items["end"]).height(), 13);
    m_file->hide();
}

void TestFensterkitMenus::sideBarTakesTheLeftStrip()
{
    menu()->setProperty("Theme", 0);
    QVERIFY(call(menu(), "SideBar", Q_ARG(QObject *, m_items["book"]), Q_ARG(bool, true)));
    // The item itself becomes the bar and must not be chosen any more.
    QVERIFY(!m_items["book"]->isEnabled());
    QVERIFY(open(m_file));
    // The classic frame takes 3 pixels and the strip 20, so the remaining items begin at 23.
    QCOMPARE(m_file->actionGeometry(m_items["text"]).left(), 3 + 20);
    const QImage image = m_file->grab().toImage();
    // The caption bar starts in the highlight colour at the bottom.
    const QColor start = image.pixelColor(3 + 1, m_file->height() - 4);
    const QColor highlight = m_file->palette().color(QPalette::Highlight);
    // The sampled row, height - 4, is the lowest one above the three-pixel frame. Red and blue may
    // each be off by up to 4.
    QVERIFY(qAbs(start.red() - highlight.red()) <= 4 && qAbs(start.blue() - highlight.blue()) <= 4);
    m_file->hide();
}

void TestFensterkitMenus::sideBarOnLaterItemStaysOrdinary()
{
    // The book item, first in its pop-up, turns into the bar in the test above. This one is
    // second: it is marked as converted but stays enabled and visible.
    QVERIFY(call(menu(), "SideBar", Q_ARG(QObject *, m_items["text"]), Q_ARG(bool, true)));
    QVERIFY(m_items["text"]->property("FensterkitItem").isValid());
    QVERIFY(m_items["text"]->isEnabled());
    QVERIFY(m_items["text"]->isVisible());
}

void TestFensterkitMenus::windowMenuItemsShareOneSize()
{
    // A child window of a frame: its system menu is the window menu.
    auto *frame = new QMainWindow;
    frame->menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("Beenden"));
    auto *area = new QMdiArea;
    frame->setCentralWidget(area);
    QMdiSubWindow *child = area->addSubWindow(new QWidget);
    frame->show();
    child->show();
    // The local variable child hides the function of that name, so the namespace has to be written
    // out.
    QObject *window = FensterkitClient::child(m_system, "Window");
    // Binds the same Window object to another frame; menu() works on that frame from here on.
    QVERIFY(call(window, "Init", Q_ARG(QObject *, frame)));
    menu()->setProperty("Theme", 1);
    QVERIFY(call(menu(), "Include",
                 Q_ARG(QObject *, frame->menuBar()->actions().first()->menu()->actions().first()),
                 Q_ARG(bool, true)));
    QMenu *system = child->systemMenu();
    QVERIFY(system->property("MenuSubClassProcedure").isValid());
    QVERIFY(open(system));
    int height = -1;
    int width = -1;
    for (QAction *item : system->actions()) {
        // Separators have a height of their own and hidden items take no room, so neither can be
        // compared.
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QRect r = system->actionGeometry(item);
        // The first item that counts sets the size for the rest. If there were none, height would
        // stay -1 and the check after the loop would fail.
        if (height < 0) {
            height = r.height();
            width = r.width();
        }
        QCOMPARE(r.height(), height);
        QCOMPARE(r.width(), width);
    }
    QCOMPARE(height, QFontMetrics(measuringFont(system)).height() + 4);
    system->hide();
    delete frame;
}

void TestFensterkitMenus::closeItemStaysAwayOnceRemoved()
{
    auto *frame = new QMainWindow;
    auto *area = new QMdiArea;
    frame->setCentralWidget(area);
    auto *view = new QWidget;
    QMdiSubWindow *child = area->addSubWindow(view);
    frame->show();
    // Init gets the widget inside the child window here, not the frame; the menu looked at belongs
    // to the QMdiSubWindow around it.
    QVERIFY(call(FensterkitClient::child(m_system, "Window"), "Init", Q_ARG(QObject *, view)));
    // Close is the last entry in the system menu of a QMdiSubWindow.
    QAction *close = child->systemMenu()->actions().constLast();
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, false)));
    QVERIFY(!close->isEnabled());
    QVERIFY(!close->isVisible());
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, true)));
    // Enabling does not bring the item back, whereas the frame in disabledCloseKeepsTheFrameOpen()
    // can be closed again after the same call.
    QVERIFY(!close->isVisible());
    delete frame;
}

void TestFensterkitMenus::popupsMadeLaterAreThemed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("menu-bar-pop-up-with-parent") << QStringLiteral("bar");
    QTest::newRow("menu-bar-pop-up-without-parent") << QStringLiteral("orphan");
    QTest::newRow("submenu-of-a-later-pop-up") << QStringLiteral("submenu");
    QTest::newRow("context-menu-of-a-child-widget") << QStringLiteral("context");
}

void TestFensterkitMenus::popupsMadeLaterAreThemed()
{
    QFETCH(QString, kind);
    menu()->setProperty("Theme", 1);
    QVERIFY(call(menu(), "Include", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    // Made after the first setter: the menu service did not know them then.
    std::unique_ptr<QMenu> orphan;
    QMenu *later = nullptr;
    if (kind == QLatin1String("bar")) {
        later = m_form->menuBar()->addMenu(QStringLiteral("Später"));
    } else if (kind == QLatin1String("orphan")) {
        // The menu bar does not take ownership of a menu handed to it, so the pointer keeps it; no
        // parent leads from this pop-up to the form.
        orphan = std::make_unique<QMenu>(QStringLiteral("Ohne Eltern"));
        m_form->menuBar()->addMenu(orphan.get());
        later = orphan.get();
    } else if (kind == QLatin1String("submenu")) {
        orphan = std::make_unique<QMenu>(QStringLiteral("Oben"));
        m_form->menuBar()->addMenu(orphan.get());
        later = orphan->addMenu(QStringLiteral("Unten"));
        // Cuts the last parent link, so that the submenu can be found only through the action in
        // its parent menu. Passing the flags again keeps it a pop-up window.
        later->setParent(nullptr, later->windowFlags());
    } else {
        // The parent of the pop-up is a widget inside the form and not the form itself; both go
        // with the form in cleanup().
        auto *widget = new QWidget(m_form);
        later = new QMenu(widget);
    }
    QAction *item = later->addAction(QStringLiteral("Eintrag"));
    QVERIFY(open(later));
    QVERIFY(later->property("MenuSubClassProcedure").isValid());
    QCOMPARE(later->actionGeometry(item).height(), 22);
    // No setter named this action; it was converted along with its pop-up.
    QVERIFY(item->property("FensterkitItem").isValid());
    later->hide();
    // Its parent was removed above, so nothing else would delete it.
    if (kind == QLatin1String("submenu"))
        delete later;

    // A pop-up of another window stays as it was.
    QMenu foreign;
    // This menu has no parent and hangs in no menu bar, so nothing ties it to the bound form.
    QAction *plain = foreign.addAction(QStringLiteral("Fremd"));
    QVERIFY(open(&foreign));
    QVERIFY(!foreign.property("MenuSubClassProcedure").isValid());
    QVERIFY(!plain->property("FensterkitItem").isValid());
    foreign.hide();
}

void TestFensterkitMenus::lightPopupCarriesItsShownProperties_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("shownProperties");
    QTest::newRow("light-look") << 1 << true;
    QTest::newRow("classic-look") << 0 << false;
}

void TestFensterkitMenus::lightPopupCarriesItsShownProperties()
{
    QFETCH(int, theme);
    QFETCH(bool, shownProperties);
    menu()->setProperty("Theme", theme);
    QVERIFY(call(menu(), "Include", Q_ARG(QObject *, m_items["end"]), Q_ARG(bool, true)));
    QVERIFY(open(m_file));
    // In the light look these three are present while the pop-up is open; in the classic look they
    // never appear.
    for (const char *name : {"MenuSubClassProcedureEx", "MenuOldStyle", "MenuOldStyleExtended"})
        QCOMPARE(m_file->property(name).isValid(), shownProperties);
    m_file->hide();
    // Hiding takes the three away again, while MenuSubClassProcedure stays as the lasting mark of
    // a themed pop-up.
    for (const char *name : {"MenuSubClassProcedureEx", "MenuOldStyle", "MenuOldStyleExtended"})
        QVERIFY(!m_file->property(name).isValid());
    QVERIFY(m_file->property("MenuSubClassProcedure").isValid());
}

void TestFensterkitMenus::disabledCloseKeepsTheFrameOpen()
{
    auto *frame = new QMainWindow;
    frame->setCentralWidget(new QMdiArea);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(call(child(m_system, "Window"), "Init", Q_ARG(QObject *, frame)));
    // The QMdiArea as central widget is what makes this frame an MDI one.
    QVERIFY(child(m_system, "Window")->property("IsMDI").toBool());

    // The window manager's close (a spontaneous close event) is refused while disabled.
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, false)));
    closeByWindowManager(frame);
    QVERIFY(frame->isVisible());
    // Goes through enabled and back, to show that a second refusal works like the first.
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, true)));
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, false)));
    closeByWindowManager(frame);
    QVERIFY(frame->isVisible());
    // The program itself may still close it.
    QVERIFY(frame->close());
    // close() sends an event that is not spontaneous, so the refusal does not apply. It only hides
    // the frame, which can therefore be shown again below.
    QVERIFY(!frame->isVisible());

    // Enabled again, the window manager closes it too.
    frame->show();
    QVERIFY(call(menu(), "SystemCloseButtonEnabled", Q_ARG(bool, true)));
    closeByWindowManager(frame);
    QVERIFY(!frame->isVisible());
    delete frame;
}

// Widgets need a QApplication, which this macro creates, unlike the guiless variant.
QTEST_MAIN(TestFensterkitMenus)
#include "tst_fensterkitmenus.moc"
