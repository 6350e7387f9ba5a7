#include "frmmidiplayer.h"
#include "imagebutton.h"
#include "mcidevice.h"
#include "mciinterpreter.h"
#include "mediapictures.h"
#include "mediawindows.h"
#include "speechoutput.h"
#include "speechwindow.h"

#include "multibutton.h"
#include "recordingsink.h"
#include "settingsstore.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SilentDevice : public MciDevice
{
public:
    bool open(const QString &) override { return true; }
    void play() override { m_mode = Mode::Playing; }
    void pause() override { m_mode = Mode::Paused; }
    void stop() override { m_mode = Mode::Stopped; }
    qint64 lengthMs() const override { return 61000; }
    qint64 positionMs() const override { return 0; }
    Mode mode() const override { return m_mode; }

private:
    Mode m_mode = Mode::Stopped;
};

} // namespace

class TestMediaWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void digitStripCells();
    void playerControls();
    void addPanelResizes();
    void playerButtonPlaysAndCloseSaves();
    void pictureButtonsByKeyboard_data();
    void pictureButtonsByKeyboard();
    void enterStartsPlaylistTitle();
    void speechWindow();
    void oneMusicPlayerAtATime();

private:
    QTemporaryDir *m_dir = nullptr;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MciInterpreter> m_interpreter;
    RecordingSink m_sink;
};

void TestMediaWindows::init()
{
    m_dir = new QTemporaryDir;
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("Lesepult.conf")));
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Psalm %1.mid").arg(i + 1);
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_store->save(QStringLiteral("PlaylistName"), QString::number(i), name);
        m_store->save(QStringLiteral("PlaylistPath"), QString::number(i), file.fileName());
    }
    m_interpreter =
        std::make_unique<MciInterpreter>([] { return std::make_unique<SilentDevice>(); });
    MessageSink::install(&m_sink);
}

void TestMediaWindows::cleanup()
{
    MessageSink::install(nullptr);
    m_interpreter.reset();
    m_store.reset();
    delete m_dir;
}

void TestMediaWindows::digitStripCells()
{
    // Cell d + 1 holds digit d: cells 2 ("1") and 9 ("8") differ, and 1-based 0 draws nothing.
    const QPixmap strip = MediaPictures::timeDigitStrip();
    QCOMPARE(strip.width() % MediaPictures::TimeStripCells, 0);
    const auto cell = [&strip](int n) {
        QImage image(strip.width() / MediaPictures::TimeStripCells, strip.height(),
                     QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        MediaPictures::blitCell(p, strip, MediaPictures::TimeStripCells, 1, n, QPoint(0, 0));
        return image;
    };
    QVERIFY(cell(2) != cell(9));
    QCOMPARE(cell(9), cell(9));
    QImage empty(cell(1).size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(cell(0), empty);
    QCOMPARE(cell(MediaPictures::TimeStripCells + 1), empty);
}

void TestMediaWindows::playerControls()
{
    frmMidiplayer player(*m_store, *m_interpreter);
    for (int i = 0; i < 19; ++i)
        QVERIFY2(player.findChild<ImageButton *>(QStringLiteral("Ctrlx_%1").arg(i)),
                 qPrintable(QString::number(i)));
    auto *list = player.findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->toolTip(), QStringLiteral("Playliste"));
    QVERIFY(player.findChild<QLabel *>(QStringLiteral("PosLabel")));
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("PosLabel"))->text(), QString(20, u'-'));
    QCOMPARE(player.windowTitle(), QStringLiteral("MidiPlayer (Betatest)"));
    for (const char *name : {"cmdUp", "cmdDown", "cmdRemove", "cmdAdd", "Drive1", "Dir1", "File1",
                             "Check1", "Display", "Frame1"})
        QVERIFY2(player.findChild<QWidget *>(QString::fromLatin1(name)), name);
}

void TestMediaWindows::addPanelResizes()
{
    frmMidiplayer player(*m_store, *m_interpreter);
    auto *check = player.findChild<QCheckBox *>(QStringLiteral("Check1"));
    auto *panel = player.findChild<QWidget *>(QStringLiteral("Frame1"));
    QVERIFY(check->isChecked());
    QCOMPARE(panel->width(), 497);
    const QSize wide = player.size();
    check->setChecked(false);
    QCOMPARE(panel->width(), 309);
    QVERIFY(player.width() < wide.width() && player.height() < wide.height());
    QVERIFY(!player.findChild<QWidget *>(QStringLiteral("Frame2"))->isVisibleTo(&player));
}

void TestMediaWindows::playerButtonPlaysAndCloseSaves()
{
    {
        frmMidiplayer player(*m_store, *m_interpreter);
        auto *next = player.findChild<ImageButton *>(QStringLiteral("Ctrlx_5"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(player.windowTitle(), QStringLiteral("Play Psalm 2.mid"));
        QVERIFY(m_interpreter->isOpen(QStringLiteral("song")));
        QCOMPARE(player.findChild<QListWidget *>(QStringLiteral("List1"))->currentRow(), 1);
        player.control().removeSelected();
        player.close();
        QVERIFY(!m_interpreter->isOpen(QStringLiteral("song")));
    }
    QCOMPARE(m_store->get(QStringLiteral("PlaylistName"), QStringLiteral("1")),
             QStringLiteral("Psalm 3.mid"));
    QCOMPARE(m_store->get(QStringLiteral("PlaylistName"), QStringLiteral("2"), QStringLiteral("x")),
             QString());
}

void TestMediaWindows::pictureButtonsByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clicks");

    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("return") << int(Qt::Key_Return) << true;
    QTest::newRow("enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("letter") << int(Qt::Key_A) << false;
    QTest::newRow("tab") << int(Qt::Key_Tab) << false;
}

// The player's picture buttons are buttons to the keyboard and to a screen reader as well.
void TestMediaWindows::pictureButtonsByKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, clicks);
    frmMidiplayer player(*m_store, *m_interpreter);
    auto *next = player.findChild<ImageButton *>(QStringLiteral("Ctrlx_5"));
    QVERIFY(next->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(next);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("nächster Titel"));
    QVERIFY(iface->state().focusable);
    QSignalSpy clicked(next, &ImageButton::clicked);
    QTest::keyClick(next, Qt::Key(key));
    QCOMPARE(clicked.size(), clicks ? 1 : 0);
    if (clicks)
        QCOMPARE(player.windowTitle(), QStringLiteral("Play Psalm 2.mid"));
    // A screen reader presses it as the mouse does.
    QVERIFY(iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), clicks ? 2 : 1);

    // The digits say which title they start; the blank picture does nothing and takes no focus.
    auto *digit = player.findChild<ImageButton *>(QStringLiteral("Ctrlx_7"));
    QCOMPARE(QAccessible::queryAccessibleInterface(digit)->text(QAccessible::Name),
             QStringLiteral("Titel 1"));
    QCOMPARE(player.findChild<ImageButton *>(QStringLiteral("Ctrlx_17"))->focusPolicy(),
             Qt::NoFocus);
}

void TestMediaWindows::enterStartsPlaylistTitle()
{
    frmMidiplayer player(*m_store, *m_interpreter);
    player.show();
    player.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&player));
    auto *list = player.findChild<QListWidget *>(QStringLiteral("List1"));
    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(player.windowTitle(), QStringLiteral("Play Psalm 3.mid"));
    QVERIFY(m_interpreter->isOpen(QStringLiteral("song")));
}

void TestMediaWindows::speechWindow()
{
    SpeechEngine engine;
    if (!engine.available())
        QSKIP(qPrintable(engine.error()));
    const QString verse = QStringLiteral("Gott ist unsere Zuversicht und Stärke.");
    Speech window(verse);
    QVERIFY(m_sink.messages.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Text zur Sprache"));
    auto *voices = window.findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(voices->count() >= 2);
    QCOMPARE(voices->currentRow(), 1);
    QVERIFY(voices->item(0)->text().startsWith(QLatin1String("German")));
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
    auto *speed = window.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    QCOMPARE(speed->minimum(), 80);
    QCOMPARE(speed->maximum(), 450);
    speed->setValue(200);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Geschw.: 200"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Stimme   : 50"));

    auto *start = window.findChild<MultiButton *>(QStringLiteral("Command1"));
    auto *pause = window.findChild<MultiButton *>(QStringLiteral("Command3"));
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!start->isEnabled());
    QCOMPARE(window.windowTitle(), QStringLiteral("Audio start"));
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(start->isEnabled());
    QVERIFY(!pause->isEnabled());
    QCOMPARE(start->toolTip(), QStringLiteral("Weiter"));
    QTest::mouseClick(window.findChild<MultiButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    QCOMPARE(window.windowTitle(), QStringLiteral("Audio stop"));
    QCOMPARE(start->toolTip(), QStringLiteral("Start"));
    // Word events select the word in Text1.
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QCOMPARE(text->toPlainText(), verse);
    Q_EMIT window.output().wordReached(int(verse.indexOf(u"Stärke")), 6);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Stärke"));
}

void TestMediaWindows::oneMusicPlayerAtATime()
{
    if (!MediaWindows::midiAvailable())
        QSKIP("no synthesizer or sound font");
    QMdiArea area;
    MediaWindows windows(&area, &area, *m_store);
    QWidget *player = windows.showMusicPlayer();
    QVERIFY(qobject_cast<frmMidiplayer *>(player));
    QCOMPARE(windows.showMusicPlayer(), player);
    QCOMPARE(area.subWindowList().size(), 1);
    QMdiSubWindow *frame = area.subWindowList().first();
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Without an audio output the player says so once, not at every opening.
    const int told = MediaWindows::soundOutputAvailable() ? 0 : 1;
    QCOMPARE(m_sink.messages.size(), told);
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(windows.showMusicPlayer());
    QCOMPARE(m_sink.messages.size(), told);
    QCOMPARE(m_store->get(QStringLiteral("PlaylistName"), QStringLiteral("2")),
             QStringLiteral("Psalm 3.mid"));
}

QTEST_MAIN(TestMediaWindows)
#include "tst_mediawindows.moc"
