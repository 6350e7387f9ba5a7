#pragma once

#include "addinregistry.h"

#include <QWidget>

class AddInList;
class QListWidget;

// "Add-Ins Grafik/Karten": the list of known add-ins. Opening it registers the ".bgf" files
// of the program folder; "Hinzufügen" adds a chosen file, "Entfernen" the selected one.
class FrmGraficInOut : public QWidget
{
    Q_OBJECT

public:
    // Nothing passed is owned; the list must outlive the window.
    FrmGraficInOut(AddInList &list, const QString &programFolder, QWidget *parent = nullptr);

    // Adds the file as "Hinzufügen" does after the file dialog; a refusal is shown.
    AddInRegistry::AddResult addFile(const QString &path);
    void removeSelected();

private:
    void chooseFile();
    void refill();

    AddInList &m_list;
    QListWidget *m_list1 = nullptr;
};
