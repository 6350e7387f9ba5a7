/*
 * Applies the button actions of the annotation windows to PersistedState and supplies their German
 * wording. An object is fixed to one kind of annotation; onList() picks the matching list and runs
 * a generic callable on it, so an action is written once for three list types. The functions that
 * return a message or an input request only describe what the window is to ask, and the answer
 * comes back through a separate call such as change().
 */
#include "annotationlistactions.h"

#include "persistedstate.h"

namespace {

// The callable must compile for all three list types and return the same type for each, because
// decltype(auto) deduces a single return type from all the return statements. Bookmarks leaves the
// switch, so the last return serves it and gives the function a value on every path.
template <typename Fn> decltype(auto) onList(PersistedState &state, AnnotationKind kind, Fn &&fn)
{
    switch (kind) {
    case AnnotationKind::MarkedTexts:
        return fn(state.markedTexts());
    case AnnotationKind::Notes:
        return fn(state.notes());
    case AnnotationKind::Bookmarks:
        break;
    }
    return fn(state.bookmarks());
}

// The overload for a const state, with which changeRequest() reads an entry without being able to
// alter the list.
template <typename Fn>
decltype(auto) onList(const PersistedState &state, AnnotationKind kind, Fn &&fn)
{
    switch (kind) {
    case AnnotationKind::MarkedTexts:
        return fn(state.markedTexts());
    case AnnotationKind::Notes:
        return fn(state.notes());
    case AnnotationKind::Bookmarks:
        break;
    }
    return fn(state.bookmarks());
}

} // namespace

UserMessage AnnotationListActions::clearQuestion()
{
    return UserMessage::keepingQuestion(QStringLiteral("Liste wirklich löschen ?"),
                                        QStringLiteral("Liste löschen"));
}

void AnnotationListActions::clearAll(PersistedState &state) const
{
    onList(state, m_kind, [](auto &list) { list.clearAll(); });
}

UserMessage AnnotationListActions::noSelectionMessage(Operation operation) const
{
    QString title = QStringLiteral("Eintrag ändern");
    if (operation == Operation::Show)
        title = QStringLiteral("Eintrag anzeigen");
    if (operation == Operation::Delete) {
        // The marked-text window has always spelt its title this way.
        title = m_kind == AnnotationKind::MarkedTexts ? QStringLiteral("Eintag löschen")
                                                      : QStringLiteral("Eintrag löschen");
    }
    return UserMessage::information(
        QStringLiteral("Sie müssen erst ein eintag in der Liste makieren."), title);
}

void AnnotationListActions::remove(PersistedState &state, int slot) const
{
    onList(state, m_kind, [slot](auto &list) { list.clear(slot); });
}

AnnotationListActions::InputRequest
AnnotationListActions::changeRequest(const PersistedState &state, int slot) const
{
    // Stored texts are padded to their field width. Untrimmed, a bookmark named with five letters
    // would be proposed with 95 spaces behind it.
    const QString current = onList(state, m_kind, [slot](const auto &list) {
        return FixedText::trimSpaces(list.at(slot).text());
    });
    switch (m_kind) {
    case AnnotationKind::Notes:
        return {QStringLiteral("Sie haben eine Textstelle markiert wo die Notiz/Anmerkung stehen "
                               "soll . Bitte geben Sie nun den Text ein. Bestätigen sie ihre "
                               "Eingabe mit OK. Oder wenn sie sich es anders überlegt haben, "
                               "bestätigen sie mit ABBRECHEN."),
                QStringLiteral("Notiz/Anmerkung"), current};
    case AnnotationKind::MarkedTexts:
    case AnnotationKind::Bookmarks:
        break;
    }
    return {QStringLiteral("Bestätigen sie ihre Eingabe mit OK. Oder wenn sie sich es anders "
                           "überlegt haben mit ABBRECHEN."),
            m_kind == AnnotationKind::MarkedTexts ? QStringLiteral("Wichtiger Text")
                                                  : QStringLiteral("Lesezeichen"),
            current};
}

bool AnnotationListActions::change(PersistedState &state, int slot, const QString &answer) const
{
    return onList(state, m_kind, [&](auto &list) {
        using Entry = std::decay_t<decltype(list.at(0))>;
        // The width comes from the entry type of the chosen list: for a bookmark 120 characters
        // are cut to 100, and 5 are padded to 100. The blank test runs on the fitted text, so an
        // answer whose first 100 characters are spaces is refused there even if letters follow.
        const QString text = FixedText::fit(answer, Entry::TextWidth);
        if (FixedText::isBlank(text) || !list.isUsed(slot))
            return false;
        // A copy of the entry is edited and put back, so its other fields, such as translation and
        // book, keep their values.
        Entry entry = list.at(slot);
        entry.text() = text;
        list.set(slot, entry);
        return true;
    });
}

int AnnotationListActions::rowAfterRefill(int previousRow, int lineCount)
{
    if (lineCount <= 0)
        return -1;
    // With row 7 selected before and 5 lines now, row 4 is selected. A previous row of -1, no
    // selection, becomes row 0 once there are lines.
    return qBound(0, previousRow, lineCount - 1);
}

void AnnotationListActions::closeWindow(PersistedState &state) const
{
    if (m_kind != AnnotationKind::Notes)
        onList(state, m_kind, [](auto &list) { list.pack(); });
}

QString AnnotationListActions::quickViewText(const QString &markedPlainText)
{
    // The size counts UTF-16 units: 29999 are still shown, 30000 give the notice.
    if (markedPlainText.size() > QuickViewLimit)
        return QStringLiteral("Text zugross zum anzeigen");
    return markedPlainText;
}

bool AnnotationListActions::takeMarkingColor(PersistedState &state, int chosen)
{
    if (chosen == 0)
        return false;
    state.setMarkedColor(chosen);
    return true;
}
