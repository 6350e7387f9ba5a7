/*
 * Turns the bytes of a list file into a plan that can be shown, questioned and only then applied.
 * read() fetches the head of the file and hands it to fromBytes(), which copies the flags and
 * gathers everything odd into one question. A failed read yields a plan with only the failure
 * message set. apply() does not look at the question, so the caller must have its Yes first.
 */
#include "readinglistimportplan.h"

#include "listfileformat.h"
#include "listfileio.h"
#include "persistedstate.h"

#include <QStringList>

ReadingListImportPlan ReadingListImportPlan::read(const QString &path)
{
    ListFileIo::Head head;
    QString error;
    if (!ListFileIo::readHead(path, ListFileFormat::ReadingListSize, &head, &error)) {
        ReadingListImportPlan plan;
        plan.m_failure = ListFileIo::abortMessage(error);
        return plan;
    }
    return fromBytes(head.bytes, head.size);
}

ReadingListImportPlan ReadingListImportPlan::fromBytes(const QByteArray &head, qint64 fileSize)
{
    constexpr int size = ListFileFormat::ReadingListSize;
    ReadingListImportPlan plan;
    // A short file fills only the front of the list; with 1200 bytes, numbers 1200 to 1207 keep
    // the 0 of a fresh list.
    plan.m_flagsRead = int(qMin<qsizetype>(head.size(), size));
    int odd = 0;
    for (int number = 0; number < plan.m_flagsRead; ++number) {
        const auto flag = quint8(head[number]);
        plan.m_list.setFlag(number, flag);
        odd += flag > 1 ? 1 : 0;
    }

    QStringList findings;
    if (plan.m_flagsRead < size) {
        findings << QStringLiteral("Die Datei enthält nur %1 von %2 Kapiteln. Die übrigen "
                                   "werden als ungelesen übernommen.")
                        .arg(plan.m_flagsRead)
                        .arg(size);
    } else if (fileSize < 0 ? head.size() > size : fileSize > size) {
        // With an unknown file size, only a head longer than the list leads here. The single arg()
        // fills both %1.
        findings << QStringLiteral("Die Datei ist länger als eine Leseliste (%1 Bytes). "
                                   "Nur die ersten %1 Bytes werden übernommen.")
                        .arg(size);
    }
    if (odd > 0) {
        findings << QStringLiteral("%1 Kapitel haben in der Datei einen anderen Wert als 0 "
                                   "oder 1 und werden als gelesen übernommen.")
                        .arg(odd);
    }
    if (!findings.isEmpty()) {
        findings << QStringLiteral("Wollen Sie die Leseliste trotzdem ersetzen ?");
        plan.m_question =
            UserMessage::keepingQuestion(findings.join(u'\n'), QStringLiteral("Daten ersetzen"));
    }
    return plan;
}

UserMessage ReadingListImportPlan::apply(PersistedState &state) const
{
    // A failed plan holds a list without any read chapter, which would wipe the user's flags.
    if (!ok()) {
        qWarning("ReadingListImportPlan: apply after a failed read");
        return m_failure;
    }
    state.setReadingList(m_list);
    return UserMessage::information(QStringLiteral("Daten wurden ersetzt !!!"),
                                    QStringLiteral("Daten ersetzen"));
}
