/*
 * Turns the import and removal requests of a window into calls on one TranslationInstaller, and
 * their outcomes into messages to show. Both imports read their source into a Result first and
 * meet in install, which handles the read error, the title question, the installation and the
 * closing text for either kind. An empty UserMessage means there is nothing to tell: the user
 * cancelled the title question, or a removal succeeded.
 */
#include "installeractions.h"

#include "bookcatalogue.h"

#include <QDir>
#include <QFileInfo>

InstallerActions::InstallerActions(ProgramPaths paths)
    : m_installer(std::move(paths))
{
}

UserMessage InstallerActions::importFile(const QString &path, const AskTitle &askTitle,
                                         const Progress &progress)
{
    return install(TranslationInstaller::readFile(path), askTitle, progress);
}

UserMessage InstallerActions::importSword(const QString &moduleName, const AskTitle &askTitle,
                                          const Progress &progress)
{
    return install(TranslationInstaller::readSword(moduleName), askTitle, progress);
}

UserMessage InstallerActions::install(const Result<SourceBible> &bible, const AskTitle &askTitle,
                                      const Progress &progress)
{
    // A source that could not be read ends here, before the title question, so the user is not
    // asked to name something that cannot be installed. Without a callback the source's own title
    // is used.
    if (!bible)
        return UserMessage::error(bible.error(), title());
    QString chosen = bible->title;
    if (askTitle) {
        const std::optional<QString> answer = askTitle(bible->title);
        if (!answer)
            return {};
        chosen = *answer;
    }
    const auto installed = m_installer.install(*bible, chosen, progress);
    if (!installed)
        return UserMessage::error(installed.error(), title());
    QString text =
        QStringLiteral("Die Übersetzung „%1“ ist installiert.\n"
                       "Lesepult zeigt sie in seinen Übersetzungslisten, ein laufendes Lesepult "
                       "sofort.")
            .arg(installed->title);
    if (bible->problems.isEmpty())
        return UserMessage::information(text, title());
    // Installed all the same: the user sees which verses are missing and why.
    text += QStringLiteral("\n\nNicht übernommen:\n") + bible->problems.join(u'\n');
    return {text, title(), MessageIcon::Warning, UserMessage::Buttons::Ok};
}

UserMessage
InstallerActions::removeQuestion(const TranslationInstaller::Installed &translation) const
{
    UserMessage question = UserMessage::question(
        QStringLiteral("Soll die Übersetzung „%1“ entfernt werden?\n"
                       "Die Datei %2 wird in den Papierkorb verschoben.")
            .arg(translation.title, QDir::toNativeSeparators(translation.path)),
        title());
    question.defaultKeeps = true;
    return question;
}

UserMessage InstallerActions::remove(const TranslationInstaller::Installed &translation)
{
    const auto moved = m_installer.remove(translation);
    if (!moved)
        return UserMessage::error(moved.error(), title());
    return {};
}

QStringList InstallerActions::importableFiles(const QList<QUrl> &urls)
{
    QStringList files;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // isFile is false for folders and for paths that do not exist, so both drop out here.
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

QString InstallerActions::locationText(const TranslationInstaller::Installed &translation) const
{
    // Both sides are canonical, with links and dots resolved, so one folder compares equal however
    // its path was written. canonicalPath names the folder around the file, canonicalFilePath the
    // program folder itself.
    const QString folder = QFileInfo(translation.path).canonicalPath();
    if (folder == QFileInfo(m_installer.paths().programFolder()).canonicalFilePath())
        return QStringLiteral("Programmordner");
    return QStringLiteral("Eigene Daten");
}

QString InstallerActions::progressText(int bookIndex, int done, int total)
{
    if (bookIndex < 0)
        return QStringLiteral("%1 Bücher fertig, die Übersetzung wird gespeichert ...").arg(total);
    // The book in work is the one after the finished ones: done 0 of total 66 reads "(1 von 66)".
    return QStringLiteral("%1 (%2 von %3) ...")
        .arg(BookCatalogue::longName(bookIndex))
        .arg(done + 1)
        .arg(total);
}
