/*
 * Drives the notepad, about and help windows and the start of an external program, and checks
 * files, window state and messages. Controls are found by object name and worked with key presses,
 * clicks or direct calls, so renaming a control breaks the tests. m_sink records the messages and
 * supplies the answers to questions, which have to be set before the action that asks. What is
 * handed to the desktop is caught by a URL handler, and the files lie in a temporary folder made
 * anew for each test.
 */
#include "frmabout.h"
#include "frmhelp.h"
#include "notepadfrm.h"

#include "externalprogram.h"
#include "makercontact.h"
#include "notepadfile.h"
#include "recordingsink.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Catches what the windows hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // Called by QDesktopServices through the slot's name, given as a string on registration.
    void open(const QUrl &url) { urls.append(url); }
};

// Replaces the content of an existing file. A failed QVERIFY leaves just this helper: the test is
// marked as failed, but its caller carries on. The file is flushed and closed when it goes out of
// scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened gives the same empty result as an empty file, so compare it with
// content that isn't empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The notepad, the about window, the help window and the external program.
class TestDeskWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void notepadKeepsTheNoteAcrossOpenings();
    void notepadStopsAt30000Characters();
    void notepadNamesCharactersItCannotKeep();
    void notepadAsksWhenTheProgramEnds();
    void damagedNotepadFileIsKeptUntilChanged();
    void readOnlyProgramFolderKeepsTheNoteInTheUserFolder();
    void aboutShowsVersionAndClosesByX();
    void aboutAddressWritesTheContactMail();
    void systemInformationMissingSaysSo();
    void helpFollowsLinksAndFindsInThePage();
    void helpWithoutPagesSaysWhere();
    void externalProgramName_data();
    void externalProgramName();
    void externalProgramStartsWithoutAShell();
    void nonExecutableProgramIsRefused();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSink m_sink;
};

// Assigning the new folder deletes that of the previous test. The sink is one object for the whole
// class and would otherwise carry messages over into the next test.
void TestDeskWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_sink.clear();
}

void TestDeskWindows::notepadKeepsTheNoteAcrossOpenings()
{
    // The umlauts and the line break have to survive the way through the file's encoding.
    const QString note = QStringLiteral("Einkauf: Äpfel, Öl, Süßes\nPredigt über Psalm 23");
    {
        Notepadfrm window(m_dir->path());
        QCOMPARE(window.windowTitle(), QStringLiteral("Notizblock"));
        auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(text->toPlainText().isEmpty());
        // The x comes in as a real key press. The note then replaces it through the selection, so
        // no x may remain in the file.
        QTest::keyClicks(text, QStringLiteral("x"));
        text->selectAll();
        text->insertPlainText(note);
        QVERIFY(window.close());
    }
    // Read straight from the file, which shows that closing wrote the note before a second window
    // is asked for it.
    QCOMPARE(NotepadFile::read(m_dir->filePath(QStringLiteral("Notiz.txt"))).value(), note);
    Notepadfrm again(m_dir->path());
    QCOMPARE(again.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(), note);
}

void TestDeskWindows::notepadStopsAt30000Characters()
{
    Notepadfrm window(m_dir->path());
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    // One place is left below the limit, so of "abc" the a still fits while b and c are dropped.
    text->setPlainText(QString(NotepadFile::MaxCharacters - 1, u'ü'));
    // setPlainText leaves the cursor at the start. Without this move the a would land in front and
    // the text would not end in "üa".
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("abc"));
    QCOMPARE(text->toPlainText().size(), NotepadFile::MaxCharacters);
    QVERIFY(text->toPlainText().endsWith(QStringLiteral("üa")));
    QVERIFY(window.save());
    // The limit counts characters, so the umlauts must not shorten what comes back from the file.
    QCOMPARE(NotepadFile::read(window.filePath()).value().size(), NotepadFile::MaxCharacters);
}

void TestDeskWindows::notepadNamesCharactersItCannotKeep()
{
    const QString path = m_dir->filePath(QStringLiteral("Notiz.txt"));
    Notepadfrm window(m_dir->path());
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    // The window has to be visible first, or the check that it stays open after the refused
    // closing would prove nothing.
    window.show();
    text->setPlainText(QStringLiteral("Joh 1,1: ὁ λόγος – בְּרֵאשִׁית"));

    // No: the window stays open with the text as typed, and nothing is written.
    m_sink.answers = {false};
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_sink.messages.size(), 1);
    QCOMPARE(m_sink.messages[0].title, QStringLiteral("Notizblock"));
    QCOMPARE(m_sink.messages[0].icon, MessageSink::Icon::Warning);
    // The message names the characters that can't be kept, separated by spaces and in the order of
    // the text. Letters that fit, such as those of "Joh", are not among them.
    QVERIFY2(m_sink.messages[0].text.contains(QStringLiteral("ὁ λ ό γ ο ς ב")),
             qPrintable(m_sink.messages[0].text));
    QVERIFY(!m_sink.messages[0].text.contains(u'–')); // the dash is in the code page

    // After mending the note closes without a question; Yes writes the marks as "?".
    text->setPlainText(QStringLiteral("Joh 1,1: logos"));
    m_sink.clear();
    QVERIFY(window.close());
    QVERIFY(m_sink.messages.isEmpty());
    QCOMPARE(NotepadFile::read(path).value(), QStringLiteral("Joh 1,1: logos"));

    Notepadfrm again(m_dir->path());
    again.show();
    again.findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("λ"));
    m_sink.answers = {true};
    QVERIFY(again.close());
    QCOMPARE(NotepadFile::read(path).value(), QStringLiteral("?"));
}

void TestDeskWindows::notepadAsksWhenTheProgramEnds()
{
    // A plain QWidget has no closing logic of its own, so the refusal has to come from the
    // notepad, which must take notice when its parent closes.
    QWidget mainWindow;
    auto *window = new Notepadfrm(m_dir->path(), &mainWindow);
    mainWindow.show();
    window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->setPlainText(QStringLiteral("Ψ"));
    m_sink.answers = {false};
    // Answering No holds back the whole program, not just the notepad.
    QVERIFY(!mainWindow.close());
    QCOMPARE(m_sink.messages.size(), 1);
    QVERIFY(!QFile::exists(window->filePath()));
    // Yes: the window closing with the main window does not ask a second time.
    m_sink.answers = {true};
    QVERIFY(mainWindow.close());
    QVERIFY(window->close());
    // Two questions in total, one for each attempt to close the main window. Closing the notepad
    // afterwards adds none.
    QCOMPARE(m_sink.messages.size(), 2);
    QCOMPARE(NotepadFile::read(window->filePath()).value(), QStringLiteral("?"));
}

void TestDeskWindows::damagedNotepadFileIsKeptUntilChanged()
{
    const QString path = m_dir->filePath(QStringLiteral("Notiz.txt"));
    // The literal is split because a and b are hex digits and would be drawn into the escape \x7f.
    // The length is given explicitly: 2 bytes and the 13 letters of the word make 15.
    const QByteArray damaged("\xff\x7f"
                             "abgeschnitten",
                             15);
    writeFile(path, damaged);
    {
        Notepadfrm window(m_dir->path());
        QCOMPARE(m_sink.messages.size(), 1);
        // Opening reports the damage once. Closing without an edit must not write, so the bytes on
        // disk stay as they were.
        QVERIFY(window.close());
    }
    QCOMPARE(readFile(path), damaged);
    {
        // This time the window is not closed by a call. It is destroyed at the end of the block,
        // and the typed text must reach the file all the same, replacing the damaged content.
        Notepadfrm window(m_dir->path());
        QTest::keyClicks(window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")),
                         QStringLiteral("neu"));
    }
    QCOMPARE(NotepadFile::read(path).value(), QStringLiteral("neu"));
}

void TestDeskWindows::readOnlyProgramFolderKeepsTheNoteInTheUserFolder()
{
    // An installed program folder is read-only; the note must land in the user's data folder.
    const QString program = m_dir->filePath(QStringLiteral("programm"));
    const QString data = m_dir->filePath(QStringLiteral("daten"));
    QVERIFY(QDir().mkpath(program));
    // Takes away the right to create files in the folder. Root is not bound by these permission
    // bits, so the test needs an ordinary user account.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    // On Linux this variable sets the base of the user's data folder. It has to be in place while
    // the window looks for a path and saves. The folder itself does not exist yet, so saving has
    // to create it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    {
        Notepadfrm window(program);
        QTest::keyClicks(window.findChild<QPlainTextEdit *>(QStringLiteral("Text1")),
                         QStringLiteral("Psalm 23"));
        QVERIFY(window.close());
    }
    qunsetenv("XDG_DATA_HOME");
    // Write permission comes back so that whatever lies in the folder can be removed together with
    // m_dir.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFile::exists(QDir(program).filePath(QStringLiteral("Notiz.txt"))));
    QCOMPARE(NotepadFile::read(data + QStringLiteral("/Lesepult/Notiz.txt")).value(),
             QStringLiteral("Psalm 23"));
    // Falling back to the user's folder happens without a message.
    QVERIFY(m_sink.messages.isEmpty());
}

void TestDeskWindows::aboutShowsVersionAndClosesByX()
{
    frmAbout about;
    // The version is spelled out here and in the mail test, so both have to follow when the
    // program's version changes.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 2.0.363 für Linux"));
    QVERIFY(!about.findChild<QLabel *>(QStringLiteral("lblSysRes")));
    about.show();
    // The X is a label, not a button, so it has to react to the mouse itself.
    QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("LblClose")), Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Rejected));
    // A new QDialog already has the result Rejected, which is 0. It is the vanished window that
    // shows the click had an effect.
    QVERIFY(!about.isVisible());
}

void TestDeskWindows::aboutAddressWritesTheContactMail()
{
    UrlCatcher catcher;
    // The click on the address then lands in catcher.urls and no mail program starts.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    frmAbout about;
    about.show();
    auto *link = about.findChild<QLabel *>(QStringLiteral("lbLink"));
    // The label shows the address that MakerContact supplies, so the window needs no copy of its
    // own.
    QCOMPARE(link->text(), MakerContact::mailAddress());
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(catcher.urls.size(), 1);
    const QString mail = catcher.urls[0].toString(QUrl::FullyDecoded);
    QVERIFY(mail.startsWith(QStringLiteral("mailto:kontakt@example.org?cc=kontakt@example.org")));
    QVERIFY(mail.contains(QStringLiteral("subject=Lesepult 2.0.363")));
    QVERIFY(mail.contains(QStringLiteral("Mit freundlichen Grüssen")));
}

void TestDeskWindows::systemInformationMissingSaysSo()
{
    const QByteArray path = qgetenv("PATH");
    // With the search path reduced to an empty folder no system information tool can be found. The
    // old value is put back before the comparison, which would leave the function on failure.
    qputenv("PATH", m_dir->path().toLocal8Bit());
    frmAbout about;
    about.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->click();
    qputenv("PATH", path);
    QCOMPARE(m_sink.texts(),
             QStringList{QStringLiteral("Systeminformationen sind momentan nicht verfügbar.")});
}

void TestDeskWindows::helpFollowsLinksAndFindsInThePage()
{
    QDir(m_dir->path()).mkpath(QStringLiteral("hilfe"));
    writeFile(m_dir->filePath(QStringLiteral("hilfe/index.html")),
              "<html><head><title>Inhalt</title></head><body>"
              "<a href=\"kalender.html\">Kalender</a></body></html>");
    // "Ostern" stands twice in this page, which the search steps below rely on, and "Weihnachten"
    // does not occur.
    writeFile(m_dir->filePath(QStringLiteral("hilfe/kalender.html")),
              "<html><head><title>Der Kalender</title></head><body><p>Ostern und "
              "Pfingsten stehen in Magenta.</p><p>Nochmals Ostern.</p></body></html>");
    FrmHelp help(m_dir->path());
    QVERIFY(help.hasPages());
    auto *browser = help.findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Lesepult Hilfe - Inhalt"));
    // Emitting the signal stands in for a click on the link. The relative address has to be
    // resolved within the help folder, and the window title follows the page's title element.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("kalender.html")));
    QCOMPARE(help.windowTitle(), QStringLiteral("Lesepult Hilfe - Der Kalender"));

    QVERIFY(help.find(QStringLiteral("Ostern")));
    const int first = browser->textCursor().position();
    QVERIFY(help.find(QStringLiteral("Ostern")));
    QVERIFY(browser->textCursor().position() > first);
    QVERIFY(help.find(QStringLiteral("Ostern"))); // wraps round
    // The third search finds nothing after the second hit and starts again at the top, so the
    // cursor is back at the first hit.
    QCOMPARE(browser->textCursor().position(), first);
    QVERIFY(!help.find(QStringLiteral("Weihnachten")));
    QVERIFY(help.findChild<QLabel *>(QStringLiteral("lblFindInfo"))
                ->text()
                .contains(QStringLiteral("Weihnachten")));
    // Going back works only if the link was opened through the browser's history, and the title
    // has to change along with the page.
    browser->backward();
    QCOMPARE(help.windowTitle(), QStringLiteral("Lesepult Hilfe - Inhalt"));
}

// With no help folder in place the window still opens, and its text names the folder where the
// pages belong.
void TestDeskWindows::helpWithoutPagesSaysWhere()
{
    FrmHelp help(m_dir->path());
    QVERIFY(!help.hasPages());
    QVERIFY(help.findChild<QTextBrowser *>(QStringLiteral("HelpText"))
                ->toPlainText()
                .contains(QStringLiteral("hilfe")));
}

void TestDeskWindows::externalProgramName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("exe-extension-dropped")
        << QStringLiteral("/opt/x/Konkordanz.exe") << QStringLiteral("Konkordanz");
    QTest::newRow("no-extension-kept-whole")
        << QStringLiteral("/usr/bin/gnome-calculator") << QStringLiteral("gnome-calculator");
    QTest::newRow("short-name") << QStringLiteral("/usr/bin/vi") << QStringLiteral("vi");
    // The name is cut at the last dot, so "lese.plan.sh" keeps its inner dot.
    QTest::newRow("last-extension-only")
        << QStringLiteral("/home/a/lese.plan.sh") << QStringLiteral("lese.plan");
    // The leading dot of a hidden file does not start an extension. Cutting there would leave an
    // empty name.
    QTest::newRow("hidden-file") << QStringLiteral("/home/a/.werkzeug")
                                 << QStringLiteral(".werkzeug");
}

void TestDeskWindows::externalProgramName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ExternalProgram::displayName(path), name);
}

void TestDeskWindows::externalProgramStartsWithoutAShell()
{
    // A name a shell would split and run twice; started directly it is one program.
    const QString script = m_dir->filePath(QStringLiteral("mein programm;touch boese"));
    // Both files would be created by relative names. Finding "gestartet" beside the script
    // therefore also proves that the program's working folder is its own.
    writeFile(script, "#!/bin/sh\ntouch gestartet\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ExternalProgram::start(script).ok());
    QTRY_VERIFY(QFile::exists(m_dir->filePath(QStringLiteral("gestartet"))));
    // Checked after "gestartet" has appeared, when the program is known to have run.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("boese"))));
    // The menu name in the message is the file name as it stands, with space and semicolon, since
    // it has no extension.
    QVERIFY(ExternalProgram::chosenMessage(script).text.startsWith(
        QStringLiteral("Programm ist zufinden im Menü Extras mein programm;touch boese !\r\n")));
}

void TestDeskWindows::nonExecutableProgramIsRefused()
{
    const QString file = m_dir->filePath(QStringLiteral("text.txt"));
    writeFile(file, "kein Programm");
    QVERIFY(!ExternalProgram::check(file).ok());
    // start makes the check itself, so a caller that skipped check gets the refusal too. A path
    // that doesn't exist is also answered with a failed result.
    QVERIFY(!ExternalProgram::start(file).ok());
    QVERIFY(!ExternalProgram::start(m_dir->filePath(QStringLiteral("fehlt"))).ok());
}

// Creates the QApplication that the windows need.
QTEST_MAIN(TestDeskWindows)
#include "tst_deskwindows.moc"
