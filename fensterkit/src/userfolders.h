#pragma once

#include <QString>

namespace Fensterkit::Internal {

enum class UserFolder {
    Windows,
    System,
    Personal,
    StartMenu,
    AppData,
    Startup,
    Programs,
    ProgramFiles,
    Recent,
    Favorites,
    Desktop,
    BitBucket,
    Fonts,
    SendTo,
    History,
    Cookies,
    MyPictures,
    InternetCache,
};

// The current path of one of the user's special folders; empty when the desktop has no such
// folder or it does not exist.
QString userFolder(UserFolder folder);

} // namespace Fensterkit::Internal
