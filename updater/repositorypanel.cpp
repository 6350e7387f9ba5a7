/*
 * Shows the Bible modules of a chosen SWORD source grouped by language, and loads lists and
 * installs modules on a worker thread. The widgets belong to the GUI thread: a job gets copies of
 * what it needs and posts progress and its result back as queued calls on the panel. m_busy admits
 * one job at a time and is cleared when the result arrives; m_cancelRequested is the flag through
 * which the GUI thread stops a running job. m_modules holds the list on display, and showModules,
 * showDetails and chosenModules work from it by module name. Both network actions first pass the
 * notice question.
 */
#include "repositorypanel.h"

#include "goodwords.h"
#include "messagesink.h"
#include "multibutton.h"
#include "singleinstance.h"
#include "translationinstaller.h"
#include "translationlanguage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("LesepultUpdate");

QPushButton *makeButton(const QString &name, const QString &caption)
{
    auto *button = new MultiButton(MultiButton::Flat, caption);
    button->setObjectName(name);
    return button;
}

// A size of zero or less counts as unknown and gives a dash. One MB is 1048576 bytes here, so
// 1572864 bytes read "1,5 MB" with the German decimal comma.
QString sizeText(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("–");
    return QStringLiteral("%1 MB").arg(
        QLocale(QLocale::German).toString(bytes / 1048576.0, 'f', 1));
}

QString markText(const SwordRepository::Module &module, SwordRepository::Mark mark)
{
    // Encryption goes before the mark, so a ciphered module reads "verschlüsselt" whatever mark
    // the repository gives it.
    if (module.ciphered)
        return QStringLiteral("verschlüsselt");
    switch (mark) {
    case SwordRepository::Mark::Installed:
        return QStringLiteral("installiert");
    case SwordRepository::Mark::Newer:
        return QStringLiteral("neuere Version");
    case SwordRepository::Mark::None:
        break;
    }
    return QString();
}

} // namespace

// The repository keeps its data in the folder SWORD-Quellen below the user folder. The path is
// built from m_paths, since the parameter paths has already been moved from.
RepositoryPanel::RepositoryPanel(ProgramPaths paths, QWidget *parent)
    : QWidget(parent)
    , m_paths(std::move(paths))
    , m_repository(std::make_unique<SwordRepository>(
          QDir(m_paths.userFolder()).filePath(QStringLiteral("SWORD-Quellen"))))
{
    setObjectName(QStringLiteral("RepositoryPanel"));
    // The worker is an empty object whose only task is to receive queued calls in m_thread. It has
    // no parent because Qt refuses to move an object with a parent to another thread; the finished
    // signal therefore deletes it.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();

    m_sources = new QComboBox;
    m_sources->setObjectName(QStringLiteral("ComboSource"));
    m_refresh = makeButton(QStringLiteral("CmdRefreshSource"), QStringLiteral("Liste laden"));
    m_addSource =
        makeButton(QStringLiteral("CmdAddSource"), QStringLiteral("Quelle hinzufügen ..."));
    m_removeSource =
        makeButton(QStringLiteral("CmdRemoveSource"), QStringLiteral("Quelle entfernen"));
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(QStringLiteral("Quelle:")));
    sourceRow->addWidget(m_sources, 1);
    sourceRow->addWidget(m_refresh);
    sourceRow->addWidget(m_addSource);
    sourceRow->addWidget(m_removeSource);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("ListRepository"));
    m_list->setAccessibleName(QStringLiteral("Bibelmodule der Quelle"));
    m_list->setHeaderLabels({QStringLiteral("Titel"), QStringLiteral("Modul"),
                             QStringLiteral("Version"), QStringLiteral("Größe"),
                             QStringLiteral("Stand")});
    // The title column takes all spare width. The last section must not stretch as well, or the
    // two would share that space.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_details = new QTextBrowser;
    m_details->setObjectName(QStringLiteral("TextModuleDetails"));
    m_details->setAccessibleName(QStringLiteral("Beschreibung des Moduls"));
    m_details->setOpenLinks(false);
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_list);
    splitter->addWidget(m_details);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    m_status = new QLabel(QStringLiteral("Wählen Sie eine Quelle und laden Sie ihre Liste."));
    m_status->setObjectName(QStringLiteral("LabelRepositoryStatus"));
    m_status->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ProgressRepository"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_install = makeButton(QStringLiteral("CmdInstallModules"), QStringLiteral("Installieren"));
    m_cancel = makeButton(QStringLiteral("CmdCancelRepository"), QStringLiteral("Abbrechen"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_install);
    bottom->addWidget(m_cancel);

    // This layout sits on the panel, so adding the rows and the splitter to it also makes the
    // panel the parent of the widgets created above without one.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);
    layout->addLayout(bottom);

    // Changing the source only shows the list the repository already holds for it; the network is
    // used by "Liste laden" alone.
    connect(m_sources, &QComboBox::currentIndexChanged, this, [this] {
        m_modules = m_repository->modules(currentSource());
        showModules();
    });
    connect(m_refresh, &QPushButton::clicked, this, &RepositoryPanel::refreshSource);
    connect(m_addSource, &QPushButton::clicked, this, &RepositoryPanel::addSource);
    connect(m_removeSource, &QPushButton::clicked, this, &RepositoryPanel::removeSource);
    connect(m_install, &QPushButton::clicked, this, &RepositoryPanel::installChosen);
    connect(m_cancel, &QPushButton::clicked, this, &RepositoryPanel::cancel);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RepositoryPanel::showDetails);

    // Runs after the connections, so that showModules, when it selects the first module, already
    // reaches showDetails.
    fillSources();
    setBusy(false);
}

// The order matters: cancel asks a running job to stop, quit ends the thread's event loop once
// that job has returned, and wait blocks until then. The job uses this panel and a plain pointer
// to the repository, so neither may go away earlier. Result calls still queued for the panel are
// dropped by Qt when it is destroyed.
RepositoryPanel::~RepositoryPanel()
{
    cancel();
    m_thread.quit();
    m_thread.wait();
}

QString RepositoryPanel::noticeText()
{
    return QStringLiteral(
        "Bevor LesepultUpdate zum ersten Mal ins Internet geht:\n\n"
        "Die Bibeln kommen aus öffentlichen SWORD-Quellen. Wer den Netzverkehr dieses Rechners "
        "beobachten kann, sieht, dass hier solche Quellen abgerufen werden. Wenn Sie in einem "
        "Land leben, in dem Sie das Lesen der Bibel in Gefahr bringen kann, benutzen Sie diese "
        "Funktion bitte nicht.\n\n"
        "Quellen anderer Anbieter als CrossWire prüft niemand für Sie: ihre Module können "
        "unterschiedlich gut sein.\n\n"
        "Möchten Sie die SWORD-Quellen im Internet benutzen?");
}

// Asks until the user agrees once. Only a yes is stored; after a no the caller gives up and the
// next attempt asks again.
bool RepositoryPanel::noticeAccepted()
{
    if (m_repository->noticeAccepted())
        return true;
    if (!Messages::ask(noticeText(), QStringLiteral("Hinweis")))
        return false;
    m_repository->setNoticeAccepted(true);
    return true;
}

QString RepositoryPanel::currentSource() const
{
    return m_sources->currentData().toString();
}

// Rebuilds the source box and keeps the selection by caption, as positions can shift when a source
// is added or removed. If the old caption is gone, the first source with a stored list is chosen,
// otherwise the first of all: with lists only for the second and third source, withList is 1.
void RepositoryPanel::fillSources()
{
    const QString keep = currentSource();
    // Clearing and filling the box would fire currentIndexChanged for passing states. The block
    // lasts to the end of the method, which is why the modules are loaded and shown by hand below.
    const QSignalBlocker block(m_sources);
    m_sources->clear();
    int withList = -1;
    for (const auto &source : m_repository->sources()) {
        m_sources->addItem(QStringLiteral("%1  (%2)").arg(source.caption, source.url),
                           source.caption);
        if (withList < 0 && !m_repository->modules(source.caption).isEmpty())
            withList = m_sources->count() - 1;
    }
    const int kept = m_sources->findData(keep);
    m_sources->setCurrentIndex(kept >= 0 ? kept : std::max(withList, 0));
    m_modules = m_repository->modules(currentSource());
    showModules();
}

// Signals are not blocked here, so a real change of the index loads and shows the modules through
// the connected handler. An unknown caption changes nothing.
void RepositoryPanel::chooseSource(const QString &caption)
{
    const int index = m_sources->findData(caption);
    if (index >= 0)
        m_sources->setCurrentIndex(index);
}

// Rebuilds the tree from m_modules and sets the status line and the buttons to match. Ticks are
// lost with the old items. Callers that want their own status text must set it afterwards, and
// must have m_busy up to date, because the last line applies it.
void RepositoryPanel::showModules()
{
    m_list->clear();
    const auto groups = SwordRepository::byLanguage(m_modules);
    for (const auto &group : groups) {
        auto *languageItem = new QTreeWidgetItem(
            m_list, {QStringLiteral("%1 (%2)").arg(group.name).arg(group.modules.size())});
        QFont bold = languageItem->font(0);
        bold.setBold(true);
        languageItem->setFont(0, bold);
        // A language row is enabled but neither selectable nor checkable; it carries no module
        // name, so the lookups by name find nothing for it.
        languageItem->setFlags(Qt::ItemIsEnabled);
        for (const auto &module : group.modules) {
            const auto mark = m_repository->mark(module);
            auto *item = new QTreeWidgetItem(
                languageItem, {module.description, module.name, module.version,
                               sizeText(module.installSize), markText(module, mark)});
            // The name links the row to its entry in m_modules; the visible text of the columns is
            // not used for that.
            item->setData(0, Qt::UserRole, module.name);
            item->setCheckState(0, Qt::Unchecked);
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            // Grey is only a hint: a ciphered row can still be ticked, and installChosen deals
            // with it.
            if (module.ciphered)
                item->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
        }
        // German is open at once; the other languages on demand.
        languageItem->setExpanded(&group == &groups.first() &&
                                  group.name ==
                                      SwordRepository::languageName(QStringLiteral("de")));
    }
    // Starts at 1 because column 0 stretches by itself.
    for (int c = 1; c < m_list->columnCount(); ++c)
        m_list->resizeColumnToContents(c);
    if (m_modules.isEmpty())
        m_details->setHtml(QStringLiteral("<p>Noch keine Liste: „Liste laden“ holt die Bibeln "
                                          "dieser Quelle aus dem Internet.</p>"));
    else
        m_status->setText(QStringLiteral("%1 Bibeln in %2 Sprachen. Kreuzen Sie an, was Sie "
                                         "installieren möchten.")
                              .arg(m_modules.size())
                              .arg(groups.size()));
    if (m_openGermanAfterRefresh || !groups.isEmpty()) {
        m_openGermanAfterRefresh = false;
        // Making the first module current fires currentItemChanged, and so showDetails fills the
        // text beside the list. With an empty list there is no top level item and the hint set
        // above stays.
        if (QTreeWidgetItem *first = m_list->topLevelItem(0); first && first->childCount() > 0)
            m_list->setCurrentItem(first->child(0));
    }
    // Passes the unchanged state again, because the install button also depends on whether
    // m_modules is empty.
    setBusy(m_busy);
}

void RepositoryPanel::showDetails()
{
    // Clearing the list also leads here, with no current item. The name is then empty, nothing is
    // found, and the text on display stays as it is.
    const QTreeWidgetItem *item = m_list->currentItem();
    const QString name = item ? item->data(0, Qt::UserRole).toString() : QString();
    const auto found = std::find_if(m_modules.cbegin(), m_modules.cend(),
                                    [&](const auto &m) { return m.name == name; });
    if (found == m_modules.cend())
        return;
    // The texts come from the source's module descriptions, so they are escaped and any markup in
    // them shows as plain characters. One arg call with all five values fills the places in a
    // single pass, so a "%2" inside a description is not replaced.
    QString html = QStringLiteral("<h3>%1</h3><p>Modul %2 · %3 · Version %4 · %5</p>")
                       .arg(found->description.toHtmlEscaped(), found->name.toHtmlEscaped(),
                            SwordRepository::languageName(found->language).toHtmlEscaped(),
                            found->version.toHtmlEscaped(), sizeText(found->installSize));
    if (!found->licence.isEmpty())
        html += QStringLiteral("<p><b>Lizenz:</b> %1</p>").arg(found->licence.toHtmlEscaped());
    if (found->ciphered)
        html += QStringLiteral("<p><b>Verschlüsselt:</b> dieses Modul lässt sich nur mit einem "
                               "Freischaltschlüssel des Herausgebers lesen. Lesepult kann es "
                               "nicht übernehmen.</p>");
    // Escaping comes before the line breaks are put in; the other way round the br tags would be
    // escaped too and appear as text.
    if (!found->about.isEmpty())
        html += QStringLiteral("<p>%1</p>")
                    .arg(found->about.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    m_details->setHtml(html);
}

// Ticked modules win; only when nothing is ticked does the current row count. The result follows
// the order of m_modules, not the order of ticking, and is empty if the current row is a language.
QList<SwordRepository::Module> RepositoryPanel::chosenModules() const
{
    QStringList names;
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = m_list->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->checkState(0) == Qt::Checked)
                names.append(group->child(i)->data(0, Qt::UserRole).toString());
        }
    }
    if (names.isEmpty() && m_list->currentItem())
        names.append(m_list->currentItem()->data(0, Qt::UserRole).toString());
    QList<SwordRepository::Module> chosen;
    for (const auto &m : m_modules) {
        if (names.contains(m.name))
            chosen.append(m);
    }
    return chosen;
}

// Sets every control from three facts: a job is running, a source is chosen, modules are listed.
// Locking the source box during a job also keeps the user from switching to another source before
// the result arrives.
void RepositoryPanel::setBusy(bool busy)
{
    m_busy = busy;
    // Relies on the box having the same order as sources(), as fillSources builds it. Only sources
    // that are not standard can be removed.
    const bool user = m_sources->currentIndex() >= 0 &&
                      !m_repository->sources().value(m_sources->currentIndex()).standard;
    m_sources->setEnabled(!busy);
    m_refresh->setEnabled(!busy && m_sources->currentIndex() >= 0);
    m_addSource->setEnabled(!busy);
    m_removeSource->setEnabled(!busy && user);
    m_install->setEnabled(!busy && !m_modules.isEmpty());
    m_cancel->setEnabled(busy);
    m_list->setEnabled(!busy);
}

void RepositoryPanel::runOnWorker(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
}

// Called from the worker thread, where widgets must not be touched, so the values travel by copy
// in a queued call. Calls queued from one thread to the same object keep their order, so the last
// progress is handled before the job's result.
void RepositoryPanel::reportProgress(int percent, const QString &text)
{
    QMetaObject::invokeMethod(
        this,
        [this, percent, text] {
            m_progress->setValue(percent);
            m_status->setText(text);
        },
        Qt::QueuedConnection);
}

// Does nothing without a source, during another job or when the notice is declined. The notice is
// tested last, so the question appears only when a download would really follow.
void RepositoryPanel::refreshSource()
{
    const QString source = currentSource();
    if (source.isEmpty() || m_busy || !noticeAccepted())
        return;
    m_cancelRequested = false;
    setBusy(true);
    // A range from 0 to 0 makes the bar show activity without a percentage, as this job reports
    // none. The result handler restores 0 to 100.
    m_progress->setRange(0, 0);
    m_status->setText(QStringLiteral("Lade die Liste von „%1“ ...").arg(source));
    SwordRepository *repository = m_repository.get();
    runOnWorker([this, repository, source] {
        auto result = repository->refresh(source);
        QMetaObject::invokeMethod(
            this,
            [this, source, result = std::move(result)] {
                m_progress->setRange(0, 100);
                m_progress->setValue(0);
                // Must come before showModules, which ends by applying m_busy to the buttons.
                m_busy = false;
                if (result) {
                    m_modules = *result;
                    showModules();
                } else {
                    m_openGermanAfterRefresh = false;
                    // After a failure the list the repository holds for this source is shown, so
                    // an earlier list stays usable.
                    m_modules = m_repository->modules(source);
                    showModules();
                    // Set after showModules, which may write its own count there. The label gets
                    // just the last line of the error; the dialog shows the whole text, and is
                    // left out when the user cancelled.
                    m_status->setText(result.error().section(u'\n', -1));
                    if (!m_cancelRequested)
                        Messages::show(UserMessage::error(result.error(), Title));
                }
                setBusy(false);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

// Installs the chosen modules one after another in a single job. A module that fails is noted and
// the next one goes on; a cancel ends the loop, and what was installed before it remains.
void RepositoryPanel::installChosen()
{
    const auto modules = chosenModules();
    if (m_busy || modules.isEmpty() || !noticeAccepted())
        return;
    m_cancelRequested = false;
    setBusy(true);
    m_progress->setValue(0);
    const QString source = currentSource();
    SwordRepository *repository = m_repository.get();
    const ProgramPaths paths = m_paths;
    // Ciphered modules come first: refused at once, they take no share of the bar.
    auto ordered = modules;
    // The partition is stable, so within the ciphered and the readable modules the order of the
    // list is kept.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const SwordRepository::Module &m) { return m.ciphered; });
    const auto shares = int(
        std::count_if(ordered.cbegin(), ordered.cend(), [](const auto &m) { return !m.ciphered; }));
    runOnWorker([this, repository, source, modules = ordered, shares, paths] {
        TranslationInstaller installer(paths);
        QStringList installed;
        QStringList failures;
        QString goodWordsFrom;
        const auto n = int(modules.size());
        const int refused = n - shares;
        for (int i = 0; i < n && !m_cancelRequested; ++i) {
            const SwordRepository::Module &module = modules[i];
            // With one refused module in front, i = 0 and i = 1 both give share 0, so the first
            // readable module starts at the beginning of the bar.
            const int share = std::max(i - refused, 0);
            const auto step = [this, share, shares](int percent, const QString &text) {
                // Each readable module owns an equal part of the bar. With two of them, the second
                // at 75 percent gives (1 * 100 + 75) / 2 = 87. The lower limit of 1 prevents a
                // division by zero when all chosen modules are ciphered.
                reportProgress((share * 100 + percent) / std::max(shares, 1), text);
            };
            const auto bible = repository->fetchBible(source, module.name, step);
            if (!bible) {
                // An error that follows a cancel is the user's own doing and is not listed as a
                // failure. The loop condition then ends the job.
                if (!m_cancelRequested)
                    failures.append(bible.error());
                continue;
            }
            const auto done = installer.install(
                *bible, module.description,
                [&](int, int built, int total) {
                    // Building fills the upper half of the module's part: 33 of 66 books give 50 +
                    // 25 = 75. A total of 0 counts as complete and avoids a division by zero.
                    step(50 + (total > 0 ? built * 50 / total : 50),
                         QStringLiteral("Baue „%1“ (%2 von %3 Büchern) ...")
                             .arg(module.description)
                             .arg(built)
                             .arg(total));
                },
                [this] { return m_cancelRequested.load(); });
            if (!done) {
                if (!m_cancelRequested)
                    failures.append(done.error());
                continue;
            }
            // Reached only after a successful installation, so the repository does not record
            // modules that failed.
            repository->recordInstalled(module, done->path);
            installed.append(done->title);
            // The good words follow the reader's German Bible.
            const QString goodWords =
                QDir(paths.programFolder()).filePath(QStringLiteral("goodword.dat"));
            // At most one rebuild succeeds per job: goodWordsFrom is set only on success, so after
            // a failed attempt the next German Bible is tried. A goodword.dat that is absent or
            // write-protected is left alone.
            if (goodWordsFrom.isEmpty() && QFileInfo(goodWords).isWritable() &&
                TranslationLanguage::isGerman(done->path) &&
                GoodWords::rebuild(goodWords, done->path).ok())
                goodWordsFrom = done->title;
        }
        // The flag is read once here and passed by value, so the closing text describes this job
        // even if the flag changes before the queued call runs.
        const bool cancelled = m_cancelRequested;
        QMetaObject::invokeMethod(
            this, [=, this] { finishInstall(installed, failures, cancelled, goodWordsFrom); },
            Qt::QueuedConnection);
    });
}

void RepositoryPanel::finishInstall(const QStringList &installed, const QStringList &failures,
                                    bool cancelled, const QString &goodWordsFrom)
{
    m_progress->setValue(installed.isEmpty() ? 0 : 100);
    // Cleared before showModules, which applies it. The list is rebuilt so that the marks of the
    // new modules appear.
    m_busy = false;
    showModules();
    setBusy(false);
    if (!installed.isEmpty())
        Q_EMIT translationsInstalled(installed);
    QString text;
    if (!installed.isEmpty()) {
        // The answer chooses the sentence: only if a running Lesepult was reached does the text
        // say that it already shows the translations.
        const bool told =
            SingleInstance::tellTranslationsChanged(SingleInstance::defaultServerPath());
        text = QStringLiteral("Installiert: %1.\n%2")
                   .arg(installed.join(QStringLiteral(", ")),
                        told ? QStringLiteral("Das laufende Lesepult zeigt sie schon in seinen "
                                              "Übersetzungslisten.")
                             : QStringLiteral("Lesepult zeigt sie in seinen Übersetzungslisten."));
        if (!goodWordsFrom.isEmpty())
            text += QStringLiteral("\nDas Gute Wort kommt nun aus „%1“.").arg(goodWordsFrom);
    }
    if (!failures.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                QStringLiteral("Nicht installiert:\n") + failures.join(QStringLiteral("\n\n"));
    // A cancel takes precedence over the other texts, even when some modules were installed; the
    // dialog below still names those. This comes after showModules so that its count does not
    // replace it.
    m_status->setText(cancelled ? QStringLiteral("Abgebrochen.")
                                : (installed.isEmpty() ? QStringLiteral("Nichts installiert.")
                                                       : QStringLiteral("Fertig.")));
    if (!text.isEmpty())
        Messages::show(failures.isEmpty() ? UserMessage::information(text, Title)
                                          : UserMessage::error(text, Title));
    Q_EMIT finished();
}

void RepositoryPanel::cancel()
{
    if (!m_busy)
        return;
    // The flag is set before the repository is told to stop, so when the download breaks off with
    // an error the worker already sees a cancel and not a failure. The panel stays busy until the
    // job's result arrives.
    m_cancelRequested = true;
    m_repository->cancel();
    m_status->setText(QStringLiteral("Wird abgebrochen ..."));
}

// A list already at hand is shown again without the network. Otherwise the current source is
// loaded, and the result handler fills the list later.
void RepositoryPanel::showGerman()
{
    if (!m_modules.isEmpty()) {
        showModules();
        return;
    }
    m_openGermanAfterRefresh = true;
    refreshSource();
}

void RepositoryPanel::addSource()
{
    std::optional<QString> address;
    // A callback, if set, stands in for the input dialog. Either way an empty optional means the
    // user cancelled, which differs from an empty address: that one goes on to addSource.
    if (m_askAddress) {
        address = m_askAddress();
    } else {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, QStringLiteral("Quelle hinzufügen"),
            QStringLiteral("Adresse der SWORD-Quelle (ftp://, http:// oder https://):"),
            QLineEdit::Normal, QStringLiteral("https://"), &ok);
        if (ok)
            address = text;
    }
    if (!address)
        return;
    const auto added = m_repository->addSource(*address);
    if (!added) {
        Messages::show(UserMessage::error(added.error(), Title));
        return;
    }
    // The box must be refilled first, since chooseSource can only find a caption that is already
    // in it.
    fillSources();
    chooseSource(added->caption);
}

void RepositoryPanel::removeSource()
{
    const QString source = currentSource();
    if (!Messages::ask(QStringLiteral("Soll die Quelle „%1“ entfernt werden?").arg(source), Title))
        return;
    m_repository->removeSource(source);
    // The removed caption is no longer found, so fillSources moves on to a source with a stored
    // list or to the first one.
    fillSources();
}
