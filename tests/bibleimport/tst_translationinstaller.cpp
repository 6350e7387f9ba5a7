// TranslationInstaller: imports into a folder, numbers, read-only program folders, removal,
// and broken sources that must leave the folders as they were.
#include "translationinstaller.h"

#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "programpaths.h"
#include "tinydisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray zefaniaBible = R"(<?xml version="1.0" encoding="utf-8"?>
<XMLBIBLE biblename="Prüfbibel Zefania">
  <INFORMATION><title>Prüfbibel Zefania</title></INFORMATION>
  <BIBLEBOOK bnumber="19">
    <CHAPTER cnumber="23">
      <VERS vnumber="1">Ein Psalm Davids. Der HERR ist mein Hirte, mir wird nichts mangeln.</VERS>
      <VERS vnumber="2">Er weidet mich auf einer grünen Aue.</VERS>
    </CHAPTER>
  </BIBLEBOOK>
  <BIBLEBOOK bnumber="43">
    <CHAPTER cnumber="3">
      <VERS vnumber="16">Also hat Gott die Welt geliebt.</VERS>
    </CHAPTER>
  </BIBLEBOOK>
</XMLBIBLE>
)";

const QByteArray osisBible = R"(<?xml version='1.0' encoding='UTF-8'?>
<osis xmlns='http://www.bibletechnologies.net/2003/OSIS/namespace'>
<osisText osisIDWork='pruef'><header><work osisWork='pruef'><title>Prüfbibel OSIS</title></work></header>
<div type='book' osisID='Gen'><chapter osisID='Gen.1'>
<verse osisID='Gen.1.1'>Am Anfang schuf Gott Himmel und Erde.</verse>
</chapter></div>
</osisText></osis>
)";

QByteArray packed(const QByteArray &bytes, const QString &program)
{
    QProcess p;
    p.start(program, {QStringLiteral("-c")});
    p.write(bytes);
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// Every file below a folder with its size and contents' checksum: what "unchanged" means.
QStringList snapshot(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        lines.append(QStringLiteral("%1 %2 %3").arg(path).arg(bytes.size()).arg(qHash(bytes)));
    }
    lines.sort();
    return lines;
}

// A packed file that unpacks to far more than any Bible: megabytes of zeros, packed by the
// program, and the packed member repeated (one packed file of several members is one file).
QByteArray bomb(const QString &program, int megabytes, int members)
{
    QProcess p;
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("head -c %1M /dev/zero | %2 -9 -c").arg(megabytes).arg(program)});
    if (!p.waitForFinished(120000))
        return {};
    return p.readAllStandardOutput().repeated(members);
}

QString btdtool()
{
    return QStringLiteral(LESEPULT_BIN_DIR "/btdtool");
}

// A translation file with a header only: enough for discovery, numbers and titles.
void writeHeaderOnly(const QString &path, const QString &title, int number)
{
    BibleTextWriter writer;
    writer.setTitle(title);
    writer.setTranslationNumber(number);
    QVERIFY(writer.write(path));
}

} // namespace

class TstTranslationInstaller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void importsFiles_data();
    void importsFiles();
    void luther1912FromSharedData();
    void lowestFreeNumber_data();
    void lowestFreeNumber();
    void brokenSourceLeavesFoldersUnchanged_data();
    void brokenSourceLeavesFoldersUnchanged();
    void refusesTwentyFirstAndSameTitle();
    void readOnlyProgramFolder();
    void fullDiskLeavesFolderUnchanged_data();
    void fullDiskLeavesFolderUnchanged();
    void removeTakesFileOutOfFolder();
    void damagedFileIsListedByName();
    void unpackingBombsRefused_data();
    void unpackingBombsRefused();
    void bombImportStaysSmall();
    void fileNames_data();
    void fileNames();

private:
    QString write(const QString &name, const QByteArray &bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
    QString m_sources;
};

void TstTranslationInstaller::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->filePath(QStringLiteral("programm"));
    m_user = m_dir->filePath(QStringLiteral("daten/Lesepult"));
    m_sources = m_dir->filePath(QStringLiteral("quellen"));
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QDir().mkpath(m_sources));
    // The trash and the user folder of this test, never the real ones.
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("daten")).toUtf8());
}

void TstTranslationInstaller::cleanup()
{
    QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QString TstTranslationInstaller::write(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_sources).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(bytes);
    return path;
}

void TstTranslationInstaller::importsFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedVerse"); // BOOKINDEX CHAPTER VERSE|text

    const QString psalm = QStringLiteral("18 23 1|Ein Psalm Davids. Der HERR ist mein Hirte, mir "
                                         "wird nichts mangeln.");
    const QString genesis = QStringLiteral("0 1 1|Am Anfang schuf Gott Himmel und Erde.");
    QTest::newRow("zefania") << "pruef.xml" << zefaniaBible << "Prüfbibel Zefania" << psalm;
    QTest::newRow("zefania-gz") << "pruef.xml.gz" << packed(zefaniaBible, QStringLiteral("gzip"))
                                << "Prüfbibel Zefania" << psalm;
    QTest::newRow("zefania-xz-named-xml")
        << "pruef.xml" << packed(zefaniaBible, QStringLiteral("xz")) << "Prüfbibel Zefania"
        << psalm;
    QTest::newRow("osis-xz") << "pruef.osis.xml.xz" << packed(osisBible, QStringLiteral("xz"))
                             << "Prüfbibel OSIS" << genesis;
}

void TstTranslationInstaller::importsFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, expectedVerse);
    QVERIFY(!bytes.isEmpty());
    const QString source = write(name, bytes);

    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    const auto bible = TranslationInstaller::readFile(source);
    QVERIFY2(bible.ok(), qPrintable(bible.error()));
    QList<int> progressBooks;
    const auto installed = installer.install(*bible, QString(), [&](int book, int done, int total) {
        progressBooks.append(book);
        QVERIFY(done <= total);
    });
    QVERIFY2(installed.ok(), qPrintable(installed.error()));
    QCOMPARE(installed->title, title);
    QCOMPARE(installed->number, 0);
    QCOMPARE(QFileInfo(installed->path).absolutePath(), m_program);
    QCOMPARE(progressBooks.last(), -1); // the end is reported too

    QProcess info;
    info.start(btdtool(), {QStringLiteral("info"), installed->path});
    QVERIFY(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QCOMPARE(info.exitCode(), 0);
    QVERIFY2(!infoText.contains(QLatin1String("WRONG")), qPrintable(infoText));
    QVERIFY2(infoText.contains(QStringLiteral("title:              ") + title),
             qPrintable(infoText));

    const QStringList verse = expectedVerse.split(u'|');
    QProcess read;
    read.start(btdtool(),
               QStringList{QStringLiteral("verse"), installed->path} + verse[0].split(u' '));
    QVERIFY(read.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(read.readAllStandardOutput()).trimmed(), verse[1]);
    QCOMPARE(installer.installed().size(), 1);
    QCOMPARE(installer.freeNumber(), 1);
}

void TstTranslationInstaller::luther1912FromSharedData()
{
    const QString source = QStringLiteral(LESEPULT_SHARED_DATA "/bibles/luth1912.xml.xz");
    if (!QFileInfo::exists(source))
        QSKIP("Luther 1912 is not in the shared data");
    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    const auto bible = TranslationInstaller::readFile(source);
    QVERIFY2(bible.ok(), qPrintable(bible.error()));
    int books = 0;
    const auto installed = installer.install(*bible, QStringLiteral("Lutherbibel 1912"),
                                             [&](int book, int, int total) {
                                                 QCOMPARE(total, 66);
                                                 books += book >= 0 ? 1 : 0;
                                             });
    QVERIFY2(installed.ok(), qPrintable(installed.error()));
    QCOMPARE(books, 66);
    QCOMPARE(QFileInfo(installed->path).fileName(), QStringLiteral("Lutherbibel 1912.btd"));

    QProcess info;
    info.start(btdtool(), {QStringLiteral("info"), installed->path});
    QVERIFY(info.waitForFinished(60000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QCOMPARE(info.exitCode(), 0);
    QVERIFY(infoText.contains(QLatin1String("title:              Lutherbibel 1912")));
    QVERIFY(!infoText.contains(QLatin1String("WRONG")));
    QVERIFY(!infoText.contains(QLatin1String("absent")));

    QProcess read;
    read.start(btdtool(), {QStringLiteral("verse"), installed->path, QStringLiteral("42"),
                           QStringLiteral("3"), QStringLiteral("16")});
    QVERIFY(read.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(read.readAllStandardOutput())
                .startsWith(QStringLiteral("Also hat Gott die Welt geliebt")));
}

void TstTranslationInstaller::lowestFreeNumber_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty-folder") << QList<int>{} << 0;
    QTest::newRow("gap-after-zero") << QList<int>{0, 2} << 1;
    QTest::newRow("zero-free") << QList<int>{1, 2, 5} << 0;
    QTest::newRow("number-outside-slots-ignored") << QList<int>{0, 25} << 1;
}

void TstTranslationInstaller::lowestFreeNumber()
{
    QFETCH(QList<int>, present);
    QFETCH(int, expected);
    for (int n : present)
        writeHeaderOnly(QDir(m_program).filePath(QStringLiteral("t%1.btd").arg(n)),
                        QStringLiteral("Übersetzung %1").arg(n), n);
    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    QCOMPARE(installer.freeNumber(), expected);

    const auto bible = TranslationInstaller::readFile(write(QStringLiteral("z.xml"), zefaniaBible));
    QVERIFY(bible.ok());
    const auto installed = installer.install(*bible, QString());
    QVERIFY2(installed.ok(), qPrintable(installed.error()));
    QCOMPARE(installed->number, expected);
    QCOMPARE(BibleTextFile::readTitle(installed->path)->translationNumber, expected);
}

void TstTranslationInstaller::brokenSourceLeavesFoldersUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated-xml")
        << zefaniaBible.left(zefaniaBible.size() / 2) << "ist fehlerhaft: XML-Fehler in Zeile";
    QTest::newRow("mismatched-tag")
        << QByteArray(zefaniaBible).replace("</VERS>\n      <VERS vnumber=\"2\">", "</CHAPTER>")
        << "ist fehlerhaft: XML-Fehler in Zeile";
    // In German, with Qt's English words only in the log.
    QTest::newRow("bad-encoding") << QByteArray(zefaniaBible).replace("Aue", "A\xff\xfe")
                                  << "ungültige Zeichenkodierung";
    QTest::newRow("truncated-xz") << packed(zefaniaBible, QStringLiteral("xz")).chopped(20)
                                  << "xz-Datei";
    QTest::newRow("damaged-gz") << packed(zefaniaBible, QStringLiteral("gzip")).left(30)
                                << "gzip-Datei";
    QTest::newRow("foreign-root") << QByteArray("<html><body>Bibel</body></html>")
                                  << "ist keine OSIS- oder Zefania-XML-Bibel";
    QTest::newRow("not-xml") << QByteArray("\x89PNG\r\n") << "ist keine XML-Datei";
    QTest::newRow("empty") << QByteArray() << "ist keine XML-Datei";
    QTest::newRow("no-book-of-66") << QByteArray("<XMLBIBLE><BIBLEBOOK bnumber='70'><CHAPTER "
                                                 "cnumber='1'><VERS vnumber='1'>T</VERS>"
                                                 "</CHAPTER></BIBLEBOOK></XMLBIBLE>")
                                   << "keines der 66 Bücher";
}

void TstTranslationInstaller::brokenSourceLeavesFoldersUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    writeHeaderOnly(QDir(m_program).filePath(QStringLiteral("da.btd")), QStringLiteral("Da"), 0);
    const QString source = write(QStringLiteral("kaputt.xml"), bytes);
    const QStringList before = snapshot(m_dir->path());

    const auto bible = TranslationInstaller::readFile(source);
    QVERIFY(!bible.ok());
    QVERIFY2(bible.error().contains(message), qPrintable(bible.error()));
    QVERIFY2(bible.error().contains(QStringLiteral("kaputt.xml")), qPrintable(bible.error()));
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TstTranslationInstaller::refusesTwentyFirstAndSameTitle()
{
    writeHeaderOnly(QDir(m_program).filePath(QStringLiteral("z.btd")),
                    QStringLiteral("Prüfbibel Zefania"), 3);
    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    const auto bible = TranslationInstaller::readFile(write(QStringLiteral("z.xml"), zefaniaBible));
    QVERIFY(bible.ok());
    const auto same = installer.install(*bible, QString());
    QVERIFY(!same.ok());
    QVERIFY2(same.error().contains(QStringLiteral("ist schon installiert")),
             qPrintable(same.error()));
    QVERIFY(installer.install(*bible, QStringLiteral("Andere Prüfbibel")).ok());

    for (int n = 0; n < 20; ++n) {
        if (n != 3 && n != 0)
            writeHeaderOnly(QDir(m_program).filePath(QStringLiteral("t%1.btd").arg(n)),
                            QStringLiteral("Übersetzung %1").arg(n), n);
    }
    const QStringList before = snapshot(m_program);
    const auto full = installer.install(*bible, QStringLiteral("Einundzwanzigste"));
    QVERIFY(!full.ok());
    QVERIFY2(full.error().contains(QStringLiteral("schon 20 Übersetzungen")),
             qPrintable(full.error()));
    QCOMPARE(snapshot(m_program), before);
}

void TstTranslationInstaller::readOnlyProgramFolder()
{
    writeHeaderOnly(QDir(m_program).filePath(QStringLiteral("WEB.btd")), QStringLiteral("WEB"), 0);
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther));
    const ProgramPaths paths(m_program, m_user);
    QVERIFY(!paths.programFolderWritable()); // also for root, who could write anyway
    QCOMPARE(paths.translationFolders(), QStringList{m_program}); // no user folder yet

    TranslationInstaller installer(paths);
    const auto bible = TranslationInstaller::readFile(write(QStringLiteral("z.xml"), zefaniaBible));
    QVERIFY(bible.ok());
    const auto installed = installer.install(*bible, QString());
    QVERIFY2(installed.ok(), qPrintable(installed.error()));
    QCOMPARE(QFileInfo(installed->path).absolutePath(), m_user);
    QCOMPARE(installed->number, 1);

    QCOMPARE(paths.translationFolders(), (QStringList{m_program, m_user}));
    const auto list = installer.installed();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].title, QStringLiteral("WEB")); // the program folder first
    QVERIFY(!list[0].removable);
    QCOMPARE(list[1].title, QStringLiteral("Prüfbibel Zefania"));
    QVERIFY(list[1].removable);

    const auto refused = installer.remove(list[0]);
    QVERIFY(!refused.ok());
    QVERIFY(QFileInfo::exists(list[0].path));
    QCOMPARE(paths.writableFile(QStringLiteral("Notiz.txt")),
             QDir(m_user).filePath(QStringLiteral("Notiz.txt")));
}

void TstTranslationInstaller::fullDiskLeavesFolderUnchanged_data()
{
    QTest::addColumn<TinyDisk::Kind>("kind");
    QTest::newRow("tmpfs") << TinyDisk::Kind::TmpFs;
    QTest::newRow("size-limit") << TinyDisk::Kind::SizeLimit;
}

void TstTranslationInstaller::fullDiskLeavesFolderUnchanged()
{
    QFETCH(TinyDisk::Kind, kind);
    TinyDisk disk(kind);
    if (!disk.isValid())
        QSKIP("no right to mount a tmpfs here");
    const QString program = disk.filePath(QStringLiteral("programm"));
    QVERIFY(QDir().mkpath(program));
    writeHeaderOnly(QDir(program).filePath(QStringLiteral("WEB.btd")), QStringLiteral("WEB"), 0);
    TranslationInstaller installer(ProgramPaths(program, m_user));
    const auto bible = TranslationInstaller::readFile(write(QStringLiteral("z.xml"), zefaniaBible));
    QVERIFY(bible.ok());
    QVERIFY(disk.fill());
    const QStringList before = snapshot(program);

    const auto installed = installer.install(*bible, QString());
    QVERIFY(disk.free());
    QVERIFY(!installed.ok());
    // Where it failed and why, and nothing half-written is left to be found as a translation.
    QVERIFY2(installed.error().startsWith(QStringLiteral("Die Übersetzung kann nicht als ")),
             qPrintable(installed.error()));
    QVERIFY2(installed.error().contains(QStringLiteral("Prüfbibel Zefania.btd")),
             qPrintable(installed.error()));
    QCOMPARE(snapshot(program), before);
    QCOMPARE(installer.installed().size(), 1);

    const auto again = installer.install(*bible, QString());
    QVERIFY2(again.ok(), qPrintable(again.error()));
    QCOMPARE(installer.installed().size(), 2);
}

void TstTranslationInstaller::removeTakesFileOutOfFolder()
{
    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    const auto bible = TranslationInstaller::readFile(write(QStringLiteral("z.xml"), zefaniaBible));
    QVERIFY(bible.ok());
    const auto installed = installer.install(*bible, QString());
    QVERIFY(installed.ok());
    const QByteArray bytes = [&] {
        QFile f(installed->path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const auto moved = installer.remove(installer.installed().value(0));
    QVERIFY2(moved.ok(), qPrintable(moved.error()));
    QVERIFY(!QFileInfo::exists(installed->path));
    QVERIFY(installer.installed().isEmpty());
    QCOMPARE(installer.freeNumber(), 0);
    // Moved, not deleted: the reader can get it back.
    QFile kept(*moved);
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(*moved));
    QCOMPARE(kept.readAll(), bytes);
}

void TstTranslationInstaller::damagedFileIsListedByName()
{
    QFile damaged(QDir(m_program).filePath(QStringLiteral("kaputt.btd")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(300, 'x'));
    damaged.close();
    TranslationInstaller installer(ProgramPaths(m_program, m_user));
    const auto list = installer.installed();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].title, QStringLiteral("kaputt.btd (beschädigt)"));
    QCOMPARE(list[0].number, -1);
    QCOMPARE(installer.freeNumber(), 0);
    QVERIFY(installer.remove(list[0]).ok());
    QVERIFY(installer.installed().isEmpty());
}

void TstTranslationInstaller::fileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Lutherbibel 1912"
                           << "Lutherbibel 1912.btd";
    QTest::newRow("slashes-and-colons") << "Elberfelder 1905/06: NT"
                                        << "Elberfelder 1905_06_ NT.btd";
    QTest::newRow("leading-dot") << ".versteckt"
                                 << "versteckt.btd";
    QTest::newRow("nothing-left") << " ... "
                                  << "Übersetzung.btd";
}

void TstTranslationInstaller::fileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(TranslationInstaller::fileNameFor(title), expected);
}

// Sources that unpack beyond 64 MB are refused before they fill the memory; a real Bible
// unpacks to some 6 MB.
void TstTranslationInstaller::unpackingBombsRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("refused");
    QTest::newRow("gzip-80-mb") << "gzip" << 80 << 1 << true;
    QTest::newRow("gzip-members-to-100-mb") << "gzip" << 20 << 5 << true;
    QTest::newRow("xz-70-mb") << "xz" << 70 << 1 << true;
    QTest::newRow("gzip-60-mb-is-read") << "gzip" << 60 << 1 << false;
}

void TstTranslationInstaller::unpackingBombsRefused()
{
    QFETCH(QString, program);
    QFETCH(int, megabytes);
    QFETCH(int, members);
    QFETCH(bool, refused);
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP("packer not installed");
    const QByteArray packed = bomb(program, megabytes, members);
    QVERIFY(!packed.isEmpty());
    const QString source = write(QStringLiteral("bombe.xml"), packed);
    const auto bible = TranslationInstaller::readFile(source);
    QVERIFY(!bible.ok());
    // Below the limit the zeros are unpacked and then found to be no XML.
    const QString expected = refused ? QStringLiteral("ist entpackt zu groß für eine Bibel")
                                     : QStringLiteral("ist keine XML-Datei");
    QVERIFY2(bible.error().contains(expected), qPrintable(bible.error()));
}

// A 10 MB gzip file that unpacks to 10 GB, imported by the tool in a process of its own: its
// peak memory, as GNU time measures it, stays far below what the unpacked text would take.
void TstTranslationInstaller::bombImportStaysSmall()
{
    const QString time =
        QStandardPaths::findExecutable(QStringLiteral("time"), {QStringLiteral("/usr/bin")});
    if (QStandardPaths::findExecutable(QStringLiteral("gzip")).isEmpty() || time.isEmpty())
        QSKIP("gzip or GNU time not installed");
    const QByteArray packed = bomb(QStringLiteral("gzip"), 200, 50);
    QVERIFY(packed.size() > 9 * 1024 * 1024);
    const QString source = write(QStringLiteral("bombe.xml.gz"), packed);
    const QString target = m_dir->filePath(QStringLiteral("bombe.btd"));
    QProcess tool;
    tool.start(time,
               {QStringLiteral("-f"), QStringLiteral("peak %M"), btdtool(), QStringLiteral("build"),
                QStringLiteral("--zefania"), source, QStringLiteral("--number"),
                QStringLiteral("0"), QStringLiteral("--out"), target});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 1); // refused
    const QString report = QString::fromLocal8Bit(tool.readAllStandardError());
    QVERIFY2(report.contains(QStringLiteral("ist entpackt zu groß für eine Bibel")),
             qPrintable(report));
    QVERIFY(!QFile::exists(target));
    const qsizetype at = report.lastIndexOf(QStringLiteral("peak "));
    QVERIFY(at >= 0);
    const long peakMegabytes = report.mid(at + 5).trimmed().toLong() / 1024;
    qInfo("peak memory of the refused import: %ld MB", peakMegabytes);
    QVERIFY2(peakMegabytes > 0 && peakMegabytes < 100, qPrintable(report));
}

QTEST_MAIN(TstTranslationInstaller)
#include "tst_translationinstaller.moc"
