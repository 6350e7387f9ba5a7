/*
 * Gives window tests a context that needs no user: the constructor replaces the context's dialog
 * functions with lambdas that return answers prepared by the test and, except for the colour, note
 * the request in a list. A test sets the answer fields before it triggers a window action and
 * reads the request lists afterwards. The helpers in Entries build list entries from plain ints.
 */
#pragma once

#include "viewfixture.h"

#include "annotationwindowcontext.h"

#include "bookmarklist.h"
#include "passage.h"
#include "persistedstate.h"
#include "recordingnavigator.h"

#include <QList>
#include <QString>

#include <memory>

// The windows' context over the view fixture's two translations, with every dialog answered
// from lists the test fills and every call recorded.
class WindowFixture
{
public:
    WindowFixture(PersistedState &state, const TranslationTable &table)
        : context{state, table, navigator}
    {
        // The lambdas capture this, so the fixture has to stay where it was built. Once the
        // prepared answers run out, a null string is returned.
        context.dialogs.input = [this](QWidget *, const AnnotationListActions::InputRequest &r) {
            inputRequests.append(r.title + QLatin1Char('|') + r.proposal);
            return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
        };
        // Takes from the same queue as input: a test that opens both kinds of dialog lists its
        // answers in the order the dialogs come up.
        context.dialogs.editNote = [this](QWidget *, const QString &buffer) {
            noteBuffers.append(buffer);
            return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
        };
        context.dialogs.chooseColor = [this](QWidget *, int) { return colorAnswer; };
        context.dialogs.chooseFile = [this](QWidget *, const ListFileDescription &file,
                                            bool forSaving) {
            fileRequests.append((forSaving ? file.exportTitle : file.importTitle));
            return fileAnswer;
        };
        context.dialogs.askThreeWay = [this](QWidget *, const UserMessage &question) {
            threeWayQuestions.append(question);
            return threeWayAnswer;
        };
    }

    // Declared before context, whose initialiser uses it: members are built in declaration order.
    RecordingNavigator navigator;
    AnnotationWindowContext context;
    QList<QWidget *> &afterShowCalls = navigator.afterShown;
    QStringList inputRequests;
    QStringList noteBuffers;
    QStringList inputAnswers;
    int colorAnswer = 0;
    QStringList fileRequests;
    QString fileAnswer;
    QList<UserMessage> threeWayQuestions;
    AnnotationDialogs::Answer threeWayAnswer = AnnotationDialogs::Answer::Cancel;
};

// Entries made as the text view makes them.
namespace Entries {

inline BookmarkEntry bookmark(int translation, int book, qint32 position, const QString &text)
{
    BookmarkEntry entry;
    // The casts keep the low eight bits, so a book of 256 would become 0.
    entry.translation = quint8(translation);
    entry.book = quint8(book);
    entry.position = position;
    entry.description = text;
    return entry;
}

inline MarkedTextEntry marked(int translation, int book, qint32 start, qint32 length,
                              const QString &text)
{
    MarkedTextEntry entry;
    entry.translation = quint8(translation);
    entry.book = quint8(book);
    entry.start = start;
    entry.length = length;
    entry.description = text;
    return entry;
}

inline NoteEntry note(int translation, int book, qint32 position, const QString &text)
{
    NoteEntry entry;
    entry.translation = quint8(translation);
    entry.book = quint8(book);
    entry.position = position;
    entry.note = text;
    return entry;
}

} // namespace Entries
