/*
 * Reads the add-in files from the folder that LESEPULT_PROGRAM_DIR fixes at compile time.
 * addIns_data() makes one row for each file, named after it, and addIns() runs once per row, so a
 * failing file does not hide the result of the others.
 */
#include "addinfile.h"

#include "bookcatalogue.h"

#include <QDir>
#include <QImage>
#include <QTest>

// The add-ins of the program folder, as the build makes them: each reads whole, shows a
// picture, describes it in a few paragraphs and links to verses that exist.
class TestShippedAddIns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addIns_data();
    void addIns();
};

void TestShippedAddIns::addIns_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    const QDir program(QStringLiteral(LESEPULT_PROGRAM_DIR));
    const struct
    {
        const char *file;
        const char *title;
    } shipped[] = {{"stiftshuette.bgf", "Die Stiftshütte - Grundriss"},
                   {"koenige.bgf", "Die Könige Israels und Judas - Zeitleiste"},
                   {"paulus.bgf", "Die Reisen des Paulus - Karte"}};
    for (const auto &s : shipped)
        QTest::newRow(s.file) << program.filePath(QLatin1String(s.file))
                              << QString::fromUtf8(s.title);
}

void TestShippedAddIns::addIns()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    const Result<AddInFile> file = AddInFile::read(path);
    QVERIFY2(file.ok(), qPrintable(file.error()));
    QCOMPARE(file->title, title);
    QCOMPARE(AddInFile::readTitle(path).value(), title);
    QVERIFY(file->description.size() > 500);
    // Conversion to an 8-bit encoding commonly puts a question mark for a character it cannot
    // hold, so the texts have to do without real ones.
    QVERIFY(!file->description.contains(u'?'));

    // Data that cannot be decoded gives a null image of size 0 by 0, which the size check catches.
    const QImage picture = QImage::fromData(file->picture, "JPG");
    QCOMPARE(picture.size(), QSize(800, 600));

    for (const AddInLink &link : file->links) {
        QVERIFY(link.isPresent());
        // Books count from zero, so BookCount itself is already out of range. This has to be
        // checked before the book is passed to chapterCount().
        QVERIFY(link.book >= 0 && link.book < BookCatalogue::BookCount);
        QVERIFY(link.chapter <= BookCatalogue::chapterCount(link.book));
    }
}

QTEST_GUILESS_MAIN(TestShippedAddIns)
#include "tst_shippedaddins.moc"
