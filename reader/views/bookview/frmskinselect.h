#pragma once

#include "bookskins.h"

#include <QDialog>

#include <array>
#include <functional>

class BookViews;
class MDIFrm;
class QListWidget;
class QPixmap;
class QPushButton;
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
    QPushButton *button(Button which) const { return m_buttons[which]; }

    void chooseSelected();
    void chooseBuiltIn();

private:
    void fillList();

    BookSkins &m_skins;
    ApplyPicture m_apply;
    BookSkins::Listing m_listing;
    QListWidget *m_list = nullptr;
    std::array<QPushButton *, 3> m_buttons{};
};

// Registers the skin selection with the main window and gives the book view the remembered
// skin whenever it loads. Nothing passed is owned; all must outlive frame.
void installBookSkins(MDIFrm &frame, BookViews &bookViews, SettingsStore &store,
                      const QString &programFolder);
