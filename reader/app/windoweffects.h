#pragma once

#include <memory>

class FensterkitClient;
class MDIFrm;
class QComboBox;
class QString;
class QWidget;

// The main window's Fensterkit menus at load, and the release of the library's objects at
// exit. Without the library the menus stay plain and nothing is said.
class WindowEffects
{
public:
    // frame must outlive this object.
    explicit WindowEffects(MDIFrm &frame);
    ~WindowEffects();

    void setupMenus(bool lightLook);
    // The flat look on a combo box, for as long as the combo lives.
    void attachFlatLook(QComboBox *combo);
    // The balloon tip of a note indicator; false without the library.
    bool setNoteTip(QWidget *indicator, const QString &title, const QString &text);
    // Animates the window away and releases the library's objects.
    void release();

private:
    MDIFrm &m_frame;
    std::unique_ptr<FensterkitClient> m_client;
};
