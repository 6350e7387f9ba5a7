/*
 * Runs BookSkins against real files in a temporary program folder. Rows build skin files with
 * SkinFixture, write them into the folder and then list, choose or reload them. Results are read
 * from three places: the return values, the setting Skin/BookSkin in store.conf and the extracted
 * picture file in the folder. init() gives each row a folder, store and BookSkins of its own, so
 * no setting or picture file passes from one row to the next. The outline tests work on pictures
 * alone and call the static BookSkins::outline.
 */
#include "skinfixture.h"

#include "bookskins.h"
#include "settingsstore.h"

#include <QBitmap>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Listing, choosing and remembering skins in a program folder of their own.
class TestBookSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listing_data();
    void listing();
    void choose_data();
    void choose();
    void builtInClearsTheSetting();
    void storedPicture_data();
    void storedPicture();
    void outline_data();
    void outline();
    void builtInBookKeepsItsOutline();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    bool pictureFileExists() const { return QFile::exists(SkinFile::pictureFile(m_dir->path())); }

    // Declared in the order of dependence: the store's file lies in the folder, and BookSkins is
    // built on both. cleanup() takes them down in reverse.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<BookSkins> m_skins;
};

namespace {

using Files = QList<QPair<QString, QByteArray>>;

// Dark blue is the colour the tests look for inside the loaded picture; the stale picture file in
// storedPicture() is red, so the two cannot be confused.
QByteArray goodSkin(const QString &name, const QColor &colour = Qt::darkBlue)
{
    return SkinFixture::skin(SkinFixture::png(SkinFixture::picture(colour)), name);
}

} // namespace

void TestBookSkins::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<SettingsStore>(path(QStringLiteral("store.conf")));
    m_skins = std::make_unique<BookSkins>(*m_store, m_dir->path());
}

void TestBookSkins::cleanup()
{
    m_skins.reset();
    m_store.reset();
    m_dir.reset();
}

void TestBookSkins::listing_data()
{
    QTest::addColumn<Files>("files");
    // Counts the .bsf files in the folder, also those that give no entry in the list.
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QStringList>("names"); // in list order
    QTest::addColumn<QStringList>("chosenFiles");

    QTest::newRow("empty-folder") << Files{} << 0 << QStringList{} << QStringList{};
    // btsf.dat holds a whole skin, but is passed over because of its file name.
    QTest::newRow("other-files-only") << Files{{"WEB.btd", "x"}, {"btsf.dat", goodSkin("Tmp")}} << 0
                                      << QStringList{} << QStringList{};
    // Names are trimmed and sorted without regard to case: by character code "Buche" would come
    // before "ahorn". The ending .BSF counts as .bsf.
    QTest::newRow("sorted-by-name-not-file")
        << Files{{"a.bsf", goodSkin("  Zeder ")},
                 {"b.bsf", goodSkin("ahorn")},
                 {"c.BSF", goodSkin("Buche")}}
        << 3 << QStringList{"ahorn", "Buche", "Zeder"} << QStringList{"b.bsf", "c.BSF", "a.bsf"};
    // Four files are found but one entry remains, so the index of "Leinen" must count in the
    // files, not in the entries.
    QTest::newRow("kind-1-damaged-and-short-left-out")
        << Files{{"a.bsf", SkinFixture::skin(SkinFixture::png(SkinFixture::picture(Qt::red)),
                                             "Andere Art", 1)},
                 {"b.bsf", SkinFixture::damaged(goodSkin("Beschaedigt")).left(103)},
                 {"c.bsf", "kein Skin"},
                 {"d.bsf", goodSkin("Leinen")}}
        << 4 << QStringList{"Leinen"} << QStringList{"d.bsf"};
}

void TestBookSkins::listing()
{
    QFETCH(Files, files);
    QFETCH(int, fileCount);
    QFETCH(QStringList, names);
    QFETCH(QStringList, chosenFiles);
    for (const auto &[name, bytes] : files)
        QVERIFY(SkinFixture::write(path(name), bytes));

    const BookSkins::Listing listing = m_skins->list();
    QCOMPARE(listing.files.size(), fileCount);
    QStringList listed;
    QStringList listedFiles;
    for (const BookSkins::Entry &entry : listing.entries) {
        listed.append(entry.name);
        // value() gives an empty string for an index out of range, so a wrong index shows as a
        // failed comparison below.
        listedFiles.append(listing.files.value(entry.fileIndex));
    }
    QCOMPARE(listed, names);
    QCOMPARE(listedFiles, chosenFiles);
}

void TestBookSkins::choose_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("pictureFileLeft");

    const QByteArray good = goodSkin("Blau");
    QTest::newRow("zlib-png") << good << int(BookSkins::Choice::Applied) << false;
    SkinFile::BuildOptions stored;
    stored.compression = 0;
    QTest::newRow("stored-png") << SkinFile::build(
                                       SkinFixture::png(SkinFixture::picture(Qt::darkBlue)),
                                       QStringLiteral("Blau"), stored)
                                << int(BookSkins::Choice::Applied) << false;
    QTest::newRow("crc-damaged") << SkinFixture::damaged(good)
                                 << int(BookSkins::Choice::NotExtracted) << false;
    QTest::newRow("kind-1") << SkinFixture::skin(SkinFixture::png(SkinFixture::picture(Qt::red)),
                                                 "Andere", 1)
                            << int(BookSkins::Choice::NotExtracted) << false;
    // The name is blank once trimmed and the skin is refused, yet its picture has been extracted
    // by then and stays in the folder.
    QTest::newRow("blank-name") << goodSkin("   ") << int(BookSkins::Choice::NotExtracted) << true;
    // The picture is extracted but does not load; it stays until the program ends.
    QTest::newRow("not-a-picture")
        << SkinFixture::skin("kein Bild", "Kaputt") << int(BookSkins::Choice::NotAPicture) << true;
}

void TestBookSkins::choose()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, choice);
    QFETCH(bool, pictureFileLeft);
    // An older choice on disk shows whether a refused skin leaves the setting alone; alt.bsf
    // itself is never written.
    m_store->save(QStringLiteral("Skin"), QStringLiteral("BookSkin"), QStringLiteral("alt.bsf"));
    QVERIFY(m_store->sync());
    QVERIFY(SkinFixture::write(path(QStringLiteral("neu.bsf")), bytes));

    // A marker that no book picture can match in size: choose() may replace the caller's picture
    // only when the skin is applied.
    const QImage untouched(1, 1, QImage::Format_ARGB32);
    QImage picture = untouched;
    const auto result = m_skins->choose(QStringLiteral("neu.bsf"), &picture);
    QCOMPARE(int(result), choice);
    QCOMPARE(pictureFileExists(), pictureFileLeft);

    // Stored at once: a second store on the same file sees the choice.
    SettingsStore reread(path(QStringLiteral("store.conf")));
    const bool applied = result == BookSkins::Choice::Applied;
    QCOMPARE(reread.get(QStringLiteral("Skin"), QStringLiteral("BookSkin")),
             applied ? QStringLiteral("neu.bsf") : QStringLiteral("alt.bsf"));
    QCOMPARE(m_skins->storedSkin(),
             applied ? QStringLiteral("neu.bsf") : QStringLiteral("alt.bsf"));
    if (applied) {
        QCOMPARE(picture.size(), QSize(BookArt::BookWidth, BookArt::BookHeight));
        QCOMPARE(picture.pixelColor(300, 300), QColor(Qt::darkBlue));
    } else {
        QCOMPARE(picture, untouched);
    }
}

void TestBookSkins::builtInClearsTheSetting()
{
    QVERIFY(SkinFixture::write(path(QStringLiteral("blau.bsf")), goodSkin("Blau")));
    QVERIFY(m_skins->choose(QStringLiteral("blau.bsf"), nullptr) == BookSkins::Choice::Applied);
    m_skins->chooseBuiltIn();
    QCOMPARE(m_skins->storedSkin(), QString());
    QVERIFY(m_skins->storedPicture().isNull());
    SettingsStore reread(path(QStringLiteral("store.conf")));
    // Choosing the built-in book keeps the key with an empty value instead of removing it, so
    // get() returns that value and not the "x" passed with it.
    QVERIFY(reread.contains(QStringLiteral("Skin"), QStringLiteral("BookSkin")));
    QCOMPARE(reread.get(QStringLiteral("Skin"), QStringLiteral("BookSkin"), "x"), QString());
}

void TestBookSkins::storedPicture_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");

    const QByteArray good = goodSkin("Blau");
    QTest::newRow("valid") << "blau.bsf" << good << true;
    QTest::newRow("none-set") << "" << good << false;
    // The test writes the bytes to blau.bsf in each case, so fehlt.bsf does not exist.
    QTest::newRow("missing-file") << "fehlt.bsf" << good << false;
    QTest::newRow("damaged") << "blau.bsf" << SkinFixture::damaged(good) << false;
    QTest::newRow("not-a-picture") << "blau.bsf" << SkinFixture::skin("kein Bild", "X") << false;
    // A picture of another size is stretched over the book.
    QTest::newRow("half-size")
        << "blau.bsf"
        << SkinFixture::skin(SkinFixture::png(SkinFixture::picture(Qt::darkBlue).scaled(338, 265)),
                             "Klein")
        << true;
}

void TestBookSkins::storedPicture()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QVERIFY(SkinFixture::write(path(QStringLiteral("blau.bsf")), bytes));
    // A stale picture file of an earlier run must not be taken for the skin.
    QVERIFY(SkinFixture::write(SkinFile::pictureFile(m_dir->path()),
                               SkinFixture::png(SkinFixture::picture(Qt::red))));
    // Needs no sync(): m_skins was built on this same store object.
    m_store->save(QStringLiteral("Skin"), QStringLiteral("BookSkin"), setting);

    const QImage picture = m_skins->storedPicture();
    QCOMPARE(!picture.isNull(), shown);
    if (shown) {
        QCOMPARE(picture.size(), QSize(BookArt::BookWidth, BookArt::BookHeight));
        QCOMPARE(picture.pixelColor(300, 300), QColor(Qt::darkBlue));
    }
    // With a setting, the picture file is gone afterwards whether or not the skin loads; with
    // none, storedPicture() leaves the stale one where it is.
    QCOMPARE(pictureFileExists(), setting.isEmpty());
}

void TestBookSkins::outline_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("ownOutline");

    QTest::newRow("cut-corner") << SkinFixture::picture(Qt::darkBlue) << true;
    QTest::newRow("opaque-with-alpha") << SkinFixture::picture(Qt::darkBlue, false) << false;
    QTest::newRow("no-alpha-channel")
        << SkinFixture::picture(Qt::darkBlue).convertToFormat(QImage::Format_RGB32) << false;
    // QImage does not clear its memory, so the fill is needed. With all pixels transparent nothing
    // of the book would show, so such a picture counts as having no outline.
    QImage clear(BookArt::BookWidth, BookArt::BookHeight, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QTest::newRow("all-transparent") << clear << false;
    // Twice 676 by 530: the outline is worked out in book size, not in the size of the picture.
    QTest::newRow("double-size") << SkinFixture::picture(Qt::darkBlue).scaled(1352, 1060) << true;
}

void TestBookSkins::outline()
{
    QFETCH(QImage, picture);
    QFETCH(bool, ownOutline);
    const QRegion outline = BookSkins::outline(picture);
    // An empty region means that the picture has no outline of its own.
    QCOMPARE(!outline.isEmpty(), ownOutline);
    if (!ownOutline)
        return;
    const QRect book(0, 0, BookArt::BookWidth, BookArt::BookHeight);
    QCOMPARE(outline.boundingRect(), book);
    QCOMPARE(outline, QRegion(book).subtracted(SkinFixture::CutCorner));
}

void TestBookSkins::builtInBookKeepsItsOutline()
{
    // The built-in picture goes through the same function as a skin, which has to give exactly the
    // region of the pixmap's own mask.
    const QPixmap book = BookArt::bookPicture(1);
    QCOMPARE(BookSkins::outline(book.toImage()), QRegion(book.mask()));
}

QTEST_MAIN(TestBookSkins)
#include "tst_bookskins.moc"
