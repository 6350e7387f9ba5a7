// The installed program: `cmake --install` into a temporary prefix, the program folder made
// read-only, then the installed LesepultUpdate and Lesepult started headless with a driver
// plugin. Imports, the skin picture and everything else the programs write must land in the
// user's data folder, and the program folder must stay as it was installed.
#include "programpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two verses in Zefania XML, enough for one import. The biblename comes back in
// readOnlyProgramFolder as the reported title, as the name of the .btd file and in the reader's
// list of translations, so a change here has to be made in those checks too.
const QByteArray zefaniaBible = R"(<?xml version="1.0" encoding="utf-8"?>
<XMLBIBLE biblename="Installierte Prüfbibel">
  <BIBLEBOOK bnumber="1"><CHAPTER cnumber="1">
    <VERS vnumber="1">Am Anfang schuf Gott Himmel und Erde.</VERS></CHAPTER></BIBLEBOOK>
  <BIBLEBOOK bnumber="43"><CHAPTER cnumber="3">
    <VERS vnumber="16">Also hat Gott die Welt geliebt.</VERS></CHAPTER></BIBLEBOOK>
</XMLBIBLE>
)";

// Gives one line for each entry below the folder, with its path, size and time of last change in
// milliseconds, so two lists can be compared as a whole. Contents are not read. Folders are listed
// too: a file made and deleted again inside a subfolder still shows, because the subfolder's own
// time has moved.
QStringList snapshot(const QString &folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(info.filePath())
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    // The iterator promises no order, so unsorted lists of an unchanged folder could differ.
    lines.sort();
    return lines;
}

} // namespace

// Qt Test runs the slots in the order they are declared. The checks of the fresh installation come
// first; readOnlyProgramFolder, which takes away write permission and starts the programs, comes
// last.
class TstInstalledLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void layout_data();
    void layout();
    void everyProgramFolderFileIsInstalled();
    void launcherLinksIntoProgramFolder();
    void readOnlyProgramFolder();

private:
    QStringList run(const QString &program, const QStringList &arguments);

    // Holds the prefix, the made-up user's home, the driver's report and the import source. It
    // deletes them all when the test object goes, which needs the write permission cleanupTestCase
    // gives back.
    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_programFolder;
    // Handed to the started programs only; the test process keeps its own environment.
    QProcessEnvironment m_env;
};

// Installs once for all tests and prepares the environment that run() uses. A failed check here
// ends the whole test program's run, since nothing below makes sense without an installation.
void TstInstalledLayout::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    m_programFolder = m_prefix + QStringLiteral("/lib/lesepult");
    QProcess install;
    // Puts cmake's errors into the same stream as its output, so the failure message below shows
    // both.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(LESEPULT_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(LESEPULT_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    // A user of their own: data, settings and runtime folders inside the test's folder.
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/data")));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/config")));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt searches this folder for plugins and loads the generic plugin named next at start-up, so
    // the driver gets into both installed programs without a change to them.
    m_env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(LESEPULT_DRIVER_PLUGINS));
    m_env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("lesepultdriver"));
    m_env.insert(QStringLiteral("LESEPULT_DRIVER_REPORT"),
                 m_dir.filePath(QStringLiteral("report")));
    // The runtime folder holds the one-copy socket: a reader the tester has open must not
    // take over the started program.
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("home/data")));
    // The folder must exist before a program starts, and mode 0700 is what Qt expects of a runtime
    // folder.
    QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs even when a test has failed. Without write permission on the program folder its entries
// could not be unlinked, and the temporary folder would stay behind.
void TstInstalledLayout::cleanupTestCase()
{
    QFile::setPermissions(m_programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TstInstalledLayout::layout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    // Each name serves as row name and as file name: "WEB.btd" is looked up as
    // lib/lesepult/WEB.btd below the prefix.
    for (const char *file :
         {"Lesepult", "LesepultUpdate", "libfensterkit.so.1", "WEB.btd", "goodword.dat", "wse.dat",
          "Register.dat", "tipofday.dat", "blaues-leder.bsf", "leinen-hell.bsf"})
        QTest::newRow(file) << QStringLiteral("lib/lesepult/") + QLatin1String(file) << true;
    QTest::newRow("help") << "lib/lesepult/hilfe/index.html" << true;
    QTest::newRow("add-in") << "lib/lesepult/koenige.bgf" << true;
    QTest::newRow("desktop-entry") << "share/applications/de.lesepult.Lesepult.desktop" << true;
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/de.lesepult.Lesepult.svg" << true;
    QTest::newRow("metainfo") << "share/metainfo/de.lesepult.Lesepult.metainfo.xml" << true;
    QTest::newRow("copyright") << "share/doc/lesepult/copyright" << true;
    // Made from test data for the build's own use; not ours to ship.
    QTest::newRow("no-luther") << "lib/lesepult/Luther1912.btd" << false;
    // The link without a version number is needed for linking against the library only; the
    // programs use libfensterkit.so.1, which is expected above.
    QTest::newRow("no-development-link") << "lib/lesepult/libfensterkit.so" << false;
}

void TstInstalledLayout::layout()
{
    QFETCH(QString, path);
    QFETCH(bool, present);
    // The check follows links, so one whose target is missing counts as absent.
    QCOMPARE(QFileInfo::exists(QDir(m_prefix).filePath(path)), present);
}

void TstInstalledLayout::everyProgramFolderFileIsInstalled()
{
    // What the build put into its program folder, the installed program has too, but for the
    // development link, translations made from test data or imported there, and the files a
    // program started from the build tree writes beside itself.
    const QDir built(QStringLiteral(LESEPULT_PROGRAM_DIR));
    // Makes sure the path really is the build's program folder before its files are taken as the
    // measure.
    QVERIFY(built.exists(QStringLiteral("Lesepult")));
    // Compared with the path relative to the program folder, so a file of the same name in a
    // subfolder is still required.
    const QStringList notShipped = {QStringLiteral("libfensterkit.so"), QStringLiteral("Notiz.txt"),
                                    QStringLiteral("btsf.dat")};
    QStringList missing;
    int compared = 0;
    QDirIterator it(built.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = built.relativeFilePath(it.next());
        if (notShipped.contains(relative) ||
            (relative.endsWith(QLatin1String(".btd")) && relative != QLatin1String("WEB.btd")))
            continue;
        // Counts the files that really were looked up, so that a nearly empty build folder cannot
        // pass as "nothing missing".
        ++compared;
        if (!QFileInfo::exists(m_programFolder + u'/' + relative))
            missing.append(relative);
    }
    QVERIFY(compared > 10);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TstInstalledLayout::launcherLinksIntoProgramFolder()
{
    for (const QString &name : {QStringLiteral("lesepult"), QStringLiteral("lesepult-update")}) {
        const QFileInfo launcher(m_prefix + QStringLiteral("/bin/") + name);
        QVERIFY(launcher.isSymLink());
        // Both sides are resolved to their canonical paths; otherwise a temporary folder that is
        // itself reached through a link would make equal folders look different.
        QCOMPARE(QFileInfo(launcher.canonicalFilePath()).absolutePath(),
                 QFileInfo(m_programFolder).canonicalFilePath());
    }
}

// Starts a program through its link in bin, as a user would, and returns the lines the driver
// plugin reported, with "exit N" added at the end. If there is no report, the exit line stands
// alone.
QStringList TstInstalledLayout::run(const QString &program, const QStringList &arguments)
{
    // Both runs write to the same path; a report left from the first could otherwise be taken for
    // the second's.
    QFile::remove(m_env.value(QStringLiteral("LESEPULT_DRIVER_REPORT")));
    QProcess process;
    process.setProcessEnvironment(m_env);
    // Keeps the working folder apart from the program folder, so a file written under a relative
    // path lands outside the prefix.
    process.setWorkingDirectory(m_dir.path());
    process.start(m_prefix + QStringLiteral("/bin/") + program, arguments);
    // A program that hangs is stopped after 150 seconds; what it had reported by then is still
    // read and shows how far it came.
    if (!process.waitForFinished(150000))
        process.kill();
    QFile report(m_env.value(QStringLiteral("LESEPULT_DRIVER_REPORT")));
    QStringList lines;
    if (report.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts);
    lines.append(QStringLiteral("exit %1").arg(process.exitCode()));
    return lines;
}

// Imports a Bible with the updater and then opens the reader, which has to list it. The order
// matters: the reader's expected translations include the one the updater has just written to the
// user's folder.
void TstInstalledLayout::readOnlyProgramFolder()
{
    // Only the folder's own mode changes, to 0505: nothing can be created, renamed or deleted
    // directly in it, while its files keep their permissions.
    QVERIFY(QFile::setPermissions(m_programFolder, QFile::ReadOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
    QVERIFY(!ProgramPaths::isWritableFolder(m_programFolder));
    // Covers the whole prefix, not just the program folder, and has to be taken before the first
    // program starts.
    const QStringList installed = snapshot(m_prefix);
    const QString userFolder = m_dir.filePath(QStringLiteral("home/data/Lesepult"));

    const QString source = m_dir.filePath(QStringLiteral("pruefbibel.xml"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zefaniaBible);
    // Closing writes out the buffered text; the updater is another process and would not see it
    // otherwise.
    file.close();
    const QStringList update = run(QStringLiteral("lesepult-update"), {source});
    QVERIFY2(update.contains(QStringLiteral("imported")), qPrintable(update.join(u'\n')));
    QVERIFY(update.contains(QStringLiteral("title: Installierte Prüfbibel")));
    QVERIFY(QFileInfo::exists(userFolder + QStringLiteral("/Installierte Prüfbibel.btd")));

    const QStringList reader = run(QStringLiteral("lesepult"), {});
    qInfo("lesepult-update: %s", qPrintable(update.join(QStringLiteral(" / "))));
    qInfo("lesepult: %s", qPrintable(reader.join(QStringLiteral(" / "))));
    QVERIFY2(reader.contains(QStringLiteral("done")), qPrintable(reader.join(u'\n')));
    // The driver joins the titles with "|": the translation that was installed, then the imported
    // one from the user's folder.
    QVERIFY2(reader.contains(QStringLiteral("translations: World English Bible (WEB)|"
                                            "Installierte Prüfbibel")),
             qPrintable(reader.join(u'\n')));
    QVERIFY(reader.contains(QStringLiteral("skin: Blaues Leder")));
    QVERIFY2(reader.contains(QStringLiteral("help: Lesepult Hilfe - Inhalt")),
             qPrintable(reader.join(u'\n')));
    // Read straight from the file after the reader has ended, to prove that the settings went to
    // the XDG_CONFIG_HOME set up for this test.
    const QSettings store(m_dir.filePath(QStringLiteral("home/config/Lesepult/Lesepult.conf")),
                          QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Skin/BookSkin")).toString(),
             QStringLiteral("blaues-leder.bsf"));
    // The skin picture was written and taken away again in the user's folder.
    QVERIFY(!QFileInfo::exists(userFolder + QStringLiteral("/btsf.dat")));

    QCOMPARE(snapshot(m_prefix), installed);
}

QTEST_GUILESS_MAIN(TstInstalledLayout)
#include "tst_installedlayout.moc"
