/*
 * Drives SettingsStore against real files in a temporary folder and checks both what the store
 * answers and what ends up on disk. A typical test saves values in one store, calls sync(), then
 * opens a second store on the same path, so the answer has to come from the file and not from
 * memory. Other tests write the file's bytes by hand first, or put a pipe, a folder or a leftover
 * temporary file in the way before the store opens. Where the way of writing matters, inode
 * numbers tell a replaced file from one left alone. The folder is renewed around each test row, so
 * rows share nothing on disk.
 */
#include "settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// QTest finds the private slots through the meta-object and runs them as tests. A slot named like
// another plus "_data" is not a test itself; it supplies the rows for which the other is run.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row of a data-driven test, not just once per test function.
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void namesInTheFile();
    void handWrittenFile_data();
    void handWrittenFile();
    void absentKeyGivesDefault();
    void sectionsAndKeys();
    void invalidAddressIsRefused_data();
    void invalidAddressIsRefused();
    void syncReplacesTheFileWhole();
    void failedSyncKeepsChangesForLater();
    void defaultFileUnderConfigFolder();
    void staleTemporariesRemovedOnOpen_data();
    void staleTemporariesRemovedOnOpen();
    void symlinkedTemporaryIsLeftAlone();
    void unusablePathIsNeitherReadNorReplaced_data();
    void strayListKeysDropped_data();
    void strayListKeysDropped();
    void unusablePathIsNeitherReadNorReplaced();

private:
    // Asks m_dir anew on each call, so it is valid only between init() and cleanup().
    QString path() const { return m_dir->filePath(QStringLiteral("Lesepult.conf")); }
    void writeFile(const QByteArray &content);
    QByteArray readFile() const;

    // Held by pointer so that a new folder can be made for each row; a QTemporaryDir creates its
    // folder when constructed and deletes it when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsStore::cleanup()
{
    // Deletes the folder with everything the row left in it.
    m_dir.reset();
}

void TestSettingsStore::writeFile(const QByteArray &content)
{
    // WriteOnly without Append empties an existing file first. The bytes are flushed when f is
    // destroyed at the end of the function, so a store opened afterwards sees the whole content.
    QFile f(path());
    // A failure here leaves only this helper; QTest marks the test as failed, but the calling test
    // function runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray TestSettingsStore::readFile() const
{
    // A file that cannot be opened gives an empty array, just like an empty file, so callers must
    // look for content that is not empty.
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The dot belongs to the section's name and must not split it into levels.
    QTest::newRow("dotted-section") << "UserBookmarks.BookIndex"
                                    << "500"
                                    << "65";
    // The value is the lowest 32-bit integer, but it travels as text: sign and digits have to come
    // back as they were.
    QTest::newRow("misspelt-section") << "UserMarkedTexts.MarkedLenght"
                                      << "0"
                                      << "-2147483648";
    QTest::newRow("key-with-spaces") << "Options"
                                     << "Show Good Word at Startup"
                                     << "1";
    QTest::newRow("umlaut-key") << "Größe"
                                << "Schriftgröße"
                                << "12";
    QTest::newRow("umlauts") << "Font"
                             << "FontName"
                             << "Grüße aus Köln, ß € »«";
    // INI readers usually trim the blanks around a value, so the two spaces on either side survive
    // only if the writer protects them.
    QTest::newRow("surrounding-spaces") << "FindText"
                                        << "0"
                                        << "  Gnade  ";
    // An unprotected comma would turn the value into a list when read, see the row
    // "unquoted-commas" below.
    QTest::newRow("commas") << "UserBookmarks.BookmarkDescription"
                            << "1"
                            << "Joh 3, 16, 17";
    // Qt's INI format uses a leading @ to mark typed values such as @Variant(...), so plain text
    // that starts this way has to be escaped.
    QTest::newRow("at-sign-first") << "FindText"
                                   << "1"
                                   << "@Variant(nichts)";
    // Unprotected, the semicolon could start a comment and cut the value off after "a=b".
    QTest::newRow("ini-syntax-chars") << "FindText"
                                      << "2"
                                      << "a=b;c#d[e]";
    QTest::newRow("quotes-backslashes") << "AddProg"
                                        << "Path"
                                        << "\"C:\\Programme\\x.exe\"";
    // A raw line break would end the entry, so "Zeile 2" would be read as a line of its own.
    QTest::newRow("line-breaks-tabs") << "UserNoteTexts.MarkedDescription"
                                      << "250"
                                      << "Zeile 1\r\nZeile 2\tTab";
    QTest::newRow("empty-value") << "AIGListName"
                                 << "50"
                                 << "";
    // Qt's INI format gives the section [General] a special role for keys without a group, so a
    // section really called that must still be found under its name.
    QTest::newRow("section-general") << "General"
                                     << "x"
                                     << "y";
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
        // The inner scope destroys the first store before the file is opened again. sync() is
        // checked inside it, so the test does not rely on the destructor to write.
        SettingsStore store(path());
        store.save(section, key, value);
        QCOMPARE(store.get(section, key), value);
        QVERIFY(store.sync());
    }
    SettingsStore reopened(path());
    QVERIFY(reopened.contains(section, key));
    // The default differs from the value of every row. For "empty-value" this tells a stored empty
    // text from a lost key, which would give "default".
    QCOMPARE(reopened.get(section, key, QStringLiteral("default")), value);
    // The list must hold exactly this one key, so a name that came back altered, or a second entry
    // made from a split value, fails here.
    QCOMPARE(reopened.keys(section), QStringList{key});
}

void TestSettingsStore::namesInTheFile()
{
    // The file is meant to be readable and editable by hand: dotted sections stay as they are;
    // the format escapes the spaces of a key.
    SettingsStore store(path());
    // Key and value are both digits, so neither needs escaping and the line can be compared
    // literally.
    store.save(QStringLiteral("UserBookmarks.BookIndex"), QStringLiteral("0"), QStringLiteral("5"));
    store.save(QStringLiteral("Options"), QStringLiteral("Show Good Word at Startup"),
               QStringLiteral("0"));
    store.save(QStringLiteral("Font"), QStringLiteral("FontName"), QStringLiteral("Grüße"));
    QVERIFY(store.sync());

    const QString text = QString::fromUtf8(readFile());
    // The line breaks in the pattern pin the key directly below its header and show that the value
    // is written without quotes.
    QVERIFY2(text.contains(QStringLiteral("[UserBookmarks.BookIndex]\n0=5\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Show%20Good%20Word%20at%20Startup=0")),
             qPrintable(text));
    // The pattern stops before the "ü", so the test does not fix how the umlaut is written in the
    // file.
    QVERIFY2(text.contains(QStringLiteral("[Font]\nFontName=Gr")), qPrintable(text));
}

void TestSettingsStore::handWrittenFile_data()
{
    // Content is given as bytes, since line ends and control characters have to reach the file
    // unchanged.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("unescaped-spaces-in-key")
        << QByteArray("[Options]\nShow Good Word at Startup=0\n") << "Options"
        << "Show Good Word at Startup"
        << "0";
    QTest::newRow("utf8-value") << QByteArray("[FindText]\n0=Grüße\n") << "FindText"
                                << "0"
                                << "Grüße";
    QTest::newRow("crlf-lines") << QByteArray("[Readlist]\r\n0=1\r\n1=0\r\n") << "Readlist"
                                << "0"
                                << "1";
    // An unquoted comma makes the format read a list; the text comes back joined.
    QTest::newRow("unquoted-commas")
        << QByteArray("[UserBookmarks.BookmarkDescription]\n3=Psalm 23, Vers 1\n")
        << "UserBookmarks.BookmarkDescription"
        << "3"
        << "Psalm 23, Vers 1";
    // Text before the first section, control characters and an entry with an empty key must not
    // stop the reader from finding Color.
    QTest::newRow("junk-lines-skipped")
        << QByteArray("kein ini\n\x01\x02\n[MarkedColor]\nColor=255\n=\n") << "MarkedColor"
        << "Color"
        << "255";
    // The key asked for stands in the second [TimerCount] block, so a reader that stopped at the
    // first one would give "fehlt".
    QTest::newRow("duplicate-section-merged")
        << QByteArray("[TimerCount]\n1=5\n[Font]\nFontSize=9\n[TimerCount]\n3=7\n") << "TimerCount"
        << "3"
        << "7";
}

void TestSettingsStore::handWrittenFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeFile(content);
    const SettingsStore store(path());
    // "fehlt" is not the expected value of any row, so it can only appear when the key was not
    // found.
    QCOMPARE(store.get(section, key, QStringLiteral("fehlt")), expected);
}

void TestSettingsStore::absentKeyGivesDefault()
{
    SettingsStore store(path());
    // No file exists yet; opening a store on a missing path is allowed and gives an empty store.
    QVERIFY(!store.contains(QStringLiteral("Font"), QStringLiteral("FontName")));
    QCOMPARE(store.get(QStringLiteral("Font"), QStringLiteral("FontName"),
                       QStringLiteral("Times New Roman")),
             QStringLiteral("Times New Roman"));
    // Without a default argument an absent key gives an empty string.
    QCOMPARE(store.get(QStringLiteral("Font"), QStringLiteral("FontName")), QString());

    // A stored empty text is a value, not an absent key.
    store.save(QStringLiteral("Font"), QStringLiteral("FontName"), QString());
    QVERIFY(store.contains(QStringLiteral("Font"), QStringLiteral("FontName")));
    // The default is passed again on purpose: it would come back if the empty text were taken for
    // an absent key. QCOMPARE treats null and empty QStrings as equal, so either may be returned.
    QCOMPARE(store.get(QStringLiteral("Font"), QStringLiteral("FontName"),
                       QStringLiteral("Times New Roman")),
             QString());
}

void TestSettingsStore::sectionsAndKeys()
{
    SettingsStore store(path());
    // Twelve keys, 0 to 11, take the numbers into two digits.
    for (int k = 0; k < 12; ++k)
        store.save(QStringLiteral("Readlist"), QString::number(k), QStringLiteral("0"));
    store.save(QStringLiteral("UserBookmarks.ResBooks"), QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(store.sync());

    const SettingsStore reopened(path());
    QStringList sections = reopened.sections();
    // Sorted because the test does not depend on the order in which sections are reported.
    sections.sort();
    QCOMPARE(sections,
             (QStringList{QStringLiteral("Readlist"), QStringLiteral("UserBookmarks.ResBooks")}));
    QCOMPARE(reopened.keys(QStringLiteral("Readlist")).size(), 12);
    QVERIFY(reopened.keys(QStringLiteral("Readlist")).contains(QStringLiteral("11")));
    // Asking for an unknown section gives an empty list.
    QVERIFY(reopened.keys(QStringLiteral("Nichts")).isEmpty());
}

void TestSettingsStore::invalidAddressIsRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("slash-in-section") << "User/Bookmarks"
                                      << "0";
    QTest::newRow("backslash-in-key") << "Options"
                                      << "a\\b";
    // An empty section or key is refused just like one with a separator in it.
    QTest::newRow("empty-section") << ""
                                   << "0";
    QTest::newRow("empty-key") << "Options"
                               << "";
}

void TestSettingsStore::invalidAddressIsRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    // Such a name would be read as a nested key and end up somewhere else in the file.
    SettingsStore store(path());
    const QRegularExpression warning(QStringLiteral("^SettingsStore: invalid address"));
    // Each ignoreMessage() covers one message and fails the test if that message never comes. It
    // must be set up before the call that warns, hence once for save() and once for get().
    QTest::ignoreMessage(QtWarningMsg, warning);
    store.save(section, key, QStringLiteral("x"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(store.get(section, key, QStringLiteral("default")), QStringLiteral("default"));
    // The refused value must not turn up under some other section either.
    QVERIFY(store.sections().isEmpty());
}

void TestSettingsStore::syncReplacesTheFileWhole()
{
    // Atomic replacement shows as a new file taking the old one's place, never as the old
    // file rewritten in place, and leaves no temporary file behind.
    SettingsStore store(path());
    store.save(QStringLiteral("Readlist"), QStringLiteral("0"), QStringLiteral("0"));
    QVERIFY(store.sync());
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &before), 0);

    store.save(QStringLiteral("Readlist"), QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(store.sync());
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &after), 0);
    // While a replacement is being written the old file still exists, so the two cannot share an
    // inode number. Equal numbers would mean that the old file was rewritten in place.
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList{QStringLiteral("Lesepult.conf")});
    QVERIFY(readFile().contains("0=1"));
}

void TestSettingsStore::failedSyncKeepsChangesForLater()
{
    // The store's folder cannot be created while a plain file has its name.
    const QString folder = m_dir->filePath(QStringLiteral("config"));
    {
        // Opening for writing creates an empty file called "config", and a path cannot lead
        // through a plain file.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString file = folder + QStringLiteral("/Lesepult.conf");
    SettingsStore store(file);
    store.save(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0"),
               QStringLiteral("Römer 8"));
    QVERIFY(!store.sync());
    // The failed sync must not drop the value from memory.
    QCOMPARE(store.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("Römer 8"));

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // Nothing is saved again in between, so this sync succeeds with the right content only if the
    // earlier change is still marked as unwritten.
    QVERIFY(store.sync());
    const SettingsStore reopened(file);
    QCOMPARE(reopened.get(QStringLiteral("UserBookmarks.BookmarkDescription"), QStringLiteral("0")),
             QStringLiteral("Römer 8"));
}

void TestSettingsStore::defaultFileUnderConfigFolder()
{
    // Pointing the variable at the temporary folder keeps the test away from the real settings of
    // whoever runs it.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    const QString expected = m_dir->path() + QStringLiteral("/Lesepult/Lesepult.conf");
    QCOMPARE(SettingsStore::defaultFilePath(), expected);
    {
        SettingsStore store;
        QCOMPARE(store.filePath(), expected);
        store.save(QStringLiteral("FirstTurn"), QStringLiteral("DialogWait"),
                   QStringLiteral("FALSE"));
        // The subfolder "Lesepult" does not exist yet, so writing has to create it.
        QVERIFY(store.sync());
    }
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing; isNull() keeps the two apart, so the environment is restored exactly.
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    QVERIFY(QFile::exists(expected));
}

void TestSettingsStore::staleTemporariesRemovedOnOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");

    // What a save killed between writing and renaming leaves: the store's name and 6 letters.
    QTest::newRow("left-by-a-kill") << "Lesepult.conf.aB3xQ9" << 3600 << true;
    // Together with the row of age 0 this brackets the age limit: 130 seconds is old enough, 0
    // seconds is not.
    QTest::newRow("just-old-enough") << "Lesepult.conf.Zz0000" << 130 << true;
    QTest::newRow("lower-case-and-digits") << "Lesepult.conf.k2m9qa" << 3600 << true;
    // A young one may be a save of this moment.
    QTest::newRow("being-written-now") << "Lesepult.conf.aB3xQ9" << 0 << false;
    // Not ours: other names, other lengths, other files of the folder.
    QTest::newRow("lock-file") << "Lesepult.conf.lock" << 3600 << false;
    QTest::newRow("seven-letters") << "Lesepult.conf.aB3xQ9z" << 3600 << false;
    // "backup" and "240101" have the right length of six, but one is letters only and the other
    // digits only, whereas the names to be removed mix both. A name chosen by a person must
    // survive.
    QTest::newRow("word") << "Lesepult.conf.backup" << 3600 << false;
    QTest::newRow("date") << "Lesepult.conf.240101" << 3600 << false;
    QTest::newRow("other-store") << "Andere.conf.aB3xQ9" << 3600 << false;
    QTest::newRow("punctuation") << "Lesepult.conf.a-b_c9" << 3600 << false;
}

void TestSettingsStore::staleTemporariesRemovedOnOpen()
{
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);

    writeFile("[Font]\nFontSize=12\n");
    const QString leftover = m_dir->filePath(name);
    {
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A text cut off in the middle of a key, as an interrupted write would leave it.
        file.write("[Font]\nFontSi");
        QVERIFY(file.flush()); // a later flush would make it new again
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    // The constructor alone does the tidying; no save or sync is needed.
    const SettingsStore store(path());
    QCOMPARE(QFile::exists(leftover), !removed);
    // The store itself is untouched.
    QCOMPARE(store.get(QStringLiteral("Font"), QStringLiteral("FontSize")), QStringLiteral("12"));
}

void TestSettingsStore::symlinkedTemporaryIsLeftAlone()
{
    // A link named like ours is not removed, nor is what it points to.
    const QString target = m_dir->filePath(QStringLiteral("fremd.txt"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString link = m_dir->filePath(QStringLiteral("Lesepult.conf.aB3xQ9"));
    QVERIFY(QFile::link(target, link));
    // An age limit of zero rules out youth as the reason for sparing the link, so only its being a
    // link can save it. The result 0 says that nothing was removed.
    QCOMPARE(SettingsStore::removeStaleTemporaries(path(), std::chrono::seconds(0)), 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(target));
}

// Something else than a file at the store's path. A pipe there must not block the opening
// (the program would hang before its first window); a watchdog opens the pipe's other end
// after a while, which frees a reader stuck in it, and tells the test that it had to.
void TestSettingsStore::unusablePathIsNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("kind");
    // Part of the German message from openError(); rewording the message there means changing it
    // here.
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << "fifo"
                          << "ist keine gewöhnliche Datei";
    QTest::newRow("folder") << "dir"
                            << "ist ein Ordner";
}

void TestSettingsStore::unusablePathIsNeitherReadNorReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The watchdog captures this array by reference, so it has to live until the thread is joined.
    const QByteArray name = QFile::encodeName(path());
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path()));

    // Shared by both threads: the test sets done to send the watchdog home, the watchdog sets
    // rescued when it had to step in.
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        // Waits at most 100 times 50 ms, about 5 seconds, and looks at done between the naps so
        // that a passing test ends quickly.
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done || kind != u"fifo")
            return;
        // Set before the pipe is opened, because a stuck reader runs on as soon as that happens
        // and the flag must be up by then.
        rescued = true;
        // With O_NONBLOCK, opening a pipe for writing fails at once when nobody reads it, so the
        // watchdog cannot get stuck itself; fd is then negative.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    {
        SettingsStore store(path());
        QVERIFY2(store.openError().contains(reason), qPrintable(store.openError()));
        QVERIFY(store.openError().contains(path()));
        // The values stay in memory, and nothing is written over what is there.
        store.save(QStringLiteral("Font"), QStringLiteral("FontSize"), QStringLiteral("12"));
        QVERIFY(!store.sync());
        // The refused sync reports the same reason as the opening did.
        QCOMPARE(store.lastError(), store.openError());
        QCOMPARE(store.get(QStringLiteral("Font"), QStringLiteral("FontSize")),
                 QStringLiteral("12"));
        QVERIFY(!SettingsStore::checkPath(path()).isEmpty());

        // Once the user has moved it away, the next save writes the values.
        if (kind == u"fifo")
            QVERIFY(QFile::remove(path()));
        else
            QVERIFY(QDir(path()).removeRecursively());
        // The path is judged afresh on each sync: the obstacle is gone, so the same store object
        // now writes the value it kept and clears its error.
        QVERIFY(store.sync());
        QVERIFY(store.lastError().isEmpty());
    }
    done = true;
    // After the join the watchdog can no longer change rescued, so the check below sees its final
    // value.
    watchdog.join();
    QVERIFY2(!rescued, "opening the store blocked on the pipe");
    QVERIFY(readFile().contains("FontSize=12"));
}

// Keys of a list beyond its slots are taken out of the file when the store opens; every other
// line stays as it was.
void TestSettingsStore::strayListKeysDropped_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // With slots 0 to 5, key 5 is the last to stay and 6 the first to go. The 6 in [Other] stays
    // because the limit applies to [L] alone.
    QTest::newRow("beyond-the-slots") << QByteArray("[L]\n0=a\n5=b\n6=c\n1000000=d\n[Other]\n6=x\n")
                                      << QByteArray("[L]\n0=a\n5=b\n[Other]\n6=x\n");
    // Too large for a 64-bit integer, yet still a number beyond the slots; a failed conversion
    // must not make it pass for a word.
    QTest::newRow("number-beyond-64-bit")
        << QByteArray("[L]\n99999999999999999999999=z\n1=a\n") << QByteArray("[L]\n1=a\n");
    // The blanks around the key are ignored when it is judged, and the last line keeps its missing
    // line end.
    QTest::newRow("spaces-around-key") << QByteArray("[L]\n  7 = x\n1=y") << QByteArray("[L]\n1=y");
    // A backslash at the line's end continues the value, so three lines go as one entry; dropping
    // only the first would leave "b\" and "c" behind as junk.
    QTest::newRow("continued-value")
        << QByteArray("[L]\n9=a\\\nb\\\nc\n1=d\n") << QByteArray("[L]\n1=d\n");
    QTest::newRow("windows-line-ends")
        << QByteArray("[L]\r\n7=x\r\n1=y\r\n") << QByteArray("[L]\r\n1=y\r\n");
    // Dropping the unfinished last line leaves the line break of the one before it in place.
    QTest::newRow("last-line-without-end")
        << QByteArray("[L]\n1=y\n8=x") << QByteArray("[L]\n1=y\n");
    // Nothing to drop: the file is not written at all.
    QTest::newRow("words-and-signs-stay")
        << QByteArray("[L]\n-1=a\nabc=b\n%31=c\n") << QByteArray("[L]\n-1=a\nabc=b\n%31=c\n");
    // [L.x] is a section of its own, not a part of [L], so its 9 stays.
    QTest::newRow("other-sections-stay")
        << QByteArray("[M]\n9=a\n[L.x]\n9=b\n") << QByteArray("[M]\n9=a\n[L.x]\n9=b\n");
}

void TestSettingsStore::strayListKeysDropped()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFile(before);
    struct stat was = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &was), 0);
    // The limit names the section and its first and last slot, both included.
    const SettingsStore store(path(), {{QStringLiteral("L"), 0, 5}});
    QCOMPARE(readFile(), after);
    struct stat is = {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &is), 0);
    // Checks both directions: an unchanged file must keep its inode, so it was not replaced, and a
    // changed one must have a new inode, so it was not edited in place.
    QCOMPARE(is.st_ino == was.st_ino, before == after);
    QCOMPARE(store.keys(QStringLiteral("L")).contains(QStringLiteral("6")), false);
}

// Provides a main() with a QCoreApplication but no GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
