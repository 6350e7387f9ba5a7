/*
 * Holds the settings store and the user's state for the whole run and supplies the callbacks that
 * start-up calls. startupSteps() ties them together: the load step fills m_state from m_store and
 * then creates the autosaver, so before that step there is none. The store reports the result of a
 * sync to onStoreSynced(), which tells the user about an outage and has the autosaver try again.
 * saveAtExit() mutes that message through m_exiting and puts a question of its own instead.
 */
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
#include <QDir>

namespace {
// The section, followed by two keys in it. Only the presence of these keys is tested, not their
// values, so a changed spelling would no longer find what earlier runs stored.
const QString FirstTurn = QStringLiteral("FirstTurn");
const QString DialogWait = QStringLiteral("DialogWait");
const QString GermanBibleOffered = QStringLiteral("GermanBibleOffered");
} // namespace

ProgramSession::ProgramSession(const QString &programFolder)
    : ProgramSession(programFolder, SettingsStore::defaultFilePath())
{
}

ProgramSession::ProgramSession(const QString &programFolder, const QString &storePath)
    : m_programFolder(programFolder)
    , m_store(storePath, PersistedListKeys())
{
    // Capturing this is sound because the session can be neither copied nor moved: it holds
    // unique_ptr members and declares its own destructor.
    m_store.setSyncObserver([this](bool ok) { onStoreSynced(ok); });
}

UserMessage ProgramSession::saveFailureMessage(const QString &storePath, const QString &reason)
{
    // One arg() call fills both places in a single pass, so a path that itself contains "%1" is
    // left as it is.
    return UserMessage::error(
        QStringLiteral("Lesepult kann Ihre Einstellungen und Listen nicht speichern.\n\n%1\n"
                       "Datei: %2\n\nIhre Änderungen bleiben erhalten, solange Lesepult läuft. "
                       "Das Programm versucht regelmäßig, erneut zu speichern.")
            .arg(reason, storePath),
        QStringLiteral("Lesepult"));
}

UserMessage ProgramSession::exitFailureQuestion(const QString &storePath, const QString &reason,
                                                const QStringList &unsavedParts)
{
    // Nothing of the lists may be missing from the file: an autosave got them there.
    const QString what =
        unsavedParts.isEmpty()
            ? QStringLiteral("Ihre Listen sind schon gespeichert, nur die Einstellungen des "
                             "Hauptfensters nicht.")
            : QStringLiteral("Nicht gespeichert: %1.").arg(unsavedParts.join(QStringLiteral(", ")));
    // The labels inside the text come from the same functions that saveAtExit() uses for the
    // buttons, so the two cannot drift apart.
    return {
        QStringLiteral("Lesepult kann beim Beenden nicht speichern.\n\n%1\nDatei: %2\n\n%3"
                       "\n\nDie Änderungen bleiben erhalten, solange Lesepult läuft. Schaffen "
                       "Sie Platz auf dem Datenträger oder geben Sie den Ordner zum Schreiben "
                       "frei und wählen Sie „%4“. „%5“ verwirft diese Änderungen.")
            .arg(reason, QDir::toNativeSeparators(storePath), what, retryAnswer(), quitAnswer()),
        QStringLiteral("Bibelprogramm beenden"), MessageIcon::Warning, UserMessage::Buttons::Ok};
}

// Each round writes the window's values, then saves the state. The loop ends when a save succeeds,
// when the user does not choose to retry, or after a single failed try if this call may not ask.
// With a first save that fails, a retry and a second save that succeeds, the user sees one
// question and the result is true.
bool ProgramSession::saveAtExit(const std::function<void()> &windowValues)
{
    // The question below says all there is to say: no message of its own from the observer.
    m_exiting = true;
    // The first call uses up the right to ask even if its save succeeds.
    const bool ask = !m_exitAsked;
    m_exitAsked = true;
    bool saved = false;
    for (;;) {
        if (windowValues)
            windowValues();
        saved = SavePersistedState(m_store, m_state);
        if (saved || !ask)
            break;
        const UserMessage question = exitFailureQuestion(m_store.filePath(), m_store.lastError(),
                                                         UnsavedParts(m_store.filePath(), m_state));
        if (!Messages::choose(question, retryAnswer(), quitAnswer()))
            break;
    }
    // Failures inside the loop left m_saveFailureShown unset, so a sync that fails after this can
    // still bring up the ordinary message.
    m_exiting = false;
    return saved;
}

// For syncs that end in failure, failure, success, failure, the message appears at the first and
// the fourth, since the success clears the flag.
void ProgramSession::onStoreSynced(bool ok)
{
    // One message per outage: every autosave until the disk is fixed would repeat it.
    if (ok) {
        m_saveFailureShown = false;
        return;
    }
    // There is no autosaver until the state is loaded. The retry is requested before the check
    // below, so that failures without a message get one too.
    if (m_autosaver)
        m_autosaver->retryLater();
    if (m_saveFailureShown || m_exiting)
        return;
    // Set before the message opens: a sync that fails while it is on screen finds the flag and
    // adds no second one.
    m_saveFailureShown = true;
    Messages::show(saveFailureMessage(m_store.filePath(), m_store.lastError()));
}

// Defined here because the header only declares StateAutosaver, and unique_ptr needs the complete
// type to delete it. Members are destroyed in reverse order, so the autosaver goes before the
// state and the store it was built on.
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
    // Settled on the first start either way: telling the language reads books, which later
    // starts need not pay for.
    for (const auto &item : table.selectorItems()) {
        if (TranslationLanguage::isGerman(table.path(item.slot))) {
            // Both keeps "no question needed" and, further down, a No; either way the entry now
            // exists.
            m_store.save(FirstTurn, GermanBibleOffered, QStringLiteral("FALSE"));
            m_store.sync();
            return;
        }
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
    // Runs parallel to sections. The addresses "A/x", "B/y", "A/z" give the sections A, B and the
    // counts 2, 1, so the lines read "A (2 Werte)" and "B (1 Wert)".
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

UserMessage ProgramSession::openFailureMessage(const QString &reason)
{
    return UserMessage::error(
        QStringLiteral("Lesepult kann seine gespeicherten Einstellungen und Listen nicht "
                       "lesen.\n\n%1\n\nLesepult beginnt mit den Grundeinstellungen. Ihre "
                       "Änderungen bleiben erhalten, solange Lesepult läuft, und werden "
                       "gespeichert, sobald dort kein Ordner, keine Pipe und kein Gerät mehr "
                       "liegt.")
            .arg(reason),
        QStringLiteral("Lesepult"));
}

// Call it only after the state is loaded: the first call sets the flag even when the list is
// empty, and values found later would stay unreported.
void ProgramSession::reportResetValues()
{
    if (m_resetReported)
        return;
    if (!m_store.openError().isEmpty())
        Messages::show(openFailureMessage(m_store.openError()));
    m_resetReported = true;
    if (m_resetValues.isEmpty())
        return;
    Messages::show(resetMessage(m_resetValues), QStringLiteral("Lesepult"),
                   MessageSink::Icon::Warning);
}

// The callbacks capture this, so the session must outlive the Startup object that holds them.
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
        // The autosaver is the context object, so the connection ends with it. Were the state
        // loaded again, the font would still be saved only once per change.
        QObject::connect(&m_state, &PersistedState::readingFontChanged, m_autosaver.get(),
                         [this] { SaveReadingFont(m_store, m_state); });
    };
    steps.convertReadingList = [this] { m_state.expandReadingList(); };
    steps.readBibleRegister = [this] { BibleRegister::instance().load(m_programFolder); };
    // The translations are known by the time the splash pauses.
    steps.readAhead = [this] {
        // Kept in the session between calls, so that each call continues the same read-ahead; the
        // result tells Startup::pause() whether to call again.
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
