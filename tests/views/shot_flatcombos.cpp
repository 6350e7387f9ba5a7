// A picture of the text view's flat look, for the eye: flat combo boxes, one of them hovered,
// and the note indicator's balloon. Usage: shot_flatcombos TRANSLATION.btd OUTPUT.png
// (run on a real or virtual X display with the window-effects library registered).

#include "appnavigator.h"
#include "frmtxt.h"
#include "mdifrm.h"
#include "passage.h"
#include "persistedstate.h"
#include "settingsstore.h"
#include "textviews.h"
#include "translationtable.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: shot_flatcombos TRANSLATION.btd OUTPUT.png\n";
        return 2;
    }
    QTemporaryDir dir;
    TranslationTable table;
    table.assign({QString::fromLocal8Bit(argv[1])});
    PersistedState state;
    SettingsStore store(dir.path() + QStringLiteral("/store.conf"));
    MDIFrm frame(state, store, dir.path());
    auto *navigator = new AppNavigator(frame, state, table, store, dir.path());
    frame.resize(1100, 700);
    frame.move(0, 0);
    frame.show();
    frame.activateWindow();
    settle();

    FrmTxt *view = navigator->textViews().OpenTextView(Passage::fromEntries(0, 18, 22, 0));
    if (!view)
        return 1;
    view->parentWidget()->showMaximized();
    settle();
    const int caret = view->textControl()->textCursor().position();
    const auto slot = quint8(view->translationSlot());
    const auto book = quint8(view->bookIndex());
    state.notes().set(
        0, {slot, book, caret + 5, QStringLiteral("Der gute Hirte: vgl. Johannes 10,11.")});
    state.notes().set(1, {slot, book, caret + 20, QStringLiteral("Auswendig lernen bis Sonntag.")});
    view->notesChanged();
    settle();

    // The mouse rests on the chapter selector, which shows its hovered frame.
    auto *chapters = view->findChild<QComboBox *>(QStringLiteral("Combo2"));
    if (!chapters) {
        QTextStream(stderr) << "the text view has no Combo2\n";
        return 1;
    }
    const QPoint over(chapters->width() / 3, chapters->height() / 2);
    QCursor::setPos(chapters->mapToGlobal(over));
    QMouseEvent move(QEvent::MouseMove, over, chapters->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chapters, &move);
    settle();

    // The note balloon, as when the mouse had rested on the indicator.
    auto *indicator = view->findChild<QWidget *>(QStringLiteral("NoteText"));
    if (!indicator) {
        QTextStream(stderr) << "the text view has no NoteText\n";
        return 1;
    }
    const QPoint spot(indicator->width() / 2, indicator->height() / 2);
    QEnterEvent enter(spot, spot, indicator->mapToGlobal(spot));
    QCoreApplication::sendEvent(indicator, &enter);
    QTest::qWait(900);
    settle();
    QTextStream(stdout) << "indicator shown " << indicator->isVisible() << ", window active "
                        << frame.isActiveWindow() << '\n';
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]));
    QTextStream(stdout) << "wrote " << argv[2] << '\n';
    return 0;
}
