#pragma once

#include <memory>

class FensterkitClient;
class MDIFrm;

// The main window's Fensterkit menus at load, and the release of the library's objects at
// exit. Without the library the menus stay plain and nothing is said.
class WindowEffects
{
public:
    // frame must outlive this object.
    explicit WindowEffects(MDIFrm &frame);
    ~WindowEffects();

    void setupMenus(bool lightLook);
    // Animates the window away and releases the library's objects.
    void release();

private:
    MDIFrm &m_frame;
    std::unique_ptr<FensterkitClient> m_client;
};
