#pragma once

#include "programpaths.h"
#include "swordrepository.h"

#include <QThread>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// LesepultUpdate's section for the SWORD repositories on the net: choose a source, load its
// list, read about a module, tick several and install them as translations. The net and the
// conversion run on a worker thread; the window only starts them and shows what they report.
class RepositoryPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RepositoryPanel(ProgramPaths paths, QWidget *parent = nullptr);
    ~RepositoryPanel() override;

    // Tests answer the address question themselves; by default a dialog asks.
    using AskAddress = std::function<std::optional<QString>()>;
    void setAddressQuestion(AskAddress ask) { m_askAddress = std::move(ask); }

    SwordRepository &repository() { return *m_repository; }
    void chooseSource(const QString &caption);
    // Loads the chosen source's list from the net (after the notice, the first time).
    void refreshSource();
    // Installs the ticked modules, or the current one when none is ticked.
    void installChosen();
    void cancel();
    // Opens the German modules, loading the list first when there is none yet.
    void showGerman();
    bool isBusy() const { return m_busy; }

    // The notice shown once before the first network access.
    static QString noticeText();

Q_SIGNALS:
    // A refresh or install finished (also with a failure or a cancel).
    void finished();
    // Translations were added to the folders the reader searches.
    void translationsInstalled(const QStringList &titles);

private:
    bool noticeAccepted();
    void fillSources();
    void showModules();
    void showDetails();
    void addSource();
    void removeSource();
    void setBusy(bool busy);
    void runOnWorker(std::function<void()> job);
    void reportProgress(int percent, const QString &text);
    void finishInstall(const QStringList &installed, const QStringList &failures, bool cancelled,
                       const QString &goodWordsFrom);
    QList<SwordRepository::Module> chosenModules() const;
    QString currentSource() const;

    ProgramPaths m_paths;
    std::unique_ptr<SwordRepository> m_repository;
    QThread m_thread;
    QObject *m_worker = nullptr;
    AskAddress m_askAddress;
    QList<SwordRepository::Module> m_modules;
    bool m_busy = false;
    bool m_openGermanAfterRefresh = false;
    std::atomic<bool> m_cancelRequested{false};

    QComboBox *m_sources = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_addSource = nullptr;
    QPushButton *m_removeSource = nullptr;
    QTreeWidget *m_list = nullptr;
    QTextBrowser *m_details = nullptr;
    QPushButton *m_install = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
};
