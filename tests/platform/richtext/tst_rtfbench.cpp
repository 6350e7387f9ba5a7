// Benchmarks over a generated 500 KB book (one paragraph per verse, like a data file):
//   tst_rtfbench            one pass each, as ctest runs it
//   tst_rtfbench -median 5  steadier figures
#include "rtfreader.h"
#include "rtfwriter.h"
#include "rtftesthelpers.h"

#include <QTest>
#include <QTextDocument>

class TestRtfBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readDocument();
    void plainText();
    void write();

private:
    QByteArray m_book;
};

void TestRtfBench::initTestCase()
{
    m_book = RtfTest::generateBookRtf(500 * 1024);
    QTextDocument doc;
    RtfReader::read(m_book, &doc);
    qInfo("book: %lld bytes of RTF, %d paragraphs, %lld characters", qlonglong(m_book.size()),
          doc.blockCount(), qlonglong(doc.characterCount()));
    QVERIFY(doc.blockCount() > 2000);
}

void TestRtfBench::readDocument()
{
    QBENCHMARK
    {
        QTextDocument doc;
        RtfReader::read(m_book, &doc);
    }
}

void TestRtfBench::plainText()
{
    QString text;
    QBENCHMARK
    {
        text = RtfReader::plainText(m_book);
    }
    QVERIFY(text.size() > 100000);
}

void TestRtfBench::write()
{
    QTextDocument doc;
    RtfReader::read(m_book, &doc);
    QByteArray rtf;
    QBENCHMARK
    {
        rtf = RtfWriter::write(&doc);
    }
    QVERIFY(!rtf.isEmpty());
}

QTEST_MAIN(TestRtfBench)
#include "tst_rtfbench.moc"
