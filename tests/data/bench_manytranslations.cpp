// How long start-up's discovery takes with more translations than slots in a folder whose
// name has umlauts and spaces, and how long a 5 MB book takes from file to plain text.
#include "bibletextfile.h"
#include "bibletextwriter.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "translationtable.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class BenchManyTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void discoverTwentyOne();
    void readFiveMegabyteBook();
    void plainTextOfFiveMegabyteBook();

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_bigBook;
};

void BenchManyTranslations::initTestCase()
{
    m_folder = m_dir.filePath(QStringLiteral("Übersetzungen mit Lücken"));
    QVERIFY(QDir().mkpath(m_folder));
    QByteArray text = "{\\rtf1\\ansi ";
    // The fixed seed and unsigned arithmetic, which wraps modulo 2^32, give the same text on every
    // run. The first step turns 7 into 3429651764, so the first piece is "Und es geschah 51764 ";
    // (seed >> 8) % 9 is 1 there, and only a 0 ends the paragraph.
    quint32 seed = 7;
    while (text.size() < 5 * 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        text.append("Und es geschah ");
        text.append(QByteArray::number(seed % 100000));
        text.append((seed >> 8) % 9 == 0 ? ".\\par " : " ");
    }
    // The loop stops at 5 MiB or just above it, so with this brace the text is strictly larger, as
    // readFiveMegabyteBook() checks.
    text.append('}');
    for (int i = 0; i < 21; ++i) {
        BibleTextWriter w;
        w.setTitle(QStringLiteral("Übersetzung %1").arg(i));
        w.setTranslationNumber(i % 20); // the 21st has the number of the first
        if (i == 0)
            w.setSection(0, BtdFormat::RichText, text);
        const QString path =
            m_folder + QStringLiteral("/Bibel %1.btd").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(w.write(path));
        if (i == 0)
            m_bigBook = path;
    }
}

void BenchManyTranslations::discoverTwentyOne()
{
    TranslationTable table;
    QBENCHMARK
    {
        table.assign(TranslationTable::discover(m_folder));
    }
    // Number 19 comes from the twentieth file alone, so the duplicated number 0 cannot hide its
    // loss.
    QVERIFY(table.inUse(19));
}

void BenchManyTranslations::readFiveMegabyteBook()
{
    qsizetype size = 0;
    QBENCHMARK
    {
        size = BibleTextFile::readSection(m_bigBook, 0, BtdFormat::RichText).bytes.size();
    }
    QVERIFY(size > 5 * 1024 * 1024);
}

void BenchManyTranslations::plainTextOfFiveMegabyteBook()
{
    // Read before the timed block, so that only the conversion is measured.
    const QByteArray rtf = BibleTextFile::readSection(m_bigBook, 0, BtdFormat::RichText).bytes;
    qsizetype size = 0;
    QBENCHMARK
    {
        size = RtfReader::plainText(rtf).size();
    }
    // The bound is lower than for the stored RTF because control words such as \par do not reach
    // the plain text.
    QVERIFY(size > 4 * 1024 * 1024);
}

QTEST_GUILESS_MAIN(BenchManyTranslations)
#include "bench_manytranslations.moc"
