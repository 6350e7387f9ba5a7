#pragma once

#include <QObject>

#include <memory>

class QIcon;

namespace Fensterkit {

class MenuPrivate;
class Window;

// Themes the pop-up menus of one form: every item is measured and drawn by the library in the
// chosen look once its pop-up opens, and the setters below convert chosen items beforehand
// (with a picture, as a captioned separator, as a side bar). Conversion is one-way: an item
// once converted keeps what it got. The menu objects the setters take are the form's QActions
// (a QMenu stands for its own item).
class Menu : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E22-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E21-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Include")
    // Reads resolve MENU_THEME_AUTO, so a read gives 0 or 1.
    Q_PROPERTY(int Theme READ theme WRITE setTheme)
    Q_PROPERTY(QObject *System READ system)
    Q_PROPERTY(bool MonochromeDisable READ monochromeDisable WRITE setMonochromeDisable)

public:
    enum MENU_THEME { MENU_THEME_AUTO = -1, MENU_THEME_WIN2K = 0, MENU_THEME_WINXP = 1 };
    Q_ENUM(MENU_THEME)

    explicit Menu(Window *window);
    ~Menu() override;

    // True turns the item into a separator that shows its caption; False does nothing.
    Q_INVOKABLE void MenuSeperator(QObject *FormSeperatorMenu, bool value);
    // Converts the item with this 16x16 picture.
    Q_INVOKABLE void BitmapImage(QObject *FormMenu, const QIcon &picture);
    // Sets the item's check state, then converts it with CheckedBitmap as its picture (a null
    // icon gives the built-in check mark).
    Q_INVOKABLE void Checked(QObject *FormMenu, const QIcon &CheckedBitmap, bool value);
    // True converts the item without a picture; False does nothing.
    Q_INVOKABLE bool Include(QObject *FormMenu, bool value);
    // False disables and removes the close item of the form's window menu; True only enables it.
    Q_INVOKABLE void SystemCloseButtonEnabled(bool value);
    // Converts the first item of a pop-up into a vertical bar with its caption along the left.
    Q_INVOKABLE void SideBar(QObject *FormMenu, bool value);

    int theme();
    void setTheme(int theme);
    QObject *system() const;
    bool monochromeDisable() const;
    void setMonochromeDisable(bool on);

private:
    friend class Window;
    friend class WindowPrivate;
    std::unique_ptr<MenuPrivate> d;
};

} // namespace Fensterkit
