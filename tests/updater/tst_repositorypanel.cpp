// LesepultUpdate's section for the SWORD repositories, against a repository the test serves on
// 127.0.0.1: the notice before the first network access, the list grouped by language, one
// progress bar over several installs, the refused ciphered module, and "Abbrechen".
#include "frmupdate.h"
#include "repositorypanel.h"

#include "loopbackrepository.h"
#include "programpaths.h"
#include "recordingsink.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// DataPath points at the files of spaRV1909eb, the module the server is built from, so GerTest can
// be installed without text of its own. Description comes back as the title in the lists and as
// the name of the installed .btd file. About holds an RTF \par, which the details have to show as
// a line break.
const QByteArray germanConf =
    "[GerTest]\nDataPath=./modules/texts/ztext/spaRV1909eb/\n"
    "ModDrv=zText\nSourceType=OSIS\nEncoding=UTF-8\nCompressType=ZIP\n"
    "BlockType=BOOK\nVersification=KJV\nLang=de\n"
    "Description=Testbibel auf Deutsch\nVersion=1.2\n"
    "Category=Biblical Texts\nInstallSize=2974639\n"
    "DistributionLicense=Public Domain\nAbout=Eine Bibel\\par zum Testen\n";
// The CipherKey line sets this module apart from GerTest: the list has to show it as
// "verschlüsselt", and an install has to refuse it and mention the Freischaltschlüssel.
const QByteArray cipherConf = "[GerGeheim]\nDataPath=./modules/texts/ztext/gergeheim/\n"
                              "ModDrv=zText\nLang=de\nCipherKey=\nDescription=Verschlossene Bibel\n"
                              "Category=Biblical Texts\n";

// Walks the two levels of the list, language groups and the modules under them, and compares
// column 1, which holds the module's name. Returns nullptr when no group has it.
QTreeWidgetItem *moduleItem(QTreeWidget *list, const QString &name)
{
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        for (int i = 0; i < list->topLevelItem(g)->childCount(); ++i) {
            if (list->topLevelItem(g)->child(i)->text(1) == name)
                return list->topLevelItem(g)->child(i);
        }
    }
    return nullptr;
}

} // namespace

class TstRepositoryPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noticeBeforeFirstNetworkAccess();
    void installSeveralWithOneProgressBar();
    void cancelLeavesNothing();

private:
    void openSource(const QString &url);
    bool refresh();
    bool click(const QString &button);
    QStringList programFiles() const;

    // Members are destroyed in reverse order, so the window goes before the server and the
    // directory it works with, just as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LoopbackRepository> m_server;
    std::unique_ptr<FrmUpdate> m_window;
    // Points into m_window and owns nothing, so it has to be fetched again whenever the window is
    // replaced.
    RepositoryPanel *m_panel = nullptr;
    RecordingSink m_sink;
    QString m_program;
};

// Qt Test runs this before each test function, so every test gets its own server, directory and
// window, and no installed file carries over.
void TstRepositoryPanel::init()
{
    m_server = std::make_unique<LoopbackRepository>(QStringList{QStringLiteral("spaRV1909eb")});
    if (!m_server->isAvailable())
        QSKIP("SWORD module sword-text-sparv is not installed");
    m_server->addConf(QStringLiteral("gertest"), germanConf);
    m_server->addConf(QStringLiteral("gergeheim"), cipherConf);
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->filePath(QStringLiteral("programm"));
    QVERIFY(QDir().mkpath(m_program));
    // No running reader of the developer's is told about the test's translations.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("run"))));
    // Qt expects the runtime directory to be open to its owner alone and complains about wider
    // permissions.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Set before the window is built, so that anything in it that looks up the runtime directory
    // finds the test's one.
    qputenv("XDG_RUNTIME_DIR", m_dir->filePath(QStringLiteral("run")).toUtf8());
    m_window = std::make_unique<FrmUpdate>(
        ProgramPaths(m_program, m_dir->filePath(QStringLiteral("daten"))));
    m_panel = m_window->repositoryPanel();
    // The sink belongs to the test object and outlives a single test, so old messages and unused
    // answers have to go here.
    m_sink.clear();
    m_sink.answers.clear();
}

void TstRepositoryPanel::cleanup()
{
    // The window goes first, while the server and the directory it may still be using exist.
    m_window.reset();
    m_server.reset();
    m_dir.reset();
}

void TstRepositoryPanel::openSource(const QString &url)
{
    // Stands in for the address dialog. The lambda keeps its own copy of url, because the panel
    // holds it after this function has returned.
    m_panel->setAddressQuestion([url] { return std::optional<QString>(url); });
    QVERIFY(click(QStringLiteral("CmdAddSource")));
}

// A click on a disabled QPushButton does nothing and reports nothing, so a missing or disabled
// button is turned into false here. QVERIFY(click(...)) therefore also checks that the button is
// enabled.
bool TstRepositoryPanel::click(const QString &button)
{
    auto *b = m_panel->findChild<QPushButton *>(button);
    if (!b || !b->isEnabled())
        return false;
    b->click();
    return true;
}

bool TstRepositoryPanel::refresh()
{
    // Created before the click, so that a finished signal sent during the click is not missed.
    QSignalSpy finished(m_panel, &RepositoryPanel::finished);
    if (!click(QStringLiteral("CmdRefreshSource")))
        return false;
    // When the notice is declined no work starts and the panel is idle after the click; waiting
    // would then only run into the timeout.
    return m_panel->isBusy() ? finished.wait(20000) : true;
}

QStringList TstRepositoryPanel::programFiles() const
{
    return QDir(m_program).entryList(QDir::Files);
}

void TstRepositoryPanel::noticeBeforeFirstNetworkAccess()
{
    openSource(m_server->start());
    auto *list = m_panel->findChild<QTreeWidget *>(QStringLiteral("ListRepository"));
    // "Nein": nothing goes out, and the question comes again next time.
    m_sink.answers = {false};
    // refresh() succeeds although the answer is no: the click was accepted and nothing is left
    // running.
    QVERIFY(refresh());
    QCOMPARE(m_sink.texts(), QStringList{RepositoryPanel::noticeText()});
    QVERIFY(m_server->requested().isEmpty());
    QCOMPARE(list->topLevelItemCount(), 0);

    m_sink.clear();
    m_sink.answers = {true};
    QVERIFY(refresh());
    QCOMPARE(m_sink.texts(), QStringList{RepositoryPanel::noticeText()});
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(list->topLevelItem(0)->text(0).startsWith(QStringLiteral("Deutsch (2)")));
    QVERIFY(list->topLevelItem(0)->isExpanded());
    QVERIFY(list->topLevelItem(1)->text(0).startsWith(QStringLiteral("Spanisch (1)")));
    // Column 4 holds the module's state; the install test reads "installiert" from the same
    // column.
    QCOMPARE(moduleItem(list, QStringLiteral("GerGeheim"))->text(4),
             QStringLiteral("verschlüsselt"));
    // Details of the current module, the first German one.
    const QString details =
        m_panel->findChild<QTextBrowser *>(QStringLiteral("TextModuleDetails"))->toPlainText();
    QVERIFY2(details.contains(QStringLiteral("Testbibel auf Deutsch")), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("Public Domain")), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("Eine Bibel\nzum Testen")), qPrintable(details));

    // Asked once: a later refresh and a new window go straight to the net.
    m_sink.clear();
    QVERIFY(refresh());
    QVERIFY(m_sink.texts().isEmpty());
    // The same two paths as in init(), so the new window finds what the first one stored. The old
    // window is destroyed by the assignment, and m_panel is stale until the next statement.
    m_window = std::make_unique<FrmUpdate>(
        ProgramPaths(m_program, m_dir->filePath(QStringLiteral("daten"))));
    m_panel = m_window->repositoryPanel();
    // No openSource() here: the refresh button has to be enabled from the stored source alone.
    QVERIFY(refresh());
    QVERIFY(m_sink.texts().isEmpty());
}

void TstRepositoryPanel::installSeveralWithOneProgressBar()
{
    openSource(m_server->start());
    m_sink.answers = {true};
    QVERIFY(refresh());
    auto *list = m_panel->findChild<QTreeWidget *>(QStringLiteral("ListRepository"));
    auto *progress = m_panel->findChild<QProgressBar *>(QStringLiteral("ProgressRepository"));
    moduleItem(list, QStringLiteral("GerTest"))->setCheckState(0, Qt::Checked);
    moduleItem(list, QStringLiteral("GerGeheim"))->setCheckState(0, Qt::Checked);
    QList<int> values;
    // valueChanged comes only when the value really changes, so the list holds the steps of the
    // bar without repeats.
    connect(progress, &QProgressBar::valueChanged, this, [&](int v) { values.append(v); });
    QSignalSpy finished(m_panel, &RepositoryPanel::finished);
    QSignalSpy installed(m_panel, &RepositoryPanel::translationsInstalled);
    m_sink.clear();
    QVERIFY(click(QStringLiteral("CmdInstallModules")));
    // The click returns while the install is still running, which is why cancelling is possible at
    // all.
    QVERIFY(m_panel->isBusy());
    QVERIFY(m_panel->findChild<QPushButton *>(QStringLiteral("CmdCancelRepository"))->isEnabled());
    QVERIFY(finished.wait(90000));

    QCOMPARE(programFiles(), QStringList{QStringLiteral("Testbibel auf Deutsch.btd")});
    // One signal for the whole run, not one for each chosen module; the same goes for the message
    // below, which names both outcomes.
    QCOMPARE(installed.size(), 1);
    QCOMPARE(m_sink.messages.size(), 1);
    const QString text = m_sink.messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("Installiert: Testbibel auf Deutsch")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Nicht installiert:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Freischaltschlüssel")), qPrintable(text));
    // One bar over both: it only grows; the refused module takes no share of it, so the
    // install's own steps show (read at 50 %).
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    // An empty list also counts as sorted, so this check proves that the bar moved and makes
    // first() below valid.
    QVERIFY(values.contains(50));
    // If the refused module counted as half the run and came first, the bar would jump straight to
    // 50 and this would fail.
    QVERIFY(values.first() < 50);
    QCOMPARE(progress->value(), 100);
    QCOMPARE(moduleItem(list, QStringLiteral("GerTest"))->text(4), QStringLiteral("installiert"));
    // The installed list above took it in.
    auto *installedList = m_window->findChild<QTreeWidget *>(QStringLiteral("ListInstalled"));
    QCOMPARE(installedList->topLevelItemCount(), 1);
    QCOMPARE(installedList->topLevelItem(0)->text(0), QStringLiteral("Testbibel auf Deutsch"));
}

void TstRepositoryPanel::cancelLeavesNothing()
{
    // Slows down one data file of the module, so that the install is still loading when the test
    // cancels it.
    m_server->setFault(QStringLiteral("/modules/texts/ztext/spaRV1909eb/nt.bzz"),
                       LoopbackRepository::Fault::Slow);
    openSource(m_server->start());
    m_sink.answers = {true};
    QVERIFY(refresh());
    auto *list = m_panel->findChild<QTreeWidget *>(QStringLiteral("ListRepository"));
    auto *progress = m_panel->findChild<QProgressBar *>(QStringLiteral("ProgressRepository"));
    moduleItem(list, QStringLiteral("spaRV1909eb"))->setCheckState(0, Qt::Checked);
    QSignalSpy finished(m_panel, &RepositoryPanel::finished);
    m_sink.clear();
    QVERIFY(click(QStringLiteral("CmdInstallModules")));
    // The window answers while the worker loads: the bar moves and the button works.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 20000);
    QVERIFY(click(QStringLiteral("CmdCancelRepository")));
    // A cancelled run ends with finished too; the checks below are valid only after it, when the
    // worker has stopped.
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_panel->findChild<QLabel *>(QStringLiteral("LabelRepositoryStatus"))->text(),
             QStringLiteral("Abgebrochen."));
    QVERIFY(programFiles().isEmpty());
    QVERIFY(m_sink.messages.isEmpty());
    QCOMPARE(progress->value(), 0);
}

QTEST_MAIN(TstRepositoryPanel)
#include "tst_repositorypanel.moc"
