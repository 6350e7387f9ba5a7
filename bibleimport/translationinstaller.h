#pragma once

#include "sourcebible.h"

#include "programpaths.h"
#include "result.h"

#include <QList>
#include <QString>

#include <functional>

// What LesepultUpdate does, without a window: lists the translations of the program (and
// user) folder, makes new ones from OSIS or Zefania files and SWORD modules with the lowest
// free translation number, and takes them out again. Nothing is written until a translation
// is complete, and then in one step, so a broken source leaves the folders as they were.
class TranslationInstaller
{
public:
    struct Installed
    {
        QString path;
        QString title;
        int number = -1;
        // False for a file the user may not remove (the read-only program folder).
        bool removable = false;
    };

    // Called before each book is built: the book, and how many of how many are done; once
    // more with book -1 before the file is written.
    using Progress = std::function<void(int bookIndex, int done, int total)>;

    explicit TranslationInstaller(ProgramPaths paths);

    const ProgramPaths &paths() const { return m_paths; }

    // The translations the reader finds, in its order (the program folder first).
    QList<Installed> installed() const;
    // The lowest translation number 0..19 no installed translation uses; -1 when all are used.
    int freeNumber() const;

    // Reading a source, first step of an import; the caller may then change the title.
    static Result<SourceBible> readFile(const QString &path);
    static Result<SourceBible> readSword(const QString &moduleName);

    // Second step: builds the translation with the lowest free number and writes it as
    // "<title>.btd" into the folder the program writes to. An empty title takes the source's.
    // cancelled is asked before each book; a cancelled install writes nothing.
    Result<Installed> install(const SourceBible &bible, const QString &title,
                              const Progress &progress = {},
                              const std::function<bool()> &cancelled = {});

    // Takes a translation out of the folders the reader searches: into the user's trash, or
    // when there is none into "Entfernte Übersetzungen" in the user's data folder. Returns
    // where the file went.
    Result<QString> remove(const Installed &translation);

    // A file name for a title: characters that file systems or shells mind become "_".
    static QString fileNameFor(const QString &title);

private:
    QString freeFilePath(const QString &title) const;

    ProgramPaths m_paths;
};
