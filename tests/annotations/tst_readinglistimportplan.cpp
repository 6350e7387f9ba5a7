/*
 * Tests importing a reading list file in two steps: a plan is first read from a file or from
 * bytes, and only applying it changes the program's state. Between the two the plan carries a
 * question, empty for a regular file of 1208 bytes that are each 0 or 1, and otherwise describing
 * what is irregular. A file that can't be read gives a plan that isn't ok and carries a failure
 * message. The tests watch the changed signal, the revision or the list itself to show that
 * reading leaves the state alone.
 */
#include "hostilebytes.h"
#include "listexport.h"
#include "persistedstate.h"
#include "readinglistimportplan.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestReadingListImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripWithoutQuestion();
    void irregularFiles_data();
    void irregularFiles();
    void shortFileLeavesTheRestUnread();
    void readFailure();
    void randomInputNeedsAYes();
};

namespace {

// Sets flags 0, 3, 6 up to 1206, 403 of the 1208, so set and clear chapters alternate in a pattern
// that a shifted import would break.
ReadingList everyThird()
{
    ReadingList list;
    for (int n = 0; n < ReadingList::Size; n += 3)
        list.setFlag(n, 1);
    return list;
}

// QVERIFY and QCOMPARE return from this helper only, so after a failure the calling test runs on,
// though it counts as failed. The file is closed when f goes out of scope, before the caller reads
// it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

void TestReadingListImportPlan::roundTripWithoutQuestion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.bll"));
    PersistedState source;
    source.setReadingList(everyThird());
    QVERIFY(ListExport::write(ListFileKind::ReadingList, source, path).ok);

    PersistedState target;
    // Genesis fills numbers 0 to 49, so this is number 50, which isn't a multiple of 3.
    target.markChapterRead(1, 1); // not a chapter the file marks: replaced, not merged
    QSignalSpy spy(&target, &PersistedState::changed);
    const ReadingListImportPlan plan = ReadingListImportPlan::read(path);
    QVERIFY(plan.ok());
    QVERIFY(plan.question().isEmpty());
    // Counts the bytes taken from the file, not the chapters read, of which there are 403.
    QCOMPARE(plan.flagsRead(), 1208);
    QCOMPARE(spy.count(), 0);

    const UserMessage done = plan.apply(target);
    QCOMPARE(done.text, QStringLiteral("Daten wurden ersetzt !!!"));
    QCOMPARE(done.title, QStringLiteral("Daten ersetzen"));
    QCOMPARE(done.icon, MessageIcon::Information);
    // List and matrix are both replaced, yet the change is announced once.
    QCOMPARE(spy.count(), 1);
    QVERIFY(target.readingList() == everyThird());
    QVERIFY(target.readMatrix() == ReadMatrix::fromReadingList(everyThird()));
    QVERIFY(!target.readMatrix().isChapterRead(1, 1));
}

void TestReadingListImportPlan::irregularFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("question");
    // Starts with a line break because it follows one or two sentences about the file. + binds
    // tighter than <<, so each row joins its text before it goes into the column.
    const QString end = QStringLiteral("\nWollen Sie die Leseliste trotzdem ersetzen ?");
    QTest::newRow("empty") << QByteArray() << qint64(0) << 0
                           << "Die Datei enthält nur 0 von 1208 Kapiteln. Die übrigen werden als "
                              "ungelesen übernommen." +
                                  end;
    QTest::newRow("600-bytes") << QByteArray(600, '\1') << qint64(600) << 600
                               << "Die Datei enthält nur 600 von 1208 Kapiteln. Die übrigen "
                                  "werden als ungelesen übernommen." +
                                      end;
    // One byte beyond 1208 is enough to show that the file is longer; its full size is passed
    // separately.
    QTest::newRow("longer") << QByteArray(1209, '\0') << qint64(5000) << 0
                            << "Die Datei ist länger als eine Leseliste (1208 Bytes). Nur die "
                               "ersten 1208 Bytes werden übernommen." +
                                   end;
    // With -1 there is no usable size, so the 1209th byte alone must reveal the excess.
    QTest::newRow("pipe-that-goes-on") << QByteArray(1209, '\0') << qint64(-1) << 0
                                       << "Die Datei ist länger als eine Leseliste (1208 Bytes). "
                                          "Nur die ersten 1208 Bytes werden übernommen." +
                                              end;
    QByteArray odd(1208, '\0');
    odd[3] = 2;
    odd[4] = char(0xff);
    odd[5] = 1;
    // Two bytes are neither 0 nor 1, but three chapters count as read, since any non-zero value
    // does.
    QTest::newRow("other-values") << odd << qint64(1208) << 3
                                  << "2 Kapitel haben in der Datei einen anderen Wert als 0 oder "
                                     "1 und werden als gelesen übernommen." +
                                         end;
    QTest::newRow("short-and-odd")
        << QByteArray(10, 'x') << qint64(10) << 10
        << "Die Datei enthält nur 10 von 1208 Kapiteln. Die übrigen werden als ungelesen "
           "übernommen.\n10 Kapitel haben in der Datei einen anderen Wert als 0 oder 1 und "
           "werden als gelesen übernommen." +
               end;
}

void TestReadingListImportPlan::irregularFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, fileSize);
    QFETCH(int, read);
    QFETCH(QString, question);
    PersistedState state;
    state.setReadingList(everyThird());
    QSignalSpy spy(&state, &PersistedState::changed);

    const ReadingListImportPlan plan = ReadingListImportPlan::fromBytes(bytes, fileSize);
    QVERIFY(plan.ok());
    QCOMPARE(plan.question().text, question);
    QCOMPARE(plan.question().title, QStringLiteral("Daten ersetzen"));
    QCOMPARE(plan.question().icon, MessageIcon::Question);
    QCOMPARE(plan.question().buttons, UserMessage::Buttons::YesNo);
    QCOMPARE(plan.list().readCount(), read);
    QCOMPARE(spy.count(), 0);
    QVERIFY(state.readingList() == everyThird());
}

void TestReadingListImportPlan::shortFileLeavesTheRestUnread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kurz.bll"));
    writeBytes(path, QByteArray(100, '\1'));
    const ReadingListImportPlan plan = ReadingListImportPlan::read(path);
    QCOMPARE(plan.flagsRead(), 100);
    QVERIFY(!plan.question().isEmpty());

    PersistedState state;
    ReadingList all;
    for (int n = 0; n < ReadingList::Size; ++n)
        all.setFlag(n, 1);
    state.setReadingList(all);
    // apply doesn't wait for an answer to the question; asking the user first is up to the caller.
    // Flags 100 to 1207 were set before and must end up clear, so the file replaces the list
    // instead of being merged into it.
    plan.apply(state);
    QCOMPARE(state.readingList().readCount(), 100);
    QVERIFY(state.readingList().isRead(99));
    QVERIFY(!state.readingList().isRead(100));
    QVERIFY(!state.readMatrix().isChapterRead(65, 22));
}

void TestReadingListImportPlan::readFailure()
{
    QTemporaryDir dir;
    PersistedState state;
    state.setReadingList(everyThird());
    const ReadingListImportPlan plan = ReadingListImportPlan::read(dir.filePath("fehlt.bll"));
    QVERIFY(!plan.ok());
    QVERIFY(plan.failure().text.startsWith(QStringLiteral("Aktion wurde abgebrochen !!!\n")));
    QCOMPARE(plan.failure().title, QStringLiteral("Fehler Import/Export"));
    QCOMPARE(plan.failure().icon, MessageIcon::Error);
    QTest::ignoreMessage(QtWarningMsg, "ReadingListImportPlan: apply after a failed read");
    // A failed plan hands back its failure message and changes nothing, so calling apply without
    // checking ok() doesn't empty the list.
    QCOMPARE(plan.apply(state), plan.failure());
    QVERIFY(state.readingList() == everyThird());
}

void TestReadingListImportPlan::randomInputNeedsAYes()
{
    // Any file but a regular one asks first; reading never touches the state.
    QRandomGenerator rng(1208);
    QByteArray regular(1208, '\0');
    for (int n = 0; n < 1208; n += 5)
        regular[n] = 1;
    PersistedState state;
    state.setReadingList(everyThird());
    const quint64 revision = state.revision();
    for (int round = 0; round < 1000; ++round) {
        QByteArray bytes = mutateBytes(regular, rng);
        // Every fourth round drops the mutated bytes for wholly random ones, 0 to 2499 long.
        if (round % 4 == 0) {
            bytes.resize(qsizetype(rng.bounded(2500)));
            for (char &c : bytes)
                c = char(rng.bounded(256));
        }
        const ReadingListImportPlan plan = ReadingListImportPlan::fromBytes(bytes, bytes.size());
        QVERIFY(plan.ok());
        // Worked out from the bytes, not assumed, so a round that still yields a regular file is
        // judged correctly.
        bool regularFile = bytes.size() == 1208;
        for (const char c : bytes)
            regularFile = regularFile && (c == 0 || c == 1);
        QCOMPARE(plan.question().isEmpty(), regularFile);
        QCOMPARE(state.revision(), revision);
        QVERIFY(plan.list().readCount() <= qMin<qsizetype>(bytes.size(), 1208));
    }
    QVERIFY(state.readingList() == everyThird());
}

QTEST_GUILESS_MAIN(TestReadingListImportPlan)
#include "tst_readinglistimportplan.moc"
