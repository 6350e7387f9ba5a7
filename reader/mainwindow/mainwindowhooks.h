#pragma once

#include <functional>

// What the main window asks of windows that other parts of the program provide. Each may be
// left empty while its part does not exist; the main window then skips the step.
struct MainWindowHooks
{
    // Paints the client background from the stored setting.
    std::function<void()> paintBackground;
    // The modal start-up windows.
    std::function<void()> showGoodWord;
    std::function<void()> showTip;
    // Owner-drawn menus; the flag asks for the newer look.
    std::function<void(bool newLook)> setupMenus;
    // Exit: the window effects animate the window away and are released.
    std::function<void()> releaseWindowEffects;
    std::function<void()> showBookView;
    // The book view closes and opens again at its position, after its font size changed.
    std::function<void()> reopenBookView;
    // The book view's book selector moves to this book, as if the user had chosen it.
    std::function<void(int bookIndex)> selectBookInBookView;
    // Whether the system offers a MIDI output, and the player that needs it.
    std::function<bool()> midiOutputAvailable;
    std::function<void()> openMusicPlayer;
};
