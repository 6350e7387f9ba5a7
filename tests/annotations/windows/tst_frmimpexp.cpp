/*
 * Clicks the buttons of a real FrmImpExp and compares the files it writes and the lists it changes
 * with what was there before. No dialog appears: the fixture supplies the chosen file name and the
 * answer to the three-way question, and the sink supplies the yes or no answers while recording
 * the messages. These answers must be set before the click that uses them. A test normally fills
 * the state, calls make(), clicks, and then checks files, messages and state together.
 */
#include "windowfixture.h"

#include "frmimpexp.h"

#include "multibutton.h"

#include <QFile>
#include <QTest>

// The import/export window driven headless with files in a temporary folder: export and
// import round trips, the questions with each answer and failures.
class TestFrmImpExp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buttonCaptions();
    void listRoundTrip_data();
    void listRoundTrip();
    void importAnswers_data();
    void importAnswers();
    void readingListRoundTrip();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void unreadableFile();
    void cancelledDialogDoesNothing();

private:
    FrmImpExp *make();
    void fillLists();
    void click(const char *button);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced by init(), so that files from one test or row are not found by the next. It is a
    // pointer because a QTemporaryDir cannot be pointed at a new folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<FrmImpExp> m_window;
};

void TestFrmImpExp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_fixture = std::make_unique<WindowFixture>(*m_state, m_table);
}

void TestFrmImpExp::cleanup()
{
    // The window was made from the fixture's context and the fixture from the state, so they are
    // taken down in that order.
    m_window.reset();
    m_fixture.reset();
    m_state.reset();
    m_sink.reset();
}

FrmImpExp *TestFrmImpExp::make()
{
    m_window = std::make_unique<FrmImpExp>(m_fixture->context);
    m_window->show();
    // Drops what the window said on opening, so the tests count only the messages their own clicks
    // bring. m_window keeps ownership of the returned pointer.
    m_sink->clear();
    return m_window.get();
}

// Slots 0, 1 and 3 in use: the export leaves a zero record for slot 2.
void TestFrmImpExp::fillLists()
{
    // The slot number goes into both the text and the position, for example "Eintrag Nummer 3" at
    // 103, so an entry that lands in the wrong slot is noticed. All three lists use the same
    // slots, which lets one test body serve each of them.
    for (int slot : {0, 1, 3}) {
        const QString text = QStringLiteral("Eintrag Nummer %1").arg(slot);
        m_state->bookmarks().set(slot, Entries::bookmark(1, 5, 100 + slot, text));
        m_state->markedTexts().set(slot, Entries::marked(0, 40, 200 + slot, 7, text));
        m_state->notes().set(slot, Entries::note(1, 65, 300 + slot, text));
    }
}

void TestFrmImpExp::click(const char *button)
{
    // The click lands in the middle of the button found by its object name. The window has to
    // exist and be shown, so make() comes first.
    QTest::mouseClick(m_window->findChild<MultiButton *>(QLatin1String(button)), Qt::LeftButton);
}

void TestFrmImpExp::buttonCaptions()
{
    make();
    // In order of button number: 1 to 3 import, 4 to 6 export, 7 and 8 handle the notes, and 9 is
    // the help.
    const QStringList expected = {
        QStringLiteral("Markierte Texte-Liste importieren (ersetzen/hinzu)"),
        QStringLiteral("Lesezeichen-Liste importieren (ersetzen/hinzu)"),
        QStringLiteral("Leseliste importieren (ersetzen)"),
        QStringLiteral("Markierte Texte-Liste exportieren"),
        QStringLiteral("Lesezeichen-Liste exportieren"),
        QStringLiteral("Leseliste exportieren"),
        QStringLiteral("Notiz/Anmerkungs-Liste importieren (ersetzen)"),
        QStringLiteral("Notiz/Anmerkungs-Liste exportieren"),
        QStringLiteral("Hilfe")};
    // The list counts from 0 and the buttons from 1, so expected[0] is checked against Command1
    // and expected[8] against Command9.
    for (int i = 0; i < expected.size(); ++i) {
        auto *button = m_window->findChild<MultiButton *>(QStringLiteral("Command%1").arg(i + 1));
        QVERIFY(button);
        QCOMPARE(button->text(), expected[i]);
    }
}

void TestFrmImpExp::listRoundTrip_data()
{
    QTest::addColumn<QString>("exportButton");
    QTest::addColumn<QString>("importButton");
    QTest::addColumn<QString>("extension");
    // Bytes taken by one entry in the file. With four records the expected sizes are 440, 424 and
    // 2072.
    QTest::addColumn<int>("recordSize");
    QTest::newRow("marked-texts") << "Command4"
                                  << "Command1"
                                  << ".bmt" << 110;
    QTest::newRow("bookmarks") << "Command5"
                               << "Command2"
                               << ".bml" << 106;
    QTest::newRow("notes") << "Command8"
                           << "Command7"
                           << ".bal" << 518;
}

void TestFrmImpExp::listRoundTrip()
{
    QFETCH(QString, exportButton);
    QFETCH(QString, importButton);
    QFETCH(QString, extension);
    QFETCH(int, recordSize);
    fillLists();
    // Copies by value, taken before the lists are cleared, to compare with what the import brings
    // back.
    const BookmarkList bookmarks = m_state->bookmarks();
    const MarkedTextList marked = m_state->markedTexts();
    const NoteList notes = m_state->notes();
    make();

    // The name is given without an extension and the file is looked for with one, so the window
    // has to add it.
    m_fixture->fileAnswer = path(QStringLiteral("sicherung"));
    click(exportButton.toLatin1().constData());
    const QString written = path(QStringLiteral("sicherung") + extension);
    // Four records: slot 2 is left as a record of zero bytes, which reads back as free.
    QCOMPARE(QFileInfo(written).size(), qint64(4 * recordSize));
    // Exactly one message: no file of that name existed, so no question about replacing came
    // first.
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Die Datei wurde erstellt")});

    // With all three lists empty, entries found after the import can only have come from the file.
    m_state->bookmarks().clearAll();
    m_state->markedTexts().clearAll();
    m_state->notes().clearAll();
    m_sink->clear();
    m_fixture->fileAnswer = written;
    // Two answers are needed: Yes to the three-way question chooses replacing, and true confirms
    // it in the question that follows.
    m_fixture->threeWayAnswer = AnnotationDialogs::Answer::Yes;
    m_sink->answers = {true};
    click(importButton.toLatin1().constData());
    QCOMPARE(m_fixture->threeWayQuestions.size(), 1);
    // The number counts the records in the file, the free one included, so it is 4 although three
    // entries are in use.
    QVERIFY(m_fixture->threeWayQuestions[0].text.startsWith(
        QStringLiteral("Die Datei wurde eingelesen (Einträge:4)")));
    QCOMPARE(m_fixture->threeWayQuestions[0].buttons, UserMessage::Buttons::YesNoCancel);
    QCOMPARE(m_sink->messages.last().text,
             QStringLiteral("Daten wurden ersetzen mit geladenem Datensatz !!!"));
    // Only the list that belongs to the button is compared, as the other two were cleared and stay
    // empty.
    if (extension == QLatin1String(".bml"))
        QCOMPARE(m_state->bookmarks(), bookmarks);
    else if (extension == QLatin1String(".bmt"))
        QCOMPARE(m_state->markedTexts(), marked);
    else
        QCOMPARE(m_state->notes(), notes);
}

// Three answers to the first question and two to the second; only Yes-Yes and No change the
// list. The list already holds 499 bookmarks, so adding places two of the three entries.
void TestFrmImpExp::importAnswers_data()
{
    // The enum travels through the table as an int and is turned back into an Answer before use.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("usedAfter");
    // An empty text means that the sink must have received no message at all.
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("cancel") << int(AnnotationDialogs::Answer::Cancel) << QList<bool>{} << 499
                            << QString();
    // Nothing follows the refusal, so the last message is the question itself.
    QTest::newRow("replace-declined")
        << int(AnnotationDialogs::Answer::Yes) << QList<bool>{false} << 499
        << "Wollen Sie wirklich alles ersetzen in der "
           "Lesezeichen-Liste ?";
    QTest::newRow("replace") << int(AnnotationDialogs::Answer::Yes) << QList<bool>{true} << 3
                             << "Daten wurden ersetzen mit geladenem Datensatz !!!";
    // Slots 0 to 498 are taken, so the entries go to 499 and 500 and the list is full at 501. The
    // third entry of the file finds no place.
    QTest::newRow("add-until-full") << int(AnnotationDialogs::Answer::No) << QList<bool>{} << 501
                                    << "Daten wurden hinzugefügt !!!";
}

void TestFrmImpExp::importAnswers()
{
    QFETCH(int, choice);
    QFETCH(QList<bool>, answers);
    QFETCH(int, usedAfter);
    QFETCH(QString, lastMessage);
    fillLists();
    make();
    m_fixture->fileAnswer = path(QStringLiteral("drei.bml"));
    // Writes the file to import from the three entries of fillLists(), before the list is
    // overwritten.
    click("Command5");
    // This also covers slots 0, 1 and 3, so a text with "Eintrag" found later has come from the
    // file and not from fillLists().
    for (int i = 0; i < 499; ++i)
        m_state->bookmarks().set(i, Entries::bookmark(0, 0, i, QStringLiteral("alt %1").arg(i)));
    // Removes the message of the export, without which the cancel row could not require an empty
    // sink.
    m_sink->clear();
    m_sink->answers = answers;
    m_fixture->threeWayAnswer = AnnotationDialogs::Answer(choice);
    click("Command2");
    QCOMPARE(m_state->bookmarks().usedCount(), usedAfter);
    if (lastMessage.isEmpty())
        QVERIFY(m_sink->messages.isEmpty());
    else
        QCOMPARE(m_sink->messages.last().text, lastMessage);
    // Only adding reaches these slots. The entries follow in file order and take the first free
    // places: number 0 goes to 499 and number 1 to 500.
    if (choice == int(AnnotationDialogs::Answer::No)) {
        QCOMPARE(m_state->bookmarks().at(499).description.trimmed(),
                 QStringLiteral("Eintrag Nummer 0"));
        QCOMPARE(m_state->bookmarks().at(500).description.trimmed(),
                 QStringLiteral("Eintrag Nummer 1"));
    }
}

void TestFrmImpExp::readingListRoundTrip()
{
    // Books count from 0 and chapters from 1: this is the last Psalm, and the next line marks the
    // last chapter of the last book, 65.
    m_state->markChapterRead(18, 150);
    m_state->markChapterRead(65, 22);
    const ReadingList saved = m_state->readingList();
    make();
    m_fixture->fileAnswer = path(QStringLiteral("leseliste.BLL"));
    click("Command6");
    // The size equals the 1208 chapters of the reading list, one byte for each. The name already
    // had its extension and is used unchanged.
    QCOMPARE(QFileInfo(path(QStringLiteral("leseliste.BLL"))).size(), qint64(1208));
    m_state->clearReadingList();
    m_sink->clear();
    // The file name set for the export is still in place and now serves as the file to read.
    click("Command3");
    QCOMPARE(m_state->readingList(), saved);
    // The matrix is a second view of the same data and must follow the imported list.
    QVERIFY(m_state->readMatrix().isChapterRead(18, 150));
    // Questions are recorded in the sink too, so this single message shows that the reading list
    // is replaced without asking.
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Daten wurden ersetzt !!!")});
}

void TestFrmImpExp::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes-replaces") << true;
    QTest::newRow("no-keeps-file") << false;
}

void TestFrmImpExp::exportAsksBeforeReplacing()
{
    QFETCH(bool, yes);
    fillLists();
    const QString file = path(QStringLiteral("alt.bml"));
    {
        // The inner block ends the life of the QFile, which flushes and closes it. The three bytes
        // are then on disk before the export looks for the file.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    make();
    m_fixture->fileAnswer = file;
    m_sink->answers = {yes};
    click("Command5");
    QCOMPARE(m_sink->messages[0].text,
             QStringLiteral("Wollen Sie die vorhandene Datei ersetzen ?"));
    // Four records of 106 bytes make 424 when replaced. Otherwise the three bytes of "alt" are
    // still there.
    QCOMPARE(QFileInfo(file).size(), yes ? qint64(4 * 106) : qint64(3));
    // Yes brings the question and the report of the new file, no brings the question alone.
    QCOMPARE(m_sink->messages.size(), yes ? 2 : 1);
}

void TestFrmImpExp::unreadableFile()
{
    fillLists();
    const BookmarkList before = m_state->bookmarks();
    make();
    // No file of this name was created, so reading it must fail.
    m_fixture->fileAnswer = path(QStringLiteral("fehlt.bml"));
    click("Command2");
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, QStringLiteral("Fehler Import/Export"));
    QCOMPARE(m_sink->messages[0].icon, MessageSink::Icon::Error);
    QVERIFY(m_sink->messages[0].text.startsWith(QStringLiteral("Aktion wurde abgebrochen !!!")));
    // The file is read before the three-way question is put, so a failed read ends the import
    // without asking.
    QVERIFY(m_fixture->threeWayQuestions.isEmpty());
    QCOMPARE(m_state->bookmarks(), before);
}

void TestFrmImpExp::cancelledDialogDoesNothing()
{
    fillLists();
    make();
    // Taken after make(), so that a change caused by opening the window would not count.
    const quint64 revision = m_state->revision();
    // An empty file name stands for a dialog that was cancelled.
    m_fixture->fileAnswer.clear();
    for (const char *button : {"Command1", "Command3", "Command4", "Command7", "Command8"})
        click(button);
    QCOMPARE(m_fixture->fileRequests.size(), 5);
    // The requests are in click order: index 0 belongs to Command1 and index 2 to Command4, the
    // third button of the loop.
    QCOMPARE(m_fixture->fileRequests[0], QStringLiteral("Import markierte Texte-Liste"));
    QCOMPARE(m_fixture->fileRequests[2], QStringLiteral("Export markierte Texte-Liste"));
    QVERIFY(m_sink->messages.isEmpty());
    // An equal revision covers the state as a whole, without comparing the lists one by one.
    QCOMPARE(m_state->revision(), revision);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
}

QTEST_MAIN(TestFrmImpExp)
#include "tst_frmimpexp.moc"
