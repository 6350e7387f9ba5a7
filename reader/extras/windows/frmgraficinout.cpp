/*
 * Lets the user edit a list of add-ins that belongs to the caller and is changed at once, not on
 * "Ok". Each change goes through AddInRegistry and is followed by refill(), which rebuilds the
 * visible rows from the registry's names. The number of a row is handed back to the registry as
 * the index to remove, so the rows must stay in the order of the list.
 */
#include "frmgraficinout.h"

#include "childwindowsize.h"
#include "filedialog.h"
#include "handcursor.h"
#include "messagesink.h"
#include "multibutton.h"

#include <QListWidget>

FrmGraficInOut::FrmGraficInOut(AddInList &list, const QString &programFolder, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
{
    setObjectName(QStringLiteral("FrmGraficInOut"));
    setWindowTitle(QStringLiteral("Add-Ins Grafik/Karten"));

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(8, 8, 240, 200);
    m_list1->setAccessibleName(QStringLiteral("Add-Ins"));
    const QString captions[] = {QStringLiteral("Hinzufügen"), QStringLiteral("Entfernen"),
                                QStringLiteral("Ok")};
    const QString names[] = {QStringLiteral("cmdAdd"), QStringLiteral("cmdRemove"),
                             QStringLiteral("cmdOK")};
    MultiButton *buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new MultiButton(MultiButton::Flat, captions[i], this);
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setCursor(HandCursor::cursor());
        // The first two buttons start at 8 and 42. The third gets 108 more, 8 + 68 + 108 = 184,
        // and so sits at the foot, ending at 210 in a window 216 high.
        buttons[i]->setGeometry(256, 8 + 34 * i + (i == 2 ? 108 : 0), 100, 26);
    }
    setFixedSize(364, 216);

    // Must come before refill(), or the add-ins registered from the folder would be absent from
    // the first display.
    AddInRegistry::registerFolder(m_list, programFolder);
    refill();
    connect(buttons[0], &MultiButton::clicked, this, &FrmGraficInOut::chooseFile);
    connect(buttons[1], &MultiButton::clicked, this, &FrmGraficInOut::removeSelected);
    connect(buttons[2], &MultiButton::clicked, this, [this] { ChildWindowSize::close(this); });
}

AddInRegistry::AddResult FrmGraficInOut::addFile(const QString &path)
{
    const AddInRegistry::AddResult result = AddInRegistry::add(m_list, path);
    switch (result) {
    case AddInRegistry::AddResult::Added:
        refill();
        break;
    case AddInRegistry::AddResult::ListFull:
        Messages::show(QStringLiteral("Es können höchstens %1 Add-Ins eingetragen werden.")
                           .arg(AddInRegistry::MaxAddIns),
                       windowTitle(), MessageSink::Icon::Information);
        break;
    case AddInRegistry::AddResult::NameListed:
        Messages::show(QStringLiteral("Ein Add-In dieses Namens ist schon eingetragen."),
                       windowTitle(), MessageSink::Icon::Information);
        break;
    }
    return result;
}

void FrmGraficInOut::removeSelected()
{
    const int row = m_list1->currentRow();
    // A row can be current without being selected, and then nothing is removed. The negative row
    // is tested first because currentItem() is null in that case.
    if (row < 0 || !m_list1->currentItem()->isSelected())
        return;
    AddInRegistry::remove(m_list, row);
    refill();
}

void FrmGraficInOut::chooseFile()
{
    const QString path = FileDialogs::FileDialog(
        this, FileDialogs::Mode::Open, QStringLiteral("Add-Ins Grafik"),
        QStringLiteral("Bibel Grafik-File (*.bgf)|*.bgf"), QStringLiteral(".bgf"));
    if (!path.isEmpty())
        addFile(path);
}

void FrmGraficInOut::refill()
{
    m_list1->clear();
    m_list1->addItems(AddInRegistry::names(m_list));
}
