/*
 * Turns a DialogRequest into a modal dialog and its result into a DialogAnswer. ask is the single
 * way in: an installed answerer takes the request first, otherwise the kind picks one of the ask
 * functions, each of which builds its dialog, runs it and fills in the answer field that belongs
 * to it. The answerer is one value shared by the whole process, without a lock, and ScopedAnswerer
 * swaps it in and out.
 */
#include "dialoghost.h"

#include "fontchooser.h"
#include "picturedialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>

namespace DialogHost {

namespace {

// Returns a reference, so that ScopedAnswerer can replace the value in place. It is built on first
// use and starts empty, which means real dialogs.
Answerer &installed()
{
    static Answerer answerer;
    return answerer;
}

// Folders and the files the user may run. The file model's permission filter cannot say
// this: with only "executable" set it hides every readable entry instead.
class ExecutablesOnly : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Over another kind of model nothing can be judged, so every row is let through.
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders pass whatever their rights, or the user could not walk down to a program inside
        // them.
        return info.isDir() || info.isExecutable();
    }
};

QWidget *windowOf(QWidget *owner)
{
    // The dialog is parented to the top-level window even when a button or text box asks; without
    // an owner it has no parent.
    return owner ? owner->window() : nullptr;
}

DialogAnswer askFile(const DialogRequest &request)
{
    QFileDialog dialog(windowOf(request.owner), request.title, request.folder);
    // Our own replace question runs through the message seam after the name is settled.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(request.nameFilters);
    if (!request.nameFilters.isEmpty())
        dialog.selectNameFilter(request.nameFilters.constFirst());
    switch (request.kind) {
    case DialogRequest::Kind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        break;
    case DialogRequest::Kind::OpenFiles:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    // Kinds other than save and multiple open end here and pick one file that has to exist.
    default:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    }
    if (request.executablesOnly) {
        // A desktop's own dialog would not take the filter.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The dialog is the parent of the filter and deletes it, so nothing is left over after the
        // call.
        dialog.setProxyModel(new ExecutablesOnly(&dialog));
    }
    DialogAnswer answer;
    // An accepted dialog without a file counts as a cancel, so a caller may take the first file of
    // an accepted answer from here.
    answer.accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (answer.accepted)
        answer.files = dialog.selectedFiles();
    return answer;
}

DialogAnswer askColour(const DialogRequest &request)
{
    // Custom colours do not outlive one call.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialog(windowOf(request.owner));
    dialog.setWindowTitle(request.title);
    DialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    // After a cancel the colour stays invalid, which callers can tell from a chosen black.
    if (answer.accepted)
        answer.colour = dialog.selectedColor();
    return answer;
}

DialogAnswer askFont(const DialogRequest &request)
{
    FontChooser dialog(request.font, request.minimumPointSize, request.maximumPointSize,
                       windowOf(request.owner));
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    DialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted)
        answer.font = dialog.chosenFont();
    return answer;
}

DialogAnswer askPrinter(const DialogRequest &request)
{
    // Declared before the dialog, which holds just the raw pointer: locals are destroyed in
    // reverse order, so the printer outlives the dialog.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(1);
    QPageSetupDialog dialog(printer.get(), windowOf(request.owner));
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    DialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    // The answer shares ownership and keeps the printer alive after the return. On a cancel the
    // printer is destroyed here.
    if (answer.accepted)
        answer.printer = printer;
    return answer;
}

DialogAnswer askPicture(const DialogRequest &request)
{
    PictureFileDialog dialog(request, windowOf(request.owner));
    DialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted)
        answer.files = QStringList{dialog.chosenFile()};
    // The test on accepted comes first because files is empty after a cancel and constFirst needs
    // an entry. An empty file name turns the answer into a cancel.
    answer.accepted = answer.accepted && !answer.files.constFirst().isEmpty();
    return answer;
}

} // namespace

DialogAnswer ask(const DialogRequest &request)
{
    // An empty answerer tests false, so installing one brings the real dialogs back for its
    // lifetime.
    if (installed())
        return installed()(request);
    switch (request.kind) {
    case DialogRequest::Kind::Colour:
        return askColour(request);
    case DialogRequest::Kind::Font:
        return askFont(request);
    case DialogRequest::Kind::PrintSetup:
        return askPrinter(request);
    case DialogRequest::Kind::Picture:
        return askPicture(request);
    // The three file kinds share one function, which tells them apart itself.
    default:
        return askFile(request);
    }
}

// Scopes may nest if they end in reverse order: with A installed and then B, the end of B restores
// A, and the end of A restores the empty start value.
ScopedAnswerer::ScopedAnswerer(Answerer answerer)
    : m_previous(std::exchange(installed(), std::move(answerer)))
{
}

ScopedAnswerer::~ScopedAnswerer()
{
    installed() = std::move(m_previous);
}

} // namespace DialogHost
