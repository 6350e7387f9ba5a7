/*
 * Checks the main window's background from the stored setting text down to the painted pixels. The
 * first tests need no window: they cover parsing, tile positions and the look of the built-in
 * patterns. Most of the others store a setting or run a command on a MainBackground and then
 * compare the store and the brush of the QMdiArea. Lambdas answer in place of the file dialog and
 * the pattern window, so no test waits for a user. Store, window and folder are made anew for each
 * test function and data row.
 */
#include "backgroundpatterns.h"
#include "backgroundsetting.h"
#include "commandids.h"
#include "commandregistry.h"
#include "frmpattern.h"
#include "mainbackground.h"

#include "dialoghost.h"
#include "handcursor.h"
#include "multibutton.h"
#include "settingsstore.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The place in the store that MainBackground reads and writes; the tests reach it from the other
// side, so the pair must match.
const QString Section = QStringLiteral("Options");
const QString Key = QStringLiteral("BGPatternFilename");

// Mean luminance and the spread around it.
struct Tone
{
    // Grey level from 0 (black) to 255 (white).
    double mean = 0;
    // Standard deviation in grey levels; 0 means one flat tone.
    double spread = 0;
};

// Gets both figures in one pass, as the variance is the mean of the squares minus the square of
// the mean. Half the pixels at 100 and half at 120 give a mean of 110 and a spread of sqrt(12200 -
// 12100) = 10. An empty image would divide by zero, so the caller checks isNull() first.
Tone toneOf(const QImage &image)
{
    double sum = 0, squares = 0;
    const int n = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double g = qGray(image.pixel(x, y));
            sum += g;
            squares += g * g;
        }
    const double mean = sum / n;
    return {mean, std::sqrt(squares / n - mean * mean)};
}

// The mean step between neighbouring columns inside the tile and across its seam.
double columnStep(const QImage &image, int left, int right)
{
    // Absolute differences, so that rises and falls do not cancel out: +5 in one row and -5 in the
    // next average to 5, not 0.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += std::abs(qGray(image.pixel(left, y)) - qGray(image.pixel(right, y)));
    return sum / image.height();
}

} // namespace

// Qt Test calls the private slots in the order declared here, apart from init() and cleanup(),
// which it runs around each test. A slot ending in _data only supplies the rows for its namesake.
class TestBackground : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void patternText();
    void tiling_data();
    void tiling();
    void patternsAreQuietDistinctAndSeamless();

    void storedPatternIsPainted();
    void settingsThatShowNothingLeaveTheBackground_data();
    void settingsThatShowNothingLeaveTheBackground();
    void pictureFromFile();
    void unreadablePictureKeepsThePrevious();
    void noBackgroundKeepsTheWindowState();
    void patternWindow();
    void patternWindowOkStoresTheNumber();
    void patternWindowCancelChangesNothing();

private:
    // cleanup() deletes the folder, the store and the window; the other three objects are created
    // on the window and go with it.
    QTemporaryDir *m_dir = nullptr;
    SettingsStore *m_store = nullptr;
    QMainWindow *m_window = nullptr;
    QMdiArea *m_area = nullptr;
    MainBackground *m_background = nullptr;
    CommandRegistry *m_commands = nullptr;
};

// The store comes before MainBackground, which takes it by reference. The window is not shown
// here; a test that needs a window state sets it itself.
void TestBackground::init()
{
    m_dir = new QTemporaryDir;
    m_store = new SettingsStore(m_dir->filePath(QStringLiteral("Lesepult.conf")));
    m_window = new QMainWindow;
    m_area = new QMdiArea(m_window);
    m_window->setCentralWidget(m_area);
    m_window->resize(500, 400);
    m_background = new MainBackground(m_area, *m_store, m_window);
    m_commands = new CommandRegistry(m_window);
    m_background->registerCommands(*m_commands);
}

// The order matters: the window goes first, because the background on it refers to the store. The
// store goes before the folder, since it may still write its file when it closes.
void TestBackground::cleanup()
{
    delete m_window;
    delete m_store;
    delete m_dir;
}

// Only "#" with exactly three digits names a pattern; other text that is not empty counts as a
// file name, even "#07". Pattern is -1 wherever no pattern is meant.
void TestBackground::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::newRow("empty-is-none") << "" << int(BackgroundSetting::Kind::None) << -1;
    QTest::newRow("hash-007-is-pattern-7") << "#007" << int(BackgroundSetting::Kind::Pattern) << 7;
    QTest::newRow("hash-027") << "#027" << int(BackgroundSetting::Kind::Pattern) << 27;
    QTest::newRow("two-digits-is-a-file-name") << "#07" << int(BackgroundSetting::Kind::File) << -1;
    QTest::newRow("four-digits-is-a-file-name")
        << "#0007" << int(BackgroundSetting::Kind::File) << -1;
    QTest::newRow("path") << "/home/a/bild.jpg" << int(BackgroundSetting::Kind::File) << -1;
}

void TestBackground::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, pattern);
    const BackgroundSetting setting = BackgroundSetting::parse(text);
    QCOMPARE(int(setting.kind), kind);
    QCOMPARE(setting.pattern, pattern);
    // The file name must be the setting's text unchanged; for the other kinds the field is left
    // open.
    if (setting.kind == BackgroundSetting::Kind::File)
        QCOMPARE(setting.file, text);
}

// The counterpart of parse(): the number must be padded to three digits, because "#7" or "#07"
// would be read back as a file name.
void TestBackground::patternText()
{
    QCOMPARE(BackgroundSetting::patternText(7), QStringLiteral("#007"));
    QCOMPARE(BackgroundSetting::patternText(27), QStringLiteral("#027"));
    QCOMPARE(BackgroundSetting::patternText(0), QStringLiteral("#000"));
}

void TestBackground::tiling_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // bounds inclusive: x up to 1000, y up to 700
    QTest::newRow("100-on-1024x768") << QSize(100, 100) << QSize(1024, 768) << 11 << 8;
    // A tile starting exactly on the far edge still counts, so the number is target / source + 1:
    // 200 / 100 + 1 = 3 columns and 100 / 100 + 1 = 2 rows.
    QTest::newRow("exact-fit-draws-one-more") << QSize(100, 100) << QSize(200, 100) << 3 << 2;
    QTest::newRow("larger-than-screen-once") << QSize(3000, 2000) << QSize(1024, 768) << 1 << 1;
    // A side of zero would never advance across the target, so the answer has to be an empty list.
    QTest::newRow("empty-source-nothing") << QSize(0, 10) << QSize(100, 100) << 0 << 0;
}

// Checks the count and the two outer corners, not the order in between. For 100 x 100 on 1024 x
// 768 that is 88 positions, from (0, 0) to (1000, 700).
void TestBackground::tiling()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const QList<QPoint> at = BackgroundTiling::positions(source, target);
    QCOMPARE(at.size(), columns * rows);
    if (!at.isEmpty()) {
        QCOMPARE(at.constFirst(), QPoint(0, 0));
        QCOMPARE(at.constLast(),
                 QPoint((columns - 1) * source.width(), (rows - 1) * source.height()));
    }
}

void TestBackground::patternsAreQuietDistinctAndSeamless()
{
    QList<QImage> seen;
    for (int i = 0; i < BackgroundPatterns::Count; ++i) {
        const QImage p = BackgroundPatterns::pattern(i);
        QVERIFY2(!p.isNull(), qPrintable(QString::number(i)));
        QCOMPARE(p.size(), QSize(BackgroundPatterns::TileSize, BackgroundPatterns::TileSize));
        // QImage compares by pixels, so this fails for two numbers that draw the same tile.
        QVERIFY2(!seen.contains(p), qPrintable(QString::number(i)));
        seen.append(p);
        // Light and calm: dark text stays readable in front of it.
        const Tone tone = toneOf(p);
        QVERIFY2(tone.mean > 175, qPrintable(QStringLiteral("%1: %2").arg(i).arg(tone.mean)));
        QVERIFY2(tone.spread < 14, qPrintable(QStringLiteral("%1: %2").arg(i).arg(tone.spread)));
        QVERIFY2(tone.spread > 0.5, qPrintable(QString::number(i))); // a texture, not a flat tone
        // No seam: stepping across the tile's edge is no rougher than inside it.
        const int last = p.width() - 1;
        // Three places across the tile, averaged, so that a single strong line in the pattern does
        // not set the measure alone.
        const double inside =
            (columnStep(p, 11, 12) + columnStep(p, 61, 62) + columnStep(p, 101, 102)) / 3;
        // The limit scales with the pattern's own roughness, and the added 2 leaves room for very
        // smooth ones: an inside step of 0.5 allows a seam below 3, one of 5 allows a seam below
        // 12.
        QVERIFY2(
            columnStep(p, last, 0) < 2 * inside + 2,
            qPrintable(
                QStringLiteral("%1: %2 vs %3").arg(i).arg(columnStep(p, last, 0)).arg(inside)));
        // A quarter turn makes rows into columns, so the same helper can measure the seam between
        // top and bottom. The tile is square, so last still names the outer column.
        const QImage turned = p.transformed(QTransform().rotate(90));
        const double insideRows = (columnStep(turned, 11, 12) + columnStep(turned, 61, 62)) / 2;
        QVERIFY2(columnStep(turned, last, 0) < 2 * insideRows + 2, qPrintable(QString::number(i)));
    }
    // Valid numbers run from 0 to 27; the values just outside must give a null image.
    QVERIFY(BackgroundPatterns::pattern(28).isNull());
    QVERIFY(BackgroundPatterns::pattern(-1).isNull());
    QCOMPARE(BackgroundPatterns::pattern(7), BackgroundPatterns::pattern(7)); // the same every time
}

void TestBackground::storedPatternIsPainted()
{
    m_store->save(Section, Key, QStringLiteral("#007"));
    m_background->DoBackgroundPattern();
    QVERIFY(m_background->hasBackground());
    const QImage painted = m_area->background().textureImage();
    QVERIFY(!painted.isNull());
    // The picture is made for the whole screen, not for the 500 x 400 window.
    QCOMPARE(painted.size(), m_area->screen()->size());
    const QImage tile = BackgroundPatterns::pattern(7);
    // Images of different formats never compare equal, hence the conversion. The first tile and
    // its diagonal neighbour are compared, which shows the repeat in both directions.
    QCOMPARE(painted.copy(0, 0, tile.width(), tile.height()).convertToFormat(tile.format()), tile);
    QCOMPARE(painted.copy(tile.width(), tile.height(), tile.width(), tile.height())
                 .convertToFormat(tile.format()),
             tile);
}

// Each row fails in its own way: no text, a file name without a file (twice), and a well-formed
// number beyond the last pattern.
void TestBackground::settingsThatShowNothingLeaveTheBackground_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("empty") << "";
    QTest::newRow("two-digits-no-such-file") << "#07";
    QTest::newRow("missing-file") << "/gibt/es/nicht.bmp";
    QTest::newRow("unknown-pattern-number") << "#099";
}

// An image built anew gets another cacheKey, so equal keys mean the old picture was left in place,
// not painted again. An empty setting thus keeps what is shown; it takes the BackgroundNone
// command to remove it.
void TestBackground::settingsThatShowNothingLeaveTheBackground()
{
    QFETCH(QString, setting);
    m_store->save(Section, Key, QStringLiteral("#003"));
    m_background->DoBackgroundPattern();
    const qint64 before = m_area->background().textureImage().cacheKey();
    m_store->save(Section, Key, setting);
    m_background->DoBackgroundPattern();
    QCOMPARE(m_area->background().textureImage().cacheKey(), before);
}

// BMP keeps colours exactly, so the painted pixels can be compared without tolerance.
void TestBackground::pictureFromFile()
{
    const QString file = m_dir->filePath(QStringLiteral("wiese.bmp"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(120, 200, 90));
    QVERIFY(picture.save(file, "BMP"));
    QList<DialogRequest> asked;
    // Answers the file dialog for as long as it is in scope and records each request, so the test
    // can also check how often and for what the user was asked.
    DialogHost::ScopedAnswerer answerer([&](const DialogRequest &request) {
        asked.append(request);
        DialogAnswer answer;
        answer.accepted = true;
        answer.files = {file};
        return answer;
    });
    QVERIFY(m_commands->run(CommandId::BackgroundFromFile));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.constFirst().kind, DialogRequest::Kind::Picture);
    QCOMPARE(asked.constFirst().title, QStringLiteral("Öffnen..."));
    QCOMPARE(m_store->get(Section, Key), file);
    // persisted at once
    SettingsStore reread(m_store->filePath());
    // A second store on the same file sees only what has reached the disk, while m_store is still
    // open.
    QCOMPARE(reread.get(Section, Key), file);
    const QImage painted = m_area->background().textureImage();
    QCOMPARE(painted.pixelColor(0, 0), QColor(120, 200, 90));
    // For a picture of 30 x 20 this is the first pixel of the next tile down and to the right.
    QCOMPARE(painted.pixelColor(30, 20), QColor(120, 200, 90));
}

// A file that exists but holds plain text under a picture's name. Only the painted image is
// checked, not what the store holds afterwards.
void TestBackground::unreadablePictureKeepsThePrevious()
{
    m_store->save(Section, Key, QStringLiteral("#012"));
    m_background->DoBackgroundPattern();
    const qint64 before = m_area->background().textureImage().cacheKey();
    const QString bad = m_dir->filePath(QStringLiteral("kaputt.jpg"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();
    DialogHost::ScopedAnswerer answerer([&](const DialogRequest &) {
        DialogAnswer answer;
        answer.accepted = true;
        answer.files = {bad};
        return answer;
    });
    m_background->chooseFile();
    QCOMPARE(m_area->background().textureImage().cacheKey(), before);
}

void TestBackground::noBackgroundKeepsTheWindowState()
{
    m_store->save(Section, Key, QStringLiteral("#001"));
    m_background->DoBackgroundPattern();
    m_window->showMaximized();
    QVERIFY(m_commands->run(CommandId::BackgroundNone));
    // An empty text and a null QString compare equal, so this does not tell an emptied key from a
    // removed one.
    QCOMPARE(m_store->get(Section, Key), QString());
    QVERIFY(!m_background->hasBackground());
    QVERIFY(m_area->background().textureImage().isNull());
    // windowState() is a set of flags, so the bit is tested instead of the whole value.
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
}

// The window is never shown: moving the scroll bar alone must change the pattern, and its range 0
// to 27 has to match the valid pattern numbers.
void TestBackground::patternWindow()
{
    frmPattern window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Hintergrundmuster ..."));
    QCOMPARE(window.size(), QSize(314, 168));
    QCOMPARE(window.scrollBar()->minimum(), 0);
    QCOMPARE(window.scrollBar()->maximum(), 27);
    QCOMPARE(window.scrollBar()->value(), 0);
    QCOMPARE(window.scrollBar()->pageStep(), 5);
    QCOMPARE(window.shownPattern(), 0);
    window.scrollBar()->setValue(19);
    QCOMPARE(window.shownPattern(), 19);
    QCOMPARE(window.okButton()->objectName(), QStringLiteral("Command1_1"));
    QCOMPARE(window.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(window.cancelButton()->objectName(), QStringLiteral("Command1_0"));
    QCOMPARE(window.cancelButton()->text(), QStringLiteral("Abbrechen"));
    for (MultiButton *b : {window.okButton(), window.cancelButton()}) {
        QCOMPARE(b->buttonType(), int(MultiButton::WindowsXp));
        QVERIFY(HandCursor::isShownBy(b));
    }
    QVERIFY(HandCursor::isShownBy(window.scrollBar()));
}

void TestBackground::patternWindowOkStoresTheNumber()
{
    // Takes the place of the modal run: the real window is built, scrolled and clicked, and the
    // number is read before the window goes out of scope. click() has done its work when it
    // returns.
    m_background->setPatternChooser([](QWidget *owner) {
        frmPattern window(owner);
        window.scrollBar()->setValue(7);
        window.okButton()->click();
        return window.chosenPattern();
    });
    QVERIFY(m_commands->run(CommandId::BackgroundBuiltIn));
    QCOMPARE(m_store->get(Section, Key), QStringLiteral("#007"));
    const QImage tile = BackgroundPatterns::pattern(7);
    QCOMPARE(m_area->background()
                 .textureImage()
                 .copy(0, 0, tile.width(), tile.height())
                 .convertToFormat(tile.format()),
             tile);
}

// The scroll bar is moved to 9 before the cancel, so a chooser that ignored the cancel would store
// "#009" and paint it. The stored "#004" was never painted, which is why no background is
// expected.
void TestBackground::patternWindowCancelChangesNothing()
{
    m_store->save(Section, Key, QStringLiteral("#004"));
    m_background->setPatternChooser([](QWidget *owner) {
        frmPattern window(owner);
        window.scrollBar()->setValue(9);
        window.cancelButton()->click();
        return window.chosenPattern();
    });
    m_background->choosePattern();
    QCOMPARE(m_store->get(Section, Key), QStringLiteral("#004"));
    QVERIFY(!m_background->hasBackground());
}

// Makes a QApplication, which the widgets need, and the moc file is included because the Q_OBJECT
// class is defined in this source.
QTEST_MAIN(TestBackground)
#include "tst_background.moc"
