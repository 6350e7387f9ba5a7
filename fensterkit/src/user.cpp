/*
 * Answers each question afresh and caches nothing here: the login name comes from SystemInfo, the
 * working directory from QDir, and the other folders from userFolder, which picks one by its
 * UserFolder value. Getter and enumerator do not always share a name: myDocuments asks for
 * Personal, recycleBin for BitBucket and temporaryInternetFiles for InternetCache.
 */
#include "user.h"

#include "system.h"
#include "systeminfo.h"
#include "user_p.h"
#include "userfolders.h"

#include <QDir>

namespace Fensterkit {

using Internal::UserFolder;
using Internal::userFolder;

// system is used twice: as the QObject parent, which deletes this User when it ends, and in the
// private data, from which the System property is read.
User::User(System *system)
    : QObject(system)
    , d(std::make_unique<UserPrivate>(system))
{
}

User::~User() = default;

QString User::name() const
{
    return Internal::SystemInfo::loginName();
}

// The working directory of the process, not a folder of the user: it changes whenever the program
// calls QDir::setCurrent.
QString User::currentDirectory() const
{
    return QDir::currentPath();
}

QString User::windowsDirectory() const
{
    return userFolder(UserFolder::Windows);
}

QString User::systemDirectory() const
{
    return userFolder(UserFolder::System);
}

QString User::myDocuments() const
{
    return userFolder(UserFolder::Personal);
}

QString User::startMenu() const
{
    return userFolder(UserFolder::StartMenu);
}

QString User::applicationData() const
{
    return userFolder(UserFolder::AppData);
}

QString User::startUp() const
{
    return userFolder(UserFolder::Startup);
}

QString User::programs() const
{
    return userFolder(UserFolder::Programs);
}

QString User::programFiles() const
{
    return userFolder(UserFolder::ProgramFiles);
}

QString User::recent() const
{
    return userFolder(UserFolder::Recent);
}

QString User::favorites() const
{
    return userFolder(UserFolder::Favorites);
}

QString User::desktop() const
{
    return userFolder(UserFolder::Desktop);
}

QString User::recycleBin() const
{
    return userFolder(UserFolder::BitBucket);
}

QString User::fonts() const
{
    return userFolder(UserFolder::Fonts);
}

QString User::sendTo() const
{
    return userFolder(UserFolder::SendTo);
}

QString User::history() const
{
    return userFolder(UserFolder::History);
}

QString User::cookies() const
{
    return userFolder(UserFolder::Cookies);
}

QString User::myPictures() const
{
    return userFolder(UserFolder::MyPictures);
}

QString User::temporaryInternetFiles() const
{
    return userFolder(UserFolder::InternetCache);
}

QObject *User::system() const
{
    return d->system;
}

} // namespace Fensterkit
