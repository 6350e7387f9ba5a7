/*
 * Runs the commands of the text context menu on an open view and checks their effects: clipboard
 * content, written RTF files, printed PDF pages, the stored font and reading list, and the
 * messages shown. The dialogs are replaced by stubs that take their answers from members, which a
 * test fills before it calls a command. Message boxes and the yes-no-cancel question are logged in
 * one sink, so counting its messages also counts questions. Files go to a temporary folder made
 * anew for each test, which lets a test check the complete folder content. Printed output is read
 * back with external tools.
 */
#include "viewfixture.h"

#include "textcommands.h"
#include "tinydisk.h"

#include "rtfreader.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QMimeData>
#include <QScrollBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>

using namespace ViewFixture;

// The commands of the context menu on the text of the active view.
class TestTextCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemsInOrder();
    void changeFont_data();
    void changeFont();
    void standardFont();
    void readingFontAtLoad_data();
    void readingFontAtLoad();
    void selectAllAndCopy();
    void copyWithReference_data();
    void copyWithReference();
    void fontChangeKeepsPlace();
    void selectSentence_data();
    void selectSentence();
    void saveSelection_data();
    void saveSelection();
    void saveText_data();
    void saveText();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void print_data();
    void print();
    void wholeBookAsksFirst();
    void pageRangeAndCopies();
    void printFailureIsShown();
    void markChapterRead();
    void readAloud();
    void noActiveViewDoesNothing();

private:
    // Goes through the harness on each call, so it may be used only between init and cleanup.
    TextCommands &commands() { return m_harness->views->commands(); }
    void select(int start, int end);
    QTextCharFormat formatAt(int position) const;
    QString pdfText(const QString &path) const;

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<Harness> m_harness;
    std::unique_ptr<QTemporaryDir> m_files;
    FrmTxt *m_view = nullptr;
    // What the save dialog answers, in order; empty when none is left (Cancel).
    QStringList m_savePaths;
    // Taken from the front, one for each question. Once the list is empty the stub answers Cancel,
    // so an unexpected extra question ends the command instead of repeating it for ever.
    QList<TextCommandDialogs::Answer> m_answers;
    // Where the print stub sends its output. The file does not exist at the start of a test, so
    // its presence proves that something was printed.
    QString m_pdf;
    // What the print dialog was shown with, and how it answers.
    struct PrintDialogCall
    {
        int pageCount = 0;
        QString documentName;
    };
    QList<PrintDialogCall> m_printDialogs;
    bool m_printAccepted = true;
    // Lets a test change the printer further, for example its page range. It runs after the stub
    // has set format and file name and can therefore override both.
    std::function<void(QPrinter &)> m_printChoice;
    int pdfPages(const QString &path) const;
};

void TestTextCommands::initTestCase()
{
    QVERIFY(writeTranslations(m_dir.path(), m_table));
}

// Builds the state before the harness that refers to it and resets the stub answers, so that
// leftovers of an earlier row cannot steer the next one. The dialogs are in place before a command
// can run, since a real one would wait for a user.
void TestTextCommands::init()
{
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_files = std::make_unique<QTemporaryDir>();
    m_savePaths.clear();
    m_answers.clear();
    m_pdf = m_files->filePath(QStringLiteral("druck.pdf"));
    TextCommandDialogs dialogs;
    dialogs.chooseSaveFile = [this](const QString &title) {
        // QCOMPARE leaves the enclosing function with a plain return, which does not compile in a
        // lambda that returns a string. The inner void lambda takes that return; a wrong title
        // still fails the test, though the stub goes on.
        [&] { QCOMPARE(title, QStringLiteral("Text")); }();
        return m_savePaths.isEmpty() ? QString() : m_savePaths.takeFirst();
    };
    dialogs.askYesNoCancel = [this](const QString &text, const QString &title) {
        m_sink->messages.append({text, title, MessageSink::Icon::Question});
        return m_answers.isEmpty() ? TextCommandDialogs::Answer::Cancel : m_answers.takeFirst();
    };
    m_printDialogs.clear();
    m_printAccepted = true;
    m_printChoice = nullptr;
    // Stands in for the print dialog: it notes what it was offered, redirects the printer to a PDF
    // file and reports acceptance or cancelling through m_printAccepted.
    dialogs.setUpPrinter = [this](QPrinter &printer, int pageCount, const QString &name) {
        m_printDialogs.append({pageCount, name});
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        if (m_printChoice)
            m_printChoice(printer);
        return m_printAccepted;
    };
    commands().setDialogs(dialogs);
    m_view = m_harness->open(0, 0, 0, 0);
    QVERIFY(m_view);
}

// The harness goes first because it refers to the state. The folder goes last and takes the files
// written by the test with it.
void TestTextCommands::cleanup()
{
    m_harness.reset();
    m_state.reset();
    m_sink.reset();
    m_files.reset();
}

// Equal values leave no selection and merely place the caret, which several tests use to get the
// case of nothing marked.
void TestTextCommands::select(int start, int end)
{
    QTextCursor cursor = m_view->textControl()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_view->textControl()->setTextCursor(cursor);
}

QTextCharFormat TestTextCommands::formatAt(int position) const
{
    QTextCursor cursor(m_view->textControl()->document());
    // The cursor reports the format of the character before it, so it is placed one further to
    // describe the character at the given position.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// The dash makes the tool write to standard output instead of to a file. If it cannot be started
// or needs longer than 20 seconds, the result is empty, so checks for expected text fail.
QString TestTextCommands::pdfText(const QString &path) const
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Reads the number behind "Pages:" in the tool's report. Failure gives -1, which cannot be
// mistaken for a real page count in a comparison.
int TestTextCommands::pdfPages(const QString &path) const
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(20000))
        return -1;
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Compares the menu with a complete list of names and captions, where an empty caption stands for
// a separator. The size is checked first, because the loop indexes both lists together.
void TestTextCommands::menuItemsInOrder()
{
    const QList<QPair<QString, QString>> expected = {
        {"mnuFont", "Schriftart ändern"},
        {"MnuStdFont", "Standart-Schriftart wiederherstellen"},
        {"mnuspace20", ""},
        {"mnuLesezeichenX", "Lesezeichen"},
        {"MnuWichtigerText", "Wichtiger Text "},
        {"mnuNotetext", "Notiz/Anmerkung zum Text"},
        {"mnuSpace21", ""},
        {"MnuAllesauswählen", "Alles auswählen"},
        {"MnuSatzauswählen", "Satz auswählen"},
        {"MnuKopieren", "Kopieren"},
        {"MnuKopierenStelle", "Kopieren mit Stellenangabe"},
        {"MnuSpace22", ""},
        {"MnuMarkTextsave", "markierter Text speichern unter ..."},
        {"MnuTextsave", "Text speichern unter..."},
        {"space23", ""},
        {"mnuPrintMarkTxt", "markierter Text drucken"},
        {"mnuPrintTxt", "Text drucken"},
        {"mnuSpace24", ""},
        {"mnuCapsIsRead", "Kapitel als gelesen markieren in der Leseliste"},
        {"mnuSpace25", ""},
        {"mnuTxtSpeech", "Text lesen (Sprachausgabe)"},
    };
    const QList<QAction *> items = m_harness->menu->actions();
    QCOMPARE(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), expected[i].first);
        QCOMPARE(items[i]->isSeparator(), expected[i].second.isEmpty());
        if (!items[i]->isSeparator())
            QCOMPARE(items[i]->text(), expected[i].second);
        // The lookup by name must return the very action in the menu, since other tests trigger
        // commands through it.
        QCOMPARE(commands().item(expected[i].first), items[i]);
    }

    // Triggering an item runs its command.
    select(versePosition(m_view, 1, 1), versePosition(m_view, 1, 1) + 4);
    commands().item(QStringLiteral("MnuAllesauswählen"))->trigger();
    // The character count includes the closing paragraph separator, which cannot be selected;
    // hence one less.
    QCOMPARE(m_view->textControl()->textCursor().selectedText().size(),
             m_view->textControl()->document()->characterCount() - 1);
}

void TestTextCommands::changeFont_data()
{
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("stored");

    // Halves go to the even neighbour: 11.5 lies between 11 and 12 and becomes 12, while 10.5
    // becomes 10. Rounding halves upwards would turn the second into 11, so the two rows together
    // pin down the rule.
    QTest::newRow("half-point-rounds-to-even") << 11.5 << 12;
    QTest::newRow("half-point-rounds-down") << 10.5 << 10;
    QTest::newRow("whole") << 16.0 << 16;
}

// Picks a font through the stubbed dialog while four characters are selected. The font must reach
// the stored setting and the whole text, and leave the selection alone.
void TestTextCommands::changeFont()
{
    QFETCH(double, chosen);
    QFETCH(int, stored);
    QFont offered;
    // Starts from the dialogs already set and changes just one of them, so the other stubs from
    // init stay in force.
    TextCommandDialogs dialogs = commands().dialogs();
    // Captures local variables by reference, so it may run only while this function does. Further
    // down it is replaced by one that captures nothing.
    dialogs.chooseFont = [&](const QFont &current) -> std::optional<QFont> {
        offered = current;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(chosen);
        return font;
    };
    commands().setDialogs(dialogs);
    const int verse = versePosition(m_view, 1, 2);
    select(verse + 2, verse + 6);
    commands().changeFont();
    QCOMPARE(offered.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(offered.pointSize(), 10);
    QCOMPARE(m_state->readingFontName(), QStringLiteral("Liberation Sans"));
    QCOMPARE(m_state->readingFontSize(), stored);
    // Position 0 and the two others lie outside the selected range, which shows that the font
    // applies to the text as a whole.
    for (const int at : {0, verse, verse + 10}) {
        QCOMPARE(formatAt(at).fontPointSize(), double(stored));
        QVERIFY(formatAt(at).fontFamilies().toStringList().contains(u"Liberation Sans"));
    }
    // The selection stays as it was.
    QCOMPARE(m_view->textControl()->textCursor().selectionStart(), verse + 2);
    QCOMPARE(m_view->textControl()->textCursor().selectionEnd(), verse + 6);

    // An empty optional is the cancelled dialog. The size chosen before has to remain.
    dialogs.chooseFont = [](const QFont &) { return std::optional<QFont>(); };
    commands().setDialogs(dialogs);
    commands().changeFont();
    QCOMPARE(m_state->readingFontSize(), stored);
}

// Puts another font into the state directly, without the open text taking part, and then expects
// both the setting and the text to have the standard font.
void TestTextCommands::standardFont()
{
    m_state->setReadingFontName(QStringLiteral("Liberation Sans"));
    m_state->setReadingFontSize(20);
    commands().restoreStandardFont();
    QCOMPARE(m_state->readingFontName(), QStringLiteral("Times New Roman"));
    QCOMPARE(m_state->readingFontSize(), 10);
    // In the open text the verse takes on 10 points, whereas a book loaded under the standard
    // setting shows its verses at 12, as readingFontAtLoad_data lists.
    QCOMPARE(formatAt(versePosition(m_view, 1, 1)).fontPointSize(), 10.0);
}

void TestTextCommands::readingFontAtLoad_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("verseSize");

    // The standard font keeps the sizes the book was made with.
    QTest::newRow("standard-keeps-book-sizes") << "Times New Roman" << 10 << 12;
    QTest::newRow("other-size") << "Times New Roman" << 14 << 14;
    QTest::newRow("other-face") << "Liberation Sans" << 10 << 10;
}

// The setting has to be in the state before the book is opened, as this test is about loading. The
// view opened in init came too early, so a second one is opened and takes its place in m_view.
void TestTextCommands::readingFontAtLoad()
{
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(int, verseSize);
    m_state->setReadingFontName(face);
    m_state->setReadingFontSize(size);
    m_view = m_harness->open(0, 0, 1, 0);
    const QTextCharFormat format = formatAt(versePosition(m_view, 2, 1) + 3);
    QCOMPARE(format.fontPointSize(), double(verseSize));
    QVERIFY(format.fontFamilies().toStringList().contains(face));
}

// Checks the two commands separately: the first must reach from the start to the last selectable
// position, and the second must copy just what is marked at the time.
void TestTextCommands::selectAllAndCopy()
{
    commands().selectAll();
    QTextCursor all = m_view->textControl()->textCursor();
    QCOMPARE(all.selectionStart(), 0);
    QCOMPARE(all.selectionEnd(), m_view->textControl()->document()->characterCount() - 1);

    const int first = versePosition(m_view, 1, 1);
    // Ends three characters into the second verse, so the copied text runs over a line break and
    // stops in the middle of a word: "2 U".
    select(first, versePosition(m_view, 1, 2) + 3);
    commands().copy();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("1 Am Anfang schuf Gott Himmel und Erde.\n2 U"));
}

void TestTextCommands::copyWithReference_data()
{
    QTest::addColumn<int>("firstChapter");
    QTest::addColumn<int>("firstVerse");
    QTest::addColumn<int>("lastChapter");
    QTest::addColumn<int>("lastVerse");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single-verse") << 1 << 3 << 1 << 3
                                  << "1. Mose 1,3 (Prüfbibel): 3 Und Gott sprach: Es werde "
                                     "Licht! Und es ward Licht.";
    QTest::newRow("verse-range") << 1 << 1 << 1 << 2
                                 << "1. Mose 1,1-2 (Prüfbibel): 1 Am Anfang schuf Gott Himmel "
                                    "und Erde. 2 Und die Erde war wüst und leer.";
    QTest::newRow("across-chapters") << 1 << 5 << 2 << 1
                                     << "1. Mose 1,5-2,1 (Prüfbibel): 5 Und Gott nannte das "
                                        "Licht Tag. 1 So wurden vollendet Himmel und Erde.";
}

// Selects whole verses and expects them on the clipboard as one line behind their reference. A
// range within one chapter is shortened to "1,1-2", while one across chapters names both ends,
// "1,5-2,1".
void TestTextCommands::copyWithReference()
{
    QFETCH(int, firstChapter);
    QFETCH(int, firstVerse);
    QFETCH(int, lastChapter);
    QFETCH(int, lastVerse);
    QFETCH(QString, expected);
    // The whole verses, up to the line break before the next one.
    const int start = versePosition(m_view, firstChapter, firstVerse);
    QString plain = m_view->textControl()->toPlainText();
    const int lastStart = versePosition(m_view, lastChapter, lastVerse);
    // The plain text has one character for each document position, so an index found in it can be
    // used for the selection. The verses in the table are followed by another line; for the last
    // line of the book the search would return -1.
    const int end = int(plain.indexOf(u'\n', lastStart));
    select(start, end);
    commands().item(QStringLiteral("MnuKopierenStelle"))->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Chapter headings between the verses are part of the text; the reference names verses.
    QString text = data->text();
    text.remove(QStringLiteral(" Kapitel 2"));
    QCOMPARE(text, expected);
    QVERIFY(data->hasHtml());
    // Cuts the reference out of the expected line. In "1. Mose 1,3 (Prüfbibel)" the bracket is at
    // index 12, so the first 11 characters are taken, without the blank before it.
    QVERIFY(data->html().contains(QStringLiteral("<b>") +
                                  expected.left(expected.indexOf(u'(') - 1) +
                                  QStringLiteral("</b>")));
    QVERIFY(data->html().contains(QStringLiteral("(Prüfbibel)")));

    // Nothing marked: told so, the clipboard unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    select(start, start);
    commands().copyWithReference();
    // The marker text was put on the clipboard just before, so finding it again shows that the
    // refused command did not write there.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    QCOMPARE(m_sink->texts(), QStringList{"Sie haben keinen Text markiert !"});
}

// A new font size changes the height and the wrapping of the lines, so the old scroll value would
// point to another place. The verse at the top has to be found again, both when the text grows and
// when it shrinks back.
void TestTextCommands::fontChangeKeepsPlace()
{
    // The reader is far down in the book; the font grows.
    const int verse = versePosition(m_view, 6, 10);
    m_view->showPositionAtTop(verse);
    QVERIFY(isAtTop(m_view, verse));
    TextCommandDialogs dialogs = commands().dialogs();
    dialogs.chooseFont = [](const QFont &) -> std::optional<QFont> {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSize(20);
        return font;
    };
    commands().setDialogs(dialogs);
    commands().changeFont();
    // Lets pending layout and scroll events run before the position is measured.
    QCoreApplication::processEvents();
    QVERIFY(isAtTop(m_view, verse));
    commands().restoreStandardFont();
    QCoreApplication::processEvents();
    QVERIFY(isAtTop(m_view, verse));
}

void TestTextCommands::selectSentence_data()
{
    QTest::addColumn<int>("offset"); // caret in verse 1:3 at this offset from its start
    QTest::addColumn<QString>("sentence");

    // "3 Und Gott sprach: Es werde Licht! Und es ward Licht."
    QTest::newRow("up-to-colon") << 8 << "3 Und Gott sprach:";
    // The colon also ends a sentence. The first part covers offsets 0 to 17, so the blank at 18
    // opens the next one, which ends with the exclamation mark at 33; the caret at 22 is inside
    // it.
    QTest::newRow("after-colon") << 22 << " Es werde Licht!";
    QTest::newRow("last-sentence") << 40 << " Und es ward Licht.";
}

// Sets the caret without a selection and lets the command find both ends of the sentence around
// it.
void TestTextCommands::selectSentence()
{
    QFETCH(int, offset);
    QFETCH(QString, sentence);
    const int verse = versePosition(m_view, 1, 3);
    select(verse + offset, verse + offset);
    commands().selectSentence();
    // Selected text has paragraph separators in place of newlines. Keeping what follows the last
    // one removes the part from the verse before; without a separator the search gives -1 and the
    // whole text is kept.
    QString selected = m_view->textControl()->textCursor().selectedText();
    // The sentence runs on from the end of the verse before.
    selected = selected.mid(selected.lastIndexOf(QChar::ParagraphSeparator) + 1);
    QCOMPARE(selected, sentence);
}

void TestTextCommands::saveSelection_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("written");

    QTest::newRow("new-name-gets-extension")
        << QStringList{"stelle"} << false << false << "stelle.rtf";
    QTest::newRow("new-name-with-extension")
        << QStringList{"stelle.RTF"} << false << false << "stelle.RTF";
    QTest::newRow("existing-replaced-on-yes")
        << QStringList{"alt.rtf"} << true << true << "alt.rtf";
    // Declining leads back to the file dialog, which is why this row has two names. The second is
    // new and lacks an extension, so it is written as "neu.rtf" with no further question.
    QTest::newRow("existing-no-asks-again")
        << QStringList{"alt.rtf", "neu"} << true << false << "neu.rtf";
    QTest::newRow("cancelled") << QStringList{} << false << false << "";
}

// The first call runs with nothing marked and must be refused before the file dialog appears: a
// path used up there would be missing from the second call, which does the saving.
void TestTextCommands::saveSelection()
{
    QFETCH(QStringList, names);
    QFETCH(bool, exists);
    QFETCH(bool, answer);
    QFETCH(QString, written);
    for (const QString &name : names)
        m_savePaths.append(m_files->filePath(name));
    const QString old = m_files->filePath(QStringLiteral("alt.rtf"));
    if (exists) {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
        file.close();
        // Takes away the right to write, so the row that answers yes also shows that a
        // write-protected file is replaced once the reader agrees.
        QFile::setPermissions(old, QFile::ReadOwner);
    }
    // This command asks a yes-no question that the sink answers, unlike saveText, whose three-way
    // question goes through the dialog stub and m_answers.
    m_sink->answers = {answer};

    commands().saveSelection();
    QCOMPARE(m_sink->texts(), QStringList{"Sie haben keinen Text markiert !"});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Speichern des Textes"));
    m_sink->clear();

    const int verse = versePosition(m_view, 1, 2);
    select(verse, verse + 12);
    commands().saveSelection();
    QCOMPARE(m_sink->messages.size(), exists ? 1 : 0);
    if (exists)
        QCOMPARE(m_sink->messages.first().text, QStringLiteral("Datei wirklich überschreiben ?"));
    if (written.isEmpty()) {
        // The folder was empty at the start, so a cancelled save must leave it empty.
        QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{});
        return;
    }
    QFile file(m_files->filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf"));
    QVERIFY(rtf.endsWith("\r\n"));
    // Twelve characters from the start of the verse number were marked, and reading the file back
    // must give exactly these.
    QCOMPARE(RtfReader::plainText(rtf), QStringLiteral("2 Und die Er"));
    // After a refusal the old file still has the three bytes of "alt".
    if (exists && !answer)
        QCOMPARE(QFile(old).size(), 3);
}

void TestTextCommands::saveText_data()
{
    using Answer = TextCommandDialogs::Answer;
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("questions");

    QTest::newRow("yes-replaces") << QList<Answer>{Answer::Yes} << QStringList{"alt.rtf"} << true
                                  << 1;
    // Offers a second path on purpose. If Cancel led back to the file dialog, that path would be
    // taken and a second question would be counted.
    QTest::newRow("cancel-ends") << QList<Answer>{Answer::Cancel}
                                 << QStringList{"alt.rtf", "alt.rtf"} << false << 1;
    QTest::newRow("no-asks-again")
        << QList<Answer>{Answer::No, Answer::Yes} << QStringList{"alt.rtf", "alt.rtf"} << true << 2;
}

// Saves the whole text with nothing marked, over a file that already exists. The number of
// questions tells whether the command ended or went round again.
void TestTextCommands::saveText()
{
    using Answer = TextCommandDialogs::Answer;
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, names);
    QFETCH(bool, replaced);
    QFETCH(int, questions);
    const QString old = m_files->filePath(QStringLiteral("alt.rtf"));
    {
        // The braces close the file, so its content is written out before the command meets it.
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    for (const QString &name : names)
        m_savePaths.append(m_files->filePath(name));
    m_answers = answers;
    commands().saveText();
    QCOMPARE(m_sink->messages.size(), questions);
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (!replaced) {
        QCOMPARE(bytes, QByteArray("alt"));
        return;
    }
    QCOMPARE(RtfReader::plainText(bytes), m_view->textControl()->toPlainText());
}

void TestTextCommands::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("disk-full") << "full";
    QTest::newRow("folder-is-a-file") << "folder";
}

// Makes the write fail in one of two ways and expects three things: a warning with path and
// reason, the old content unchanged, and no partly written file left in the folder.
void TestTextCommands::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, kind);
    TinyDisk disk(TinyDisk::Kind::SizeLimit);
    QString path = m_files->filePath(QStringLiteral("alt.rtf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    if (kind == u"full")
        QVERIFY(disk.fill());
    else
        path += QStringLiteral("/neu.rtf");
    m_savePaths.append(path);
    m_answers = {TextCommandDialogs::Answer::Yes};
    commands().saveText();
    // Ends the restriction straight after the command, so that just the save runs under it and the
    // checks do not.
    QVERIFY(disk.free());

    const QStringList texts = m_sink->texts();
    QVERIFY(!texts.isEmpty());
    // The last message is the one to look at, because a question about replacing the file may come
    // before it.
    const QString told = texts.last();
    QVERIFY2(told.startsWith(QStringLiteral("Die Datei kann nicht geschrieben werden !\n") + path +
                             u'\n'),
             qPrintable(told));
    // The fixed first line has 42 characters with its line break, and one more break follows the
    // path, which makes 43. A size above path plus 45 therefore means at least three characters of
    // reason.
    QVERIFY(told.size() > path.size() + 45); // the reason follows
    QCOMPARE(m_sink->messages.last().icon, MessageSink::Icon::Warning);
    QFile old(m_files->filePath(QStringLiteral("alt.rtf")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
    // Listing the folder shows that no temporary file was left beside the old one.
    QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{"alt.rtf"});
}

void TestTextCommands::print_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("selection") << false;
    QTest::newRow("whole-text") << true;
}

// Prints either one verse or the whole book and reads the PDF back. Verse 1:3 must be there in
// both cases, while text from elsewhere in the book may appear only when the whole was printed.
void TestTextCommands::print()
{
    QFETCH(bool, whole);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Nothing marked: the reader is told, nothing is printed.
    select(5, 5);
    commands().printSelection();
    QCOMPARE(m_sink->texts(), QStringList{"Sie haben keinen Text markiert !"});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Drucken"));
    QVERIFY(m_printDialogs.isEmpty());
    QVERIFY(!QFile::exists(m_pdf));
    m_sink->clear();

    const int verse = versePosition(m_view, 1, 3);
    select(verse, versePosition(m_view, 1, 4));
    if (whole) {
        // Printing the whole text asks for confirmation first, and the sink has to be ready to
        // agree. Printing a selection does not ask.
        m_sink->answers = {true};
        commands().printText();
    } else {
        commands().printSelection();
    }
    QCOMPARE(m_printDialogs.size(), 1);
    // Runs of white space are reduced to single blanks, so line wrapping on the page cannot break
    // up the phrases looked for.
    const QString text = pdfText(m_pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("Und Gott sprach: Es werde Licht!")), qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("Am Anfang schuf Gott")), whole);
    QCOMPARE(text.contains(QStringLiteral("Das Volk zog weiter durch das Land 25.")), whole);
    // Every page: a title line with the place and the translation, and its number.
    const QRegularExpression firstHead(QStringLiteral("1\\. Mose 1(–\\d)? – Prüfbibel"));
    QVERIFY2(firstHead.match(text).hasMatch(), qPrintable(text));
    const int pages = pdfPages(m_pdf);
    QCOMPARE(pages, m_printDialogs.first().pageCount);
    // One call of arg() replaces both marks, so with three pages this looks for "Seite 3 von 3",
    // the foot of the last page.
    QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
    if (whole) {
        QVERIFY(pages > 1);
        // The last page heads the chapters it holds, not the first page's.
        const QRegularExpression lastHead(QStringLiteral("1\\. Mose (\\d–)?8 – Prüfbibel"));
        QVERIFY2(lastHead.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(m_view->textControl()->textCursor().selectionStart(), verse); // kept
    } else {
        QCOMPARE(pages, 1);
    }
}

// Goes through the three ways printing the whole book can end: declined at the question, carried
// out, and cancelled in the print dialog. The page count is taken from the question in the first
// round and compared with the dialog in the second.
void TestTextCommands::wholeBookAsksFirst()
{
    // No: neither the print dialog nor a file.
    m_sink->answers = {false};
    commands().printText();
    QCOMPARE(m_sink->messages.size(), 1);
    const QString question = m_sink->messages.first().text;
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Text drucken"));
    QVERIFY(m_printDialogs.isEmpty());
    QVERIFY(!QFile::exists(m_pdf));
    // The question names the page count the dialog then offers.
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("etwa (\\d+) Seiten")).match(question);
    QVERIFY2(count.hasMatch(), qPrintable(question));

    m_sink->answers = {true};
    commands().printText();
    QCOMPARE(m_printDialogs.size(), 1);
    QCOMPARE(m_printDialogs.first().pageCount, count.captured(1).toInt());
    QCOMPARE(m_printDialogs.first().documentName, QStringLiteral("1. Mose 1–8 – Prüfbibel"));
    QVERIFY(QFile::exists(m_pdf));

    // Cancelled in the dialog: no file, no message.
    QFile::remove(m_pdf);
    m_sink->clear();
    m_sink->answers = {true};
    m_printAccepted = false;
    commands().printText();
    // The single message is the question itself; cancelling adds none. The file from the round
    // before was removed, so the next check speaks for this round alone.
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY(!QFile::exists(m_pdf));
}

// Two pages in two copies must give four pages in the file. The printed numbers stay those of the
// full document, so "Seite 2" and "Seite 3" occur twice each and "Seite 1" does not occur.
void TestTextCommands::pageRangeAndCopies()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    m_printChoice = [](QPrinter &printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
    };
    m_sink->answers = {true};
    commands().printText();
    // The range 2 to 3 makes sense only if the document has at least three pages, so this is
    // checked before the results are.
    QVERIFY(m_printDialogs.first().pageCount >= 3);
    QCOMPARE(pdfPages(m_pdf), 4);
    const QString text = pdfText(m_pdf);
    QVERIFY(!text.contains(QStringLiteral("Seite 1 von")));
    QCOMPARE(text.count(QStringLiteral("Seite 2 von")), 2);
    QCOMPARE(text.count(QStringLiteral("Seite 3 von")), 2);
}

void TestTextCommands::printFailureIsShown()
{
    // Replaces the stub's file name with one in a folder that does not exist, so the output cannot
    // be created.
    m_printChoice = [this](QPrinter &printer) {
        printer.setOutputFileName(m_files->filePath(QStringLiteral("fehlt/druck.pdf")));
    };
    select(versePosition(m_view, 1, 1), versePosition(m_view, 1, 2));
    commands().printSelection();
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Drucken"));
    QVERIFY2(m_sink->messages.first().text.contains(QStringLiteral("kann nicht geschrieben")),
             qPrintable(m_sink->messages.first().text));
}

// Directly after opening, the command finds no current chapter and must change nothing. Once a
// chapter has been chosen and the caret moved, it marks that chapter without a message.
void TestTextCommands::markChapterRead()
{
    commands().markChapterRead();
    QCOMPARE(m_sink->texts(), QStringList{"Kein aktuelles Kapitel"});
    QCOMPARE(m_state->readingList().readCount(), 0);

    m_view->chooseChapter(2);
    QTest::keyClick(m_view->textControl(), Qt::Key_Right);
    commands().item(QStringLiteral("mnuCapsIsRead"))->trigger();
    QCOMPARE(m_sink->messages.size(), 1);
    // The chapter was chosen as 2 and is looked up as 3, because the choice counts from zero and
    // the read matrix from one. The matrix and the reading list must agree.
    QVERIFY(m_state->readMatrix().isChapterRead(0, 3));
    QVERIFY(m_state->readingList().isRead(BookCatalogue::readingListNumber(0, 3)));
    QCOMPARE(m_state->readingList().readCount(), 1);
}

// Takes the conditions in the order in which the command checks them: sound output first, then a
// selection, then speech itself. Each step meets one more of them, and the sink is cleared in
// between so that each message is seen alone.
void TestTextCommands::readAloud()
{
    // Without an audio output the sound card message comes first, selection or not.
    m_harness->navigator.hasSoundOutput = false;
    commands().readAloud();
    QCOMPARE(m_sink->texts(), QStringList{"Es ist keine Soundkarte oder Treiber vorhanden !\n"
                                          "Sprachausgabe ist nicht möglich ."});
    QCOMPARE(commands().speechText(), QString());
    m_harness->navigator.hasSoundOutput = true;
    m_sink->clear();

    commands().readAloud();
    QCOMPARE(m_sink->texts(), QStringList{"Sie müssen erst eine Textstelle markieren !"});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Sprachausgabe"));
    m_sink->clear();

    // "25 Das Volk zog weiter durch das Land 25."
    const int verse = versePosition(m_view, 3, 25);
    select(verse, verse + 11);
    commands().readAloud();
    // The marked text is "25 Das Volk", eleven characters. The expected speech text is the seven
    // from index 2 to 8, beginning with the blank behind the verse number.
    QCOMPARE(commands().speechText(), QStringLiteral(" Das Vo"));
    // Speech is not yet available here, so a message appears although the text has already been
    // prepared. With hasSpeech set, the same text goes to the navigator and no message is shown.
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Sprachausgabe"));

    m_harness->navigator.hasSpeech = true;
    m_sink->clear();
    commands().readAloud();
    QCOMPARE(m_harness->navigator.spoken.last(), QStringLiteral(" Das Vo"));
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(m_view->textControl()->textCursor().selectionStart(), verse);
}

// Closes the only view and triggers the menu items one after another. They must do nothing,
// without a message and without a file.
void TestTextCommands::noActiveViewDoesNothing()
{
    m_view->parentWidget()->close();
    // Delivers the pending deletions at once, since no event loop runs inside the test function.
    // After this m_view must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_harness->views->activeView(), nullptr);
    // A path is ready for the save dialog, so a save that went ahead without a view would leave a
    // file and be noticed.
    m_savePaths = {m_files->filePath(QStringLiteral("x"))};
    for (QAction *item : m_harness->menu->actions()) {
        // This command is left out because it has a message of its own when there is no current
        // chapter, as markChapterRead shows, and the sink must stay empty here.
        if (item->objectName() != u"mnuCapsIsRead")
            item->trigger();
    }
    QVERIFY(m_sink->messages.isEmpty());
    QVERIFY(QDir(m_files->path()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
