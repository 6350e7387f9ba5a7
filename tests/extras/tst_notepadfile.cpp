/*
 * Writes notes to a record file and reads them back, covering the encoding, the length limit,
 * damaged bytes and a full disk. The tests work on path() in a new temporary folder, except the
 * full-disk test, which brings its own small disk. Where a test needs bytes of its own choosing,
 * writeRaw() puts them there directly.
 */
#include "notepadfile.h"
#include "tinydisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// The notepad's record file.
class TestNotepadFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and each of its data rows, so no row sees the
    // file of another; the assignment deletes the previous folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void roundTrip_data();
    void roundTrip();
    void recordLayout();
    void lostCharacters_data();
    void lostCharacters();
    void lastCompleteRecordWins();
    void missingFileIsAnEmptyNote();
    void damagedFileFails_data();
    void damagedFileFails();
    void overlongNoteIsRefusedAndKeepsTheFile();
    void fullDiskKeepsTheOldNote_data();
    void fullDiskKeepsTheOldNote();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Notiz.txt")); }
    // WriteOnly truncates, so the file holds exactly these bytes; the destructor of QFile flushes
    // and closes it before the caller reads.
    void writeRaw(const QByteArray &bytes)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNotepadFile::roundTrip_data()
{
    QTest::addColumn<QString>("note");
    // The en dash and the euro sign lie outside Latin-1 and still have to survive the round trip.
    QTest::newRow("umlauts") << QStringLiteral("Größe, Übung, Äpfel, Öl – süß €");
    QTest::newRow("line-breaks") << QStringLiteral("erste Zeile\r\nzweite Zeile\n");
    QTest::newRow("empty") << QString();
    // Exactly MaxCharacters long, the longest note still accepted; the different last character
    // would show a cut end.
    QTest::newRow("30000-characters")
        << QString(NotepadFile::MaxCharacters - 1, QChar(u'ä')) + QLatin1Char('!');
}

void TestNotepadFile::roundTrip()
{
    QFETCH(QString, note);
    const Result<bool> written = NotepadFile::write(path(), note);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    const Result<QString> back = NotepadFile::read(path());
    QVERIFY2(back.ok(), qPrintable(back.error()));
    QCOMPARE(*back, note);
}

void TestNotepadFile::lostCharacters_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("lost");
    // The question mark belongs to the note itself and must not be reported as lost.
    QTest::newRow("western") << "Äpfel, Öl, Süßes – 5 € ?"
                             << "";
    // Lost characters come in the order of their first appearance; the second word adds nothing.
    QTest::newRow("greek-each-once") << "Logos: λόγος, λόγος"
                                     << "λόγος";
    QTest::newRow("hebrew") << "Schalom שלום"
                            << "שלום";
    // The thumb is a surrogate pair, two UTF-16 units, and has to be reported whole.
    QTest::newRow("beyond-16-bit-is-one-character") << "Gut 👍 ok 👍"
                                                    << "👍";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNotepadFile::lostCharacters()
{
    QFETCH(QString, note);
    QFETCH(QString, lost);
    QCOMPARE(NotepadFile::lostCharacters(note), lost);
}

void TestNotepadFile::recordLayout()
{
    QVERIFY(NotepadFile::write(path(), QStringLiteral("Grüße")).ok());
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A two-byte length, low byte first, precedes the text: five characters give 05 00, then one
    // byte each, ü as FC and ß as DF. The literal is split before the e because that is a hex
    // digit and would join the escape. The explicit 7 is needed because the zero byte would end a
    // plain C string.
    QCOMPARE(file.readAll(), QByteArray("\x05\x00Gr\xFC\xDF"
                                        "e",
                                        7));
}

void TestNotepadFile::lastCompleteRecordWins()
{
    // Two records and the cut start of a third: the second is the note.
    writeRaw(QByteArray("\x03\x00"
                        "alt"
                        "\x04\x00"
                        "neu!"
                        "\x09\x00"
                        "ab",
                        15));
    // The whole records take 5 and 6 bytes. The third announces 9 characters but only 2 follow, so
    // it is passed over.
    QCOMPARE(NotepadFile::read(path()).value(), QStringLiteral("neu!"));
}

void TestNotepadFile::missingFileIsAnEmptyNote()
{
    const Result<QString> note = NotepadFile::read(path());
    QVERIFY(note.ok());
    QVERIFY(note->isEmpty());
}

void TestNotepadFile::damagedFileFails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one-byte") << QByteArray("\x05", 1);
    // The length says 65535 but four bytes follow, and there is no complete record before it to
    // fall back on.
    QTest::newRow("length-past-the-end") << QByteArray("\xFF\xFFkurz", 6);
}

void TestNotepadFile::damagedFileFails()
{
    QFETCH(QByteArray, bytes);
    writeRaw(bytes);
    const Result<QString> note = NotepadFile::read(path());
    QVERIFY(!note.ok());
    QVERIFY(note.error().contains(QStringLiteral("beschädigt")));
}

void TestNotepadFile::overlongNoteIsRefusedAndKeepsTheFile()
{
    QVERIFY(NotepadFile::write(path(), QStringLiteral("bleibt")).ok());
    QVERIFY(!NotepadFile::write(path(), QString(NotepadFile::MaxCharacters + 1, u'x')).ok());
    QCOMPARE(NotepadFile::read(path()).value(), QStringLiteral("bleibt"));
}

void TestNotepadFile::fullDiskKeepsTheOldNote_data()
{
    QTest::addColumn<TinyDisk::Kind>("kind");
    QTest::newRow("tmpfs") << TinyDisk::Kind::TmpFs;
    QTest::newRow("size-limit") << TinyDisk::Kind::SizeLimit;
}

void TestNotepadFile::fullDiskKeepsTheOldNote()
{
    QFETCH(TinyDisk::Kind, kind);
    TinyDisk disk(kind);
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString file = disk.filePath(NotepadFile::fileName());
    QVERIFY(NotepadFile::write(file, QStringLiteral("alte Notiz")).ok());
    QVERIFY(disk.fill());
    const Result<bool> failed = NotepadFile::write(file, QString(20000, u'n'));
    // The space is given back before the checks, since the later write needs it.
    QVERIFY(disk.free());
    QVERIFY(!failed.ok());
    // The user learns which file failed and why.
    QVERIFY2(failed.error().startsWith(
                 QStringLiteral("Der Notizblock %1 kann nicht gespeichert werden: ").arg(file)),
             qPrintable(failed.error()));
    // The fixed text without the path has 47 characters, so more than 50 means that at least four
    // characters of reason follow.
    QVERIFY(failed.error().size() > file.size() + 50);
    QCOMPARE(NotepadFile::read(file).value(), QStringLiteral("alte Notiz"));
    // The wildcard would also find a temporary file beside the note, such as Notiz.txt.abc; a
    // failed write must leave none.
    QCOMPARE(
        QDir(disk.path()).entryList({QStringLiteral("Notiz.txt*")}, QDir::Files | QDir::Hidden),
        QStringList{NotepadFile::fileName()});
    // Once there is room again the same note is saved.
    QVERIFY(NotepadFile::write(file, QString(20000, u'n')).ok());
    QCOMPARE(NotepadFile::read(file).value(), QString(20000, u'n'));
}

QTEST_GUILESS_MAIN(TestNotepadFile)
#include "tst_notepadfile.moc"
