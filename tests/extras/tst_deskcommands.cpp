/*
 * Runs the desk commands of the main window and checks what they leave behind in the MDI area, the
 * settings store, the persisted state and the recorded messages. For each test init builds a frame
 * and a DeskWindows on a temporary folder, and the desk registers its handlers in the frame's
 * command table. Tests then run a command by its id, as a menu would, or call the desk directly.
 * Messages are collected in m_sink, which therefore has to exist before a command runs.
 */
#include "deskwindows.h"

#include "addinfile.h"
#include "commandids.h"
#include "mdifrm.h"
#include "persistedstate.h"
#include "recordingnavigator.h"
#include "recordingsink.h"
#include "settingsstore.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the place of the browser. QDesktopServices calls open by its name, so it has to remain a
// slot with a single QUrl parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// The main window's commands served by the desk windows.
class TestDeskCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyCommandIsAvailable();
    void childWindowsOpenOnce();
    void picturesRegisterTheProgramFolder();
    void externalProgramIsStoredNamedAndRun();
    void ampersandInTheProgramNameIsNoAccessKey();
    void nonExecutableFileIsNotStored();
    void webPageShowsTheAlternativesFirst();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<RecordingSink> m_sink;
    RecordingNavigator m_navigator;
    MDIFrm *m_frm = nullptr;
    DeskWindows *m_desk = nullptr;
};

// Runs before each test. The order follows the references: the frame is given the state and the
// store, the desk is given the frame, and registration comes last because it needs both.
void TestDeskCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The settings file lies in the temporary folder, so the user's own settings stay untouched.
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("store.ini")));
    m_state = std::make_unique<PersistedState>();
    m_sink = std::make_unique<RecordingSink>();
    m_frm = new MDIFrm(*m_state, *m_store, m_dir->path());
    m_desk = new DeskWindows(*m_frm, m_navigator, *m_state, *m_store, m_dir->path());
    m_desk->registerCommands(m_frm->commands());
}

// Takes things down in reverse. The frame goes first because it was given references to the state
// and the store, and the folder goes last because it holds the store's file.
void TestDeskCommands::cleanup()
{
    delete m_frm;
    m_frm = nullptr;
    m_sink.reset();
    m_state.reset();
    m_store.reset();
    m_dir.reset();
}

void TestDeskCommands::everyCommandIsAvailable()
{
    // A missing or disabled command is reported by its id. ExtraProgram has to be enabled even
    // though no program has been chosen yet.
    for (const QString &id :
         {CommandId::Calendar, CommandId::Pictures, CommandId::LoadAddIn, CommandId::NotePad,
          CommandId::Help, CommandId::About, CommandId::Website, CommandId::Contact,
          CommandId::ExtraProgramPath, CommandId::ExtraProgram}) {
        QVERIFY2(m_frm->commands().has(id), qPrintable(id));
        QVERIFY2(m_frm->action(id)->isEnabled(), qPrintable(id));
    }
}

void TestDeskCommands::childWindowsOpenOnce()
{
    QWidget *calendar = m_desk->showCalendar();
    // A second request brings back the same window, so three calls leave two subwindows, with the
    // one opened last active.
    QCOMPARE(m_desk->showCalendar(), calendar);
    QWidget *notepad = m_desk->showNotepad();
    QVERIFY(notepad != calendar);
    QCOMPARE(m_frm->mdiArea()->subWindowList().size(), 2);
    QCOMPARE(m_frm->mdiArea()->activeSubWindow()->widget(), notepad);
    QCOMPARE(calendar->objectName(), QStringLiteral("frmCalendar"));
}

void TestDeskCommands::picturesRegisterTheProgramFolder()
{
    AddInFile file;
    file.title = QStringLiteral("Karte");
    QFile out(m_dir->filePath(QStringLiteral("karte.bgf")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.encode().value());
    // Closing flushes the encoded add-in to disk before the command searches the folder.
    out.close();
    QVERIFY(m_frm->commands().run(CommandId::Pictures));
    QCOMPARE(m_state->addIns().name(0), QStringLiteral("karte.bgf"));
}

void TestDeskCommands::externalProgramIsStoredNamedAndRun()
{
    const QString script = m_dir->filePath(QStringLiteral("Konkordanz.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script creates its file by a relative name, so the check at the end also requires the
    // program to start in its own folder.
    file.write("#!/bin/sh\ntouch gelaufen\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(m_frm->commands().run(CommandId::ExtraProgram)); // no program yet: nothing
    QVERIFY(m_desk->setExternalProgram(script));
    QCOMPARE(m_frm->action(CommandId::ExtraProgram)->text(), QStringLiteral("Konkordanz"));
    QCOMPARE(m_store->get(QStringLiteral("AddProg"), QStringLiteral("Name")),
             QStringLiteral("Konkordanz"));
    QCOMPARE(m_store->get(QStringLiteral("AddProg"), QStringLiteral("Path")), script);
    QCOMPARE(m_state->addProgPath(), script);
    // The single message belongs to the choice of the program. The earlier run without a program
    // must not have shown one.
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Info"));

    QVERIFY(m_frm->commands().run(CommandId::ExtraProgram));
    // The program runs as a process of its own, so the check is repeated until the file appears or
    // the time limit is reached.
    QTRY_VERIFY(QFile::exists(m_dir->filePath(QStringLiteral("gelaufen"))));
}

void TestDeskCommands::ampersandInTheProgramNameIsNoAccessKey()
{
    const QString script = m_dir->filePath(QStringLiteral("Suchen & Finden.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(m_desk->setExternalProgram(script));
    QAction *item = m_frm->action(CommandId::ExtraProgram);
    // In a Qt action text a single & marks an access key and && shows one &. The doubling belongs
    // to the menu text alone.
    QCOMPARE(item->text(), QStringLiteral("Suchen && Finden"));
    QCOMPARE(QKeySequence::mnemonic(item->text()), QKeySequence());
    // The store keeps the name itself.
    QCOMPARE(m_store->get(QStringLiteral("AddProg"), QStringLiteral("Name")),
             QStringLiteral("Suchen & Finden"));
}

void TestDeskCommands::nonExecutableFileIsNotStored()
{
    const QString text = m_dir->filePath(QStringLiteral("liesmich.txt"));
    QFile file(text);
    // A file newly created by QFile has no execute permission, which is why the choice is refused.
    // Menu text and state stay empty, and the user gets one message.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kein Programm");
    file.close();
    QVERIFY(!m_desk->setExternalProgram(text));
    QVERIFY(m_frm->action(CommandId::ExtraProgram)->text().isEmpty());
    QVERIFY(m_state->addProgPath().isEmpty());
    QCOMPARE(m_sink->messages.size(), 1);
}

void TestDeskCommands::webPageShowsTheAlternativesFirst()
{
    UrlCatcher catcher;
    // Only https is diverted. Qt keeps a plain pointer to the handler object, so the registration
    // has to end before catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QVERIFY(m_frm->commands().run(CommandId::Website));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("WorldWideWeb"));
    QVERIFY(m_sink->messages[0].text.startsWith(
        QStringLiteral("Achtung wenn die Web-Seite nicht gefunden wird dann versuchen Sie "
                       "folgende :\r\nhttps://")));
    // Whatever addresses the message lists, a single page is opened.
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0].host(), QStringLiteral("lesepult.example.org"));
}

// Frames and actions need a full QApplication, which this macro creates.
QTEST_MAIN(TestDeskCommands)
#include "tst_deskcommands.moc"
