#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// Builds the main window's menu bar and the hidden menus that other windows pop up. Every
// menu and item carries its item name as object name and can be looked up by it.
class MainMenu
{
public:
    explicit MainMenu(QMainWindow *window);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

    // The names of the items that run a command (everything but submenus and separators).
    QStringList commandItems() const { return m_commandItems; }

    // The three items of the book font size menu: small, medium, large.
    QList<QAction *> bookFontItems() const { return m_bookFontItems; }
    // The book-pair menus' items with the book each one chooses.
    QList<QPair<QAction *, int>> bookPairItems() const { return m_bookPairItems; }

private:
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &caption);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QKeySequence &shortcut = {});
    QAction *addRadio(QMenu *menu, QActionGroup *group, const QString &name,
                      const QString &caption);
    QMenu *hiddenMenu(const QString &name);
    void buildFile(QMenu *menu);
    void buildEdit(QMenu *menu);
    void buildExtras(QMenu *menu);
    void buildWindow(QMenu *menu);
    void buildHelp(QMenu *menu);
    void buildHiddenMenus();

    QMainWindow *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QStringList m_commandItems;
    QList<QAction *> m_bookFontItems;
    QList<QPair<QAction *, int>> m_bookPairItems;
};
