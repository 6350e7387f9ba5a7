#pragma once

#include "addinfile.h"

#include <QList>
#include <QWidget>

class AddInList;
class Navigator;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class MultiButton;

// "Grafiken und Karten": one add-in at a time, chosen by title, with its picture, its
// description and its links, which open the passage in the book or the text view.
class FrmGrafic : public QWidget
{
    Q_OBJECT

public:
    // Nothing passed is owned; all must outlive the window. pictureFolder is where the
    // chosen picture is written before it is shown.
    FrmGrafic(const AddInList &list, Navigator &navigator, const QString &pictureFolder,
              QWidget *parent = nullptr);

    // The slots of the add-ins listed in Combo1, in order.
    QList<int> listedSlots() const { return m_slots; }

private:
    void chooseAddIn(int index);
    void showLink();
    void jump(bool textView);
    AddInLink currentLink() const;

    Navigator &m_navigator;
    const AddInList &m_list;
    QString m_pictureFolder;
    QList<int> m_slots;
    AddInFile m_addIn;
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QLabel *m_picture1 = nullptr;
    QPlainTextEdit *m_text1 = nullptr;
    QLabel *m_lblInfo = nullptr;
    MultiButton *m_command3[2] = {};
};
