#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class MultiButton;

// The word and subject explanations: the lines of "wse.dat", read anew at every opening, a
// search by the beginning of an entry and the chosen entry in full.
class FrmWSE : public QWidget
{
    Q_OBJECT

public:
    explicit FrmWSE(const QString &programFolder, QWidget *parent = nullptr);

    // Reads the file again and selects the first entry.
    void load();

    static constexpr const char *FileName = "wse.dat";

private:
    void showSelected();
    void find();

    QString m_programFolder;
    QStringList m_entries;
    QListWidget *m_list1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPlainTextEdit *m_text2 = nullptr;
    MultiButton *m_cmdOK = nullptr;
};
