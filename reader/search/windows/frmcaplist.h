#pragma once

#include "navigator.h"

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class MultiButton;
class TranslationTable;

// The heading list ("Überschriften-Liste"): the headings of one book or of a group of books
// of one translation, sorted; found by their beginning or by any part of their text, and
// opened in a new text view or in the book view.
class FrmCapList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CollapsedTwips = 5625; // the search part below the window's edge
    static constexpr int ExpandedTwips = 7605;
    static constexpr int ContentWidth = 560;

    // Nothing passed is owned; both must outlive the window.
    FrmCapList(const TranslationTable &translations, Navigator &navigator,
               QWidget *parent = nullptr);

    // A scope of `Combo1`: 0..65 one book, 66..74 a group; as the user's choice.
    void chooseScope(int entry);
    void chooseTranslation(int entry);
    // Chooses the first entry that begins with text (as typing in `Text1` does).
    void findByBeginning(const QString &text);
    // Copies the entries that contain text to the search results (`Command2`).
    void searchInList(const QString &text);
    // `Command3(which)`: 0 and 2 a new text view, 1 and 3 the book view.
    void openHeading(int which);
    void showBookQuickMenu();
    // `Check1`: the search part shown (and the window high) or hidden.
    void setSearchShown(bool shown);

    QComboBox *scopeSelector() const { return m_combo1; }
    QComboBox *translationSelector() const { return m_combo2; }
    QListWidget *headingList() const { return m_list1; }
    QListWidget *resultList() const { return m_list2; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Entry
    {
        QString text;
        int data;
    };

    void buildControls();
    void loadControls();
    void listScope();
    QList<Entry> readBook(int fileBookNumber, bool group);
    void setFilling(bool filling);
    void updateOpeners();
    void sound(Navigator::Sound clip) const;

    const TranslationTable &m_translations;
    Navigator &m_navigator;
    bool m_loading = true;
    bool m_filling = false;

    QFrame *m_frame1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QComboBox *m_combo1 = nullptr;
    MultiButton *m_quickmenu1 = nullptr;
    std::array<MultiButton *, 4> m_command3{};
    QListWidget *m_list1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QFrame *m_frame2 = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_text2 = nullptr;
    MultiButton *m_command2 = nullptr;
    QListWidget *m_list2 = nullptr;
};
