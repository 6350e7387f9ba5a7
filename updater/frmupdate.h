#pragma once

#include "installeractions.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class RepositoryPanel;

// LesepultUpdate's window: the translations the reader finds, the SWORD Bible modules of this
// system, import of files by dialog or drag and drop with a progress bar per book, removal
// after a question.
class FrmUpdate : public QWidget
{
    Q_OBJECT

public:
    explicit FrmUpdate(ProgramPaths paths, QWidget *parent = nullptr);

    // Tests answer the title question themselves; by default a dialog asks.
    void setTitleQuestion(InstallerActions::AskTitle ask) { m_askTitle = std::move(ask); }

    void importFiles(const QStringList &paths);
    void importSwordModule(const QString &moduleName);
    void refresh();
    // Opens the section of the repositories on the German Bibles.
    void showGermanModules();
    RepositoryPanel *repositoryPanel() const { return m_repository; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void chooseFiles();
    void removeSelected();
    void startReader();
    void run(const std::function<UserMessage(const InstallerActions::Progress &)> &import);
    void setBusy(bool busy);
    std::optional<QString> askTitle(const QString &proposed);

    InstallerActions m_actions;
    InstallerActions::AskTitle m_askTitle;
    QTreeWidget *m_installed = nullptr;
    QTreeWidget *m_sword = nullptr;
    QTabWidget *m_sections = nullptr;
    RepositoryPanel *m_repository = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_remove = nullptr;
    QPushButton *m_takeSword = nullptr;
    bool m_busy = false;
};
