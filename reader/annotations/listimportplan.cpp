/*
 * Reads a list file into a separate table held in a variant, and applies that table to the user's
 * state only on request. read() fetches the bytes, fromBytes() picks the list type, and fill()
 * decodes the records and collects the notices. Later steps visit the variant, whose empty state
 * stands for a plan without a table. replace() and add() both refuse to act on a failed plan and
 * return its failure message instead.
 */
#include "listimportplan.h"

#include "bookcatalogue.h"
#include "listfileformat.h"
#include "listfileio.h"
#include "persistedstate.h"
#include "translationtable.h"

namespace {

const QString &noticeTitle()
{
    static const QString title = QStringLiteral("Datensatz bearbeiten");
    return title;
}

// The second parameter is there for its type alone: inside a std::visit lambda it selects the list
// of the state that matches the visited table. A further list kind needs both this form and the
// const one below.
MarkedTextList &listIn(PersistedState &state, const MarkedTextList &)
{
    return state.markedTexts();
}
BookmarkList &listIn(PersistedState &state, const BookmarkList &)
{
    return state.bookmarks();
}
NoteList &listIn(PersistedState &state, const NoteList &)
{
    return state.notes();
}
// Used by addTargets(), which only looks at the state.
const MarkedTextList &listIn(const PersistedState &state, const MarkedTextList &)
{
    return state.markedTexts();
}
const BookmarkList &listIn(const PersistedState &state, const BookmarkList &)
{
    return state.bookmarks();
}
const NoteList &listIn(const PersistedState &state, const NoteList &)
{
    return state.notes();
}

// Both fields are unsigned bytes, so only the upper bounds need a check.
template <typename Entry> bool pointsNowhere(const Entry &entry)
{
    return entry.book >= BookCatalogue::BookCount ||
           entry.translation >= TranslationTable::SlotCount;
}

} // namespace

ListImportPlan ListImportPlan::read(ListFileKind kind, const QString &path)
{
    const ListFileDescription &d = ListFileDescription::of(kind);
    ListFileIo::Head head;
    QString error;
    // The limit is a full list, for marked texts 110 * 501 = 55110 bytes. readHead() fetches up to
    // one byte more, which lets fill() notice a longer file even when its size is unknown.
    if (!ListFileIo::readHead(path, qint64(d.recordSize) * d.capacity, &head, &error)) {
        ListImportPlan plan(kind);
        plan.m_failure = ListFileIo::abortMessage(error);
        return plan;
    }
    return fromBytes(kind, head.bytes, head.size);
}

ListImportPlan ListImportPlan::fromBytes(ListFileKind kind, const QByteArray &head, qint64 fileSize)
{
    ListImportPlan plan(kind);
    switch (kind) {
    case ListFileKind::MarkedTexts:
        plan.fill<MarkedTextList>(head, fileSize);
        break;
    case ListFileKind::Bookmarks:
        plan.fill<BookmarkList>(head, fileSize);
        break;
    case ListFileKind::Notes:
        plan.fill<NoteList>(head, fileSize);
        break;
    case ListFileKind::ReadingList:
        // The variant has no reading-list alternative, so this kind ends as a failed plan, and
        // ok() keeps it from being applied.
        qWarning("ListImportPlan: the reading list has a plan of its own");
        plan.m_failure = ListFileIo::abortMessage(QStringLiteral("Keine Listendatei."));
        break;
    }
    return plan;
}

// Decodes whole records into a fresh table, so slots beyond the last record stay at their
// defaults. At most one of the three size notices is added; the notice about entries that point
// nowhere is independent and may follow it.
template <typename List> void ListImportPlan::fill(const QByteArray &head, qint64 fileSize)
{
    using Entry = std::decay_t<decltype(List().at(0))>;
    constexpr int size = ListFileFormat::RecordSize<Entry>;
    List table;
    // Integer division leaves out an incomplete last record: 250 bytes of marked texts give 2
    // records, and the remaining 30 bytes are reported below.
    const qsizetype whole = head.size() / size;
    m_recordsRead = int(qMin<qsizetype>(whole, List::SlotCount));
    int nowhere = 0;
    for (int slot = 0; slot < m_recordsRead; ++slot) {
        Entry entry;
        ListFileFormat::decode(QByteArrayView(head).sliced(qsizetype(slot) * size, size), &entry);
        table.set(slot, entry);
        // Free records are not counted, whatever their translation and book bytes hold, since the
        // user would see no entry for them anyway.
        if (table.isUsed(slot) && pointsNowhere(entry))
            ++nowhere;
    }
    // Fixes the type held by the variant; table() and the visitors depend on it.
    m_table = table;

    // The counts below need the size of the whole file, because head is cut off shortly after a
    // full list.
    const qint64 known = fileSize >= 0 ? fileSize : head.size();
    // With the size unknown, one byte past a full list shows that there is more but not how much,
    // so this notice names only the capacity.
    if (fileSize < 0 && head.size() > qsizetype(List::SlotCount) * size) {
        m_notices.append(UserMessage::information(
            QStringLiteral("Die Datei enthält mehr Einträge, als die Liste fasst (%1). "
                           "Nur die ersten %1 werden eingelesen.")
                .arg(List::SlotCount),
            noticeTitle()));
    } else if (known / size > List::SlotCount) {
        // For 66000 bytes of marked texts the notice says 600 entries against 501 slots.
        m_notices.append(UserMessage::information(
            QStringLiteral("Die Datei enthält %1 Einträge, die Liste fasst %2. "
                           "Nur die ersten %2 werden eingelesen.")
                .arg(known / size)
                .arg(List::SlotCount),
            noticeTitle()));
    } else if (known % size != 0) {
        // Also reached by a file with exactly a full list of records and a few bytes after it,
        // since its record count does not exceed the capacity.
        m_notices.append(UserMessage::information(
            QStringLiteral("Die Datei endet mit %1 Bytes, die keinen vollständigen Eintrag "
                           "ergeben (ein Eintrag hat %2 Bytes). Sie werden nicht eingelesen.")
                .arg(known % size)
                .arg(size),
            noticeTitle()));
    }
    if (nowhere > 0) {
        m_notices.append(UserMessage::information(
            QStringLiteral("%1 Einträge der Datei gehören zu keiner Übersetzung oder keinem "
                           "Buch der Bibel. Sie werden übernommen, erscheinen aber in keiner "
                           "Liste.")
                .arg(nowhere),
            noticeTitle()));
    }
}

int ListImportPlan::entryCount() const
{
    return std::visit(
        [](const auto &table) {
            // The branch is chosen at compile time because std::monostate has no usedCount().
            if constexpr (std::is_same_v<std::decay_t<decltype(table)>, std::monostate>)
                return 0;
            else
                return table.usedCount();
        },
        m_table);
}

UserMessage ListImportPlan::choiceQuestion() const
{
    return UserMessage::keepingQuestion(
        QStringLiteral("Die Datei wurde eingelesen (Einträge:%1)\n").arg(recordsRead()) +
            ListFileDescription::of(m_kind).replacePromptLine +
            QStringLiteral("\noder NEIN um die neuen Daten der Liste hinzu zufügen .\n"
                           "(Aktion abbrechen = ABBRECHEN)"),
        noticeTitle(), UserMessage::Buttons::YesNoCancel);
}

UserMessage ListImportPlan::replaceQuestion() const
{
    return UserMessage::keepingQuestion(ListFileDescription::of(m_kind).replaceQuestion,
                                        QStringLiteral("Daten ersetzen"));
}

QList<int> ListImportPlan::addTargets(const PersistedState &state) const
{
    return std::visit(
        [&state](const auto &table) {
            QList<int> targets;
            if constexpr (!std::is_same_v<std::decay_t<decltype(table)>, std::monostate>) {
                const auto &list = listIn(state, table);
                const int wanted = table.usedCount();
                // Stops once each entry has a slot or the list ends. With slots 2, 5 and 9 free
                // and two entries to add, the result is 2 and 5.
                for (int slot = 0; slot < list.SlotCount && targets.size() < wanted; ++slot) {
                    if (!list.isUsed(slot))
                        targets.append(slot);
                }
            }
            return targets;
        },
        m_table);
}

UserMessage ListImportPlan::replace(PersistedState &state) const
{
    if (!ok()) {
        qWarning("ListImportPlan: replace after a failed read");
        return m_failure;
    }
    std::visit(
        [&state](const auto &table) {
            // The whole table is assigned, including its free slots, so a file of three records
            // also clears the user's entries from slot 3 on.
            if constexpr (!std::is_same_v<std::decay_t<decltype(table)>, std::monostate>)
                listIn(state, table) = table; // one change for the whole list
        },
        m_table);
    return UserMessage::information(
        QStringLiteral("Daten wurden ersetzen mit geladenem Datensatz !!!"),
        QStringLiteral("Daten ersetzen"));
}

UserMessage ListImportPlan::add(PersistedState &state) const
{
    if (!ok()) {
        qWarning("ListImportPlan: add after a failed read");
        return m_failure;
    }
    const int added = std::visit(
        [&state](const auto &table) {
            int count = 0;
            if constexpr (!std::is_same_v<std::decay_t<decltype(table)>, std::monostate>) {
                auto &list = listIn(state, table);
                auto merged = list; // filled apart, so that the list changes once
                for (const int slot : table.usedSlots()) {
                    // A copy, because the plan is const and its table has to stay as read.
                    auto entry = table.at(slot);
                    // Removes the padding of the fixed-width field, and leading spaces with it;
                    // line breaks at either end stay.
                    entry.text() = FixedText::trimSpaces(entry.text());
                    // A negative result means that no slot was free. Trying the remaining entries
                    // would be pointless, and those already merged are kept.
                    if (merged.add(entry) < 0)
                        break;
                    ++count;
                }
                list = merged;
            }
            return count;
        },
        m_table);
    QString text = QStringLiteral("Daten wurden hinzugefügt !!!");
    // The number is that of the entries placed, not of those in the file: ten notes for three free
    // slots give " (3)".
    if (m_kind == ListFileKind::Notes)
        text += QStringLiteral(" (%1)").arg(added);
    return UserMessage::information(text, QStringLiteral("Daten ersetzen"));
}
