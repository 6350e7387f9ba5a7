/*
 * Checks the dialog, picture preview and media helpers, mostly without opening a window. An
 * Answering object takes the place of the user: it records each DialogRequest and hands back
 * prepared answers in order, while a RecordingSink does the same for message boxes. Tests
 * therefore compare both what a helper asked for and what it made of the answer. The pure text and
 * geometry functions are run from data tables, and a few tests use the real widgets. The media
 * tests install services that outlive a single call, so they take them out again at the end.
 */
#include "commondialogs.h"
#include "dialoghost.h"
#include "filedialog.h"
#include "fontchooser.h"
#include "mcidevice.h"
#include "mciinterpreter.h"
#include "mediahelpers.h"
#include "picturedialog.h"
#include "picturepreview.h"
#include "recordingsink.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QTimer>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using FileDialogs::Filter;

namespace {

// Answers every dialog with answer and keeps the requests it saw.
struct Answering
{
    // Grows with each dialog, so a reference to an element must not be used after another dialog
    // has been asked for.
    QList<DialogRequest> requests;
    QList<DialogAnswer> answers;
    // Declared last and therefore destroyed first, while the two lists used by its lambda still
    // exist. The lambda holds this, so an Answering must stay where it was created and not be
    // copied.
    DialogHost::ScopedAnswerer scope{[this](const DialogRequest &request) {
        requests.append(request);
        // Once the prepared answers are used up, a default answer is given, which the helpers take
        // as cancelled. A helper that asks once too often thus ends instead of looping.
        return answers.isEmpty() ? DialogAnswer{} : answers.takeFirst();
    }};

    void accept(const QString &file)
    {
        DialogAnswer a;
        a.accepted = true;
        a.files = {file};
        answers.append(a);
    }
};

// Takes a fractional size, because the rounding to whole points is what the font tests examine.
DialogAnswer fontAnswer(const QString &face, qreal points)
{
    DialogAnswer a;
    a.accepted = true;
    a.font = QFont(face);
    a.font.setPointSizeF(points);
    return a;
}

// The bytes are all 'x', so the file exists and has a known size but is no valid picture. A failed
// QVERIFY leaves only this function; the calling test is marked as failed but runs on.
void touch(const QString &path, int bytes = 1)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

} // namespace

// Tests with a _data partner run once for each row of it. The dialog tests each create their own
// Answering and temporary folder, so their order does not matter.
class TestDialogHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseFilter_data();
    void parseFilter();
    void qtNameFilter_data();
    void qtNameFilter();
    void defaultSuffix_data();
    void defaultSuffix();
    void openDialogAsksWithTitleAndFilters();
    void saveAppendsTheDefaultExtension();
    void saveAsksBeforeReplacing();
    void saveCallerAsksItself();
    void cancelGivesNothing();
    void programDialogShowsFoldersAndPrograms();

    void fontSizesAreRounded_data();
    void fontSizesAreRounded();
    void fontDialogStartsOnTheCurrentFont();
    void fontChooserOffersOnlyEightToFortyEight();
    void colourDialog();

    void sizeText_data();
    void sizeText();
    void fittedPicture_data();
    void fittedPicture();
    void previewDescribesAPicture();
    void previewOfABadFile();
    void completedPath_data();
    void completedPath();
    void singlePattern_data();
    void singlePattern();
    void pictureDialogRequest();

    void mediaHelpersWithoutServicesStaySilent();
    void mciAnswerFieldIsShared();
};

void TestDialogHelpers::parseFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("patterns");
    // An empty text must still give one usable filter, so a dialog never starts without any.
    QTest::newRow("empty-gives-all-files")
        << QString() << QStringList{"Alle Dateien (*.*)"} << QStringList{"*.*"};
    QTest::newRow("two-pairs-bar")
        << "Richtext (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*"
        << QStringList{"Richtext (*.rtf)", "Alle Dateien (*.*)"} << QStringList{"*.rtf", "*.*"};
    // The arg() call replaces both %1 markers with a NUL character. The final NUL ends the last
    // pattern and must not produce a second, empty filter.
    QTest::newRow("nul-separated-with-final-nul")
        << QStringLiteral("Bibel Leseliste (*.bll)%1*.bll%1").arg(QChar(0))
        << QStringList{"Bibel Leseliste (*.bll)"} << QStringList{"*.bll"};
    // A name with nothing after it falls back to the pattern for all files.
    QTest::newRow("name-without-pattern") << "Alles" << QStringList{"Alles"} << QStringList{"*.*"};
    QTest::newRow("several-patterns")
        << "Bilder (*.bmp,*.jpg)|*.bmp;*.jpg" << QStringList{"Bilder (*.bmp,*.jpg)"}
        << QStringList{"*.bmp;*.jpg"};
}

void TestDialogHelpers::parseFilter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, patterns);
    const QList<Filter> filters = FileDialogs::parseFilter(text);
    // The sizes are compared first, since the loop below indexes names and patterns by the
    // position in filters.
    QCOMPARE(filters.size(), names.size());
    for (int i = 0; i < filters.size(); ++i) {
        QCOMPARE(filters[i].name, names[i]);
        QCOMPARE(filters[i].pattern, patterns[i]);
    }
}

void TestDialogHelpers::qtNameFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "Richtext (*.rtf)"
                         << "*.rtf"
                         << "Richtext (*.rtf) (*.rtf)";
    // Qt matches "*.*" literally and would hide names without a dot, so the pattern has to become
    // "*". The visible name keeps its "(*.*)".
    QTest::newRow("all-files-finds-names-without-dot") << "Alle Dateien (*.*)"
                                                       << "*.*"
                                                       << "Alle Dateien (*.*) (*)";
    // Only the pattern part is rewritten, as Qt separates patterns by spaces; the comma inside the
    // name stays.
    QTest::newRow("semicolons-become-spaces") << "Bilder (*.bmp,*.jpg)"
                                              << "*.bmp;*.jpg"
                                              << "Bilder (*.bmp,*.jpg) (*.bmp *.jpg)";
}

void TestDialogHelpers::qtNameFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FileDialogs::qtNameFilter({name, pattern}), expected);
}

void TestDialogHelpers::defaultSuffix_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("appended") << ".rtf"
                              << "/tmp/brief"
                              << "/tmp/brief.rtf";
    QTest::newRow("typed-extension-kept") << ".rtf"
                                          << "/tmp/brief.txt"
                                          << "/tmp/brief.txt";
    // Only a dot in the file name counts as an extension. The one in the folder "a.b" must not
    // stop ".bml" from being added.
    QTest::newRow("dot-in-folder-only") << ".bml"
                                        << "/tmp/a.b/liste"
                                        << "/tmp/a.b/liste.bml";
    // A wildcard is no extension, so nothing may be added; otherwise the file would be saved with
    // "*" in its name.
    QTest::newRow("all-files-appends-nothing") << "*.*"
                                               << "/tmp/brief"
                                               << "/tmp/brief";
    QTest::newRow("empty-appends-nothing") << ""
                                           << "/tmp/brief"
                                           << "/tmp/brief";
}

void TestDialogHelpers::defaultSuffix()
{
    QFETCH(QString, extension);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // Both steps are run together: defaultSuffix() turns the caller's extension into a bare suffix
    // such as "rtf", and withDefaultSuffix() adds it with the dot if the name has none.
    QCOMPARE(FileDialogs::withDefaultSuffix(path, FileDialogs::defaultSuffix(extension)), expected);
}

void TestDialogHelpers::openDialogAsksWithTitleAndFilters()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("liste.bml"));
    touch(file);
    Answering answering;
    answering.accept(file);
    const QString chosen = FileDialogs::FileDialog(
        nullptr, FileDialogs::Mode::Open, QStringLiteral("Import Lesezeichen-Liste"),
        QStringLiteral("Bibel Lesezeichen-Liste (*.bml)|*.bml"), QStringLiteral(".bml"));
    QCOMPARE(chosen, file);
    QCOMPARE(answering.requests.size(), 1);
    const DialogRequest &r = answering.requests.constFirst();
    QCOMPARE(r.kind, DialogRequest::Kind::OpenFile);
    QCOMPARE(r.title, QStringLiteral("Import Lesezeichen-Liste - Öffnen"));
    QCOMPARE(r.nameFilters, QStringList{"Bibel Lesezeichen-Liste (*.bml) (*.bml)"});
    QVERIFY(r.defaultSuffix.isEmpty()); // open dialogs append nothing

    // This file was not created, so its path must not come back. Should the dialog ask again, the
    // answer list is empty and the second request counts as cancelled.
    answering.accept(dir.filePath(QStringLiteral("fehlt.bml")));
    QVERIFY(FileDialogs::FileDialog(nullptr, FileDialogs::Mode::Open, QStringLiteral("X"), {})
                .isEmpty());
}

void TestDialogHelpers::saveAppendsTheDefaultExtension()
{
    QTemporaryDir dir;
    Answering answering;
    answering.accept(dir.filePath(QStringLiteral("predigt")));
    RecordingSink sink;
    const QString chosen = FileDialogs::FileDialog(
        nullptr, FileDialogs::Mode::Save, QStringLiteral("Text"),
        QStringLiteral("Richtext (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*"), QStringLiteral(".rtf"));
    QCOMPARE(chosen, dir.filePath(QStringLiteral("predigt.rtf")));
    const DialogRequest &r = answering.requests.constFirst();
    QCOMPARE(r.kind, DialogRequest::Kind::SaveFile);
    QCOMPARE(r.title, QStringLiteral("Text - Speichern unter"));
    QCOMPARE(r.defaultSuffix, QStringLiteral("rtf"));
    QCOMPARE(r.nameFilters.size(), 2);
    QVERIFY(sink.messages.isEmpty()); // nothing to replace
}

void TestDialogHelpers::saveAsksBeforeReplacing()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("alt.bml"));
    const QString other = dir.filePath(QStringLiteral("neu.bml"));
    touch(existing);
    Answering answering;
    answering.accept(existing); // No: asked again
    answering.accept(existing); // Yes
    RecordingSink sink;
    // The first question gets No, which leads back to the dialog; the second gets Yes, which
    // returns the path. That makes two requests and two messages for a single call.
    sink.answers = {false, true};
    QCOMPARE(FileDialogs::FileDialog(nullptr, FileDialogs::Mode::Save, QStringLiteral("Export"),
                                     QStringLiteral("L (*.bml)|*.bml"), QStringLiteral(".bml")),
             existing);
    QCOMPARE(answering.requests.size(), 2);
    QCOMPARE(sink.messages.size(), 2);
    QVERIFY(sink.messages.constFirst().text.contains(QStringLiteral("alt.bml")));
    QCOMPARE(sink.messages.constFirst().title, QStringLiteral("Export - Speichern unter"));

    // No, then another name: the other name without a further question
    sink.clear();
    sink.answers = {false};
    answering.accept(existing);
    answering.accept(other);
    QCOMPARE(FileDialogs::FileDialog(nullptr, FileDialogs::Mode::Save, QStringLiteral("Export"),
                                     QStringLiteral("L (*.bml)|*.bml"), QStringLiteral(".bml")),
             other);
    // One message only: "alt.bml" exists and was refused, while "neu.bml" does not exist and needs
    // no question.
    QCOMPARE(sink.messages.size(), 1);
}

void TestDialogHelpers::saveCallerAsksItself()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("alt.rtf"));
    touch(existing);
    Answering answering;
    answering.accept(existing);
    RecordingSink sink;
    // In this mode an existing file is returned without a question, because replacing it is left
    // to the caller.
    QCOMPARE(FileDialogs::FileDialog(nullptr, FileDialogs::Mode::SaveCallerAsks,
                                     QStringLiteral("Text"), {}, QStringLiteral(".rtf")),
             existing);
    QVERIFY(sink.messages.isEmpty());
}

void TestDialogHelpers::cancelGivesNothing()
{
    Answering answering;
    QVERIFY(FileDialogs::FileDialog(nullptr, FileDialogs::Mode::Save, QStringLiteral("T"), {})
                .isEmpty());
    QVERIFY(FileDialogs::OpenFilesDialog(nullptr, QStringLiteral("T"), {}).isEmpty());
    QVERIFY(!CommonDialogs::FontDialog(nullptr, QStringLiteral("Arial"), 10));
    QVERIFY(!CommonDialogs::PrintSetupDialog(nullptr));
    // A cancelled colour dialog gives 0, the same number as black.
    QCOMPARE(CommonDialogs::ColourDialog(nullptr), 0);
    // One request for each of the five calls: none may skip its dialog or ask a second time after
    // a cancel.
    QCOMPARE(answering.requests.size(), 5);
}

void TestDialogHelpers::programDialogShowsFoldersAndPrograms()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Werkzeuge")));
    touch(dir.filePath(QStringLiteral("Konkordanz")));
    // The execute permission is what makes this file a program; "liesmich.txt" goes without it and
    // should stay hidden.
    QFile::setPermissions(dir.filePath(QStringLiteral("Konkordanz")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    touch(dir.filePath(QStringLiteral("liesmich.txt")));
    const QString previous = QDir::currentPath();
    // The dialog is given no folder, so the current one decides what it lists. It applies to the
    // whole process and is put back before the checks, as a failed check would leave the test
    // early.
    QVERIFY(QDir::setCurrent(dir.path()));

    // The real dialog, read as the user sees it once the folder has been listed.
    QStringList shown;
    QString title;
    // Queued before the call below, which blocks until the dialog closes; the timer then fires
    // inside the dialog's own event loop. The captured locals are still alive, because the test is
    // waiting in that call.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check only leaves the lambda. The guard still rejects the dialog then, so the
        // blocking call returns instead of hanging the test run.
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        title = dialog->windowTitle();
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(view);
        // The folder is listed in the background, so the rows are waited for: one for the folder
        // "Werkzeuge" and one for the program "Konkordanz".
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QTest::qWait(200); // a late listing would add what should stay hidden
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            shown.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
    });
    const QString chosen =
        FileDialogs::ProgramDialog(nullptr, QStringLiteral("Zusatzprogramm"),
                                   QStringLiteral("Programm|*|Alle Dateien (*.*)|*.*"));
    QDir::setCurrent(previous);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(title, QStringLiteral("Zusatzprogramm - Öffnen"));
    // Sorted so that the comparison does not depend on the order in which the view lists folders
    // and files.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Konkordanz"), QStringLiteral("Werkzeuge")}));
}

void TestDialogHelpers::fontSizesAreRounded_data()
{
    QTest::addColumn<qreal>("chosen");
    QTest::addColumn<int>("points");
    // An exact half goes to the even neighbour: 10.5 becomes 10, but 11.5 becomes 12. Ordinary
    // rounding up would give 11 for the first.
    QTest::newRow("ten-and-a-half-to-even-10") << 10.5 << 10;
    QTest::newRow("eleven-and-a-half-to-even-12") << 11.5 << 12;
    QTest::newRow("above-half-up") << 10.6 << 11;
    QTest::newRow("whole") << 14.0 << 14;
    // Sizes outside 8 to 48 are held at the nearer limit and not refused.
    QTest::newRow("too-large-held-at-48") << 72.0 << 48;
    QTest::newRow("too-small-held-at-8") << 6.0 << 8;
}

void TestDialogHelpers::fontSizesAreRounded()
{
    QFETCH(qreal, chosen);
    QFETCH(int, points);
    Answering answering;
    answering.answers = {fontAnswer(QStringLiteral("Liberation Serif"), chosen)};
    const auto choice = CommonDialogs::FontDialog(nullptr, QStringLiteral("Arial"), 12);
    QVERIFY(choice);
    QCOMPARE(choice->points, points);
    QCOMPARE(choice->text(), QStringLiteral("Liberation Serif   %1").arg(points));
}

void TestDialogHelpers::fontDialogStartsOnTheCurrentFont()
{
    Answering answering;
    const QString longFace = QStringLiteral("A").repeated(40);
    // No answer is prepared, so both dialogs end as cancelled; the requests are recorded all the
    // same, and they are all this test needs.
    CommonDialogs::FontDialog(nullptr, QStringLiteral("Liberation Serif"), 13);
    CommonDialogs::FontDialog(nullptr, longFace, 10);
    const DialogRequest &r = answering.requests.constFirst();
    QCOMPARE(r.kind, DialogRequest::Kind::Font);
    QCOMPARE(r.font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(r.font.pointSizeF(), 13.0);
    QCOMPARE(r.font.weight(), QFont::Normal);
    QVERIFY(!r.font.italic());
    QCOMPARE(r.minimumPointSize, 8);
    QCOMPARE(r.maximumPointSize, 48);
    // The 40 letters of the long face name are cut to 31 before the dialog sees them.
    QCOMPARE(answering.requests[1].font.family().size(), 31);
}

void TestDialogHelpers::fontChooserOffersOnlyEightToFortyEight()
{
    QFont current(QStringLiteral("Liberation Sans"));
    current.setPointSize(13);
    FontChooser chooser(current, 8, 48);
    const QStringList sizes = chooser.offeredSizes();
    QCOMPARE(sizes.constFirst(), QStringLiteral("8"));
    QCOMPARE(sizes.constLast(), QStringLiteral("48"));
    QVERIFY(!sizes.contains(QStringLiteral("72")));
    auto *size = chooser.findChild<QComboBox *>(QStringLiteral("FontSize"));
    QVERIFY(size);
    QCOMPARE(size->currentText(), QStringLiteral("13")); // starts on the current font
    QCOMPARE(chooser.chosenFont().pointSizeF(), 13.0);
    // Compared through QFontInfo, because the family asked for may not be installed and the system
    // then uses another one.
    QCOMPARE(chooser.findChild<QFontComboBox *>()->currentFont().family(),
             QFontInfo(current).family());
    // The size field refuses what lies outside.
    size->lineEdit()->clear();
    QTest::keyClicks(size->lineEdit(), QStringLiteral("60"));
    QVERIFY(!size->lineEdit()->hasAcceptableInput());
    // "60" is typed key by key, so the font may have followed a shorter text on the way. The only
    // promise checked is that it never goes above 48.
    QVERIFY(chooser.chosenFont().pointSizeF() <= 48);
    size->lineEdit()->clear();
    // A decimal comma is accepted and read as 10.5; the chooser keeps the half, and the rounding
    // is left to FontDialog.
    QTest::keyClicks(size->lineEdit(), QStringLiteral("10,5"));
    QVERIFY(size->lineEdit()->hasAcceptableInput());
    QCOMPARE(chooser.chosenFont().pointSizeF(), 10.5);
}

void TestDialogHelpers::colourDialog()
{
    Answering answering;
    DialogAnswer red;
    red.accepted = true;
    red.colour = QColor(255, 0, 128);
    DialogAnswer black = red;
    black.colour = Qt::black;
    answering.answers = {red, black};
    // The colour is packed with red in the lowest byte, green times 256 and blue times 65536. For
    // (255, 0, 128) that is 255 + 0 + 8388608 = 8388863.
    QCOMPARE(CommonDialogs::ColourDialog(nullptr), 255 + 65536 * 128);
    // An accepted black packs to 0 as well, so a caller cannot tell it from a cancel.
    QCOMPARE(CommonDialogs::ColourDialog(nullptr), 0); // black reads as cancelled
    QCOMPARE(answering.requests.constFirst().kind, DialogRequest::Kind::Colour);
}

void TestDialogHelpers::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    // The limit itself still counts in bytes; kilobytes begin at 1025.
    QTest::newRow("exactly-1024-in-bytes") << qint64(1024) << " (1024 Bytes)";
    QTest::newRow("1025-is-1-kb") << qint64(1025) << " (1 KB)";
    // 5 * 1024 + 1023 is 6143 bytes, one short of 6 KB. The division drops the rest, so the text
    // says 5 KB.
    QTest::newRow("rest-dropped") << qint64(5 * 1024 + 1023) << " (5 KB)";
    QTest::newRow("empty") << qint64(0) << " (0 Bytes)";
}

void TestDialogHelpers::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(PicturePreview::sizeText(bytes), expected);
}

void TestDialogHelpers::fittedPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    // The width limits here: 120 / 4000 = 0.03 gives 120 x 30, and (140 - 30) / 2 = 55 centres it
    // vertically.
    QTest::newRow("wide-centred-vertically")
        << QSize(4000, 1000) << QRect(0, 0, 120, 140) << QRect(0, 55, 120, 30);
    // The height limits here: 100 / 20 = 5 gives 50 x 100. Horizontally it is centred within the
    // area, which itself starts at 10: 10 + (100 - 50) / 2 = 35.
    QTest::newRow("small-is-enlarged")
        << QSize(10, 20) << QRect(10, 10, 100, 100) << QRect(35, 10, 50, 100);
    // A picture without a size gives an empty rectangle, so no scale is worked out from a zero
    // width or height.
    QTest::newRow("empty-picture") << QSize() << QRect(0, 0, 10, 10) << QRect();
}

void TestDialogHelpers::fittedPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(PicturePreview::fitted(picture, area), expected);
}

void TestDialogHelpers::previewDescribesAPicture()
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("muster.bmp"));
    // Three bytes per pixel, which is where the 24BPP in the bitmap's caption comes from. The JPG
    // caption names no colour depth.
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(bmp, "BMP"));
    const QString jpg = dir.filePath(QStringLiteral("foto.jpeg"));
    QVERIFY(image.save(jpg, "JPEG"));

    PicturePreview preview;
    preview.showFile(bmp, {});
    QVERIFY(preview.caption().startsWith(QStringLiteral("Bitmap 40x30x24BPP (")));
    QVERIFY(!preview.pictureRect().isEmpty());
    preview.showFile(jpg, {});
    QVERIFY(preview.caption().startsWith(QStringLiteral("JPG 40x30 (")));
    // a name without extension takes the remembered pattern's
    preview.showFile(dir.filePath(QStringLiteral("muster")), QStringLiteral("*.bmp"));
    QVERIFY(preview.caption().startsWith(QStringLiteral("Bitmap 40x30")));
    // A folder is no picture. As one was on show just before, this also proves that the old
    // caption and picture are cleared.
    preview.showFile(dir.path(), {});
    QVERIFY(preview.caption().isEmpty());
    QVERIFY(preview.picture().isNull());
}

void TestDialogHelpers::previewOfABadFile()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("kaputt.jpg"));
    // The extension promises a JPEG, but the 300 bytes are no picture, so reading the file has to
    // fail and the caption tells the user so.
    touch(bad, 300);
    PicturePreview preview;
    preview.showFile(bad, {});
    QCOMPARE(preview.caption(), QStringLiteral("Kann Bild nicht anzeigen !"));
    QVERIFY(preview.pictureRect().isEmpty());
}

void TestDialogHelpers::completedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("appended") << "/b/bild"
                              << "*.jpg"
                              << "/b/bild.jpg";
    QTest::newRow("has-extension") << "/b/bild.bmp"
                                   << "*.jpg"
                                   << "/b/bild.bmp";
    // Without a remembered pattern there is nothing to add, and the path stays as it is.
    QTest::newRow("no-pattern-yet") << "/b/bild"
                                    << ""
                                    << "/b/bild";
    // The dot counts as the start of an extension only near the end of the name. In "bild.x12345"
    // six characters follow it, so the name is taken as having none and ".bmp" is added.
    QTest::newRow("dot-farther-back-than-five") << "/b/bild.x12345"
                                                << "*.bmp"
                                                << "/b/bild.x12345.bmp";
}

void TestDialogHelpers::completedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(PicturePreview::completedPath(path, pattern), expected);
}

void TestDialogHelpers::singlePattern_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // The input has the form that qtNameFilter() builds, where the name may hold parentheses of
    // its own; the pattern is the one in the last pair.
    QTest::newRow("one") << "Bitmap (*.bmp) (*.bmp)"
                         << "*.bmp";
    // With several patterns it is not clear which extension a bare name should get, so the result
    // is empty and completedPath() then adds nothing.
    QTest::newRow("several-set-no-extension") << "Bilder (*.bmp,*.jpg) (*.bmp *.jpg)"
                                              << "";
}

void TestDialogHelpers::singlePattern()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(PictureFileDialog::singlePattern(filter), expected);
}

void TestDialogHelpers::pictureDialogRequest()
{
    Answering answering;
    answering.accept(QStringLiteral("/bilder/wald.jpg"));
    QCOMPARE(FileDialogs::PictureOpenDialog(nullptr, {},
                                            QStringLiteral("Bilder (*.bmp,*.jpg)|*.bmp;*.jpg"),
                                            QStringLiteral("Öffnen...")),
             QStringLiteral("/bilder/wald.jpg"));
    const DialogRequest &r = answering.requests.constFirst();
    QCOMPARE(r.kind, DialogRequest::Kind::Picture);
    QCOMPARE(r.title, QStringLiteral("Öffnen..."));
    // The second argument was empty, so the dialog starts in the folder of the running program.
    QCOMPARE(r.folder, QCoreApplication::applicationDirPath());
    QCOMPARE(r.nameFilters, QStringList{"Bilder (*.bmp,*.jpg) (*.bmp *.jpg)"});

    // The dialog itself: captions and the folding preview.
    PictureFileDialog dialog(r);
    QVERIFY(!dialog.isExpanded());
    QVERIFY(dialog.preview()->isHidden());
    dialog.setExpanded(true);
    QVERIFY(!dialog.preview()->isHidden());
    QVERIFY(dialog.findChild<QObject *>(QStringLiteral("PreviewToggle")));
}

void TestDialogHelpers::mediaHelpersWithoutServicesStaySilent()
{
    // An empty function and a null interpreter stand for services that were not installed. Playing
    // a sound must then do nothing, and a command must still give an answer.
    MediaHelpers::installSoundPlayer({});
    MediaHelpers::installInterpreter(nullptr);
    MediaHelpers::PlayResourceSound(629);
    // The answer field is ten characters wide: the "0" is followed by nine spaces, and callers get
    // it untrimmed.
    QCOMPARE(MediaHelpers::SendMciCommand(QStringLiteral("status x mode")),
             QStringLiteral("0         "));
    QList<int> played;
    MediaHelpers::installSoundPlayer([&played](int n) { played.append(n); });
    MediaHelpers::PlayResourceSound(632);
    QCOMPARE(played, QList<int>{632});
    // The player refers to the local list played, so it has to be removed before the test returns.
    MediaHelpers::installSoundPlayer({});
}

void TestDialogHelpers::mciAnswerFieldIsShared()
{
    // The factory supplies no device. The command also names an alias that was never opened, yet
    // the answer still has the full ten characters.
    MciInterpreter interpreter([] { return std::unique_ptr<MciDevice>(); });
    MediaHelpers::installInterpreter(&interpreter);
    const QString answer = MediaHelpers::SendMciCommand(QStringLiteral("status nichts mode"));
    QCOMPARE(answer.size(), 10);
    // mciAnswer() gives the text of the last command again, so a later command replaces what an
    // earlier one left there.
    QCOMPARE(MediaHelpers::mciAnswer(), answer);
    // The helpers hold a pointer to the local interpreter, which must be taken back before it goes
    // out of scope.
    MediaHelpers::installInterpreter(nullptr);
}

// Supplies a main() with a QApplication, which the real dialogs and widgets need. The moc include
// below is required because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestDialogHelpers)
#include "tst_dialoghelpers.moc"
