/*
 * Builds a small book of four paragraphs, copies ranges of it into a text box with
 * PageBox::copyRange() and compares the horizontal alignment of each paragraph shown. Each row
 * gives a start and a length in document characters, so a range can begin at a paragraph or inside
 * one.
 */
#include "pagebox.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A book of four paragraphs: a centred chapter title, a verse, the next title and its verse.
const QStringList Paragraphs = {
    QStringLiteral("Kapitel 1"), QStringLiteral("1 Im Anfang war das Wort."),
    QStringLiteral("Kapitel 2"), QStringLiteral("1 Und es ward Licht.")};

void makeBook(QTextDocument &book)
{
    QTextCursor cursor(&book);
    for (qsizetype i = 0; i < Paragraphs.size(); ++i) {
        QTextBlockFormat format;
        format.setAlignment(i % 2 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        // A new document already holds one empty block. The first paragraph takes that one over,
        // as inserting a block would leave an empty paragraph before it.
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(Paragraphs[i]);
    }
}

// Each paragraph takes its characters plus one for the block separator: paragraph 1 starts at 9 +
// 1 = 10, paragraph 2 at 10 + 25 + 1 = 36.
int paragraphStart(int index)
{
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += int(Paragraphs[i].size()) + 1;
    return start;
}

} // namespace

// A page keeps the paragraph formats of the book text it shows.
class TestPageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsParagraphAlignment_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("alignments"); // Qt::Alignment of each page paragraph

        const int centre = Qt::AlignHCenter;
        const int left = Qt::AlignLeft;
        // This range of 36 characters includes the separator after the verse, yet no third, empty
        // paragraph is expected.
        QTest::newRow("starts-with-first-title") << 0 << paragraphStart(2) << QList{centre, left};
        QTest::newRow("starts-with-later-title")
            << paragraphStart(2) << int(Paragraphs[2].size() + 1 + Paragraphs[3].size())
            << QList{centre, left};
        QTest::newRow("title-inside-page")
            << paragraphStart(1) << paragraphStart(3) - paragraphStart(1) << QList{left, centre};
        QTest::newRow("starts-inside-title") << 3 << paragraphStart(2) - 3 << QList{centre, left};
        QTest::newRow("starts-inside-verse")
            << paragraphStart(1) + 5 << paragraphStart(3) - paragraphStart(1) - 5
            << QList{left, centre};
    }

    void keepsParagraphAlignment()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QList<int>, alignments);
        QTextDocument book;
        makeBook(book);
        QTextEdit box;
        PageBox::prepare(&box);

        PageBox::copyRange(&book, start, length, &box);

        QList<int> shown;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
            shown.append(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        QCOMPARE(shown, alignments);
    }
};

QTEST_MAIN(TestPageBox)
#include "tst_pagebox.moc"
