#pragma once

#include <QWidget>

class QListWidget;
class MultiButton;

// The abbreviations of the 66 books with their long names, sorted, in two columns.
class FrmKurzel : public QWidget
{
    Q_OBJECT

public:
    explicit FrmKurzel(QWidget *parent = nullptr);

    // "  " abbreviation " - " long name
    static QString lineText(int bookIndex);

private:
    QListWidget *m_list1 = nullptr;
    MultiButton *m_command1 = nullptr;
};
