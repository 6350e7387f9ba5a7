// Pictures of the reading windows, for the eye: a maximised text view with the book view
// opened over it (F2), and the book view after its register tabs were clicked through.
// Usage: shot_readingviews TRANSLATION.btd OUTPUT_FOLDER (run on a real or virtual display)

#include "appnavigator.h"
#include "bookviews.h"
#include "frmbook.h"
#include "frmtxt.h"
#include "mdifrm.h"
#include "passage.h"
#include "persistedstate.h"
#include "recordingsink.h"
#include "settingsstore.h"
#include "textviews.h"
#include "translationtable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

void save(const QString &path)
{
    settle();
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    QTextStream(stdout) << "wrote " << path << '\n';
}

QPoint mainTab(int tab)
{
    return {653, 8 + 61 * (tab - 1) + 30};
}
QPoint leftMainTab(int tab)
{
    return {16, 8 + 61 * (tab - 1) + 30};
}
QPoint subTab(int tab)
{
    return {636, 8 + 24 * (tab - 1) + 12};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: shot_readingviews TRANSLATION.btd OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    RecordingSink sink;
    TranslationTable table;
    table.assign({QString::fromLocal8Bit(argv[1])});
    PersistedState state;
    SettingsStore store(dir.path() + QStringLiteral("/store.conf"));
    MDIFrm frame(state, store, dir.path());
    auto *navigator = new AppNavigator(frame, state, table, store, dir.path());
    frame.resize(1240, 980);
    frame.move(0, 0);
    frame.show();
    settle();

    FrmTxt *text = navigator->textViews().OpenTextView(Passage::fromEntries(0, 42, 2, 15));
    if (!text)
        return 1;
    text->parentWidget()->showMaximized();
    settle();
    frame.action(QStringLiteral("MnuBuchöffnen"))->trigger();
    save(out + QStringLiteral("/1-text-maximised-book-over.png"));

    FrmBook *book = navigator->bookViews().view();
    QWidget *art = book ? book->findChild<QWidget *>(QStringLiteral("RegisterArt")) : nullptr;
    if (!art)
        return 1;
    // The groups' tabs on the right edge, then a book's sub-tab, the contents tab and back.
    for (int tab = 1; tab <= 6; ++tab) {
        QTest::mouseClick(art, Qt::LeftButton, {}, mainTab(tab));
        settle();
    }
    save(out + QStringLiteral("/2-book-register-tabs.png"));
    QTest::mouseClick(art, Qt::LeftButton, {}, subTab(3));
    settle();
    save(out + QStringLiteral("/3-book-register-subtab.png"));
    QTest::mouseClick(art, Qt::LeftButton, {}, mainTab(7));
    settle();
    save(out + QStringLiteral("/4-book-register-contents.png"));
    QTest::mouseClick(art, Qt::LeftButton, {}, leftMainTab(2));
    settle();
    save(out + QStringLiteral("/5-book-register-back.png"));
    return 0;
}
