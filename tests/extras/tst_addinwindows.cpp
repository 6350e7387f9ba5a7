#include "frmgrafic.h"
#include "frmgraficinout.h"

#include "addinfile.h"
#include "addinlist.h"
#include "bookcatalogue.h"
#include "recordingnavigator.h"
#include "recordingsink.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray jpeg(const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

AddInFile addIn(const QString &title, const QColor &colour)
{
    AddInFile file;
    file.title = title;
    file.description = title + QStringLiteral(": Beschreibung\nzweite Zeile");
    file.picture = jpeg(colour);
    file.links[0] = {42, 2, 1};
    file.links[1] = {43, 3, 16};
    return file;
}

void writeAddIn(const QString &path, const AddInFile &file)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file.encode().value());
}

} // namespace

// The add-in list window and the picture window, with a program folder of add-ins.
class TestAddInWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listWindowRegistersTheProgramFolder();
    void removeAndAddAgain();
    void sameNameIsRefusedWithAMessage();
    void pictureWindowListsOnlyReadableAddIns();
    void choosingAnAddInShowsItsPartsAndExtractsThePicture();
    void linksShowAndOpenThePassage();
    void missingLinkShowsKeinLinkAndDoesNothing_data();
    void missingLinkShowsKeinLinkAndDoesNothing();

private:
    QString folder(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_dir->path() : m_dir->filePath(name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    AddInList m_list;
    RecordingNavigator m_navigator;
    RecordingSink m_sink;
};

void TestAddInWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(folder(QStringLiteral("bild")));
    writeAddIn(folder(QStringLiteral("a-stiftshuette.bgf")),
               addIn(QStringLiteral("Die Stiftshütte"), Qt::darkYellow));
    writeAddIn(folder(QStringLiteral("b-koenige.bgf")),
               addIn(QStringLiteral("  Die Könige  "), Qt::darkBlue));
    m_list = AddInList();
    m_navigator = RecordingNavigator();
    m_sink.clear();
}

void TestAddInWindows::listWindowRegistersTheProgramFolder()
{
    FrmGraficInOut window(m_list, folder());
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("a-stiftshuette.bgf"));
    QCOMPARE(m_list.path(1), folder(QStringLiteral("b-koenige.bgf")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Add-Ins Grafik/Karten"));
}

void TestAddInWindows::removeAndAddAgain()
{
    FrmGraficInOut window(m_list, folder());
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    window.findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
    QCOMPARE(list->count(), 2); // nothing selected
    list->setCurrentRow(0);
    window.findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
    QCOMPARE(list->count(), 1);
    QCOMPARE(m_list.name(0), QStringLiteral("b-koenige.bgf"));
    QCOMPARE(window.addFile(folder(QStringLiteral("a-stiftshuette.bgf"))),
             AddInRegistry::AddResult::Added);
    QCOMPARE(list->item(1)->text(), QStringLiteral("a-stiftshuette.bgf"));
    QVERIFY(m_sink.messages.isEmpty());
}

void TestAddInWindows::sameNameIsRefusedWithAMessage()
{
    writeAddIn(folder(QStringLiteral("bild/b-koenige.bgf")), addIn(QStringLiteral("X"), Qt::red));
    FrmGraficInOut window(m_list, folder());
    QCOMPARE(window.addFile(folder(QStringLiteral("bild/b-koenige.bgf"))),
             AddInRegistry::AddResult::NameListed);
    QCOMPARE(m_sink.messages.size(), 1);
    QCOMPARE(m_list.path(1), folder(QStringLiteral("b-koenige.bgf")));
}

void TestAddInWindows::pictureWindowListsOnlyReadableAddIns()
{
    QFile broken(folder(QStringLiteral("kaputt.bgf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("BGFF\xff\xff\xff\x7f");
    broken.close();
    m_list.set(0, QStringLiteral("a-stiftshuette.bgf"),
               folder(QStringLiteral("a-stiftshuette.bgf")));
    m_list.set(3, QStringLiteral("kaputt.bgf"), folder(QStringLiteral("kaputt.bgf")));
    m_list.set(4, QStringLiteral("weg.bgf"), folder(QStringLiteral("weg.bgf")));
    m_list.set(7, QStringLiteral("b-koenige.bgf"), folder(QStringLiteral("b-koenige.bgf")));
    FrmGrafic window(m_list, m_navigator, folder(QStringLiteral("bild")));
    auto *titles = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(titles->count(), 2);
    QCOMPARE(titles->itemText(1), QStringLiteral("Die Könige"));
    QCOMPARE(window.listedSlots(), QList<int>({0, 7}));
    QVERIFY(m_sink.messages.isEmpty());
}

void TestAddInWindows::choosingAnAddInShowsItsPartsAndExtractsThePicture()
{
    AddInRegistry::registerFolder(m_list, folder());
    FrmGrafic window(m_list, m_navigator, folder(QStringLiteral("bild")));
    auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *picture = window.findChild<QLabel *>(QStringLiteral("Picture1"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Die Stiftshütte: Beschreibung\nzweite Zeile"));
    QVERIFY(!picture->pixmap().isNull());
    const QColor first = picture->pixmap().toImage().pixelColor(10, 10);

    window.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("  Die Könige  ")));
    QVERIFY(picture->pixmap().toImage().pixelColor(10, 10) != first);
    QFile extracted(folder(QStringLiteral("bild/BAIGPic.jpg")));
    QVERIFY(extracted.open(QIODevice::ReadOnly));
    QCOMPARE(extracted.readAll(), jpeg(Qt::darkBlue));
}

void TestAddInWindows::linksShowAndOpenThePassage()
{
    AddInRegistry::registerFolder(m_list, folder());
    FrmGrafic window(m_list, m_navigator, folder(QStringLiteral("bild")));
    auto *info = window.findChild<QLabel *>(QStringLiteral("lblInfo"));
    QCOMPARE(info->text(), BookCatalogue::longName(42) + QStringLiteral(" 2,1"));
    window.findChild<QComboBox *>(QStringLiteral("Combo2"))->setCurrentIndex(1);
    QCOMPARE(info->text(), BookCatalogue::longName(43) + QStringLiteral(" 3,16"));

    window.findChild<QPushButton *>(QStringLiteral("Command3_1"))->click();
    QCOMPARE(m_navigator.textViewOpenings.size(), 1);
    QCOMPARE(m_navigator.textViewOpenings[0].passage, Passage::at(0, 43, 3, 16));
    window.findChild<QPushButton *>(QStringLiteral("Command3_0"))->click();
    QCOMPARE(m_navigator.bookViewOpenings, QList<Passage>{Passage::at(0, 43, 3, 16)});
    QCOMPARE(m_navigator.afterShown.size(), 2);
    QCOMPARE(m_navigator.afterShown[0], &window);
}

void TestAddInWindows::missingLinkShowsKeinLinkAndDoesNothing_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("book");
    QTest::newRow("empty-entry") << 2 << -1;
    // Book bytes past the catalogue, written by hand: no caption read from beyond its table.
    QTest::newRow("book-66") << 1 << 66;
    QTest::newRow("book-200") << 1 << 200;
}

void TestAddInWindows::missingLinkShowsKeinLinkAndDoesNothing()
{
    QFETCH(int, link);
    QFETCH(int, book);
    if (book >= 0) {
        QFile file(folder(QStringLiteral("a-stiftshuette.bgf")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(16 + 4 * link + 1));
        QVERIFY(file.putChar(char(book)));
    }
    AddInRegistry::registerFolder(m_list, folder());
    FrmGrafic window(m_list, m_navigator, folder(QStringLiteral("bild")));
    window.findChild<QComboBox *>(QStringLiteral("Combo2"))->setCurrentIndex(link);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblInfo"))->text(),
             QStringLiteral("kein Link"));
    window.findChild<QPushButton *>(QStringLiteral("Command3_1"))->click();
    window.findChild<QPushButton *>(QStringLiteral("Command3_0"))->click();
    QVERIFY(m_navigator.textViewOpenings.isEmpty());
    QVERIFY(m_navigator.bookViewOpenings.isEmpty());
    QVERIFY(m_navigator.afterShown.isEmpty());
}

QTEST_MAIN(TestAddInWindows)
#include "tst_addinwindows.moc"
