/*
 * Runs a file dialog that can fold out a picture preview, and offers a function that asks for one
 * picture path. Selecting a file stores its path, and the panel loads it at once only while
 * expanded; expanding later loads the stored path. Changing the filter stores its single pattern,
 * which both the preview and chosenFile() hand to PicturePreview::completedPath(), so the picture
 * shown and the path returned gain the same extension. PictureOpenDialog() fills a DialogRequest
 * and takes its result from DialogHost's answer.
 */
#include "picturedialog.h"

#include "dialoghost.h"
#include "filedialog.h"
#include "picturepreview.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

PictureFileDialog::PictureFileDialog(const DialogRequest &request, QWidget *parent)
    : QFileDialog(parent, request.title, request.folder)
{
    setObjectName(QStringLiteral("PictureOpenDialog"));
    // The preview lives inside the dialog, which the platform's own dialog cannot offer.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(request.nameFilters);
    setLabelText(QFileDialog::Accept, QStringLiteral("Ö&ffnen"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (!request.initialFile.isEmpty())
        selectFile(request.initialFile);

    m_preview = new PicturePreview(this);
    m_preview->hide();
    // rowCount() is the first row past the existing ones, so the panel lands below everything else
    // and spans all columns.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_preview, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignLeft);
    if (auto *box = findChild<QDialogButtonBox *>()) {
        m_toggle = box->addButton(QStringLiteral("&Vorschau >>"), QDialogButtonBox::HelpRole);
        m_toggle->setObjectName(QStringLiteral("PreviewToggle"));
        // A button with HelpRole also makes the box emit helpRequested; cutting all its receivers
        // leaves the click to the toggle alone.
        disconnect(box, &QDialogButtonBox::helpRequested, nullptr, nullptr);
        connect(m_toggle, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    }
    connect(this, &QFileDialog::filterSelected, this, &PictureFileDialog::filterChanged);
    connect(this, &QFileDialog::currentChanged, this, &PictureFileDialog::selectionChanged);
    connect(this, &QFileDialog::directoryEntered, this, [this] {
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->clear();
    });
}

void PictureFileDialog::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_preview->setVisible(expanded);
    if (m_toggle)
        m_toggle->setText(expanded ? QStringLiteral("<<&Schliessen")
                                   : QStringLiteral("&Vorschau >>"));
    // selectionChanged() loads nothing while the panel is closed, so the file selected meanwhile
    // is loaded now.
    if (expanded)
        m_preview->showFile(m_lastPath, m_pattern);
    adjustSize();
}

QString PictureFileDialog::chosenFile() const
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return {};
    return PicturePreview::completedPath(files.constFirst(), m_pattern);
}

QString PictureFileDialog::singlePattern(const QString &nameFilter)
{
    // Takes the last parenthesised group at the end of the text: "Bilder (*.bmp)" gives "*.bmp",
    // and a filter without parentheses is used whole. "Bilder (*.bmp *.jpg)" holds a blank inside
    // the group and gives an empty text.
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = patterns.match(nameFilter);
    const QString inside = match.hasMatch() ? match.captured(1).trimmed() : nameFilter.trimmed();
    if (inside.contains(QLatin1Char(';')) || inside.contains(QLatin1Char(' ')))
        return {};
    return inside;
}

void PictureFileDialog::filterChanged(const QString &nameFilter)
{
    auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QString typed = name ? name->text() : QString();
    // Cuts the typed name at the first dot among its last five characters: "photo.jpg" ends in
    // "o.jpg", the dot is at 1, and 9 - 5 + 1 = 5 characters remain, "photo". qMin covers names
    // shorter than five: "a.b" becomes "a".
    const int dot = typed.right(5).indexOf(QLatin1Char('.'));
    if (dot >= 0)
        typed.truncate(typed.size() - qMin(5, int(typed.size())) + dot);
    m_pattern = singlePattern(nameFilter);
    if (m_pattern.size() > 2 && m_pattern.startsWith(QLatin1String("*.")))
        setDefaultSuffix(m_pattern.mid(2));
    if (name)
        name->setText(typed);
}

void PictureFileDialog::selectionChanged(const QString &path)
{
    m_lastPath = path;
    if (m_expanded)
        m_preview->showFile(path, m_pattern);
}

namespace FileDialogs {

QString PictureOpenDialog(QWidget *owner, const QString &initialFile, const QString &filter,
                          const QString &title)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Picture;
    request.owner = owner;
    request.title = title;
    request.folder = QCoreApplication::applicationDirPath();
    for (const Filter &f : parseFilter(filter))
        request.nameFilters << qtNameFilter(f);
    request.initialFile = initialFile;
    const DialogAnswer answer = DialogHost::ask(request);
    // A cancelled dialog and an accepted one without files both give the empty path.
    if (!answer.accepted || answer.files.isEmpty())
        return {};
    return answer.files.constFirst();
}

} // namespace FileDialogs
