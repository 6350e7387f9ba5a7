#pragma once

#include <QWidget>

class BibleRegister;
class Navigator;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class MultiButton;
class TranslationTable;

// The Bible register: keywords leading to verses, the verse shown in its book in the chosen
// translation, and buttons that open it in the text or book view.
class FrmRegister : public QWidget
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive the window.
    FrmRegister(const BibleRegister &bibleRegister, const TranslationTable &translations,
                Navigator &navigator, QWidget *parent = nullptr);

    // The record number of the selected line, -1 without one.
    int selectedRecord() const;
    // 0 text view, 1 book view.
    void show(int view);

private:
    void fill();
    void showSelected();
    void find();

    const BibleRegister &m_register;
    const TranslationTable &m_translations;
    Navigator &m_navigator;
    QListWidget *m_list1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLabel *m_label2 = nullptr;
    QComboBox *m_combo1 = nullptr;
    MultiButton *m_command3[2] = {};
    QTextEdit *m_richTextBox1 = nullptr;
};
