// SwordRepository against a SWORD repository the test serves itself on 127.0.0.1: the module
// list, installs read back against the system's modules, the refused ciphered module, cancel,
// and each network fault's message.
#include "swordrepository.h"

#include "importers.h"

#include "loopbackrepository.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>

#include <optional>

namespace {

// Index into SourceBible::books, counted from 0: the 39 books of the Old Testament take 0 to 38,
// Matthew is 39, John 42.
constexpr int John = 42;
// Has to stay above the 10 seconds without data that the list-stalled message names; this leaves 5
// seconds for the rest of the call.
constexpr qint64 MessageDeadlineMs = 15000;

// Only its list entry matters: no test fetches this module, and its DataPath is the folder of the
// English one.
const QByteArray germanConf = "[GerTest]\nDataPath=./modules/texts/ztext/engKJV2006eb/\n"
                              "ModDrv=zText\nSourceType=OSIS\nEncoding=UTF-8\nCompressType=ZIP\n"
                              "BlockType=BOOK\nVersification=KJV\nLang=de\n"
                              "Description=Testbibel auf Deutsch\nVersion=1.2\n"
                              "Category=Biblical Texts\nInstallSize=3000000\n";
// Carries a CipherKey line, which germanConf lacks; the tests expect this entry to be listed as
// ciphered and refused on install.
const QByteArray cipherConf = "[GerGeheim]\nDataPath=./modules/texts/ztext/gergeheim/\n"
                              "ModDrv=zText\nSourceType=OSIS\nEncoding=UTF-8\nLang=de\n"
                              "CipherKey=\nDescription=Verschlossene Bibel\nVersion=2.0\n"
                              "Category=Biblical Texts\n";

// Returns the first matching verse, or an empty string if there is none. Callers must check for
// empty before comparing, or two missing verses would pass as equal. The book index is not checked
// against the size of the list.
QString verseText(const SourceBible &bible, int book, int chapter, int verse)
{
    for (const SourceEntry &e : bible.books[book].entries) {
        if (e.kind == SourceEntry::Verse && e.chapter == chapter && e.verse == verse)
            return e.text;
    }
    return QString();
}

// Lists files and folders alike by the prefix of the temporary SWORD trees; an empty result means
// that everything was cleared away.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("lesepult-sword-*")},
                                  QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

// Each test gets a server, a home folder and a repository of its own from init(). The server is
// not started there: a test first sets its faults and then calls start(), which yields the address
// for addSource(). From there the usual path is refresh() for the module list and fetchBible() for
// one module.
class TstSwordRepository : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listsBibleModules();
    void installReadsBack_data();
    void installReadsBack();
    void refusesCipheredModule();
    void cancelMidDownloadLeavesNothing();
    void faults_data();
    void faults();
    void sourcesPersist();
    void marks();
    void compareVersions_data();
    void compareVersions();

private:
    std::unique_ptr<LoopbackRepository> m_server;
    // The folder the repository keeps its sources and lists in. Tests build a second repository on
    // it to see what was saved.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<SwordRepository> m_repository;
    QString m_url;
    QString m_tempFolder;
    // Shared by all tests, unlike m_home, so something left behind by one test would also show up
    // in the checks of later ones.
    QTemporaryDir m_temp;
};

void TstSwordRepository::initTestCase()
{
    // Temporary SWORD trees go here, where the test can see what is left.
    m_tempFolder = m_temp.path();
    // Set before the first init(), so every repository of the run works under this setting.
    qputenv("TMPDIR", m_tempFolder.toUtf8());
}

void TstSwordRepository::init()
{
    m_server = std::make_unique<LoopbackRepository>(
        QStringList{QStringLiteral("engKJV2006eb"), QStringLiteral("spaRV1909eb")});
    if (!m_server->isAvailable())
        QSKIP("SWORD modules sword-text-kjv / sword-text-sparv are not installed");
    // With the two installed modules the list comes to four entries, the number
    // listsBibleModules() checks.
    m_server->addConf(QStringLiteral("gertest"), germanConf);
    m_server->addConf(QStringLiteral("gergeheim"), cipherConf);
    m_home = std::make_unique<QTemporaryDir>();
    m_repository = std::make_unique<SwordRepository>(m_home->path());
}

void TstSwordRepository::cleanup()
{
    // The repository goes first, while the server and the folder it was working with still exist.
    m_repository.reset();
    m_server.reset();
    m_home.reset();
}

void TstSwordRepository::listsBibleModules()
{
    m_url = m_server->start();
    const auto source = m_repository->addSource(m_url, QStringLiteral("Test"));
    QVERIFY2(source.ok(), qPrintable(source.error()));
    // Adding a source does not bring its module list along; that takes a refresh.
    QVERIFY(m_repository->modules(QStringLiteral("Test")).isEmpty());
    const auto modules = m_repository->refresh(QStringLiteral("Test"));
    QVERIFY2(modules.ok(), qPrintable(modules.error()));
    QHash<QString, SwordRepository::Module> byName;
    // Keyed by name, so a module listed twice would shrink the count below instead of passing
    // unnoticed.
    for (const auto &m : *modules)
        byName.insert(m.name, m);
    QCOMPARE(byName.size(), 4);
    // From the packed list, not file by file.
    QVERIFY(m_server->requested().contains(QStringLiteral("/mods.d.tar.gz")));
    // Compares whole paths: this is the request for the folder itself, which is needed only when
    // the files are fetched singly.
    QVERIFY(!m_server->requested().contains(QStringLiteral("/mods.d/")));
    const auto spanish = byName.value(QStringLiteral("spaRV1909eb"));
    QCOMPARE(spanish.language, QStringLiteral("es"));
    QCOMPARE(spanish.description, QStringLiteral("Reina Valera 1909"));
    QCOMPARE(spanish.version, QStringLiteral("2.60"));
    // This and the neighbouring values come from the installed module's own conf, so a package
    // with other values needs new ones here.
    QCOMPARE(spanish.installSize, 2974639);
    QCOMPARE(spanish.licence, QStringLiteral("Public Domain"));
    QVERIFY(spanish.about.contains(QStringLiteral("Reina Valera")));
    QVERIFY(!spanish.ciphered);
    QVERIFY(byName.value(QStringLiteral("GerGeheim")).ciphered);
    QCOMPARE(byName.value(QStringLiteral("GerTest")).language, QStringLiteral("de"));
    const auto groups = SwordRepository::byLanguage(*modules);
    // Four modules in three languages: two German, one English, one Spanish. The groups carry
    // German names and are expected in their alphabetical order.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups[0].name, QStringLiteral("Deutsch"));
    QCOMPARE(groups[0].modules.size(), 2);
    QCOMPARE(groups[0].modules[0].name, QStringLiteral("GerTest")); // by description: T before V
    QCOMPARE(groups[1].name, QStringLiteral("Englisch"));
    QCOMPARE(groups[2].name, QStringLiteral("Spanisch"));
    // The list outlives the object: a new one reads it without the net.
    m_repository = std::make_unique<SwordRepository>(m_home->path());
    QCOMPARE(m_repository->modules(QStringLiteral("Test")).size(), 4);
}

void TstSwordRepository::installReadsBack_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("english-kjv") << QStringLiteral("engKJV2006eb");
    QTest::newRow("spanish-rv1909") << QStringLiteral("spaRV1909eb");
}

void TstSwordRepository::installReadsBack()
{
    QFETCH(QString, module);
    m_url = m_server->start();
    QVERIFY(m_repository->addSource(m_url, QStringLiteral("Test")).ok());
    QVERIFY(m_repository->refresh(QStringLiteral("Test")).ok());
    QList<int> percents;
    const auto bible =
        m_repository->fetchBible(QStringLiteral("Test"), module,
                                 [&](int percent, const QString &) { percents.append(percent); });
    QVERIFY2(bible.ok(), qPrintable(bible.error()));
    // The reference: the same module read straight from the system's installation. Both readings
    // must agree on text and title.
    const auto system = Importers::fromSword(module, ImportOptions());
    QVERIFY2(system.ok(), qPrintable(system.error()));
    const QString john316 = verseText(*bible, John, 3, 16);
    // Needed because verseText() gives an empty string for a missing verse, and two empty strings
    // would compare equal.
    QVERIFY(!john316.isEmpty());
    QCOMPARE(john316, verseText(*system, John, 3, 16));
    QCOMPARE(bible->title, system->title);
    // Progress may repeat a value but not fall back. Together with the last value of 50 this also
    // proves that no step reported more than 50.
    QVERIFY(std::is_sorted(percents.cbegin(), percents.cend()));
    QCOMPARE(percents.last(), 50);
    QVERIFY(percents.contains(40));
    // The temporary tree must be gone after a successful install too, not only after a failure.
    QVERIFY(leftovers(m_tempFolder).isEmpty());
}

void TstSwordRepository::refusesCipheredModule()
{
    m_url = m_server->start();
    QVERIFY(m_repository->addSource(m_url, QStringLiteral("Test")).ok());
    QVERIFY(m_repository->refresh(QStringLiteral("Test")).ok());
    // Counted after the refresh, so that only requests made by fetchBible() can change it.
    const qsizetype before = m_server->requested().size();
    const auto bible =
        m_repository->fetchBible(QStringLiteral("Test"), QStringLiteral("GerGeheim"));
    QVERIFY(!bible.ok());
    QVERIFY2(bible.error().contains(QStringLiteral("verschlüsselt")), qPrintable(bible.error()));
    QVERIFY2(bible.error().contains(QStringLiteral("Freischaltschlüssel")),
             qPrintable(bible.error()));
    // An unchanged count shows that the refusal came from the list entry alone, before any
    // download began.
    QCOMPARE(m_server->requested().size(), before);
}

void TstSwordRepository::cancelMidDownloadLeavesNothing()
{
    m_server->setFault(QStringLiteral("/modules/texts/ztext/spaRV1909eb/nt.bzz"),
                       LoopbackRepository::Fault::Slow);
    SwordRepository *repository = m_repository.get();
    // Called with the number of bytes sent so far. 3 * 8192 is 24576, so the cancel arrives while
    // the file is under way and not before it has begun. The raw pointer holds because this test
    // does not replace m_repository.
    m_server->onSlowChunk([repository](qint64 sent) {
        if (sent >= 3 * 8192)
            repository->cancel();
    });
    m_url = m_server->start();
    QVERIFY(m_repository->addSource(m_url, QStringLiteral("Test")).ok());
    QVERIFY(m_repository->refresh(QStringLiteral("Test")).ok());
    const auto bible =
        m_repository->fetchBible(QStringLiteral("Test"), QStringLiteral("spaRV1909eb"));
    QVERIFY(!bible.ok());
    QCOMPARE(bible.error(), QStringLiteral("Abgebrochen."));
    // The flag is still set after fetchBible() has returned; the refresh at the end proves that a
    // new operation is not stopped by it.
    QVERIFY(m_repository->isCancelled());
    QVERIFY(leftovers(m_tempFolder).isEmpty());
    // Only the module list stays in the source's folder.
    QDirIterator it(m_home->path(), QDir::Files, QDirIterator::Subdirectories);
    // Walks the whole home folder, since a partly loaded module file could lie at any depth.
    while (it.hasNext()) {
        const QString file = it.next();
        QVERIFY2(!file.contains(QStringLiteral("/modules/")), qPrintable(file));
    }
    // The next refresh is not cancelled by the last one's cancel.
    QVERIFY(m_repository->refresh(QStringLiteral("Test")).ok());
}

void TstSwordRepository::faults_data()
{
    QTest::addColumn<QString>("path"); // the faulty file, empty: no server at all
    // The enum travels as an int and is cast back in faults().
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("install"); // else the refresh fails
    QTest::addColumn<QString>("message");
    using F = LoopbackRepository::Fault;
    const QString list = QStringLiteral("/mods.d.tar.gz");
    // A file of the same module that faults() installs; a fault on another module's file would
    // never be met.
    const QString data = QStringLiteral("/modules/texts/ztext/spaRV1909eb/ot.bzz");
    // The empty path selects the branch without a server, so the fault value of this row is not
    // used.
    QTest::newRow("no-server") << QString() << int(F::None) << false
                               << QStringLiteral("nimmt keine Verbindung an");
    QTest::newRow("list-404") << list << int(F::NotFound) << false
                              << QStringLiteral("gibt es auf dem Server");
    // The slowest row by design: the message is due only after 10 seconds of silence.
    QTest::newRow("list-stalled") << list << int(F::Stall) << false
                                  << QStringLiteral("antwortet nicht: seit 10 Sekunden");
    QTest::newRow("list-truncated")
        << list << int(F::Truncate) << false << QStringLiteral("brach ab");
    QTest::newRow("list-damaged") << list << int(F::Garbage) << false
                                  << QStringLiteral("(mods.d.tar.gz) ist beschädigt");
    QTest::newRow("module-file-404")
        << data << int(F::NotFound) << true << QStringLiteral("gibt es auf dem Server");
    QTest::newRow("module-file-truncated")
        << data << int(F::Truncate) << true << QStringLiteral("brach ab");
}

void TstSwordRepository::faults()
{
    QFETCH(QString, path);
    QFETCH(int, fault);
    QFETCH(bool, install);
    QFETCH(QString, message);
    if (path.isEmpty()) {
        // Listens only to obtain a free port number. The socket closes at the end of this block,
        // so by the time of the refresh nobody answers on that port.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        m_url = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    } else {
        m_server->setFault(path, LoopbackRepository::Fault(fault));
        // The folder is made to fail together with the packed list, so that neither way to the
        // module list stays open.
        if (fault == int(LoopbackRepository::Fault::NotFound) && path.endsWith(u".tar.gz"))
            m_server->setFault(QStringLiteral("/mods.d/"), LoopbackRepository::Fault::NotFound);
        m_url = m_server->start();
    }
    QVERIFY(m_repository->addSource(m_url, QStringLiteral("Test")).ok());
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (install) {
        // In the install rows the fault sits on a data file, so the refresh has to succeed before
        // the install can fail.
        QVERIFY(m_repository->refresh(QStringLiteral("Test")).ok());
        // Restarted so that the deadline covers only the call that is meant to fail.
        clock.restart();
        const auto bible =
            m_repository->fetchBible(QStringLiteral("Test"), QStringLiteral("spaRV1909eb"));
        QVERIFY(!bible.ok());
        error = bible.error();
    } else {
        const auto modules = m_repository->refresh(QStringLiteral("Test"));
        QVERIFY2(!modules.ok(), qPrintable(m_server->requested().join(u' ')));
        error = modules.error();
        // A failed refresh must not leave a partial or damaged list behind.
        QVERIFY(m_repository->modules(QStringLiteral("Test")).isEmpty());
    }
    // The user is told, not kept waiting.
    QVERIFY2(clock.elapsed() < MessageDeadlineMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(error.contains(message), qPrintable(error + m_server->requested().join(u' ')));
    QVERIFY(leftovers(m_tempFolder).isEmpty());
}

void TstSwordRepository::sourcesPersist()
{
    // Taken from the code instead of written out, so the test survives a change in the number of
    // standard sources.
    const qsizetype standard = SwordRepository::standardSources().size();
    QCOMPARE(m_repository->sources().size(), standard);
    const auto added = m_repository->addSource(QStringLiteral("https://bibeln.example/sword/"),
                                               QStringLiteral("Eigene"));
    QVERIFY2(added.ok(), qPrintable(added.error()));
    // The closing slash is dropped when the source is stored. That is why the same address without
    // a slash is refused as a duplicate further down.
    QCOMPARE(added->url, QStringLiteral("https://bibeln.example/sword"));
    QVERIFY(!added->standard);
    QVERIFY(
        !m_repository->addSource(QStringLiteral("https://bibeln.example/sword"), QString()).ok());
    QVERIFY(!m_repository->addSource(QStringLiteral("gopher://bibeln.example/"), QString()).ok());
    // The address is new, but the caption is taken. Sources are looked up and removed by caption,
    // so two must not share one.
    QVERIFY(
        !m_repository->addSource(QStringLiteral("ftp://other.example/x"), QStringLiteral("Eigene"))
             .ok());

    m_repository = std::make_unique<SwordRepository>(m_home->path());
    const auto sources = m_repository->sources();
    // Exactly one more than the standard ones: none of the three refused sources was written to
    // the store.
    QCOMPARE(sources.size(), standard + 1);
    QCOMPARE(sources.last().caption, QStringLiteral("Eigene"));
    QCOMPARE(sources.last().url, QStringLiteral("https://bibeln.example/sword"));
    QVERIFY(sources.first().standard);
    // Standard sources cannot be removed, while the added one can; the new object below shows that
    // the removal was saved.
    QVERIFY(!m_repository->removeSource(sources.first().caption));
    QVERIFY(m_repository->removeSource(QStringLiteral("Eigene")));
    m_repository = std::make_unique<SwordRepository>(m_home->path());
    QCOMPARE(m_repository->sources().size(), standard);
}

void TstSwordRepository::marks()
{
    SwordRepository::Module module;
    module.name = QStringLiteral("GerTest");
    module.version = QStringLiteral("1.2");
    QCOMPARE(m_repository->mark(module), SwordRepository::Mark::None);
    const QString file = QDir(m_home->path()).filePath(QStringLiteral("Test.btd"));
    // An empty file is enough: the mark depends on the file being there, not on its content.
    QFile(file).open(QIODevice::WriteOnly);
    m_repository->recordInstalled(module, file);
    QCOMPARE(m_repository->mark(module), SwordRepository::Mark::Installed);
    // Against the recorded 1.2 the second part decides, and 10 is greater than 2. Compared as
    // text, 1.10 would come first and count as older.
    module.version = QStringLiteral("1.10");
    QCOMPARE(m_repository->mark(module), SwordRepository::Mark::Newer);
    QFile::remove(file);
    // The record of the install still exists, but without its file the module no longer counts as
    // installed.
    QCOMPARE(m_repository->mark(module), SwordRepository::Mark::None);
    QVERIFY(!m_repository->noticeAccepted());
    m_repository->setNoticeAccepted(true);
    // Asks a second object on the same folder, so the answer must come from what was saved.
    QVERIFY(SwordRepository(m_home->path()).noticeAccepted());
}

void TstSwordRepository::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("equal") << "2.60"
                           << "2.60" << 0;
    QTest::newRow("numeric-not-text") << "1.10"
                                      << "1.9" << 1;
    QTest::newRow("missing-part-is-zero") << "1.0"
                                          << "1" << 0;
    // The second part settles it, 2 before 3; the extra third part of the longer version no longer
    // matters.
    QTest::newRow("older") << "1.2.1"
                           << "1.3" << -1;
}

void TstSwordRepository::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = SwordRepository::compareVersions(a, b);
    // Reduces the result to -1, 0 or 1, since only the sign is promised: 5 gives 1 - 0 = 1, and -3
    // gives 0 - 1 = -1.
    QCOMPARE((result > 0) - (result < 0), sign);
}

// Runs on a QCoreApplication: there is an event loop for the sockets, but no display is needed.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstSwordRepository)
#include "tst_swordrepository.moc"
