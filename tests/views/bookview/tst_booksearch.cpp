/*
 * Checks the question that BookSearch::showPageQuestion builds before the page with a found text
 * is shown. Each row gives a plain text, a start index and the excerpt expected in the message,
 * and one test compares text, title, icon and buttons.
 */
#include "booksearch.h"

#include <QTest>

class TestBookSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showPageQuestion_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("excerpt");

        // The index counts from 0: in "Am Anfang" the A of Anfang is at 3.
        QTest::newRow("short-rest")
            << QStringLiteral("Am Anfang schuf Gott") << 3 << QStringLiteral("Anfang schuf Gott");
        QTest::newRow("line-breaks-left-out") << QStringLiteral("x Halleluja\nAmen\r\nEnde") << 2
                                              << QStringLiteral("HallelujaAmenEnde");
        const QString longText = QString(150, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
        // Index 100 leaves 50 a's before the b's begin at 150, so 100 characters end at index 199
        // and the last 50 b's are cut off.
        QTest::newRow("just-100-characters")
            << longText << 100 << QString(50, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
        // Breaks count among the 100 characters before they are left out.
        QTest::newRow("breaks-within-the-100")
            << QStringLiteral("x") + QString(98, QLatin1Char('c')) + QStringLiteral("\nde") << 1
            << QString(98, QLatin1Char('c')) + QStringLiteral("d");
        QTest::newRow("last-character") << QStringLiteral("Ende.") << 4 << QStringLiteral(".");
    }
    void showPageQuestion()
    {
        QFETCH(QString, plain);
        QFETCH(int, at);
        QFETCH(QString, excerpt);
        const UserMessage question = BookSearch::showPageQuestion(plain, at);
        // The dots follow even where the excerpt reaches the end of the text.
        QCOMPARE(question.text, QStringLiteral("Seite mit dem gefunden Text anzeigen ?\r\n\r\n") +
                                    excerpt + QStringLiteral(" ..."));
        QCOMPARE(question.title, QStringLiteral("Suchen"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, UserMessage::Buttons::YesNo);
    }
};

QTEST_GUILESS_MAIN(TestBookSearch)
#include "tst_booksearch.moc"
