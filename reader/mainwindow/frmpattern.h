#pragma once

#include <QDialog>

class MultiButton;
class QLabel;
class QScrollBar;

// The choice of a built-in background pattern: a preview, a scroll bar through the 28
// patterns, "Ok" and "Abbrechen".
class frmPattern : public QDialog
{
    Q_OBJECT

public:
    explicit frmPattern(QWidget *parent = nullptr);

    // The pattern chosen with "Ok"; -1 after "Abbrechen" or closing.
    int chosenPattern() const { return m_chosen; }
    int shownPattern() const;
    QScrollBar *scrollBar() const { return m_scroll; }
    MultiButton *okButton() const { return m_ok; }
    MultiButton *cancelButton() const { return m_cancel; }
    QLabel *preview() const { return m_preview; }

private:
    void showPattern(int number);

    QLabel *m_preview = nullptr;
    QScrollBar *m_scroll = nullptr;
    MultiButton *m_ok = nullptr;
    MultiButton *m_cancel = nullptr;
    int m_chosen = -1;
};
