/*
 * Tests the random choice of an unread chapter, mostly with a scripted number source in place of
 * the real generator. The choice takes two draws: first a book among those that still have unread
 * chapters, then a chapter among the unread ones of that book. The script supplies the drawn
 * numbers and keeps the bounds it was asked for, so a test can check both the result and the size
 * of each pool. With nothing left to read, no number is drawn and the choice is invalid. Matrix
 * and choice count chapters from 0, the messages from 1.
 */
#include "bookcatalogue.h"
#include "randomchapterchooser.h"
#include "readmatrix.h"

#include <QRandomGenerator>
#include <QTest>

class TestRandomChapterChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsFromTheSource_data();
    void drawsFromTheSource();
    void skipsChaptersAlreadyRead();
    void lastUnreadChapter();
    void allRead();
    void badSourceIsClamped();
    void everyUnreadChapterCanComeUp();
    void question();
};

namespace {

// Hands out the scripted numbers in turn and records the bounds it was asked for.
struct ScriptedSource
{
    // Used up from the front; once it is empty, each further draw yields 0.
    QList<int> numbers;
    QList<int> bounds;
    // The returned function holds a pointer to this object, so the object must outlive the chooser
    // and must not be moved or replaced by a copy in between.
    RandomChapterChooser::Source source()
    {
        return [this](int bound) {
            bounds.append(bound);
            return numbers.isEmpty() ? 0 : numbers.takeFirst();
        };
    }
};

// chapter is 1-based here, hence c + 1 in the comparison: allReadBut(18, 119) leaves index 118
// unread.
ReadMatrix allReadBut(int book, int chapter)
{
    ReadMatrix m;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        for (int c = 0; c < BookCatalogue::chapterCount(b); ++c) {
            if (b != book || c + 1 != chapter)
                m.setPlace(b, c, ReadMatrix::Read);
        }
    }
    return m;
}

} // namespace

void TestRandomChapterChooser::drawsFromTheSource_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapterIndex");
    QTest::addColumn<int>("chapterBound");
    // Nothing read: a book out of 66, then a chapter out of its count.
    QTest::newRow("genesis-1") << QList<int>{0, 0} << 0 << 0 << 50;
    QTest::newRow("psalm-150") << QList<int>{18, 149} << 18 << 149 << 150;
    QTest::newRow("revelation-22") << QList<int>{65, 21} << 65 << 21 << 22;
}

void TestRandomChapterChooser::drawsFromTheSource()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, book);
    QFETCH(int, chapterIndex);
    QFETCH(int, chapterBound);
    ScriptedSource s{numbers, {}};
    const RandomChapterChooser chooser(s.source());
    const RandomChapterChooser::Choice choice = chooser.choose(ReadMatrix());
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(choice, (RandomChapterChooser::Choice{book, chapterIndex}));
    QCOMPARE(s.bounds, (QList<int>{66, chapterBound}));
}

void TestRandomChapterChooser::skipsChaptersAlreadyRead()
{
    // Genesis and Exodus read completely, Leviticus 1 and 2 read: the first book drawn is
    // Leviticus, and its first unread chapter is 3.
    ReadMatrix m;
    for (int c = 0; c < 50; ++c)
        m.setPlace(0, c, ReadMatrix::Read);
    for (int c = 0; c < 40; ++c)
        m.setPlace(1, c, ReadMatrix::Read);
    m.setPlace(2, 0, ReadMatrix::Read);
    m.setPlace(2, 1, ReadMatrix::Read);
    ScriptedSource s{{0, 0}, {}};
    const RandomChapterChooser::Choice choice = RandomChapterChooser(s.source()).choose(m);
    QCOMPARE(choice, (RandomChapterChooser::Choice{2, 2}));
    // 66 books less the two finished ones makes 64; Leviticus has 27 chapters, two of them read,
    // which leaves 25.
    QCOMPARE(s.bounds, (QList<int>{64, 25}));
}

void TestRandomChapterChooser::lastUnreadChapter()
{
    ScriptedSource s;
    const auto choice = RandomChapterChooser(s.source()).choose(allReadBut(18, 119));
    QCOMPARE(choice, (RandomChapterChooser::Choice{18, 118}));
    // Even a single candidate is drawn for twice, each time with bound 1.
    QCOMPARE(s.bounds, (QList<int>{1, 1}));
}

void TestRandomChapterChooser::allRead()
{
    ReadMatrix m = allReadBut(0, 1);
    m.setPlace(0, 0, ReadMatrix::Read);
    ScriptedSource s;
    const auto choice = RandomChapterChooser(s.source()).choose(m);
    QVERIFY(!choice.isValid());
    QVERIFY(s.bounds.isEmpty());
    const UserMessage message = RandomChapterChooser::allReadMessage();
    QCOMPARE(message.text, QStringLiteral("Sie haben alle Kapitel gelesen ?!"));
    QCOMPARE(message.title, QStringLiteral("Zufallsauswahl"));
    QCOMPARE(message.icon, MessageIcon::Information);
    // question() turns an invalid choice into the all-read message instead of naming a chapter.
    QCOMPARE(RandomChapterChooser::question(choice), message);
}

void TestRandomChapterChooser::badSourceIsClamped()
{
    // 66 is one past the last book index and becomes 65; -4 becomes 0. The second range ends at 21
    // because book 65, chosen by the clamped number, has 22 chapters.
    ScriptedSource s{{66, -4}, {}};
    QTest::ignoreMessage(QtWarningMsg, "RandomChapterChooser: 66 outside 0..65");
    QTest::ignoreMessage(QtWarningMsg, "RandomChapterChooser: -4 outside 0..21");
    QCOMPARE(RandomChapterChooser(s.source()).choose(ReadMatrix()),
             (RandomChapterChooser::Choice{65, 0}));
}

void TestRandomChapterChooser::everyUnreadChapterCanComeUp()
{
    // With the program's generator: only the three unread chapters come up, each of them.
    ReadMatrix m = allReadBut(7, 2);
    m.setPlace(7, 3, ReadMatrix::Unread);
    m.setPlace(64, 0, ReadMatrix::Unread);
    const RandomChapterChooser chooser;
    QSet<QPair<int, int>> seen;
    // The book is drawn first, so with even draws 7/1 and 7/3 each come up a quarter of the time
    // and 64/0 half. The chance of missing a given quarter in all 200 rounds is 0.75^200, about 1
    // in 10^25.
    for (int i = 0; i < 200; ++i) {
        const auto c = chooser.choose(m);
        QVERIFY(m.place(c.book, c.chapterIndex) == ReadMatrix::Unread);
        seen.insert({c.book, c.chapterIndex});
    }
    QCOMPARE(seen, (QSet<QPair<int, int>>{{7, 1}, {7, 3}, {64, 0}}));
}

void TestRandomChapterChooser::question()
{
    const UserMessage q = RandomChapterChooser::question({18, 22});
    QCOMPARE(q.text, QStringLiteral("Wollen Sie Psalmen Kapitel 23 lesen ?"));
    QCOMPARE(q.title, QStringLiteral("Zufallsauswahl"));
    QCOMPARE(q.icon, MessageIcon::Question);
    QCOMPARE(q.buttons, UserMessage::Buttons::YesNo);
    QCOMPARE(RandomChapterChooser::question({0, 0}).text,
             QStringLiteral("Wollen Sie Erstes Buch des Mose (Genesis) Kapitel 1 lesen ?"));
}

QTEST_GUILESS_MAIN(TestRandomChapterChooser)
#include "tst_randomchapterchooser.moc"
