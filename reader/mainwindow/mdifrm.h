#pragma once

#include "commandregistry.h"
#include "mainwindowhooks.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class InfoBar;
class MainMenu;
class PersistedState;
class QAction;
class QHBoxLayout;
class QMdiArea;
class QMenu;
class QTime;
class SettingsStore;
class Toolbox;
class WindowListMenu;

// The program's frame: menus, the toolbox, the information bar and the area that holds the
// child windows. Closing it asks first, then saves everything the user changed.
class MDIFrm : public QMainWindow
{
    Q_OBJECT

public:
    // Neither state nor store is owned; both must outlive the window, whose destruction
    // saves once more.
    MDIFrm(PersistedState &state, SettingsStore &store, const QString &programFolder,
           QWidget *parent = nullptr);
    ~MDIFrm() override;

    // Restores the options, shows the window maximised and opens the start-up windows.
    void load();

    MainWindowHooks &hooks() { return m_hooks; }

    // The command of a menu item (and of the toolbox button that names it). An item without
    // a command is disabled; an empty command disables it again.
    void setCommand(const QString &itemName, std::function<void()> command);
    bool hasCommand(const QString &itemName) const { return m_commands.has(itemName); }

    QAction *action(const QString &name) const;
    // A menu of the menu bar or one of the hidden menus ("MnuMenu", "mnuBookFontSize", ...).
    QMenu *menu(const QString &name) const;
    QMdiArea *mdiArea() const { return m_area; }
    Toolbox *toolbox() const { return m_toolbox; }
    InfoBar *infoBar() const { return m_infoBar; }
    QList<QAction *> windowListItems() const;

    // What a list window does after it has shown a passage, by the chosen mode.
    void ApplyAfterShowMode(QWidget *window);
    void setAfterShowMode(int mode);

    void setToolboxShown(bool shown);
    void setToolboxSide(Qt::Edge side);
    Qt::Edge toolboxSide() const { return m_toolboxSide; }

    // The alarm window arms and disarms the alarm through this.
    void setAlarmArmed(bool armed);
    bool isAlarmArmed() const;
    // Fires the alarm when now falls into its minute, and only while it is armed.
    void checkAlarm(const QTime &now);

    // A choice of the book font size menu; the current size does nothing.
    void chooseBookFontSize(qint32 code);

    // Saves everything; runs when the user confirms closing and again at destruction.
    void runExitSequence();

Q_SIGNALS:
    // The alarm went off, just before its message shows; the system bell may be silent.
    void alarmRang();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void registerOwnCommands();
    void connectMenus();
    void showBookFontSize(qint32 code);
    void checkAfterShowMode(int mode);
    void fillScreen();
    void showMusicPlayer();
    void showPrinterSetup();

    PersistedState &m_state;
    SettingsStore &m_store;
    QString m_programFolder;
    MainWindowHooks m_hooks;
    CommandRegistry m_commands;
    std::unique_ptr<MainMenu> m_menu;
    QMdiArea *m_area = nullptr;
    Toolbox *m_toolbox = nullptr;
    InfoBar *m_infoBar = nullptr;
    QHBoxLayout *m_workLayout = nullptr;
    WindowListMenu *m_windowList = nullptr;
    Qt::Edge m_toolboxSide = Qt::LeftEdge;
};
