/*
 * Takes the program from the splash to the opened main window in one blocking call of run(). The
 * work on the user's state comes in as Steps, and an empty step is skipped. The order matters: the
 * table is filled before any step runs, and the state is loaded before the reading list is
 * converted. When no translation is found, run() returns before it calls a single step.
 */
#include "startup.h"

#include "messagesink.h"
#include "programfolder.h"
#include "programpaths.h"
#include "splashwindow.h"
#include "translationtable.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

Startup::Startup(const QString &programFolder, TranslationTable &table, Steps steps)
    : m_folder(programFolder)
    , m_table(table)
    , m_steps(std::move(steps))
{
}

bool Startup::discoverTranslations(const QString &folder, TranslationTable &table)
{
    const QStringList files = TranslationTable::discover(ProgramPaths(folder).translationFolders());
    // Returning before assign() leaves the table as it was when nothing is found.
    if (files.isEmpty())
        return false;
    table.assign(files);
    return true;
}

QString Startup::noTranslationsMessage(const QString &folder)
{
    return QStringLiteral("Keine Bibelübersetzungen (z.b. Uebersetzung.btd) im "
                          "Programmverzeichniss !!!\n") +
           folder +
           QStringLiteral("\nBitte Bibelübersetzungen ins Programmverzeichniss kopieren.\n"
                          "Program wird beendet, LesepultUpdate wird gestartet.");
}

QString Startup::damagedFileMessage(const QString &path)
{
    return QStringLiteral("Die Bibelübersetzung \"%1\" ist beschädigt.\n"
                          "Sie und die Übersetzungen, die nach ihr kommen, werden nicht "
                          "angeboten.")
        .arg(QDir::toNativeSeparators(path));
}

QString Startup::updateProgramPath(const QString &folder)
{
    return ProgramFolder::join(folder, QStringLiteral("LesepultUpdate"));
}

bool Startup::startUpdateProgram(const QString &folder)
{
    // Detached, so that it keeps running when this program ends for lack of translations.
    return QProcess::startDetached(updateProgramPath(folder), {}, folder);
}

Startup::Outcome Startup::run()
{
    SplashWindow splash;
    splash.show();
    showLoadInfo(splash, QStringLiteral("Suche Bibelübersetzungen ..."));

    if (!discoverTranslations(m_folder, m_table)) {
        Messages::show(noTranslationsMessage(m_folder), QStringLiteral("Lesepult"),
                       MessageSink::Icon::Error);
        startUpdateProgram(m_folder); // may be missing
        splash.close();
        return Outcome::NoTranslations;
    }
    // Once, by name, instead of an anonymous box for every section a view cannot read.
    if (!m_table.damagedFile().isEmpty())
        Messages::show(damagedFileMessage(m_table.damagedFile()), QStringLiteral("Lesepult"),
                       MessageSink::Icon::Warning);

    // Read once, because both questions and the length of the last pause depend on it. A missing
    // step counts as a later start.
    const bool firstStart = m_steps.isFirstStart && m_steps.isFirstStart();
    if (firstStart && m_steps.askForUpdateNotification)
        m_steps.askForUpdateNotification();
    if (firstStart && m_steps.offerGermanBible)
        m_steps.offerGermanBible(m_table);
    // Refers to the local splash, so a step may use it only during its call and must not keep it.
    auto progress = [&](const QString &text) { showLoadInfo(splash, text); };
    if (m_steps.loadState)
        m_steps.loadState(progress);
    else
        progress(QStringLiteral("lade Einstellungen"));
    // The catalogue is built into the program; this step has nothing left to fill.
    progress(QStringLiteral("variablen festlegen"));
    progress(QStringLiteral("konvert Leseliste"));
    if (m_steps.convertReadingList)
        m_steps.convertReadingList();
    progress(QStringLiteral("lade Bibelregister"));
    if (m_steps.readBibleRegister)
        m_steps.readBibleRegister();
    progress(QStringLiteral("lade Hauptprogramm"));
    // The step does what it says instead of waiting: the main window is built meanwhile.
    if (m_steps.prepareMainWindow)
        m_steps.prepareMainWindow();
    progress(QStringLiteral("fertig ..."));
    pause(firstStart ? 5000 : 500);
    // Comes this late so that a start broken off earlier still counts as the first one next time.
    if (m_steps.markFirstStartDone)
        m_steps.markFirstStartDone();

    // The splash stays on top of other windows and would cover the main window if it were still
    // open.
    splash.close();
    if (m_steps.openMainWindow)
        m_mainWindow = m_steps.openMainWindow();
    return Outcome::MainWindowOpened;
}

void Startup::showLoadInfo(SplashWindow &splash, const QString &text)
{
    m_loadInfoShown.append(text);
    splash.setLoadInfo(text);
}

void Startup::pause(int milliseconds)
{
    QEventLoop loop;
    // A scale of 0.01 turns 5000 into 50 milliseconds and 500 into 5. The timer cannot fire before
    // exec() below handles events, so the quit is not lost.
    QTimer::singleShot(int(milliseconds * m_pauseScale), &loop, &QEventLoop::quit);
    // The pause stays as long as it is; the program reads ahead in it, a slice at a time, so
    // that the splash keeps painting and the pause ends on time.
    QTimer work;
    // An interval of 0 fires once per round of the event loop, so painting and the quit timer get
    // their turn between slices. A long slice would delay both.
    work.setInterval(0);
    QObject::connect(&work, &QTimer::timeout, &loop, [this, &work] {
        if (!m_steps.readAhead || !m_steps.readAhead())
            work.stop();
    });
    if (m_steps.readAhead)
        work.start();
    // User input waits in the queue until the pause is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
