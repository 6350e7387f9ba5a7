#pragma once

#include <QString>

// The one seam through which the core shows the few message boxes it must show itself
// (a wrong section kind, "Keine Daten !", an unexpected read error). The program installs a
// sink that shows modal boxes; tests install one that records; without a sink the message
// goes to the debug log.
class MessageSink
{
public:
    enum class Icon { Information, Question, Warning, Error };

    virtual ~MessageSink();
    virtual void show(const QString &text, const QString &title, Icon icon) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString &text, const QString &title, Icon icon) = 0;
    // The same, but Enter answers No: for questions whose Yes gives up the user's data.
    virtual bool askKeeping(const QString &text, const QString &title, Icon icon)
    {
        return ask(text, title, icon);
    }

    // The sink stays owned by the caller; pass nullptr to remove it.
    static void install(MessageSink *sink);
    static MessageSink *installed();
};

namespace Messages {
void show(const QString &text, const QString &title, MessageSink::Icon icon);
// Without a sink nobody can answer: the question counts as answered No.
bool ask(const QString &text, const QString &title,
         MessageSink::Icon icon = MessageSink::Icon::Question);
// A question whose default answer, No, keeps the user's data.
bool askKeeping(const QString &text, const QString &title,
                MessageSink::Icon icon = MessageSink::Icon::Question);
} // namespace Messages
