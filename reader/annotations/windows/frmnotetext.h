#pragma once

#include "annotationlistwindow.h"

class QLabel;
class QPlainTextEdit;

// The note list: the selected note's passage and text below the list. Notes keep their
// slots when the window closes.
class FrmNotetext : public AnnotationListWindow
{
    Q_OBJECT

public:
    explicit FrmNotetext(AnnotationWindowContext &context, QWidget *parent = nullptr);

protected:
    void entrySelected(int slot) override;
    void entryGone() override;

private:
    QLabel *m_passage = nullptr;
    QPlainTextEdit *m_text = nullptr;
};
