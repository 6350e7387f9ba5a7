/*
 * The window for managing translations: it lists the installed ones, removes them, and imports
 * from SWORD modules of the system or from XML files; a separate panel handles internet sources.
 * Imports from modules, chosen files and dropped files all meet in run(), which locks the buttons,
 * shows progress, refreshes the list and reports the result. The work itself is done by m_actions.
 * The flag m_busy is shared by the buttons, the drop handling and refresh(), and is changed
 * through setBusy().
 */
#include "frmupdate.h"

#include "accessibility.h"
#include "filedialog.h"
#include "importers.h"
#include "messagesink.h"
#include "multibutton.h"
#include "repositorypanel.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The first column takes the spare width. The last one must not stretch as well, or it would not
// keep the width that refresh() fits to its contents.
QTreeWidget *makeList(const QString &name, const QStringList &columns)
{
    auto *list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setAlternatingRowColors(true);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    return list;
}

QPushButton *makeButton(const QString &name, const QString &caption)
{
    auto *button = new MultiButton(MultiButton::Flat, caption);
    button->setObjectName(name);
    return button;
}

} // namespace

// Builds the widgets, then connects them, then fills the lists. The order matters: selecting a
// module and refresh() both lead to setBusy(), which uses m_buttons, m_remove, m_takeSword and
// both lists, so all of these have to exist by then.
FrmUpdate::FrmUpdate(ProgramPaths paths, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(paths))
{
    setObjectName(QStringLiteral("FrmUpdate"));
    setWindowTitle(QStringLiteral("LesepultUpdate – Bibelübersetzungen verwalten"));
    setAcceptDrops(true);
    resize(900, 720);

    m_installed = makeList(QStringLiteral("ListInstalled"),
                           {QStringLiteral("Titel"), QStringLiteral("Nr."), QStringLiteral("Ort")});
    m_installed->setAccessibleName(QStringLiteral("Übersetzungen für Lesepult"));
    m_remove = makeButton(QStringLiteral("CmdRemove"), QStringLiteral("Entfernen ..."));
    auto *installedBox = new QGroupBox(QStringLiteral("Übersetzungen für Lesepult"));
    auto *installedLayout = new QVBoxLayout(installedBox);
    installedLayout->addWidget(m_installed);
    auto *installedButtons = new QHBoxLayout;
    installedButtons->addStretch();
    installedButtons->addWidget(m_remove);
    installedLayout->addLayout(installedButtons);

    m_sword =
        makeList(QStringLiteral("ListSword"),
                 {QStringLiteral("Titel"), QStringLiteral("Modul"), QStringLiteral("Sprache")});
    m_sword->setAccessibleName(QStringLiteral("Bibelmodule dieses Systems"));
    m_sword->setAccessibleDescription(QStringLiteral("Eingabe übernimmt das gewählte Modul"));
    m_takeSword = makeButton(QStringLiteral("CmdSword"), QStringLiteral("Übernehmen"));
    auto *swordBox = new QWidget;
    auto *swordLayout = new QVBoxLayout(swordBox);
    swordLayout->addWidget(m_sword);
    auto *swordButtons = new QHBoxLayout;
    swordButtons->addStretch();
    swordButtons->addWidget(m_takeSword);
    swordLayout->addLayout(swordButtons);

    auto *fileButton =
        makeButton(QStringLiteral("CmdImportFile"), QStringLiteral("Datei wählen ..."));
    auto *fileBox = new QWidget;
    auto *fileLayout = new QHBoxLayout(fileBox);
    auto *hint = new QLabel(QStringLiteral("OSIS- oder Zefania-XML-Datei (auch .xml.gz oder "
                                           ".xml.xz) hierher ziehen oder"));
    hint->setWordWrap(true);
    fileLayout->addWidget(hint, 1);
    fileLayout->addWidget(fileButton);

    m_status = new QLabel(QStringLiteral("Bereit."));
    m_status->setObjectName(QStringLiteral("LabelStatus"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ProgressBooks"));
    // A range of 0 to 1 with value 0 is the empty bar at rest; run() returns to this range after
    // each import.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    auto *startButton = makeButton(QStringLiteral("CmdStart"), QStringLiteral("Lesepult starten"));
    auto *closeButton = makeButton(QStringLiteral("CmdClose"), QStringLiteral("Schließen"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(startButton);
    bottom->addWidget(closeButton);

    // Takes the paths from m_actions, because the constructor's argument has been moved from.
    m_repository = new RepositoryPanel(m_actions.installer().paths());
    auto *fileTab = new QWidget;
    auto *fileTabLayout = new QVBoxLayout(fileTab);
    fileTabLayout->addWidget(fileBox);
    fileTabLayout->addStretch();
    m_sections = new QTabWidget;
    m_sections->setObjectName(QStringLiteral("TabSources"));
    m_sections->setAccessibleName(QStringLiteral("Woher die Übersetzung kommt"));
    m_sections->addTab(m_repository, QStringLiteral("Bibeln aus dem Internet (SWORD-Quellen)"));
    m_sections->addTab(swordBox, QStringLiteral("Bibelmodule dieses Systems"));
    m_sections->addTab(fileTab, QStringLiteral("Bibeldatei importieren"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(installedBox, 2);
    layout->addWidget(m_sections, 5);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);

    // The buttons that setBusy() locks during an import, including the one that closes the window.
    m_buttons = {m_remove, m_takeSword, fileButton, startButton, closeButton};
    connect(m_remove, &QPushButton::clicked, this, &FrmUpdate::removeSelected);
    // Column 1 holds the module name that the import needs; column 0 is only the description.
    connect(m_takeSword, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem *item = m_sword->currentItem())
            importSwordModule(item->text(1));
    });
    // Goes through the button because click() does nothing while it is disabled: Enter cannot
    // start a second import during a running one.
    Accessibility::openOnEnter(m_sword, [this] { m_takeSword->click(); });
    connect(fileButton, &QPushButton::clicked, this, &FrmUpdate::chooseFiles);
    connect(startButton, &QPushButton::clicked, this, &FrmUpdate::startReader);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A new selection changes what the buttons may do. Passing m_busy on keeps the state and just
    // works them out again.
    connect(m_installed, &QTreeWidget::currentItemChanged, this, [this] { setBusy(m_busy); });
    connect(m_sword, &QTreeWidget::currentItemChanged, this, [this] { setBusy(m_busy); });
    connect(m_repository, &RepositoryPanel::translationsInstalled, this, &FrmUpdate::refresh);

    // The list given as parent owns the item, so it need not be kept or deleted here.
    for (const Importers::SwordBible &bible : Importers::swordBibles())
        new QTreeWidgetItem(m_sword, {bible.description, bible.name, bible.language});
    if (m_sword->topLevelItemCount() > 0)
        m_sword->setCurrentItem(m_sword->topLevelItem(0));
    refresh();
}

// Rebuilds the list of installed translations from m_actions. To be called after each change to
// them, because the rows refer to the translations by position.
void FrmUpdate::refresh()
{
    m_installed->clear();
    const auto list = m_actions.installed();
    for (int i = 0; i < list.size(); ++i) {
        const auto &t = list[i];
        auto *item = new QTreeWidgetItem(
            m_installed, {t.title, t.number >= 0 ? QString::number(t.number) : QStringLiteral("–"),
                          m_actions.locationText(t)});
        // The position in installed() is how setBusy() and removeSelected() find the translation
        // again.
        item->setData(0, Qt::UserRole, i);
        item->setToolTip(0, t.path);
    }
    // Not during an import, where the status line shows its progress.
    if (list.isEmpty() && !m_busy)
        m_status->setText(QStringLiteral("Noch keine Übersetzung da: übernehmen Sie ein "
                                         "Bibelmodul oder importieren Sie eine Bibeldatei."));
    m_installed->resizeColumnToContents(1);
    m_installed->resizeColumnToContents(2);
    m_sword->resizeColumnToContents(1);
    // Clearing the list dropped the selection, so the button for removing has to be worked out
    // again.
    setBusy(m_busy);
}

void FrmUpdate::showGermanModules()
{
    m_sections->setCurrentWidget(m_repository);
    m_repository->showGerman();
}

// Sets all buttons alike first and then corrects the two that also need a selection. The order
// matters, since both are in m_buttons as well.
void FrmUpdate::setBusy(bool busy)
{
    m_busy = busy;
    for (QPushButton *button : std::as_const(m_buttons))
        button->setEnabled(!busy);
    const QTreeWidgetItem *chosen = m_installed->currentItem();
    const auto list = m_actions.installed();
    const int row = chosen ? chosen->data(0, Qt::UserRole).toInt() : -1;
    // The list is read afresh here and may have become shorter than the rows shown, hence the
    // upper bound; -1 stands for no selection.
    m_remove->setEnabled(!busy && row >= 0 && row < list.size() && list[row].removable);
    m_takeSword->setEnabled(!busy && m_sword->currentItem());
}

// An empty optional means that the user cancelled, which differs from a title confirmed as empty
// text. If m_askTitle is set, it answers in place of the dialog.
std::optional<QString> FrmUpdate::askTitle(const QString &proposed)
{
    if (m_askTitle)
        return m_askTitle(proposed);
    bool ok = false;
    const QString title =
        QInputDialog::getText(this, QStringLiteral("Titel der Übersetzung"),
                              QStringLiteral("Unter diesem Titel zeigt Lesepult die Übersetzung:"),
                              QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return std::nullopt;
    return title;
}

// Runs one import from start to report and returns only when it has ended. The import calls back
// for each step of progress; with 3 of 66 books done the bar gets the range 0 to 66 and the value
// 3.
void FrmUpdate::run(const std::function<UserMessage(const InstallerActions::Progress &)> &import)
{
    setBusy(true);
    m_progress->setRange(0, 0); // reading: no books counted yet
    // The import holds up the event loop, so pending events are handled here and at each step to
    // repaint the window. User input is left out, so that no click is acted on in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const UserMessage message = import([this](int bookIndex, int done, int total) {
        m_progress->setFormat(QStringLiteral("%v von %m Büchern"));
        m_progress->setTextVisible(true);
        m_progress->setRange(0, total);
        m_progress->setValue(done);
        m_status->setText(InstallerActions::progressText(bookIndex, done, total));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Done: the bar stays full after success and empties otherwise.
    const bool installed = message.icon == MessageIcon::Information && !message.isEmpty();
    // An empty message stands for a cancelled import: it counts as not installed and shows as
    // "Abgebrochen." below.
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(installed ? 1 : 0);
    // Before refresh(), which passes m_busy on to the buttons and shows its hint for an empty list
    // only when not busy.
    setBusy(false);
    refresh();
    if (installed)
        SingleInstance::tellTranslationsChanged(SingleInstance::defaultServerPath());
    // After refresh(), whose hint would otherwise replace the result. The status line gets just
    // the first line: "A\nB" shows as "A".
    m_status->setText(message.isEmpty() ? QStringLiteral("Abgebrochen.")
                                        : message.text.section(u'\n', 0, 0));
    // Last, so that the list, the bar and the buttons already show the final state when the
    // message appears.
    Messages::show(message);
}

// Imports one file after the other, each with its own title question and message. A file that
// fails or is cancelled does not stop the ones after it, and an empty list does nothing.
void FrmUpdate::importFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        m_status->setText(QStringLiteral("Lese %1 ...").arg(QFileInfo(path).fileName()));
        run([&](const InstallerActions::Progress &progress) {
            return m_actions.importFile(
                path, [this](const QString &t) { return askTitle(t); }, progress);
        });
    }
}

void FrmUpdate::importSwordModule(const QString &moduleName)
{
    m_status->setText(QStringLiteral("Lese das SWORD-Modul %1 ...").arg(moduleName));
    run([&](const InstallerActions::Progress &progress) {
        return m_actions.importSword(
            moduleName, [this](const QString &t) { return askTitle(t); }, progress);
    });
}

void FrmUpdate::chooseFiles()
{
    const QStringList files = FileDialogs::OpenFilesDialog(
        this, QStringLiteral("Bibeldatei importieren"),
        QStringLiteral("Bibeldateien (*.xml, *.xml.gz, *.xml.xz, *.osis, *.zef)|"
                       "*.xml;*.xml.gz;*.xml.xz;*.osis;*.zef|Alle Dateien (*.*)|*.*"),
        QDir::homePath());
    importFiles(files);
}

void FrmUpdate::removeSelected()
{
    const QTreeWidgetItem *chosen = m_installed->currentItem();
    const auto list = m_actions.installed();
    // The row number dates from the last refresh() while the list is read now, so it is checked
    // against the current size before use.
    const int row = chosen ? chosen->data(0, Qt::UserRole).toInt() : -1;
    if (row < 0 || row >= list.size())
        return;
    if (!Messages::ask(m_actions.removeQuestion(list[row])))
        return;
    Messages::show(m_actions.remove(list[row]));
    // Done whatever the outcome, so the list shows what is installed now.
    refresh();
}

void FrmUpdate::startReader()
{
    const QString reader =
        QDir(m_actions.installer().paths().programFolder()).filePath(QStringLiteral("Lesepult"));
    // The window closes only if the reader could be started; otherwise it stays open and shows the
    // path that was tried. The program folder is also the reader's working directory.
    if (QProcess::startDetached(reader, {}, m_actions.installer().paths().programFolder()))
        close();
    else
        Messages::show(UserMessage::error(
            QStringLiteral("Lesepult kann nicht gestartet werden:\n%1").arg(reader),
            InstallerActions::title()));
}

// Accepts the drag if at least one of the files can be imported; dropEvent() then leaves out the
// others.
void FrmUpdate::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_busy && !InstallerActions::importableFiles(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void FrmUpdate::dropEvent(QDropEvent *event)
{
    const QStringList files = InstallerActions::importableFiles(event->mimeData()->urls());
    // Checked again here, because an import may have begun since the drag entered the window.
    if (m_busy || files.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended, so that the program the files came from is not kept waiting.
    QTimer::singleShot(0, this, [this, files] { importFiles(files); });
}
