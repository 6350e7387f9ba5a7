/*
 * Checks how a line is chosen from a list or a data file. The random source is passed in as a
 * function, so fixed numbers make each choice predictable, while one test uses the clock-seeded
 * chooser on a file whose single line leaves no choice. The file tests write to a temporary folder
 * and cover one line, no file and an empty file.
 */
#include "linechooser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The chosen line of the good word and the tips.
class TestLineChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pick_data();
    void pick();
    void oneLineFileAlwaysShowsItsLine_data();
    void oneLineFileAlwaysShowsItsLine();
    void missingFile_data();
    void missingFile();
    void emptyFileShowsNothing();
};

void TestLineChooser::pick_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("current");
    QTest::newRow("zero-is-the-first") << 0.0 << 1;
    QTest::newRow("just-below-a-third") << 0.333 << 1;
    QTest::newRow("a-third-is-the-second") << 1.0 / 3 + 1e-9 << 2;
    QTest::newRow("almost-one-is-the-last") << 0.9999 << 3;
    QTest::newRow("one-wraps-to-the-first") << 1.0 << 1;
}

void TestLineChooser::pick()
{
    QFETCH(double, random);
    LineChooser chooser([random] { return random; });
    chooser.setLines({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
    const QString text = chooser.next();
    QTEST(chooser.current(), "current");
    QCOMPARE(text, QStringList({"eins", "zwei", "drei"}).at(chooser.current() - 1));
}

void TestLineChooser::oneLineFileAlwaysShowsItsLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("good-word") << "goodword.dat"
                               << QByteArray("Der HERR ist mein Hirte. (Ps 23,1)\r\n")
                               << "Der HERR ist mein Hirte. (Ps 23,1)";
    QTest::newRow("tip-without-line-break") << "tipofday.dat"
                                            << QByteArray("Mit F9 \xF6"
                                                          "ffnen Sie die Erkl\xE4rungen.")
                                            << "Mit F9 öffnen Sie die Erklärungen.";
}

void TestLineChooser::oneLineFileAlwaysShowsItsLine()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    LineChooser chooser = LineChooser::seededNow();
    QVERIFY(chooser.load(dir.path(), fileName, false));
    QCOMPARE(chooser.count(), 1);
    // The text is there straight after load(), without a call to next(), and neither the line
    // break nor its absence changes it.
    QCOMPARE(chooser.text(), line);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(chooser.next(), line);
}

void TestLineChooser::missingFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("lineBreak");
    QTest::addColumn<QString>("text");
    QTest::newRow("good-word-ends-with-a-line-break")
        << "goodword.dat" << true << "Die Datei goodword.dat wurde nicht gefunden? \r\n";
    QTest::newRow("tip") << "tipofday.dat" << false
                         << "Die Datei tipofday.dat wurde nicht gefunden? ";
}

void TestLineChooser::missingFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, lineBreak);
    QTemporaryDir dir;
    LineChooser chooser([] { return 0.5; });
    // load() reports the failure, but the text still holds a message to display. The third
    // argument decides whether that message ends with a line break.
    QVERIFY(!chooser.load(dir.path(), fileName, lineBreak));
    QTEST(chooser.text(), "text");
    // The next button changes nothing.
    QTEST(chooser.next(), "text");
}

void TestLineChooser::emptyFileShowsNothing()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("tipofday.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    LineChooser chooser([] { return 0.5; });
    // An empty file counts as loaded, unlike a missing one, and so brings no message.
    QVERIFY(chooser.load(dir.path(), QStringLiteral("tipofday.dat"), false));
    QCOMPARE(chooser.text(), QString());
}

QTEST_GUILESS_MAIN(TestLineChooser)
#include "tst_linechooser.moc"
