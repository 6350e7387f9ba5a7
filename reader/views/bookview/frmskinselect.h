#pragma once

#include "bookskins.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class BookViews;
class CommandRegistry;
class QListWidget;
class QPixmap;
class MultiButton;
class SettingsStore;

// The skin selection: lists the skins of the program folder by name and gives the book view
// the chosen picture, or its built-in one.
class FrmSkinSelect : public QDialog
{
    Q_OBJECT

public:
    enum Button { Cancel = 0, Ok = 1, BuiltIn = 2 };
    // Receives the picture to show in the book view; a null one stands for the built-in one.
    using ApplyPicture = std::function<void(const QPixmap &picture)>;

    // skins is not owned and must outlive the window.
    FrmSkinSelect(BookSkins &skins, ApplyPicture apply, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    MultiButton *button(Button which) const { return m_buttons[which]; }

    void chooseSelected();
    void chooseBuiltIn();

private:
    void fillList();

    BookSkins &m_skins;
    ApplyPicture m_apply;
    BookSkins::Listing m_listing;
    QListWidget *m_list = nullptr;
    std::array<MultiButton *, 3> m_buttons{};
};

// Registers the skin selection, shown over dialogParent, and returns the skins: their stored
// picture is what the book view shows whenever it loads. Nothing passed is owned; all must
// outlive the command.
std::shared_ptr<BookSkins> installBookSkins(CommandRegistry &commands, QWidget *dialogParent,
                                            BookViews &bookViews, SettingsStore &store,
                                            const QString &programFolder);
