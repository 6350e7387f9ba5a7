/*
 * Drives a live Toolbox widget through clicks, resizes and direct calls, then compares its
 * buttons, arrows, frame and icons with expected values. A new panel is built and shown before
 * every test function or data row and deleted after it, so scroll position and button availability
 * don't carry over. Expectations for commands and icon names come from the ToolboxButtons table,
 * while tooltips, sizes and colours are spelled out here. The two picture tests also change the
 * icon theme, which belongs to the whole process and not to the panel.
 */
#include "toolbox.h"
#include "toolboxbuttons.h"
#include "toolboxpictures.h"

#include "buttonpalette.h"
#include "multibutton.h"

#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

class TestToolbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test pairs a slot with its _data slot by name, so both must be renamed together.
    void arrowClicks_data();
    void arrowClicks();
    void buttonRunsOnlyWithCommand();
    void tooltips_data();
    void tooltips();
    void frameFollowsHeight();
    void picturesFromTheme();
    void paintedPicturesWithoutTheme();

private:
    // Has no parent widget, so cleanup() must delete it.
    Toolbox *m_toolbox = nullptr;
};

void TestToolbox::init()
{
    m_toolbox = new Toolbox;
    m_toolbox->resize(Toolbox::PanelWidth, 400);
    // Availability mirrors the command table, which lets the tests predict the enabled state from
    // the command alone.
    for (int i = 0; i < ToolboxButtons::Count; ++i)
        m_toolbox->setButtonAvailable(i, !ToolboxButtons::at(i).command.isEmpty());
    m_toolbox->show();
    // Clicks and isVisible() checks need a panel that is really on screen; if this fails, the test
    // function is not run.
    QVERIFY(QTest::qWaitForWindowExposed(m_toolbox));
}

void TestToolbox::cleanup()
{
    delete m_toolbox;
    m_toolbox = nullptr;
}

void TestToolbox::arrowClicks_data()
{
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("upShown");
    QTest::addColumn<bool>("downShown");
    // Each up click hides one more button at the top and each down click brings one back, so
    // hidden is ups minus downs: 5 - 2 = 3 leaves buttons 0 to 2 hidden. The down arrow shows once
    // something is hidden, and the up arrow disappears at 23.
    QTest::newRow("start") << 0 << 0 << 0 << true << false;
    QTest::newRow("one-up") << 1 << 0 << 1 << true << true;
    QTest::newRow("five-up-two-down") << 5 << 2 << 3 << true << true;
    QTest::newRow("to-the-end") << 23 << 0 << 23 << false << true;
    QTest::newRow("back-home") << 4 << 4 << 0 << true << false;
}

void TestToolbox::arrowClicks()
{
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(int, hidden);
    QFETCH(bool, upShown);
    QFETCH(bool, downShown);

    for (int i = 0; i < ups; ++i)
        QTest::mouseClick(m_toolbox->upArrow(), Qt::LeftButton);
    for (int i = 0; i < downs; ++i)
        QTest::mouseClick(m_toolbox->downArrow(), Qt::LeftButton);

    QCOMPARE(m_toolbox->upArrow()->isVisible(), upShown);
    QCOMPARE(m_toolbox->downArrow()->isVisible(), downShown);
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        MultiButton *b = m_toolbox->button(i);
        const bool shown = i >= hidden;
        // y() is relative to the parent, which is the frame, so this ties the widget's real
        // position to the one the scroller calculates.
        QCOMPARE(b->y(), m_toolbox->scroller().top(i));
        // isHidden() reads the button's own hidden flag, so a button merely clipped by the frame's
        // lower edge still counts as shown.
        QCOMPARE(b->isHidden(), !shown);
        QCOMPARE(b->isEnabled(), shown && !ToolboxButtons::at(i).command.isEmpty());
        QCOMPARE(b->parentWidget(), m_toolbox->frame());
    }
}

void TestToolbox::buttonRunsOnlyWithCommand()
{
    QSignalSpy clicks(m_toolbox, &Toolbox::buttonClicked);
    QTest::mouseClick(m_toolbox->button(1), Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toInt(), 1);

    m_toolbox->setButtonAvailable(1, false);
    QTest::mouseClick(m_toolbox->button(1), Qt::LeftButton);
    // The spy keeps its earlier entry, so a count still at 1 means the click on the disabled
    // button emitted nothing.
    QCOMPARE(clicks.size(), 1);

    // A button scrolled out of the frame stays disabled even when its command comes.
    m_toolbox->scrollUp();
    m_toolbox->setButtonAvailable(0, true);
    QVERIFY(!m_toolbox->button(0)->isEnabled());
}

void TestToolbox::tooltips_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tooltip");
    const char *const tips[] = {"Bibel in der Buchansicht öffnen",
                                "Bibel in der Textansicht öffnen",
                                "Multisuche",
                                "Überschriftenverzeichnis",
                                "Markierte Texte",
                                "Lesezeichen",
                                "Leseliste",
                                "Wort und Sacherklärung",
                                "Bibelregister",
                                "Notizblock",
                                "Zusatzprogram ausführen",
                                "Wecker stellen",
                                "Player",
                                "Das Gute Wort",
                                "Tip",
                                "Programmwebseite im Internet",
                                "Kontaktemail",
                                "Hilfe",
                                "Buchansicht ändern",
                                "Zusatzprogrammpath festlegen",
                                "Kalender",
                                "",
                                "",
                                ""};
    // The index is also the row name's suffix and must match the button's object name, which
    // tooltips() uses for its lookup.
    for (int i = 0; i < 24; ++i)
        QTest::addRow("ToolButton_%d", i) << i << QString::fromUtf8(tips[i]);
}

void TestToolbox::tooltips()
{
    QFETCH(int, index);
    QFETCH(QString, tooltip);
    // findChild() searches recursively, which is needed because the buttons are children of the
    // frame and not of the toolbox itself.
    MultiButton *b =
        m_toolbox->findChild<MultiButton *>(QStringLiteral("ToolButton_%1").arg(index));
    QVERIFY(b);
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->size(), QSize(42, 42));
    QCOMPARE(b->buttonType(), int(MultiButton::Flat));
    QCOMPARE(ButtonColours::toNumber(b->backColor()), 14145495);
    QCOMPARE(ButtonColours::toNumber(b->maskColor()), 12632256);
}

void TestToolbox::frameFollowsHeight()
{
    m_toolbox->resize(Toolbox::PanelWidth, 500);
    // 21 pixels lie above the frame and 2 below, so a height of 500 leaves 477.
    QCOMPARE(m_toolbox->frame()->height(), 500 - (21 + 2));
    QCOMPARE(m_toolbox->frame()->y(), 21);
}

namespace {

// One pixel that isn't fully transparent is enough. A null icon gives an empty image, the loops
// don't run and the result is false.
bool hasVisiblePixels(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

void TestToolbox::picturesFromTheme()
{
    // The stand-in theme is installed with the program's packages and has every picture.
    ToolboxPictures::ensureIconTheme();
    QIcon::setThemeName(ToolboxPictures::standInTheme());
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        const QString name = ToolboxButtons::at(i).iconName;
        // Entries without an icon name have nothing to look up in the theme.
        if (name.isEmpty())
            continue;
        QVERIFY2(QIcon::hasThemeIcon(name), qPrintable(name));
        QVERIFY2(hasVisiblePixels(ToolboxPictures::buttonPicture(i)), qPrintable(name));
    }
}

void TestToolbox::paintedPicturesWithoutTheme()
{
    const QString theme = QIcon::themeName();
    const QString fallback = QIcon::fallbackThemeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    // Theme lookup also consults the fallback theme, so both names must point nowhere to force the
    // painted pictures.
    QIcon::setFallbackThemeName(QStringLiteral("no-such-theme"));
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        const bool hasCommand = !ToolboxButtons::at(i).command.isEmpty();
        const QIcon picture = ToolboxPictures::buttonPicture(i);
        // The icon must be null exactly when the button has no command. A non-null icon could
        // still be blank, hence the pixel check that follows.
        QCOMPARE(picture.isNull(), !hasCommand);
        if (hasCommand)
            QVERIFY2(hasVisiblePixels(picture), qPrintable(ToolboxButtons::at(i).command));
    }
    QVERIFY(hasVisiblePixels(ToolboxPictures::alarmPicture()));
    QIcon::setThemeName(theme);
    QIcon::setFallbackThemeName(fallback);
}

QTEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
