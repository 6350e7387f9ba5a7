// LesepultUpdate's window and its plain actions: import by drag and drop with a progress bar
// per book, the title question, removal after a question, read-only program folders.
#include "frmupdate.h"
#include "installeractions.h"

#include "accessibilitycheck.h"
#include "bibletextwriter.h"
#include "programpaths.h"
#include "recordingsink.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Its three books give the progress bar three steps, and biblename provides the proposed title.
// Removing a book also changes the expected values in dropImportsWithProgressPerBook.
const QByteArray zefaniaBible = R"(<?xml version="1.0" encoding="utf-8"?>
<XMLBIBLE biblename="Tropfbibel">
  <BIBLEBOOK bnumber="1"><CHAPTER cnumber="1">
    <VERS vnumber="1">Am Anfang schuf Gott Himmel und Erde.</VERS></CHAPTER></BIBLEBOOK>
  <BIBLEBOOK bnumber="19"><CHAPTER cnumber="23">
    <VERS vnumber="1">Der HERR ist mein Hirte.</VERS></CHAPTER></BIBLEBOOK>
  <BIBLEBOOK bnumber="66"><CHAPTER cnumber="22">
    <VERS vnumber="21">Die Gnade sei mit allen.</VERS></CHAPTER></BIBLEBOOK>
</XMLBIBLE>
)";

} // namespace

// Drives a real FrmUpdate window against a temporary program folder and user folder. init() and
// cleanup() surround each test and each data row, so no test sees files left by another. Widgets
// are looked up by object name, which makes those names part of what the tests rely on.
class TstFrmUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dropImportsWithProgressPerBook();
    void cancelledTitleWritesNothing();
    void brokenFileIsNamedAndWritesNothing();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void readOnlyProgramFolder();
    void importableFiles_data();
    void importableFiles();
    void namedAndWalkedByTab();

private:
    QString source(const QByteArray &bytes, const QString &name = QStringLiteral("tropf.xml"));
    void drop(QWidget *target, const QList<QUrl> &urls);
    QStringList programFiles() const;

    // A pointer, so that init() can replace the folder and cleanup() can delete it between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_user;
};

void TstFrmUpdate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->filePath(QStringLiteral("programm"));
    m_user = m_dir->filePath(QStringLiteral("daten/Lesepult"));
    // The user folder is deliberately not created here, so the import in readOnlyProgramFolder
    // starts without it.
    QVERIFY(QDir().mkpath(m_program));
    // Points the user's data location on Linux into the temporary folder, so code that asks Qt for
    // it does not touch the real one.
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("daten")).toUtf8());
}

void TstFrmUpdate::cleanup()
{
    // readOnlyProgramFolder takes away write permission, and files in such a folder cannot be
    // deleted. The permission must therefore return before reset() removes the tree.
    QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

// Writes a fixture and returns its path. The file is closed when the function returns, so its
// content is complete before the caller opens it.
QString TstFrmUpdate::source(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

void TstFrmUpdate::drop(QWidget *target, const QList<QUrl> &urls)
{
    // The events hold a pointer to this data and do not copy it, so it has to outlive both of
    // them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // Qt delivers a drop to a widget that accepted the drag first, so the helper checks both steps
    // in that order.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
}

QStringList TstFrmUpdate::programFiles() const
{
    return QDir(m_program).entryList(QDir::Files);
}

void TstFrmUpdate::dropImportsWithProgressPerBook()
{
    RecordingSink sink;
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    // Changing the proposal shows two things at once: the title read from the file was offered,
    // and the answer is what names the file and the list entry.
    window.setTitleQuestion([](const QString &proposed) -> std::optional<QString> {
        return proposed + QStringLiteral(" (Test)");
    });
    window.show();
    auto *progress = window.findChild<QProgressBar *>(QStringLiteral("ProgressBooks"));
    QVERIFY(progress);
    QList<int> values;
    // Connected before the drop so that the first step is not missed. Values are recorded while
    // the maximum is 3, the number of books, which leaves out changes made under another range.
    connect(progress, &QProgressBar::valueChanged, this, [&](int v) {
        if (progress->maximum() == 3)
            values.append(v);
    });

    drop(&window, {QUrl::fromLocalFile(source(zefaniaBible))});
    // Keeps the event loop running until the file appears, since the import need not be finished
    // when the drop event returns.
    QTRY_COMPARE(programFiles(), QStringList{QStringLiteral("Tropfbibel (Test).btd")});
    QCOMPARE(values, (QList<int>{1, 2, 3})); // a step after each book; full before writing

    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("ListInstalled"));
    QCOMPARE(list->topLevelItemCount(), 1);
    // Column 0 shows the title and column 2 the folder the translation lies in.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Tropfbibel (Test)"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("0"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Programmordner"));
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MessageIcon::Information);
    QVERIFY(sink.messages[0].text.contains(QStringLiteral("„Tropfbibel (Test)“ ist installiert")));
    // After the import the window must be ready for another file.
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("CmdImportFile"))->isEnabled());
}

void TstFrmUpdate::cancelledTitleWritesNothing()
{
    RecordingSink sink;
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    // An optional without a value means the question was cancelled, which differs from an answer
    // with an empty title.
    window.setTitleQuestion([](const QString &) { return std::optional<QString>(); });
    window.importFiles({source(zefaniaBible)});
    // The check follows importFiles directly, without waiting, so the call must have finished by
    // the time it returns.
    QVERIFY(programFiles().isEmpty());
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelStatus"))->text(),
             QStringLiteral("Abgebrochen."));
}

void TstFrmUpdate::brokenFileIsNamedAndWritesNothing()
{
    RecordingSink sink;
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    bool asked = false;
    window.setTitleQuestion([&](const QString &t) {
        asked = true;
        return std::optional<QString>(t);
    });
    // Cutting 60 bytes removes the closing tags and ends the file inside the last verse, after
    // "Die Gn". The first two books are intact, yet nothing of them may be installed.
    window.importFiles({source(zefaniaBible.chopped(60), QStringLiteral("halb.xml"))});
    // The file must be found broken before the user is asked for a title.
    QVERIFY(!asked);
    QVERIFY(programFiles().isEmpty());
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MessageIcon::Error);
    QCOMPARE(sink.messages[0].title, QStringLiteral("LesepultUpdate"));
    QVERIFY2(sink.messages[0].text.contains(QStringLiteral("halb.xml")),
             qPrintable(sink.messages[0].text));
}

void TstFrmUpdate::removeAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes-moves-it-out") << true;
    QTest::newRow("no-keeps-it") << false;
}

void TstFrmUpdate::removeAsksFirst()
{
    QFETCH(bool, answer);
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Alte Bibel"));
    // Written before the window is created, because the test expects the entry in the list without
    // refreshing it.
    QVERIFY(writer.write(QDir(m_program).filePath(QStringLiteral("alt.btd"))));
    RecordingSink sink;
    // Queues the reply to the coming question, so no dialog waits for a user.
    sink.answers = {answer};
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("ListInstalled"));
    auto *remove = window.findChild<QPushButton *>(QStringLiteral("CmdRemove"));
    QVERIFY(!remove->isEnabled()); // nothing chosen yet
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(remove->isEnabled());
    remove->click();

    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].icon, MessageIcon::Question);
    QVERIFY(sink.messages[0].text.contains(QStringLiteral("„Alte Bibel“ entfernt werden?")));
    // Folder and list are checked separately: with yes both lose the entry, with no both keep it.
    QCOMPARE(programFiles().size(), answer ? 0 : 1);
    QCOMPARE(list->topLevelItemCount(), answer ? 0 : 1);
}

void TstFrmUpdate::readOnlyProgramFolder()
{
    BibleTextWriter writer;
    writer.setTitle(QStringLiteral("Mitgeliefert"));
    QVERIFY(writer.write(QDir(m_program).filePath(QStringLiteral("WEB.btd"))));
    // Without write permission the folder can still be listed and read, but no file can be created
    // in it. This needs an ordinary user account, since root is not bound by these bits.
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));
    RecordingSink sink;
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    window.setTitleQuestion([](const QString &t) { return std::optional<QString>(t); });
    window.importFiles({source(zefaniaBible)});
    // The import succeeds all the same and lands in the user folder, which had to be created for
    // it.
    QCOMPARE(QDir(m_user).entryList(QDir::Files), QStringList{QStringLiteral("Tropfbibel.btd")});

    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("ListInstalled"));
    auto *remove = window.findChild<QPushButton *>(QStringLiteral("CmdRemove"));
    // The list shows both folders together, the program folder's translation first and the
    // imported one second.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Programmordner"));
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("Eigene Daten"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("1"));
    // Whether removal is offered depends on the chosen entry, so the button has to change as the
    // selection moves.
    list->setCurrentItem(list->topLevelItem(0));
    QVERIFY(!remove->isEnabled()); // part of the installation
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(remove->isEnabled());
}

void TstFrmUpdate::importableFiles_data()
{
    // Rows hold a word and not a path, because Qt Test calls this function before init() has
    // created the temporary folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("local-file") << "file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing-file") << "missing" << false;
    QTest::newRow("web-address") << "web" << false;
}

void TstFrmUpdate::importableFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QUrl url;
    if (kind == QLatin1String("file"))
        url = QUrl::fromLocalFile(source(zefaniaBible));
    else if (kind == QLatin1String("folder"))
        url = QUrl::fromLocalFile(m_program);
    else if (kind == QLatin1String("missing"))
        url = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("fehlt.xml")));
    else
        url = QUrl(QStringLiteral("https://example.org/bibel.xml"));
    // The missing file and the web address also end in .xml, so a matching name alone must not be
    // enough; the target has to be an existing local file.
    QCOMPARE(InstallerActions::importableFiles({url}).size(), accepted ? 1 : 0);
}

// Every control speaks its name to a screen reader, and Tab reaches each once.
void TstFrmUpdate::namedAndWalkedByTab()
{
    RecordingSink sink;
    FrmUpdate window{ProgramPaths(m_program, m_user)};
    window.show();
    window.activateWindow();
    // Keyboard focus moves within an active window, so the checks wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList unnamed = AccessibilityCheck::unnamedControls(&window);
    // Joining the names puts the offending controls into the failure message.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    const QStringList unreachable = AccessibilityCheck::outOfTabReach(&window);
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(u", ")));
    const QString tab = AccessibilityCheck::tabOrderFaults(&window);
    QVERIFY2(tab.isEmpty(), qPrintable(tab));
    // The two lists and at least the file, start and close buttons.
    QVERIFY(AccessibilityCheck::tabStops(&window).size() >= 5);
}

// Widgets need a full QApplication, which this macro creates when the test is built with Qt
// Widgets.
QTEST_MAIN(TstFrmUpdate)
#include "tst_frmupdate.moc"
