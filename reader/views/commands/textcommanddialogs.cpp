#include "textcommanddialogs.h"

#include "frmnotetextinput.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>

namespace {

QWidget *windowOf(QWidget *owner)
{
    return owner ? owner->window() : nullptr;
}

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
    box.setMinimumWidth(460);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

} // namespace

TextCommandDialogs TextCommandDialogs::standard(QWidget *owner)
{
    TextCommandDialogs d;
    d.chooseFont = [owner](const QFont &current) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, windowOf(owner));
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    d.chooseSaveFile = [owner](const QString &title) {
        QFileDialog dialog(windowOf(owner), title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(
            {QStringLiteral("Richtext (*.rtf)"), QStringLiteral("Alle Dateien (*.*)")});
        dialog.setDefaultSuffix(QStringLiteral("rtf"));
        // The command asks itself before it replaces a file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    d.askYesNoCancel = [owner](const QString &text, const QString &title) {
        const auto button = QMessageBox::question(
            windowOf(owner), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::Yes);
        if (button == QMessageBox::Yes)
            return Answer::Yes;
        return button == QMessageBox::No ? Answer::No : Answer::Cancel;
    };
    d.makePrinter = [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); };
    d.input = [owner](const QString &prompt, const QString &title, const QString &proposed) {
        return askText(owner, prompt, title, proposed);
    };
    d.editNote = [owner](const QString &buffer) {
        return FrmNotetextInput::edit(windowOf(owner), buffer);
    };
    return d;
}
