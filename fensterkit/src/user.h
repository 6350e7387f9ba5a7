/*
 * Offers the user's name and folders as read-only properties to callers that go through Qt's
 * meta-object system. The properties have getters but no setters or change signals, so a reader
 * that wants the present value has to ask again. The state lies behind a private pointer, which
 * keeps its layout out of the code that includes this header.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Fensterkit {

class System;
class UserPrivate;

// The logged-on user and the user's folders. Folders come from the desktop's user folders; a
// folder the desktop has no equivalent for, or that does not exist, reads empty.
class User : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E1E-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E1D-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Name")
    Q_PROPERTY(QString Name READ name)
    Q_PROPERTY(QString WindowsDirectory READ windowsDirectory)
    Q_PROPERTY(QString CurrentDirectory READ currentDirectory)
    Q_PROPERTY(QString SystemDirectory READ systemDirectory)
    Q_PROPERTY(QString MyDocuments READ myDocuments)
    Q_PROPERTY(QString StartMenu READ startMenu)
    Q_PROPERTY(QString ApplicationData READ applicationData)
    Q_PROPERTY(QString StartUp READ startUp)
    Q_PROPERTY(QString Programs READ programs)
    Q_PROPERTY(QString ProgramFiles READ programFiles)
    Q_PROPERTY(QString Recent READ recent)
    Q_PROPERTY(QString Favorites READ favorites)
    Q_PROPERTY(QString Desktop READ desktop)
    Q_PROPERTY(QString RecycleBin READ recycleBin)
    Q_PROPERTY(QString Fonts READ fonts)
    Q_PROPERTY(QString SendTo READ sendTo)
    Q_PROPERTY(QString History READ history)
    Q_PROPERTY(QString Cookies READ cookies)
    Q_PROPERTY(QString MyPictures READ myPictures)
    Q_PROPERTY(QString TemporaryInternetFiles READ temporaryInternetFiles)
    Q_PROPERTY(QObject *System READ system CONSTANT)

public:
    explicit User(System *system);
    // Only declared here: the unique_ptr must see the complete UserPrivate to delete it, and this
    // header has just the forward declaration.
    ~User() override;

    // The getters are plain members, neither slots nor invokable, so through the meta-object they
    // are reached only as the properties above.
    QString name() const;
    QString windowsDirectory() const;
    QString currentDirectory() const;
    QString systemDirectory() const;
    QString myDocuments() const;
    QString startMenu() const;
    QString applicationData() const;
    QString startUp() const;
    QString programs() const;
    QString programFiles() const;
    QString recent() const;
    QString favorites() const;
    QString desktop() const;
    QString recycleBin() const;
    QString fonts() const;
    QString sendTo() const;
    QString history() const;
    QString cookies() const;
    QString myPictures() const;
    QString temporaryInternetFiles() const;
    // The property is marked CONSTANT, so this has to return the same pointer for the whole life
    // of the User.
    QObject *system() const;

private:
    std::unique_ptr<UserPrivate> d;
};

} // namespace Fensterkit
