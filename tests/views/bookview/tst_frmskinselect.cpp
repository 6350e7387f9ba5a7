/*
 * Drives the skin selection through the real main window and checks the result on the book
 * picture, the window mask, the stored setting and the messages to the user. Tests write skin
 * files, and settings if needed, into one temporary folder before they open the window.
 * openSelection() opens the window itself when a test has not done so and triggers the menu
 * command, while RecordingSink collects the messages. The folder and the translations last for the
 * whole run; store, state, sink and window are made anew for each test that needs them.
 */
#include "skinfixture.h"
#include "viewfixture.h"

#include "appnavigator.h"
#include "bookviews.h"
#include "frmbook.h"
#include "passageselectorbar.h"
#include "frmskinselect.h"
#include "mdifrm.h"
#include "multibutton.h"
#include "registerpanel.h"
#include "settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The skin selection as the main window opens it, with the book view it changes.
class TestFrmSkinSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void noSkinFilesTellsTheUser();
    void listsReadableSkinsOnly();
    void okWithoutChoiceAsksForOne();
    void okAppliesAndRemembers();
    void failedSkinKeepsThePicture_data();
    void failedSkinKeepsThePicture();
    void builtInRestoresTheBook();
    void bookViewLoadsTheRememberedSkin();

private:
    void openMainWindow();
    FrmSkinSelect *openSelection();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool pictureFileExists() const { return QFile::exists(SkinFile::pictureFile(m_dir.path())); }
    QColor bookColour() const;
    QString storedSkin() const;

    QTemporaryDir m_dir;
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<MDIFrm> m_frame;
    BookViews *m_books = nullptr;
};

namespace {

// The colours are compared exactly, which works because PNG keeps pixels without loss.
const QColor Blue(20, 30, 110);
const QColor Linen(230, 220, 190);
const QPoint InsideCover(34, 200); // on the built-in cover, left of the pages

QByteArray skin(const QString &name, const QColor &colour)
{
    return SkinFixture::skin(SkinFixture::png(SkinFixture::picture(colour)), name);
}

// The skin's opaque pixels and the register tabs, which stand out over any book.
QRegion skinOutline(const FrmBook *view)
{
    // The corner is cut out before the tabs are added, so a tab that reached into the corner would
    // still count as part of the outline.
    return QRegion(0, 0, BookArt::BookWidth, BookArt::BookHeight)
               .subtracted(SkinFixture::CutCorner) +
           view->bookRegister().outline();
}

QStringList texts(const QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t.append(list->item(i)->text());
    return t;
}

} // namespace

void TestFrmSkinSelect::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ViewFixture::writeTranslations(m_dir.path(), m_table));
}

void TestFrmSkinSelect::init()
{
    // The main window is not made here, as a test may have to place skin files or a stored choice
    // first.
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_store = std::make_unique<SettingsStore>(path(QStringLiteral("store.conf")));
}

void TestFrmSkinSelect::openMainWindow()
{
    m_frame = std::make_unique<MDIFrm>(*m_state, *m_store, m_dir.path());
    auto *navigator = new AppNavigator(*m_frame, *m_state, m_table, *m_store, m_dir.path());
    m_books = &navigator->bookViews();
    m_frame->resize(1100, 800);
    m_frame->show();
}

void TestFrmSkinSelect::cleanup()
{
    // The window goes first because it was built on the store and the state. The files go last, so
    // that the next test starts with no skins and no stored choice.
    m_frame.reset();
    m_store.reset();
    m_state.reset();
    m_sink.reset();
    for (const QString &name : QDir(m_dir.path()).entryList({"*.bsf", "*.conf", "btsf.dat"}))
        QFile::remove(path(name));
}

// Triggers the menu command and finds the selection by its object name among the children of the
// frame. Gives null when the command is missing or disabled, or when there is no such child. It
// relies on trigger() returning while the selection is still open.
FrmSkinSelect *TestFrmSkinSelect::openSelection()
{
    if (!m_frame)
        openMainWindow();
    QAction *command = m_frame->action(QStringLiteral("mnuBookSkins"));
    if (!command || !command->isEnabled())
        return nullptr;
    // A closed selection is only deleted later; it must not be found instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    command->trigger();
    return m_frame->findChild<FrmSkinSelect *>(QStringLiteral("frmSkinSelect"));
}

QColor TestFrmSkinSelect::bookColour() const
{
    // The picture may hold more pixels than its logical size, so the point is scaled first: with a
    // ratio of 2, (34, 200) is read at (68, 400).
    const QImage shown = m_books->view()->controls().bookPic->pixmap().toImage();
    const qreal ratio = shown.devicePixelRatio();
    return shown.pixelColor(InsideCover * ratio);
}

QString TestFrmSkinSelect::storedSkin() const
{
    // A second store on the same path is asked instead of m_store, so the value must have reached
    // the file. An empty string means that no skin is stored.
    return SettingsStore(path(QStringLiteral("store.conf")))
        .get(QStringLiteral("Skin"), QStringLiteral("BookSkin"));
}

void TestFrmSkinSelect::noSkinFilesTellsTheUser()
{
    // A complete skin under the name btsf.dat must not be offered as a choice. The selection still
    // opens, with an empty list.
    QVERIFY(SkinFixture::write(path(QStringLiteral("btsf.dat")), skin("Alt", Blue)));
    FrmSkinSelect *select = openSelection();
    QVERIFY(select);
    QCOMPARE(m_sink->texts(), QStringList{QStringLiteral("Keine Skins vorhanden !")});
    QCOMPARE(m_sink->messages.first().title, QStringLiteral("Skins"));
    QCOMPARE(m_sink->messages.first().icon, MessageSink::Icon::Information);
    QCOMPARE(select->list()->count(), 0);
    QCOMPARE(select->windowTitle(), QStringLiteral("Skin"));
}

void TestFrmSkinSelect::listsReadableSkinsOnly()
{
    // File order and title order differ on purpose: a.bsf holds the later title, yet Blaues Leder
    // is expected first. The trailing space of the other title is expected to be gone from the
    // list.
    QVERIFY(SkinFixture::write(path(QStringLiteral("a.bsf")), skin("Leinen hell ", Linen)));
    QVERIFY(SkinFixture::write(path(QStringLiteral("b.bsf")), skin("Blaues Leder", Blue)));
    QVERIFY(SkinFixture::write(
        path(QStringLiteral("c.bsf")),
        SkinFixture::skin(SkinFixture::png(SkinFixture::picture(Blue)), "Registerart", 1)));
    QVERIFY(SkinFixture::write(path(QStringLiteral("d.bsf")), "BSDF kaputt"));
    FrmSkinSelect *select = openSelection();
    QVERIFY(select);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(texts(select->list()), (QStringList{"Blaues Leder", "Leinen hell"}));
    QCOMPARE(select->button(FrmSkinSelect::Ok)->text(), QStringLiteral("Ok"));
    QCOMPARE(select->button(FrmSkinSelect::BuiltIn)->text(), QStringLiteral("Orginal Skin"));
    QCOMPARE(select->button(FrmSkinSelect::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TestFrmSkinSelect::okWithoutChoiceAsksForOne()
{
    QVERIFY(SkinFixture::write(path(QStringLiteral("b.bsf")), skin("Blau", Blue)));
    FrmSkinSelect *select = openSelection();
    QVERIFY(select);
    QTest::mouseClick(select->button(FrmSkinSelect::Ok), Qt::LeftButton);
    QCOMPARE(m_sink->texts(),
             QStringList{QStringLiteral("Sie mussen erst einen Eintrag auswählen !")});
    QVERIFY(select->isVisible());
    QCOMPARE(storedSkin(), QString());
}

void TestFrmSkinSelect::okAppliesAndRemembers()
{
    QVERIFY(SkinFixture::write(path(QStringLiteral("b.bsf")), skin("Blau", Blue)));
    openMainWindow();
    // Opens a passage other than the first, so that a view reset by the new skin would show in
    // Combo2, which must still stand at index 1.
    m_books->OpenBookViewAt(Passage::fromEntries(0, 0, 1, -1));
    FrmBook *view = m_books->view();
    const QRegion builtIn = view->outline();

    // QPointer turns null when the closed selection is deleted, so the check below can accept a
    // hidden selection as well as a deleted one.
    QPointer<FrmSkinSelect> select = openSelection();
    QVERIFY(select);
    select->list()->setCurrentRow(0);
    QTest::mouseClick(select->button(FrmSkinSelect::Ok), Qt::LeftButton);

    QVERIFY(m_sink->messages.isEmpty());
    QVERIFY(!select || !select->isVisible());
    QCOMPARE(m_books->view(), view); // the open book keeps its place
    QCOMPARE(view->controls()
                 .selectorBar->findChild<QComboBox *>(QStringLiteral("Combo2"))
                 ->currentIndex(),
             1);
    QCOMPARE(bookColour(), Blue);
    QCOMPARE(view->outline(), skinOutline(view));
    QVERIFY(view->outline() != builtIn);
    // The mask belongs to the widget around the view, so the new outline has to reach that widget
    // too; otherwise it would keep the shape of the former cover.
    QCOMPARE(view->parentWidget()->mask(), view->outline());
    // The file name is stored, not the title shown in the list.
    QCOMPARE(storedSkin(), QStringLiteral("b.bsf"));
    QVERIFY(!pictureFileExists());
}

void TestFrmSkinSelect::failedSkinKeepsThePicture_data()
{
    // With listed set to true a good b.bsf is there when the list is read and bytes replaces it
    // afterwards; empty bytes mean that the file is just removed. With false the bytes are on disk
    // from the start, yet the title is still expected in the list, although the content is no
    // picture.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("listed");

    // Listed while the folder was read, then broken before Ok.
    QTest::newRow("damaged-after-listing") << SkinFixture::damaged(skin("Blau", Blue)) << true;
    QTest::newRow("removed-after-listing") << QByteArray() << true;
    QTest::newRow("not-a-picture") << SkinFixture::skin("kein Bild", "Blau") << false;
}

void TestFrmSkinSelect::failedSkinKeepsThePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, listed);
    const QString file = path(QStringLiteral("b.bsf"));
    QVERIFY(SkinFixture::write(file, listed ? skin("Blau", Blue) : bytes));
    QVERIFY(SkinFixture::write(path(QStringLiteral("a.bsf")), skin("Leinen", Linen)));
    // The view starts with a.bsf, so a failed choice has both a picture and a stored name that it
    // could wrongly replace.
    m_store->save(QStringLiteral("Skin"), QStringLiteral("BookSkin"), QStringLiteral("a.bsf"));
    openMainWindow();
    m_books->showBookView();
    QCOMPARE(bookColour(), Linen);
    const QRegion outline = m_books->view()->outline();

    QPointer<FrmSkinSelect> select = openSelection();
    QVERIFY(select);
    if (listed) {
        QFile::remove(file);
        if (!bytes.isEmpty())
            QVERIFY(SkinFixture::write(file, bytes));
    }
    const QList<QListWidgetItem *> items = select->list()->findItems("Blau", Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(select));
    // A double click on the entry is Ok; the press before it chooses the entry.
    const QPoint at = select->list()->visualItemRect(items.first()).center();
    QTest::mousePress(select->list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(select->list()->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(m_sink->texts(),
             QStringList{QStringLiteral("Skin Data konnte nicht geladen werden !")});
    QCOMPARE(m_sink->messages.first().icon, MessageSink::Icon::Error);
    QVERIFY(select && select->isVisible());
    QCOMPARE(bookColour(), Linen);
    QCOMPARE(m_books->view()->outline(), outline);
    QCOMPARE(storedSkin(), QStringLiteral("a.bsf"));
}

void TestFrmSkinSelect::builtInRestoresTheBook()
{
    QVERIFY(SkinFixture::write(path(QStringLiteral("b.bsf")), skin("Blau", Blue)));
    openMainWindow();
    m_books->showBookView();
    const QColor builtIn = bookColour();
    const QRegion builtInOutline = m_books->view()->outline();
    QVERIFY(builtIn != Blue);

    // The first pass goes back from a skin to the built-in cover. The second presses the button
    // when that cover is already shown and nothing is stored, which must change nothing and give
    // no message.
    for (const bool skinned : {true, false}) {
        if (skinned) {
            FrmSkinSelect *select = openSelection();
            select->list()->setCurrentRow(0);
            select->chooseSelected();
            QCOMPARE(bookColour(), Blue);
            QVERIFY(m_books->view()->outline() != builtInOutline);
        }
        QPointer<FrmSkinSelect> select = openSelection();
        QTest::mouseClick(select->button(FrmSkinSelect::BuiltIn), Qt::LeftButton);
        QVERIFY(!select || !select->isVisible());
        QCOMPARE(bookColour(), builtIn);
        QCOMPARE(m_books->view()->outline(), builtInOutline);
        QCOMPARE(storedSkin(), QString());
    }
    QVERIFY(m_sink->messages.isEmpty());
}

void TestFrmSkinSelect::bookViewLoadsTheRememberedSkin()
{
    QVERIFY(SkinFixture::write(path(QStringLiteral("b.bsf")), skin("Blau", Blue)));
    // An unusable btsf.dat lies beside the remembered skin. The view must still show b.bsf, give
    // no message and leave no picture file in the folder.
    QVERIFY(SkinFixture::write(path(QStringLiteral("btsf.dat")), "veraltet"));
    m_store->save(QStringLiteral("Skin"), QStringLiteral("BookSkin"), QStringLiteral("b.bsf"));
    openMainWindow();
    m_books->showBookView();
    QCOMPARE(bookColour(), Blue);
    QCOMPARE(m_books->view()->parentWidget()->mask(), skinOutline(m_books->view()));
    QVERIFY(!pictureFileExists());
    QVERIFY(m_sink->messages.isEmpty());
}

QTEST_MAIN(TestFrmSkinSelect)
#include "tst_frmskinselect.moc"
