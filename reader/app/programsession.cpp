#include "programsession.h"

#include "bibleregister.h"
#include "makercontact.h"
#include "messagesink.h"
#include "persistedstateio.h"
#include "stateautosaver.h"
#include "translationlanguage.h"
#include "translationtable.h"

#include <QProcess>

#include <QDesktopServices>

namespace {
const QString FirstTurn = QStringLiteral("FirstTurn");
const QString DialogWait = QStringLiteral("DialogWait");
const QString GermanBibleOffered = QStringLiteral("GermanBibleOffered");
} // namespace

ProgramSession::ProgramSession(const QString &programFolder)
    : m_programFolder(programFolder)
{
    m_store.setSyncObserver([this](bool ok) { onStoreSynced(ok); });
}

ProgramSession::ProgramSession(const QString &programFolder, const QString &storePath)
    : m_programFolder(programFolder)
    , m_store(storePath)
{
    m_store.setSyncObserver([this](bool ok) { onStoreSynced(ok); });
}

UserMessage ProgramSession::saveFailureMessage(const QString &storePath, const QString &reason)
{
    return UserMessage::error(
        QStringLiteral("Lesepult kann Ihre Einstellungen und Listen nicht speichern.\n\n%1\n"
                       "Datei: %2\n\nIhre Änderungen bleiben erhalten, solange Lesepult läuft. "
                       "Das Programm versucht regelmäßig, erneut zu speichern.")
            .arg(reason, storePath),
        QStringLiteral("Lesepult"));
}

void ProgramSession::onStoreSynced(bool ok)
{
    // One message per outage: every autosave until the disk is fixed would repeat it.
    if (ok) {
        m_saveFailureShown = false;
        return;
    }
    if (m_autosaver)
        m_autosaver->retryLater();
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    Messages::show(saveFailureMessage(m_store.filePath(), m_store.lastError()));
}

ProgramSession::~ProgramSession() = default;

QString ProgramSession::updateQuestion()
{
    return QStringLiteral("Möchten sie kostenlos und unverbindlich benachrichtigt werden ,\n"
                          "wenn eine neue Version des Programms erhältlich ist ?");
}

QString ProgramSession::germanBibleQuestion()
{
    return QStringLiteral("Es ist noch keine deutsche Bibel installiert. Jetzt eine hinzufügen?");
}

void ProgramSession::offerGermanBible(const TranslationTable &table)
{
    if (m_store.contains(FirstTurn, GermanBibleOffered))
        return;
    for (const auto &item : table.selectorItems()) {
        if (TranslationLanguage::isGerman(table.path(item.slot)))
            return;
    }
    const bool yes = Messages::ask(germanBibleQuestion(), QStringLiteral("Lesepult"));
    m_store.save(FirstTurn, GermanBibleOffered,
                 yes ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    m_store.sync();
    if (yes)
        QProcess::startDetached(Startup::updateProgramPath(m_programFolder),
                                {QStringLiteral("--deutsche-bibel")}, m_programFolder);
}

QString ProgramSession::resetMessage(const QStringList &resetValues)
{
    if (resetValues.isEmpty())
        return {};
    // Sections in the order they were loaded, with how many of their values were reset.
    QStringList sections;
    QList<int> counts;
    for (const QString &address : resetValues) {
        const QString section = address.section(u'/', 0, 0);
        const qsizetype at = sections.indexOf(section);
        if (at < 0) {
            sections.append(section);
            counts.append(1);
        } else {
            ++counts[at];
        }
    }
    QString text = QStringLiteral("Einige gespeicherte Einstellungen waren ungültig und wurden "
                                  "zurückgesetzt:");
    for (qsizetype i = 0; i < sections.size(); ++i) {
        text += QStringLiteral("\n%1 (%2 %3)")
                    .arg(sections[i])
                    .arg(counts[i])
                    .arg(counts[i] == 1 ? QStringLiteral("Wert") : QStringLiteral("Werte"));
    }
    return text;
}

void ProgramSession::reportResetValues()
{
    if (m_resetReported || m_resetValues.isEmpty())
        return;
    m_resetReported = true;
    Messages::show(resetMessage(m_resetValues), QStringLiteral("Lesepult"),
                   MessageSink::Icon::Warning);
}

Startup::Steps ProgramSession::startupSteps()
{
    Startup::Steps steps;
    steps.isFirstStart = [this] { return !m_store.contains(FirstTurn, DialogWait); };
    steps.askForUpdateNotification = [] {
        if (Messages::ask(updateQuestion(), QStringLiteral("Updateservice")))
            QDesktopServices::openUrl(MakerContact::updateNotificationMail());
    };
    steps.offerGermanBible = [this](const TranslationTable &table) { offerGermanBible(table); };
    steps.loadState = [this](const std::function<void(const QString &)> &progress) {
        m_resetValues = LoadPersistedState(m_store, m_state, m_programFolder, progress);
        // Only a loaded state may be saved: an earlier save would write defaults over the
        // user's lists.
        m_autosaver = std::make_unique<StateAutosaver>(m_state, m_store);
        QObject::connect(&m_state, &PersistedState::readingFontChanged, m_autosaver.get(),
                         [this] { SaveReadingFont(m_store, m_state); });
    };
    steps.convertReadingList = [this] { m_state.expandReadingList(); };
    steps.readBibleRegister = [this] { BibleRegister::instance().load(m_programFolder); };
    // The translations are known by the time the splash pauses.
    steps.readAhead = [this] {
        if (!m_readAhead)
            m_readAhead = std::make_unique<BookReadAhead>(TranslationTable::instance());
        return m_readAhead->step();
    };
    steps.markFirstStartDone = [this] {
        m_store.save(FirstTurn, DialogWait, QStringLiteral("FALSE"));
        m_store.sync();
    };
    return steps;
}
