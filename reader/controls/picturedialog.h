#pragma once

#include <QFileDialog>
#include <QRect>

struct DialogRequest;
class PicturePreview;
class QPushButton;

// The open dialog for pictures: a file dialog whose "&Vorschau >>" button folds out a preview
// panel below it. Changing the filter settles the default extension.
class PictureFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    PictureFileDialog(const DialogRequest &request, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    PicturePreview *preview() const { return m_preview; }
    // The pattern of the filter chosen last; empty before the first change and for a filter
    // with several patterns.
    QString rememberedPattern() const { return m_pattern; }
    // The chosen file with the remembered filter's extension when it has none.
    QString chosenFile() const;

    // The single pattern of a filter pair, or empty when it holds several (";" or " ").
    static QString singlePattern(const QString &nameFilter);

private:
    void filterChanged(const QString &nameFilter);
    void selectionChanged(const QString &path);

    PicturePreview *m_preview = nullptr;
    QPushButton *m_toggle = nullptr;
    QString m_pattern;
    QString m_lastPath;
    bool m_expanded = false;
};

// The picture dialog starting in the program folder, with the filter in "|" form; the chosen
// path or empty.
namespace FileDialogs {
QString PictureOpenDialog(QWidget *owner, const QString &initialFile, const QString &filter,
                          const QString &title);
} // namespace FileDialogs
