// Pictures of the reader's comforts, for the eye: the reference field with its hint, the
// print dialog, and Psalm 23 printed into a PDF file (render it with pdftoppm).
// Usage: shot_comforts TRANSLATION.btd OUTPUT_FOLDER (run on a real or virtual display)

#include "appnavigator.h"
#include "frmtxt.h"
#include "mdifrm.h"
#include "passage.h"
#include "passageselectorbar.h"
#include "persistedstate.h"
#include "recordingsink.h"
#include "settingsstore.h"
#include "textcommanddialogs.h"
#include "textcommands.h"
#include "textviews.h"
#include "translationtable.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QTranslator>
#include <QTimer>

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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Qt's own dialogs in German, as the program shows them.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    if (argc < 3) {
        QTextStream(stderr) << "usage: shot_comforts TRANSLATION.btd OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    RecordingSink sink;
    sink.answers = {true, true, true};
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

    // Ctrl+J from the main window, a wrong reference, its hint.
    frame.action(QStringLiteral("MnuSpringen"))->trigger();
    settle();
    FrmTxt *text = navigator->textViews().activeView();
    if (!text)
        return 1;
    text->parentWidget()->showMaximized();
    auto *field = text->findChild<QLineEdit *>(QStringLiteral("ReferenceField"));
    QTest::keyClicks(field, QStringLiteral("Ps 23"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    frame.action(QStringLiteral("MnuSpringen"))->trigger();
    QTest::keyClicks(field, QStringLiteral("Joh 22,1"));
    QTest::keyClick(field, Qt::Key_Return);
    save(out + QStringLiteral("/1-reference-hint.png"));

    // Psalm 23 marked; the real print dialog, grabbed and then cancelled.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Ps 23,1-6"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    TextCommands &commands = navigator->textViews().commands();
    QTimer::singleShot(1500, [&out] {
        save(out + QStringLiteral("/2-print-dialog.png"));
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    commands.printSelection();

    // The same into a PDF file, as the dialog's "print to file" would.
    TextCommandDialogs dialogs = commands.dialogs();
    const QString pdf = out + QStringLiteral("/3-psalm-23.pdf");
    dialogs.setUpPrinter = [pdf](QPrinter &printer, int, const QString &) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    commands.setDialogs(dialogs);
    commands.printSelection();
    QTextStream(stdout) << "wrote " << pdf << '\n';
    for (const auto &m : sink.messages)
        QTextStream(stdout) << "message: " << m.title << ": " << m.text << '\n';
    return 0;
}
