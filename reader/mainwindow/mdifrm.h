#pragma once

#include "commandregistry.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class InfoBar;
class MainMenu;
class Navigator;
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

    // How the main window reaches the other windows: the book view, the start-up windows.
    // Set once, before load(); until then those steps are skipped.
    void setNavigator(Navigator *navigator) { m_navigator = navigator; }

    // The commands of the menu items (and of the toolbox buttons that name them), by
    // CommandId. An item is enabled exactly while it has a command.
    CommandRegistry &commands() { return m_commands; }

    QAction *action(const QString &name) const;
    // A menu of the menu bar or one of the hidden menus ("MnuMenu", "mnuBookFontSize", ...).
    QMenu *menu(const QString &name) const;
    QMdiArea *mdiArea() const { return m_area; }
    Toolbox *toolbox() const { return m_toolbox; }
    InfoBar *infoBar() const { return m_infoBar; }
    QList<QAction *> windowListItems() const;

    void setAfterShowMode(int mode);

    void setToolboxShown(bool shown);
    void setToolboxSide(Qt::Edge side);
    Qt::Edge toolboxSide() const { return m_toolboxSide; }

    // The "Extras" item of the user's program shows its name, an "&" as itself.
    void setExternalProgramCaption(const QString &name);

    // The alarm window arms and disarms the alarm through this.
    void setAlarmArmed(bool armed);
    bool isAlarmArmed() const;
    // Fires the alarm when now falls into its minute, and only while it is armed.
    void checkAlarm(const QTime &now);

    // A choice of the book font size menu; the current size does nothing.
    void chooseBookFontSize(qint32 code);

    // Saves everything; runs when the user confirms closing and again at destruction.
    void runExitSequence();
    // The save of the exit sequence, given what the window writes itself; by default the
    // state is saved and a failure goes unnoticed.
    using ExitSave = std::function<void(const std::function<void()> &windowValues)>;
    void setExitSave(ExitSave save) { m_exitSave = std::move(save); }

Q_SIGNALS:
    // The alarm went off, just before its message shows; the system bell may be silent.
    void alarmRang();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void registerOwnCommands();
    void showAvailability(const QString &id, bool available);
    void connectMenus();
    void showBookFontSize(qint32 code);
    void checkAfterShowMode(int mode);
    void fillScreen();
    void showMusicPlayer();
    void showPrinterSetup();

    ExitSave m_exitSave;
    PersistedState &m_state;
    SettingsStore &m_store;
    QString m_programFolder;
    Navigator *m_navigator = nullptr;
    CommandRegistry m_commands;
    std::unique_ptr<MainMenu> m_menu;
    QMdiArea *m_area = nullptr;
    Toolbox *m_toolbox = nullptr;
    InfoBar *m_infoBar = nullptr;
    QHBoxLayout *m_workLayout = nullptr;
    WindowListMenu *m_windowList = nullptr;
    Qt::Edge m_toolboxSide = Qt::LeftEdge;
};
