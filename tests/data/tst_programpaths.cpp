// ProgramPaths: where written files go and where translations are found, for a writable and
// a read-only program folder.
#include "programpaths.h"

#include "bibletextwriter.h"
#include "translationtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs init() and cleanup() around each test function and each data row, so a row may take
// away write access or add files without disturbing the next. Each test first brings the folders
// into the state it wants and only then builds ProgramPaths.
class TstProgramPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writeFolder_data();
    void writeFolder();
    void discoveryProgramFolderFirstAtMostTwenty();
    void sameFolderIsSearchedOnce();

private:
    void makeReadOnly();
    void translation(const QString &folder, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
};

void TstProgramPaths::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->filePath(QStringLiteral("programm"));
    // Only the path is set; the folder is not made, because the row "read-only-no-user-folder-yet"
    // needs it absent.
    m_user = m_dir->filePath(QStringLiteral("daten/Lesepult"));
    QVERIFY(QDir().mkpath(m_program));
}

void TstProgramPaths::cleanup()
{
    // Deleting entries from a folder needs write access to it, so the right taken by
    // makeReadOnly() comes back before m_dir removes the tree.
    QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TstProgramPaths::makeReadOnly()
{
    // Read and execute stay, so the folder can still be listed and its files opened.
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));
}

void TstProgramPaths::translation(const QString &folder, const QString &name)
{
    // Makes m_user on first use, since init() leaves it out. For m_program this helper has to run
    // before makeReadOnly().
    QDir().mkpath(folder);
    BibleTextWriter writer;
    writer.setTitle(name);
    QVERIFY(writer.write(QDir(folder).filePath(name + QStringLiteral(".btd"))));
}

void TstProgramPaths::writeFolder_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("userFolderExists");
    QTest::addColumn<QString>("expectedWriteFolder"); // "program" or "user"
    QTest::addColumn<QStringList>("expectedSearch");
    QTest::newRow("writable") << false << true << "program" << QStringList{"program"};
    QTest::newRow("read-only") << true << true << "user" << QStringList{"program", "user"};
    // The first write makes the user folder; before it there is nothing to search there.
    QTest::newRow("read-only-no-user-folder-yet")
        << true << false << "user" << QStringList{"program"};
}

void TstProgramPaths::writeFolder()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, userFolderExists);
    QFETCH(QString, expectedWriteFolder);
    QFETCH(QStringList, expectedSearch);
    if (userFolderExists)
        QVERIFY(QDir().mkpath(m_user));
    if (readOnly)
        makeReadOnly();
    const ProgramPaths paths(m_program, m_user);
    QCOMPARE(paths.programFolderWritable(), !readOnly);

    QStringList search;
    // Temporary paths differ from run to run, so they are turned into the words used in the rows.
    for (const QString &folder : paths.translationFolders())
        search.append(folder == m_program ? QStringLiteral("program") : QStringLiteral("user"));
    QCOMPARE(search, expectedSearch);

    const QString expected = expectedWriteFolder == QLatin1String("user") ? m_user : m_program;
    // Comes after the search check because this call may make the user folder, which would change
    // what there is to search.
    QCOMPARE(paths.writableFile(QStringLiteral("btsf.dat")),
             QDir(expected).filePath(QStringLiteral("btsf.dat")));
    QVERIFY(QFileInfo(expected).isDir()); // made when needed
}

void TstProgramPaths::discoveryProgramFolderFirstAtMostTwenty()
{
    // Two padded digits make name order equal number order: p02 sorts before p10.
    for (int i = 0; i < 12; ++i)
        translation(m_program, QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 12; ++i)
        translation(m_user, QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
    makeReadOnly();
    const QStringList found =
        TranslationTable::discover(ProgramPaths(m_program, m_user).translationFolders());
    // 12 + 12 files are cut to 20: indexes 0 to 11 hold p00 to p11, 12 to 19 hold a00 to a07.
    QCOMPARE(found.size(), 20);
    // By name "a.." would sort first; the program folder comes first all the same.
    QCOMPARE(QFileInfo(found.first()).fileName(), QStringLiteral("p00.btd"));
    QCOMPARE(QFileInfo(found.at(11)).fileName(), QStringLiteral("p11.btd"));
    QCOMPARE(QFileInfo(found.at(12)).fileName(), QStringLiteral("a00.btd"));
    QCOMPARE(QFileInfo(found.last()).fileName(), QStringLiteral("a07.btd"));
}

void TstProgramPaths::sameFolderIsSearchedOnce()
{
    makeReadOnly();
    // The same folder spelled differently: a plain string compare would list it twice. It is
    // read-only because a writable program folder is searched alone anyway.
    const ProgramPaths paths(m_program, m_program + QStringLiteral("/."));
    QCOMPARE(paths.translationFolders(), QStringList{m_program});
}

QTEST_GUILESS_MAIN(TstProgramPaths)
#include "tst_programpaths.moc"
