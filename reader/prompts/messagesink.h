#pragma once

#include "usermessage.h"

#include <QString>

// The one seam through which the windows show messages and ask Yes/No and Yes/No/Cancel
// questions. The program
// installs a sink that shows modal boxes; tests install one that records; without a sink the
// message goes to the debug log. The core never calls it: it returns its texts.
class MessageSink
{
public:
    using Icon = MessageIcon;
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageSink();
    virtual void show(const QString &text, const QString &title, Icon icon) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString &text, const QString &title, Icon icon) = 0;
    // The same, but Enter answers No: for questions whose Yes gives up the user's data.
    virtual bool askKeeping(const QString &text, const QString &title, Icon icon)
    {
        return ask(text, title, icon);
    }
    // A Yes/No/Cancel question; Escape cancels. Enter answers Yes, or Cancel when
    // defaultKeeps. A sink that cannot offer Cancel asks Yes/No.
    virtual Answer askThreeWay(const QString &text, const QString &title, Icon icon,
                               bool defaultKeeps)
    {
        const bool yes = defaultKeeps ? askKeeping(text, title, icon) : ask(text, title, icon);
        return yes ? Answer::Yes : Answer::No;
    }

    // A question answered by one of two buttons with the caller's words; true for the first,
    // which Enter and Escape answer as well, so it must be the answer that keeps the user's
    // data. A sink without such buttons asks Yes/No, Yes for the first.
    virtual bool choose(const QString &text, const QString &title, Icon icon, const QString &first,
                        const QString &second)
    {
        Q_UNUSED(first);
        Q_UNUSED(second);
        return ask(text, title, icon);
    }

    // The sink stays owned by the caller; pass nullptr to remove it.
    static void install(MessageSink *sink);
    static MessageSink *installed();
};

namespace Messages {
void show(const QString &text, const QString &title, MessageSink::Icon icon);
// Nothing for an empty message.
void show(const UserMessage &message);
// Without a sink nobody can answer: the question counts as answered No.
bool ask(const QString &text, const QString &title,
         MessageSink::Icon icon = MessageSink::Icon::Question);
bool ask(const UserMessage &question);
// A question whose default answer, No, keeps the user's data.
bool askKeeping(const QString &text, const QString &title,
                MessageSink::Icon icon = MessageSink::Icon::Question);
// Yes/No/Cancel; without a sink the question counts as cancelled.
MessageSink::Answer askThreeWay(const QString &text, const QString &title,
                                MessageSink::Icon icon = MessageSink::Icon::Question,
                                bool defaultKeeps = false);
MessageSink::Answer askThreeWay(const UserMessage &question);
// Two buttons with the given words; without a sink nobody can answer: the second.
bool choose(const UserMessage &question, const QString &first, const QString &second);
} // namespace Messages
