#pragma once

#include <QString>
#include <QStringList>

// Where the program's files are. The program folder holds what was installed; when the
// program may not write there (an installed program), every file it writes goes to the
// user's data folder instead ($XDG_DATA_HOME/Lesepult), and translations are found in both.
// Every place that writes into the program folder asks this class for the path.
class ProgramPaths
{
public:
    // The program folder of this run (ProgramFolder::path()) and the standard user folder.
    ProgramPaths();
    explicit ProgramPaths(const QString &programFolder);
    ProgramPaths(const QString &programFolder, const QString &userFolder);

    const QString &programFolder() const { return m_programFolder; }
    const QString &userFolder() const { return m_userFolder; }

    bool programFolderWritable() const;
    // The folder written files go to; the user folder is made when it is needed.
    QString writeFolder() const;
    // The full path of a file the program writes: "btsf.dat", "Notiz.txt", "BAIGPic.jpg",
    // imported translations.
    QString writableFile(const QString &name) const;
    // The folders searched for translations: the program folder, and after it the user folder
    // when the program folder is read-only (where imports went).
    QStringList translationFolders() const;

    static QString standardUserFolder();
    // True when the folder's permission bits let this user write into it and the file system
    // takes writes. The bits are read directly, so that a folder made read-only stays so for
    // root too.
    static bool isWritableFolder(const QString &folder);

private:
    QString m_programFolder;
    QString m_userFolder;
};
