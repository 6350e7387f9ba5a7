// Every question whose Yes replaces or clears one of the user's lists, shown in the program's
// own message boxes: Enter, pressed at once, must keep the list.
#include "annotationdialogs.h"
#include "annotationlistactions.h"
#include "listexport.h"
#include "listfileformat.h"
#include "listimportplan.h"
#include "messageboxsink.h"
#include "readinglistimportplan.h"
#include "readinglistpages.h"
#include "textcommanddialogs.h"
#include "userprompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Lets a UserMessage travel through addColumn and QFETCH. It has to stand at global scope, before
// the first use of the type in a data table.
Q_DECLARE_METATYPE(UserMessage)

namespace {

// Presses Enter in the next modal box, as a user who confirms without reading would.
void pressEnterInNextBox(QString *seen, Qt::Key key = Qt::Key_Return)
{
    // Must be called before the question is asked: the box blocks its caller, and the timer fires
    // in the event loop the box runs. If no modal widget is up yet, the function sets itself up
    // again. The string behind seen has to live until the key is pressed.
    QTimer::singleShot(0, [seen, key] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            pressEnterInNextBox(seen, key);
            return;
        }
        // For a modal widget of another kind seen stays empty, and the caller's comparison with
        // the question's text fails.
        if (auto *message = qobject_cast<QMessageBox *>(box))
            *seen = message->text();
        QTest::keyClick(box, key);
    });
}

BookmarkList twoBookmarks()
{
    BookmarkList list;
    list.set(0, {1, 2, 300, QStringLiteral("Erstes")});
    list.set(1, {1, 3, 400, QStringLiteral("Zweites")});
    return list;
}

ListImportPlan bookmarkImport()
{
    // Encoding a real list gives the plan a file in the format it expects, so its questions are
    // those of an ordinary import.
    const QByteArray bytes = ListFileFormat::encodeList(twoBookmarks());
    return ListImportPlan::fromBytes(ListFileKind::Bookmarks, bytes, bytes.size());
}

} // namespace

class TestQuestionDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void yesNoKeeps_data();
    void yesNoKeeps();
    void importChoiceCancels();
    void otherQuestionsStillDefaultToYes();
    void threeWayKeys_data();
    void threeWayKeys();

private:
    // Installed by address for the whole run and taken out again in cleanupTestCase(), before this
    // object goes.
    MessageBoxSink m_sink;
};

void TestQuestionDefaults::initTestCase()
{
    MessageSink::install(&m_sink);
}

void TestQuestionDefaults::cleanupTestCase()
{
    MessageSink::install(nullptr);
}

void TestQuestionDefaults::yesNoKeeps_data()
{
    QTest::addColumn<UserMessage>("question");
    QTest::newRow("replace-list-after-import") << bookmarkImport().replaceQuestion();
    // The size is right and the content is zeros except for byte 5. That one byte is enough to
    // make the plan ask, since yesNoKeeps() refuses an empty question.
    QByteArray odd(ListFileFormat::ReadingListSize, '\0');
    odd[5] = 2;
    QTest::newRow("replace-reading-list-with-odd-file")
        << ReadingListImportPlan::fromBytes(odd, odd.size()).question();
    QTest::newRow("clear-annotation-list") << AnnotationListActions::clearQuestion();
    QTest::newRow("clear-reading-list") << ReadingListPages::clearQuestion();
    QTest::newRow("replace-exported-file") << ListExport::replaceFileQuestion();
}

void TestQuestionDefaults::yesNoKeeps()
{
    QFETCH(UserMessage, question);
    // An empty question would prove nothing about the default button, so it fails here, before a
    // box is opened.
    QVERIFY(!question.isEmpty());
    QVERIFY(question.defaultKeeps);
    QString seen;
    pressEnterInNextBox(&seen);
    // False means that Enter landed on the button that keeps the list. The text comparison then
    // proves that the box shown was this question.
    QVERIFY(!UserPrompts::ask(question));
    QCOMPARE(seen, question.text);
}

void TestQuestionDefaults::importChoiceCancels()
{
    const UserMessage choice = bookmarkImport().choiceQuestion();
    QVERIFY(choice.defaultKeeps);
    QString seen;
    pressEnterInNextBox(&seen);
    QCOMPARE(AnnotationDialogs::standard().askThreeWay(nullptr, choice),
             AnnotationDialogs::Answer::Cancel);
    QCOMPARE(seen, choice.text);
}

void TestQuestionDefaults::otherQuestionsStillDefaultToYes()
{
    // A question that loses nothing keeps the box's usual default.
    QString seen;
    pressEnterInNextBox(&seen);
    QVERIFY(Messages::ask(QStringLiteral("Text nicht gefunden ,vom Textanfang suchen ?"),
                          QStringLiteral("Suche")));
}

void TestQuestionDefaults::threeWayKeys_data()
{
    QTest::addColumn<bool>("textCommand");
    QTest::addColumn<int>("key");
    // A plain int because two different enum types are cast into it in threeWayKeys(): their
    // numbering has to agree with these rows.
    QTest::addColumn<int>("answer"); // 0 Yes, 1 No, 2 Cancel

    // The save command asks whether to replace a file: Enter says Yes, Escape cancels.
    QTest::newRow("text-command-enter") << true << int(Qt::Key_Return) << 0;
    QTest::newRow("text-command-escape") << true << int(Qt::Key_Escape) << 2;
    QTest::newRow("import-choice-escape") << false << int(Qt::Key_Escape) << 2;
}

void TestQuestionDefaults::threeWayKeys()
{
    QFETCH(bool, textCommand);
    QFETCH(int, key);
    QFETCH(int, answer);
    QString seen;
    pressEnterInNextBox(&seen, Qt::Key(key));
    // Matches no row, so a missing answer cannot pass for Yes.
    int given = -1;
    QString asked;
    if (textCommand) {
        // The dialogs are built on this widget's address, so it has to live until the call
        // returns.
        QWidget owner;
        asked = QStringLiteral("Datei ersetzen ?");
        given = int(TextCommandDialogs::standard(&owner).askYesNoCancel(
            asked, QStringLiteral("Speichern")));
    } else {
        const UserMessage choice = bookmarkImport().choiceQuestion();
        asked = choice.text;
        given = int(AnnotationDialogs::standard().askThreeWay(nullptr, choice));
    }
    QCOMPARE(given, answer);
    QCOMPARE(seen, asked);
}

// The questions are real message boxes, so this must create a QApplication.
QTEST_MAIN(TestQuestionDefaults)
#include "tst_questiondefaults.moc"
