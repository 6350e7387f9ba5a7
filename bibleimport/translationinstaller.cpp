/*
 * Lists, adds and removes translation files in the folders the program reads. Those folders are
 * the only record: installed() reads them afresh on each call, and freeNumber() and install() work
 * out free numbers and title clashes from that list. An import takes two steps, first readFile()
 * or readSword(), then install() with the Bible they returned. install() checks title and number
 * before the long build and writes the file last.
 */
#include "translationinstaller.h"

#include "importers.h"
#include "sourcefile.h"
#include "translationbuilder.h"

#include "atomicfile.h"
#include "bibletextfile.h"
#include "btdformat.h"
#include "errortext.h"
#include "programfolder.h"
#include "translationtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

TranslationInstaller::TranslationInstaller(ProgramPaths paths)
    : m_paths(std::move(paths))
{
}

QList<TranslationInstaller::Installed> TranslationInstaller::installed() const
{
    const bool programWritable = m_paths.programFolderWritable();
    // Canonical on both sides of the comparison below, so a program folder reached through a
    // symbolic link still matches.
    const QString programFolder = QFileInfo(m_paths.programFolder()).canonicalFilePath();
    QList<Installed> list;
    for (const QString &path : TranslationTable::discover(m_paths.translationFolders())) {
        const auto info = BibleTextFile::readTitle(path);
        Installed entry;
        entry.path = path;
        // A damaged file is listed by name, so that it can be taken out.
        entry.title = info ? info->title.trimmed()
                           : QStringLiteral("%1 (beschädigt)").arg(QFileInfo(path).fileName());
        // The -1 of a damaged file does not disturb freeNumber(), which searches from 0 upwards.
        entry.number = info ? info->translationNumber : -1;
        const bool inProgramFolder = QFileInfo(path).canonicalPath() == programFolder;
        // Only files inside a read-only program folder are locked.
        entry.removable = programWritable || !inProgramFolder;
        list.append(entry);
    }
    return list;
}

int TranslationInstaller::freeNumber() const
{
    std::set<int> used;
    for (const Installed &t : installed())
        used.insert(t.number);
    // With 0, 1 and 3 in use this returns 2, so the number of a removed translation is given out
    // again. Two files sharing a number take up one entry in the set.
    for (int n = 0; n < TranslationTable::SlotCount; ++n) {
        if (!used.count(n))
            return n;
    }
    return -1;
}

Result<SourceBible> TranslationInstaller::readFile(const QString &path)
{
    // fromXml() picks the format by the root element, so the caller need not know whether the file
    // is OSIS or Zefania.
    return Importers::fromXml(path, ImportOptions());
}

Result<SourceBible> TranslationInstaller::readSword(const QString &moduleName)
{
    return Importers::fromSword(moduleName, ImportOptions());
}

Result<TranslationInstaller::Installed>
TranslationInstaller::install(const SourceBible &bible, const QString &title,
                              const Progress &progress, const std::function<bool()> &cancelled)
{
    using Outcome = Result<Installed>;
    // A title of nothing but blanks counts as empty and falls back to the source's. The cut to
    // TitleLength comes before the comparison below, so a long title is compared in the form that
    // goes into the file.
    const QString name = (title.simplified().isEmpty() ? bible.title : title)
                             .simplified()
                             .left(BtdFormat::TitleLength);
    if (name.isEmpty())
        return Outcome::failure(QStringLiteral("Die Übersetzung braucht einen Titel."));
    // Damaged files count towards the limit too, since installed() lists them.
    const QList<Installed> present = installed();
    if (present.size() >= TranslationTable::SlotCount)
        return Outcome::failure(QStringLiteral("Es sind schon %1 Übersetzungen installiert, mehr "
                                               "zeigt Lesepult nicht. Bitte entfernen Sie zuerst "
                                               "eine.")
                                    .arg(TranslationTable::SlotCount));
    for (const Installed &t : present) {
        if (t.title.compare(name, Qt::CaseInsensitive) == 0)
            return Outcome::failure(
                QStringLiteral("Eine Übersetzung mit dem Titel „%1“ ist schon installiert. Bitte "
                               "wählen Sie einen anderen Titel oder entfernen Sie die alte.")
                    .arg(name));
    }
    // Fewer than SlotCount files cannot use up all numbers. After the check above this can
    // therefore fail only when files were added in between, because freeNumber() reads the folders
    // again.
    const int number = freeNumber();
    if (number < 0)
        return Outcome::failure(QStringLiteral("Alle %1 Übersetzungsnummern sind vergeben. Bitte "
                                               "entfernen Sie zuerst eine Übersetzung.")
                                    .arg(TranslationTable::SlotCount));

    TranslationBuilder::Options options;
    options.title = name;
    options.translationNumber = number;
    options.cancelled = cancelled;
    int total = 0;
    // Counts books by the same test with which the builder skips them, so that done reaches total.
    for (const SourceBook &book : bible.books)
        total += book.isEmpty() ? 0 : 1;
    int done = 0;
    // The lambda holds references to locals of this function, which is enough because build()
    // calls it before returning. With three books the calls carry done 0, 1 and 2, and the call
    // after the build carries 3. Without a progress function the option stays empty and the
    // builder skips it.
    if (progress)
        options.progress = [&](int bookIndex) { progress(bookIndex, done++, total); };
    const auto bytes = TranslationBuilder::build(bible, options);
    // Asking again tells a cancelled build from a failed one, so that the user's own stop is not
    // reported as a build error. It needs a function that keeps answering true once it has done
    // so.
    if (!bytes && cancelled && cancelled())
        return Outcome::failure(bytes.error());
    if (!bytes)
        return Outcome::failure(QStringLiteral("Die Übersetzung „%1“ kann nicht gebaut werden: %2")
                                    .arg(name, bytes.error()));

    if (progress)
        progress(-1, total, total);
    // Chosen after the build, so that a file added in the meantime is taken into account.
    const QString target = freeFilePath(name);
    QString error;
    if (!AtomicFile::write(target, *bytes, &error))
        return Outcome::failure(QStringLiteral("Die Übersetzung kann nicht als %1 gespeichert "
                                               "werden: %2")
                                    .arg(SourceFile::shown(target), error));
    return Installed{target, name, number, true};
}

Result<QString> TranslationInstaller::remove(const Installed &translation)
{
    if (!translation.removable)
        return Result<QString>::failure(
            QStringLiteral("„%1“ gehört zur Installation von Lesepult und kann hier nicht "
                           "entfernt werden.")
                .arg(translation.title));
    QString trashed;
    // For the fallback below: rename() on an object, unlike the static calls, leaves an error that
    // can be reported.
    QFile file(translation.path);
    if (QFile::moveToTrash(translation.path, &trashed))
        return trashed;
    // No trash on this file system: a folder the reader does not search keeps the file.
    const QString folder =
        ProgramFolder::join(m_paths.userFolder(), QStringLiteral("Entfernte Übersetzungen"));
    // If the folder cannot be made, the rename() below fails and reports it.
    QDir().mkpath(folder);
    QString target = ProgramFolder::join(folder, QFileInfo(translation.path).fileName());
    // With "Luther.btd" already there, the next one becomes "Luther (2).btd". A free name is
    // needed because QFile::rename() does not overwrite an existing file.
    for (int i = 2; QFileInfo::exists(target); ++i)
        target =
            ProgramFolder::join(folder, QStringLiteral("%1 (%2).btd")
                                            .arg(QFileInfo(translation.path).completeBaseName())
                                            .arg(i));
    if (!file.rename(target))
        return Result<QString>::failure(QStringLiteral("„%1“ kann nicht entfernt werden: %2")
                                            .arg(translation.title, ErrorText::ofFile(file)));
    return target;
}

QString TranslationInstaller::fileNameFor(const QString &title)
{
    QString name;
    for (const QChar c : title.simplified()) {
        // "Luther: 1912/NT" becomes "Luther_ 1912_NT". Tabs and line breaks have already become
        // blanks through simplified(), so the test below 32 catches the other control characters.
        const bool unsafe = c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' ||
                            c == u'"' || c == u'<' || c == u'>' || c == u'|' || c.unicode() < 32;
        name.append(unsafe ? QChar(u'_') : c);
    }
    // A leading dot would hide the file on Unix systems. Blanks go in the same loop, since one may
    // follow a dot. A title of dots alone ends up empty and gets the substitute name below.
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Übersetzung");
    // 80 UTF-16 units take at most 240 bytes in UTF-8. With the suffix and a number such as " (2)"
    // that makes 248, below the common limit of 255 bytes for a file name.
    return name.left(80) + QStringLiteral(".btd");
}

QString TranslationInstaller::freeFilePath(const QString &title) const
{
    const QString folder = m_paths.writeFolder();
    const QString file = fileNameFor(title);
    QString path = ProgramFolder::join(folder, file);
    // Takes off the ".btd" that fileNameFor() puts at the end of each name.
    const QString base = file.chopped(4);
    // Different titles can lead to the same file name: "A/B" and "A:B" both give "A_B.btd". The
    // title check in install() therefore does not replace this one.
    for (int i = 2; QFileInfo::exists(path); ++i)
        path = ProgramFolder::join(folder, QStringLiteral("%1 (%2).btd").arg(base).arg(i));
    return path;
}
