#include "annotationdialogs.h"

#include "frmnotetextinput.h"

#include "messagesink.h"

#include "bookcatalogue.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

QString askInput(QWidget *parent, const AnnotationListActions::InputRequest &request)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, request.title, request.prompt,
                                                 QLineEdit::Normal, request.proposal, &ok);
    return ok ? answer : QString();
}

int askColor(QWidget *parent, int current)
{
    const QColor chosen = QColorDialog::getColor(BookCatalogue::colorFromInt(current), parent);
    return chosen.isValid() ? BookCatalogue::colorToInt(chosen) : 0;
}

QString askFile(QWidget *parent, const ListFileDescription &file, bool forSaving)
{
    QFileDialog dialog(parent);
    dialog.setWindowTitle(forSaving ? file.exportTitle + QStringLiteral(" - Speichern unter")
                                    : file.importTitle + QStringLiteral(" - Öffnen"));
    dialog.setNameFilter(file.filterName);
    dialog.setDefaultSuffix(file.extension.mid(1));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The replace question is the window's own, asked after the extension is settled.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

AnnotationDialogs::Answer askYesNoCancel(QWidget *, const UserMessage &question)
{
    switch (Messages::askThreeWay(question)) {
    case MessageSink::Answer::Yes:
        return AnnotationDialogs::Answer::Yes;
    case MessageSink::Answer::No:
        return AnnotationDialogs::Answer::No;
    case MessageSink::Answer::Cancel:
        break;
    }
    return AnnotationDialogs::Answer::Cancel;
}

} // namespace

AnnotationDialogs AnnotationDialogs::standard()
{
    AnnotationDialogs dialogs;
    dialogs.input = askInput;
    dialogs.editNote = &FrmNotetextInput::edit;
    dialogs.chooseColor = askColor;
    dialogs.chooseFile = askFile;
    dialogs.askThreeWay = askYesNoCancel;
    return dialogs;
}
