#pragma once

#include "annotationkind.h"
#include "annotationlistactions.h"

#include <QWidget>

#include <array>

struct AnnotationWindowContext;
class QBoxLayout;
class QLabel;
class QListWidget;
class MultiButton;

// What the bookmark, marked-text and note windows share: the fixed-pitch list of entries
// under its column headings, the buttons to clear, delete and change entries, and the two
// picture buttons that show the selected entry in a text view or in the book view.
class AnnotationListWindow : public QWidget
{
    Q_OBJECT

public:
    AnnotationListWindow(AnnotationKind kind, AnnotationWindowContext &context,
                         QWidget *parent = nullptr);

    AnnotationKind kind() const { return m_actions.kind(); }
    QListWidget *list() const { return m_list; }
    // The slot of the selected line; -1 without one.
    int selectedSlot() const;

    // Fills the list from the table, the line at row selected afterwards when it exists.
    void fill(int row = -1);
    // The buttons' operations, as their clicks run them.
    void clearAll();
    void removeSelected();
    void changeSelected();
    void showInTextView();
    void showInBookView();

    static QFont listFont();
    static QString columnHeadings();

protected:
    // The window's own part of selecting a line; slot is -1 when none is selected.
    virtual void entrySelected(int slot) = 0;
    // Something the window shows of the selected entry must go.
    virtual void entryGone() {}
    // The place below the list, for the quick view and the note's text.
    QBoxLayout *lowerArea() const { return m_lowerArea; }
    QBoxLayout *buttonRow() const { return m_buttonRow; }
    AnnotationWindowContext &context() const { return m_context; }

    AnnotationListActions m_actions;

private:
    struct Place
    {
        int translation = 0;
        int book = 0;
        qint32 position = 0;
        int length = 1;
    };
    Place placeOf(int slot) const;
    void selectionChanged();

    AnnotationWindowContext &m_context;
    QLabel *m_headings = nullptr;
    QListWidget *m_list = nullptr;
    std::array<MultiButton *, 3> m_command1{};
    std::array<MultiButton *, 2> m_command3{};
    QBoxLayout *m_lowerArea = nullptr;
    QBoxLayout *m_buttonRow = nullptr;
};
