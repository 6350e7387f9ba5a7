// btdtool repository list / install against a SWORD repository the test serves on 127.0.0.1.
#include "importers.h"

#include "loopbackrepository.h"

#include <QProcess>
#include <QTest>

namespace {

// Runs the btdtool executable as a child process and checks its exit code, its output and the
// files it leaves. Qt Test calls init() before each test function and each data row, so every run
// gets a new loopback server, and the test then calls start() for the address to pass on the
// command line. Run carries the result of one process back to the test. The expected verse text is
// read straight from the installed SWORD module, so the install test compares two routes to the
// same text.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks the calling thread without running its event loop, so the loopback server has to answer
// without help from that loop.
Run btdtool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(LESEPULT_BIN_DIR "/btdtool"), args);
    process.waitForFinished(120000);
    // exitCode() means nothing after a crash, so a crash becomes -1, which matches neither the 0
    // nor the 1 that the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString systemVerse(const QString &module, int book, int chapter, int verse)
{
    const auto bible = Importers::fromSword(module, ImportOptions());
    if (!bible)
        return QString();
    // Entries mix headings and verses, hence the test on kind; the first match wins. A failed
    // import and an absent verse both give a null string.
    for (const SourceEntry &e : bible->books[book].entries) {
        if (e.kind == SourceEntry::Verse && e.chapter == chapter && e.verse == verse)
            return e.text;
    }
    return QString();
}

// The CipherKey line is there but empty, which in SWORD marks a locked module. There is no Version
// line, and the list test expects 1.0 for it.
const QByteArray cipherConf = "[GerGeheim]\nDataPath=./modules/texts/ztext/gergeheim/\n"
                              "ModDrv=zText\nLang=de\nCipherKey=\nDescription=Verschlossen\n"
                              "Category=Biblical Texts\n";

} // namespace

class TstRepositoryCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listPrintsOneLinePerBible();
    void installReadsBackJohn316();
    void failures_data();
    void failures();

private:
    std::unique_ptr<LoopbackRepository> m_server;
    // Shared by all tests of the run and deleted with the test object, so file names must differ
    // between tests.
    QTemporaryDir m_out;
};

void TstRepositoryCommand::init()
{
    m_server = std::make_unique<LoopbackRepository>(
        QStringList{QStringLiteral("engKJV2006eb"), QStringLiteral("spaRV1909eb")});
    if (!m_server->isAvailable())
        QSKIP("SWORD modules sword-text-kjv / sword-text-sparv are not installed");
    // Added before any test calls start(), and present for the listing as well as for the
    // "ciphered" row.
    m_server->addConf(QStringLiteral("gergeheim"), cipherConf);
}

void TstRepositoryCommand::listPrintsOneLinePerBible()
{
    const Run run =
        btdtool({QStringLiteral("repository"), QStringLiteral("list"), m_server->start()});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Fields are separated by tabs. The order is not a plain code point sort, which would put "G"
    // (71) before "e" (101).
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("engKJV2006eb\ten\t14.3\tKing James Version"),
                        QStringLiteral("GerGeheim\tde\t1.0\tVerschlossen (verschlüsselt)"),
                        QStringLiteral("spaRV1909eb\tes\t2.60\tReina Valera 1909"),
                    }));
}

void TstRepositoryCommand::installReadsBackJohn316()
{
    const QString out = m_out.filePath(QStringLiteral("kjv.btd"));
    const Run install = btdtool({QStringLiteral("repository"), QStringLiteral("install"),
                                 m_server->start(), QStringLiteral("engKJV2006eb"), out,
                                 QStringLiteral("--number"), QStringLiteral("3")});
    QVERIFY2(install.exitCode == 0, qPrintable(install.err));
    const Run verse = btdtool({QStringLiteral("verse"), out, QStringLiteral("42"),
                               QStringLiteral("3"), QStringLiteral("16")});
    QCOMPARE(verse.exitCode, 0);
    // Book 42 is John, counted from zero, on both sides of the comparison.
    QCOMPARE(verse.out.trimmed(), systemVerse(QStringLiteral("engKJV2006eb"), 42, 3, 16));
    const Run info = btdtool({QStringLiteral("info"), out});
    QVERIFY2(info.out.contains(QStringLiteral("King James Version")), qPrintable(info.out));
}

void TstRepositoryCommand::failures_data()
{
    QTest::addColumn<QStringList>("args"); // after "repository"; URL stands for the server
    QTest::addColumn<QString>("message");
    QTest::newRow("ciphered") << QStringList{"install", "URL", "GerGeheim", "OUT"}
                              << "verschlüsselt";
    QTest::newRow("unknown-module")
        << QStringList{"install", "URL", "NoSuch", "OUT"} << "bietet kein Bibelmodul NoSuch an";
    QTest::newRow("no-server") << QStringList{"list", "CLOSED"} << "nimmt keine Verbindung an";
    QTest::newRow("not-an-address")
        << QStringList{"list", "gopher://127.0.0.1/"} << "keine Adresse einer Quelle";
}

void TstRepositoryCommand::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString url = m_server->start();
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString closedUrl = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    // Port 0 let the system pick a free port. It is read while the socket still listens, and
    // closing it leaves an address that refuses connections.
    closed.close();
    const QString out = m_out.filePath(QStringLiteral("failed.btd"));
    // The anchors replace whole arguments only, so {"install", "URL", "GerGeheim", "OUT"} keeps
    // its module name.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^URL$")), url);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^CLOSED$")), closedUrl);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
    const Run run = btdtool(QStringList{QStringLiteral("repository")} + args);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("btdtool: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // All rows share this path, so a file left by one row would also fail the next.
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TstRepositoryCommand)
#include "tst_repositorycommand.moc"
