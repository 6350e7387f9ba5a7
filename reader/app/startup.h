#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class SplashWindow;
class TranslationTable;

// The program's start: splash, discovery of the translations, loading of the user's state,
// then the main window. Without any translation it explains this, starts the update program
// and ends.
class Startup
{
public:
    enum class Outcome { MainWindowOpened, NoTranslations };

    // What start-up calls on the way; each may be empty while its part does not exist.
    struct Steps
    {
        std::function<bool()> isFirstStart;
        std::function<void()> askForUpdateNotification;
        // First start only, after the update question: offers a German Bible when there is none.
        std::function<void(const TranslationTable &table)> offerGermanBible;
        // Loads settings and lists, showing each step's text through the callback.
        std::function<void(const std::function<void(const QString &)> &progress)> loadState;
        std::function<void()> convertReadingList;
        std::function<void()> readBibleRegister;
        std::function<void()> markFirstStartDone;
        // Builds the main window without showing it, while the splash says "lade
        // Hauptprogramm"; openMainWindow then loads and shows it.
        std::function<void()> prepareMainWindow;
        std::function<QWidget *()> openMainWindow;
        // One slice of work that may wait (a book read ahead): run while the splash pauses,
        // never longer than the pauses; false when nothing is left.
        std::function<bool()> readAhead;
    };

    Startup(const QString &programFolder, TranslationTable &table, Steps steps);

    Outcome run();

    // Fills the table from the ".btd" files of the program folder (and of the user's data
    // folder when the program folder is read-only); false when there is none at all.
    static bool discoverTranslations(const QString &folder, TranslationTable &table);
    static QString noTranslationsMessage(const QString &folder);
    // Names the data file that ended the slot assignment.
    static QString damagedFileMessage(const QString &path);
    static QString updateProgramPath(const QString &folder);
    // Starts LesepultUpdate from the program folder as a program of its own; false when it
    // cannot be started.
    static bool startUpdateProgram(const QString &folder);

    // How long "fertig ..." stays: tests shorten the pauses.
    void setPauseScale(double scale) { m_pauseScale = scale; }
    QWidget *mainWindow() const { return m_mainWindow; }
    // Every load-info text the splash showed, in order.
    const QStringList &loadInfoShown() const { return m_loadInfoShown; }

private:
    void pause(int milliseconds);
    void showLoadInfo(SplashWindow &splash, const QString &text);

    QString m_folder;
    TranslationTable &m_table;
    Steps m_steps;
    double m_pauseScale = 1.0;
    QWidget *m_mainWindow = nullptr;
    QStringList m_loadInfoShown;
};
