#pragma once

#include "translationinstaller.h"
#include "usermessage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// What the installer window does, without the window: each action returns the message the
// window shows, and the window only asks, shows and refreshes.
class InstallerActions
{
public:
    // Offers the source's title for change; no value when the user cancels.
    using AskTitle = std::function<std::optional<QString>(const QString &proposed)>;
    using Progress = TranslationInstaller::Progress;

    explicit InstallerActions(ProgramPaths paths);

    TranslationInstaller &installer() { return m_installer; }
    QList<TranslationInstaller::Installed> installed() const { return m_installer.installed(); }

    // An OSIS or Zefania XML file, also gzip or xz packed.
    UserMessage importFile(const QString &path, const AskTitle &askTitle, const Progress &progress);
    // A SWORD Bible module of this system, by name.
    UserMessage importSword(const QString &moduleName, const AskTitle &askTitle,
                            const Progress &progress);

    UserMessage removeQuestion(const TranslationInstaller::Installed &translation) const;
    UserMessage remove(const TranslationInstaller::Installed &translation);

    // The local files among dropped addresses; folders and web addresses are left out.
    static QStringList importableFiles(const QList<QUrl> &urls);
    // Where a translation lies, as the list shows it.
    QString locationText(const TranslationInstaller::Installed &translation) const;
    // The line under the progress bar; bookIndex -1 once every book is built.
    static QString progressText(int bookIndex, int done, int total);

    static QString title() { return QStringLiteral("LesepultUpdate"); }

private:
    UserMessage install(const Result<SourceBible> &bible, const AskTitle &askTitle,
                        const Progress &progress);

    TranslationInstaller m_installer;
};
