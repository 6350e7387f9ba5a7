#pragma once

#include "listfiledescription.h"

#include <QWidget>

struct AnnotationWindowContext;

// Writes the four lists to files and reads them back. What a file holds and what an import
// changes is decided by the plans of the core; this window asks for the file and shows their
// questions and messages.
class FrmImpExp : public QWidget
{
    Q_OBJECT

public:
    explicit FrmImpExp(AnnotationWindowContext &context, QWidget *parent = nullptr);

    // The buttons' operations.
    void importFile(ListFileKind kind);
    void exportFile(ListFileKind kind);
    void openHelp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void importList(ListFileKind kind, const QString &path);
    void importReadingList(const QString &path);

    AnnotationWindowContext &m_context;
    bool m_tipShown = false;
};
