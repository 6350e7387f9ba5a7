/*
 * Checks how the annotation lists and the reading list are written to export files.
 * ListFileDescription supplies the dialog texts and the extension for a kind of list; ListExport
 * turns the matching part of a PersistedState into bytes, writes them to the given path and
 * returns an outcome with the message for the user. The tests compare written files with fileBytes
 * or with known record sizes, and provoke failures to see that existing files and folders survive.
 * Files are created in temporary folders, and the size-limit test relies on POSIX calls.
 */
#include "listexport.h"
#include "listfileformat.h"
#include "listfixture.h"
#include "persistedstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class TestListExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions_data();
    void descriptions();
    void withExtension_data();
    void withExtension();
    void writesEachList_data();
    void writesEachList();
    void readingListFoldsTheMatrix();
    void replaceQuestion();
    void failedWriteKeepsTheOldFile();
    void failures_data();
    void failures();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker text instead of empty bytes, so it cannot be
    // mistaken for an empty file in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

void TestListExport::descriptions_data()
{
    QTest::addColumn<ListFileKind>("kind");
    // The six texts must stand in the order in which descriptions() collects the members: filter
    // name, filter pattern, import title, export title, import caption, export caption.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("marked") << ListFileKind::MarkedTexts
                            << QStringList{"Bibel markierte Text-Liste (*.bmt)",
                                           "*.bmt",
                                           "Import markierte Texte-Liste",
                                           "Export markierte Texte-Liste",
                                           "Markierte Texte-Liste importieren (ersetzen/hinzu)",
                                           "Markierte Texte-Liste exportieren"};
    QTest::newRow("bookmarks") << ListFileKind::Bookmarks
                               << QStringList{"Bibel Lesezeichen-Liste (*.bml)",
                                              "*.bml",
                                              "Import Lesezeichen-Liste",
                                              "Export Lesezeichen-Liste",
                                              "Lesezeichen-Liste importieren (ersetzen/hinzu)",
                                              "Lesezeichen-Liste exportieren"};
    // The import captions differ on purpose: marked texts and bookmarks offer replacing or adding,
    // while notes and the reading list offer replacing only.
    QTest::newRow("notes") << ListFileKind::Notes
                           << QStringList{"Bibel Notiz/Anmerkungs-Liste (*.bal)",
                                          "*.bal",
                                          "Import Notiz/Anmerkungs-Liste",
                                          "Export Notiz/Anmerkungs-Liste",
                                          "Notiz/Anmerkungs-Liste importieren (ersetzen)",
                                          "Notiz/Anmerkungs-Liste exportieren"};
    QTest::newRow("reading-list") << ListFileKind::ReadingList
                                  << QStringList{"Bibel Leseliste (*.bll)",
                                                 "*.bll",
                                                 "Import Leseliste",
                                                 "Export Leseliste",
                                                 "Leseliste importieren (ersetzen)",
                                                 "Leseliste exportieren"};
}

void TestListExport::descriptions()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QStringList, texts);
    const ListFileDescription &d = ListFileDescription::of(kind);
    QCOMPARE((QStringList{d.filterName, d.filterPattern, d.importTitle, d.exportTitle,
                          d.importCaption, d.exportCaption}),
             texts);
    // The extension includes its dot, so ".bml" belongs to the pattern "*.bml".
    QCOMPARE(u'*' + d.extension, d.filterPattern);

    // The tip is the same for all kinds of list; it takes no kind as argument.
    const UserMessage tip = ListFileDescription::openingTip();
    QCOMPARE(tip.text, QStringLiteral("Exportieren Sie erst ihre alten Daten bevor Sie neue "
                                      "Daten Importieren !!!\nSo verhindern Sie verlust ihrer "
                                      "Daten."));
    QCOMPARE(tip.title, QStringLiteral("Tip"));
}

void TestListExport::withExtension_data()
{
    QTest::addColumn<ListFileKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no-extension") << ListFileKind::Bookmarks << "/home/a/sicherung"
                                  << "/home/a/sicherung.bml";
    // The comparison ignores case, and a name that already ends in the extension keeps its own
    // spelling.
    QTest::newRow("capitals") << ListFileKind::Bookmarks << "/home/a/S.BML"
                              << "/home/a/S.BML";
    // Only the extension of the list's own kind counts. A foreign one is treated as part of the
    // name, and the right one is appended.
    QTest::newRow("other-list's-extension") << ListFileKind::Bookmarks << "/home/a/s.bmt"
                                            << "/home/a/s.bmt.bml";
    // Without a dot, "bal" is just a name and still gets ".bal".
    QTest::newRow("extension-without-dot") << ListFileKind::Notes << "/home/a/bal"
                                           << "/home/a/bal.bal";
    // A name that consists of the extension alone already ends in it, so nothing is added.
    QTest::newRow("only-extension") << ListFileKind::MarkedTexts << ".bmt"
                                    << ".bmt";
    QTest::newRow("reading-list") << ListFileKind::ReadingList << "plan.txt"
                                  << "plan.txt.bll";
}

void TestListExport::withExtension()
{
    QFETCH(ListFileKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ListExport::withExtension(name, kind), expected);
}

void TestListExport::writesEachList_data()
{
    QTest::addColumn<ListFileKind>("kind");
    // The file size in bytes. Annotation files end with the last used slot, so they grow with the
    // highest slot number and not with the number of entries, while the reading list has a fixed
    // 1208 bytes.
    QTest::addColumn<int>("size");
    // Slots 0 and 2 of each list in use: three records, the second never written.
    QTest::newRow("marked") << ListFileKind::MarkedTexts << 3 * 110;
    QTest::newRow("bookmarks") << ListFileKind::Bookmarks << 3 * 106;
    QTest::newRow("notes") << ListFileKind::Notes << 3 * 518;
    QTest::newRow("reading-list") << ListFileKind::ReadingList << 1208;
}

void TestListExport::writesEachList()
{
    QFETCH(ListFileKind, kind);
    QFETCH(int, size);
    // All four lists get content in every row, so a kind that was mapped to the wrong list would
    // show up by its size.
    PersistedState state;
    state.markedTexts() = ListFixture::make<MarkedTextList>({0, 2});
    state.bookmarks() = ListFixture::make<BookmarkList>({0, 2});
    state.notes() = ListFixture::make<NoteList>({0, 2});
    state.markChapterRead(0, 2);

    QTemporaryDir dir;
    // The name has no extension, and the file is read back under the same name: write takes the
    // path as given, and adding the extension is left to withExtension.
    const QString path = dir.filePath(QStringLiteral("liste"));
    const ListExport::Outcome outcome = ListExport::write(kind, state, path);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.message.text, QStringLiteral("Die Datei wurde erstellt"));
    QCOMPARE(outcome.message.title, QStringLiteral("Datei speichern"));
    QCOMPARE(outcome.message.icon, MessageIcon::Information);
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), size);
    // The file must hold exactly what fileBytes returns for the same state, with nothing before or
    // after it.
    QCOMPARE(bytes, ListExport::fileBytes(kind, state));
}

void TestListExport::readingListFoldsTheMatrix()
{
    PersistedState state;
    ReadingList list;
    // A flag may hold a value other than 1. The export writes it as 1, so byte 5 is expected to be
    // 1 and not 2.
    list.setFlag(5, 2); // an old store's value
    state.setReadingList(list);
    // This chapter is marked in the state itself and not in the list set above. The export has to
    // merge both sources; this one ends up in the last byte, index 1207.
    state.markChapterRead(65, 22);
    const QByteArray bytes = ListExport::fileBytes(ListFileKind::ReadingList, state);
    QCOMPARE(bytes[5], '\1');
    QCOMPARE(bytes[1207], '\1');
    // Of 1208 bytes, the two flags are set and the other 1206 must be zero.
    QCOMPARE(bytes.count('\0'), 1206);
}

void TestListExport::replaceQuestion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("da.bml"));
    // The question depends on whether a file exists at the path, so it is not needed before the
    // first write.
    QVERIFY(!ListExport::needsReplaceQuestion(path));
    PersistedState state;
    // An empty list can be exported too: the write succeeds and leaves a file behind.
    QVERIFY(ListExport::write(ListFileKind::Bookmarks, state, path).ok);
    QVERIFY(ListExport::needsReplaceQuestion(path));
    const UserMessage q = ListExport::replaceFileQuestion();
    QCOMPARE(q.text, QStringLiteral("Wollen Sie die vorhandene Datei ersetzen ?"));
    QCOMPARE(q.title, QStringLiteral("Datei speichern"));
    QCOMPARE(q.icon, MessageIcon::Question);
    QCOMPARE(q.buttons, UserMessage::Buttons::YesNo);

    // Writing over an existing file replaces its whole content.
    state.bookmarks() = ListFixture::make<BookmarkList>({4});
    QVERIFY(ListExport::write(ListFileKind::Bookmarks, state, path).ok);
    // Slot 4 is the highest one used, so slots 0 to 4 give five records, 530 bytes.
    QCOMPARE(readAll(path).size(), 5 * 106);
    state.bookmarks().clearAll();
    state.bookmarks() = ListFixture::make<BookmarkList>({0});
    QVERIFY(ListExport::write(ListFileKind::Bookmarks, state, path).ok);
    // The new content is shorter than the old. Exactly 106 bytes show that no rest of the 530
    // remains at the end.
    QCOMPARE(readAll(path).size(), 106);
}

void TestListExport::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.bmt"));
    PersistedState state;
    // The old file holds one record of 110 bytes. The later attempt needs 5 * 110 = 550, well
    // above the limit of 200, so it fails while writing and not when opening the file.
    state.markedTexts() = ListFixture::make<MarkedTextList>({0});
    QVERIFY(ListExport::write(ListFileKind::MarkedTexts, state, path).ok);
    const QByteArray old = readAll(path);

    // A full disk, as a file size limit below the new file's 5 records.
    state.markedTexts() = ListFixture::make<MarkedTextList>({4});
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the export can report.
    const auto savedHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 200;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ListExport::Outcome outcome = ListExport::write(ListFileKind::MarkedTexts, state, path);
    // Limit and signal handler are restored before the first check of the outcome, because a
    // failing QVERIFY leaves the function at once and the rest of the run would keep the small
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedHandler);

    QVERIFY(!outcome.ok);
    QVERIFY(outcome.message.text.startsWith(QStringLiteral("Aktion wurde abgebrochen !!!\n")));
    // The first line of the message has 28 characters plus the line break, 29 in all.
    QVERIFY(outcome.message.text.size() > 29);            // the system's reason follows
    QVERIFY(outcome.message.text.endsWith(u'\n' + path)); // and the file
    // The old content must be unchanged byte for byte, so the target may not be emptied before the
    // new data is complete.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.bmt")});
}

void TestListExport::failures_data()
{
    // Both names are relative to the temporary folder. The first lies in a folder that does not
    // exist, the second is the name of a folder created by the test.
    QTest::addColumn<QString>("name");
    QTest::newRow("missing-folder") << "fehlt/liste.bml";
    QTest::newRow("folder-of-that-name") << "ordner";
}

void TestListExport::failures()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
    PersistedState state;
    state.bookmarks() = ListFixture::make<BookmarkList>({0});
    const ListExport::Outcome outcome =
        ListExport::write(ListFileKind::Bookmarks, state, dir.filePath(name));
    QVERIFY(!outcome.ok);
    const QString prefix = QStringLiteral("Aktion wurde abgebrochen !!!\n");
    QVERIFY(outcome.message.text.startsWith(prefix));
    QVERIFY(outcome.message.text.size() > prefix.size()); // the system's reason follows
    // The message ends with the full path on a line of its own, so the user sees which file was
    // meant.
    QVERIFY(outcome.message.text.endsWith(u'\n' + dir.filePath(name)));
    QCOMPARE(outcome.message.title, QStringLiteral("Fehler Import/Export"));
    QCOMPARE(outcome.message.icon, MessageIcon::Error);
    // A failed export must not remove or replace a folder that has the name of the target.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("ordner"))).isDir());
}

QTEST_GUILESS_MAIN(TestListExport)
#include "tst_listexport.moc"
