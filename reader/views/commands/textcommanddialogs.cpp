/*
 * Supplies the text commands with real dialogs by filling a structure of functions, so the
 * commands never name a dialog class themselves. Each function runs its dialog to the end and
 * reduces the outcome to a plain value: a font, a file choice, an answer, a text or a yes or no.
 * Those that need a parent capture the owner pointer and look up its window at the moment of the
 * call.
 */
#include "textcommanddialogs.h"

#include "frmnotetextinput.h"

#include "commondialogs.h"
#include "filedialog.h"
#include "messagesink.h"

#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QAbstractPrintDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// Dialogs get the top-level window as parent rather than the inner widget; with no owner they open
// without a parent.
QWidget *windowOf(QWidget *owner)
{
    return owner ? owner->window() : nullptr;
}

// Works on the caller's printer: the format and file name set here stay in it, whether the dialog
// is accepted or not.
bool showPrintDialog(QWidget *owner, QPrinter &printer, int pageCount, const QString &name)
{
    printer.setDocName(name);
    // Without any printer the dialog still offers a PDF file, with a name ready to take.
    if (QPrinterInfo::availablePrinterNames().isEmpty() ||
        printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents folder may be unset or not exist; the home folder then takes its place.
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        QString file = name;
        // Characters that Windows forbids in file names become hyphens, so "Text 5:3" is offered
        // as "Text 5-3.pdf". The document name keeps its original spelling.
        file.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
        printer.setOutputFileName(QDir(folder).filePath(file + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, windowOf(owner));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // setOptions replaces the whole set, so options not listed here, such as printing a selection,
    // are switched off.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    // A page count of 0 still gives the valid range 1 to 1.
    dialog.setMinMax(1, std::max(pageCount, 1));
    return dialog.exec() == QDialog::Accepted;
}

// Returns an empty text on cancel, the same as for an empty box confirmed with OK; callers cannot
// tell the two apart.
QString askText(QWidget *owner, const QString &prompt, const QString &title,
                const QString &proposed)
{
    QInputDialog box(windowOf(owner));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(proposed);
    // The prompts are whole sentences; unwrapped they would stretch the box across the screen.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setWordWrap(true);
    // The minimum width gives the wrapped prompt room, so it does not become a tall narrow column.
    box.setMinimumWidth(460);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

} // namespace

// The functions hold the bare owner pointer, so a given owner must still exist whenever one of
// them is called.
TextCommandDialogs TextCommandDialogs::standard(QWidget *owner)
{
    TextCommandDialogs d;
    d.chooseFont = [owner](const QFont &current) -> std::optional<QFont> {
        const auto chosen =
            CommonDialogs::FontDialog(windowOf(owner), current.family(), current.pointSizeF());
        // Only the font is passed on from the dialog's result; no value means that none was
        // chosen.
        return chosen ? std::optional<QFont>(chosen->font()) : std::nullopt;
    };
    d.chooseSaveFile = [owner](const QString &titlePrefix) {
        // The command asks itself before it replaces a file.
        return FileDialogs::FileDialog(
            windowOf(owner), FileDialogs::Mode::SaveCallerAsks, titlePrefix,
            QStringLiteral("Richtext (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*"),
            QStringLiteral(".rtf"));
    };
    // This one takes no owner, as the question goes through the message service. Its answers are
    // translated case by case into the commands' own type, and everything but yes and no ends as
    // cancel.
    d.askYesNoCancel = [](const QString &text, const QString &title) {
        switch (Messages::askThreeWay(text, title)) {
        case MessageSink::Answer::Yes:
            return Answer::Yes;
        case MessageSink::Answer::No:
            return Answer::No;
        case MessageSink::Answer::Cancel:
            break;
        }
        return Answer::Cancel;
    };
    // The printer comes in by reference, so the user's settings reach the caller's object; the
    // return value only says whether to print.
    d.setUpPrinter = [owner](QPrinter &printer, int pageCount, const QString &name) {
        return showPrintDialog(owner, printer, pageCount, name);
    };
    d.input = [owner](const QString &prompt, const QString &title, const QString &proposed) {
        return askText(owner, prompt, title, proposed);
    };
    // The editor's buffer is passed on unchanged, including an empty one after a cancel.
    d.editNote = [owner](const QString &buffer) {
        return FrmNotetextInput::edit(windowOf(owner), buffer);
    };
    return d;
}
